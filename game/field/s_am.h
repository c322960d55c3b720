// The field animation manager: everything that happens on the board over time is a work item of
// one fixed pool of 500, queued by an AddWork operation and handed once a frame to the handler of
// its kind, which advances the item's stage and frees it when it is done. The manager also owns
// the node templates and settings its handlers share, 20 scratch grids they borrow, and the hits
// that decide which element of a cell reacts and destroy it.
//
// Built here: the pool, the queuing of every kind, the hover wave (12) and the settings. An item
// that starts as it is queued runs its first stage through the handler table, which the units of
// handlers stand above and s_am_dispatch.cpp fills when the board starts; there too the frame's
// pass over the items.
// The hits of a chain and of its neighbours (kinds 0 and 13), the hit rules and the trigger
// entries in s_am_hit.cpp; the destroy handlers in s_am_destroy.cpp; coin creation (6) and the
// field effects (7) in s_am_effects.cpp; the fall and refill pass (4, run last and only while a
// fall is wanted) with its cell wait (5) in s_fall.cpp, and the drop of collectibles and
// firestones out of the board in s_am_drop.cpp; bombs (1), lightnings and their balls (2, 3), the
// no-moves re-deal (22) and monolith explosions (23) in s_am_blast.cpp. The idle waves and blinks
// (8 to 11), doors, signs, the sword and the eye (14 to 17), flying elements and chests (18, 19),
// cover elements and wings (20, 21) and the trans elements (24, 25, 27) have units of their own.
#pragma once

#include "engine/scene/z_node.h"
#include "game/field/s_geom.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

using z_engine::NodePtr;

inline constexpr int kAmWorks = 500;
inline constexpr int kAmGrids = 20;
inline constexpr int kChipColours = 15;
// Entries of one trigger list the wings keep apart.
inline constexpr int kWingsEntries = 500;

// AmWorkKind
namespace AmKind {
inline constexpr int kHit = 0, kBomb = 1, kLightning = 2, kLightningMove = 3, kFall = 4, kCellWait = 5,
                     kCoinCreate = 6, kGFEffect = 7, kTileWave = 8, kTileBlink = 9, kFieldChipWave = 10,
                     kChipBlink = 11, kChipWave = 12, kHitNear = 13, kDoor = 14, kSword = 15, kSign = 16, kEye = 17,
                     kFlyEl = 18, kChest = 19, kCoverEl = 20, kWings = 21, kNoMoves = 22, kMon45 = 23, kTrans = 24,
                     kTransDel = 25, kTransCall = 27;
}
inline constexpr int kAmKinds = 28;

// HitCause
namespace HitCause {
inline constexpr int kChain = 0, kBomb = 1, kLightning = 3, kNeighbour = 13, kTrigger = 21, kHeroPower = 26;
}

// How a door or a sign monolith bursts (s_am_doors.cpp).
struct AmBurst;

struct AmWork {
    int active = 0;
    int kind = 0;
    int stage = 0;
    int col = 0, row = 0;
    int el = 0;
    int slot = 0;
    int value = 0;
    int val = 0;
    int value2 = 0;
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0, param5 = 0;
    CountdownTimer timer;
    int param6 = 0;
    int count = 0;
    int grid = 0;
    int param7 = 0;
    int delay = 0;
    int col2 = 0, row2 = 0;
    int flag = 0;
    unsigned char flag2 = 0;
    hgeVector target;
    int param8 = 0, param9 = 0, param10 = 0;
};

class S_AM {
public:
    AmWork work[kAmWorks];
    NodePtr lightning_fire[6];
    unsigned char grid_used[kAmGrids] = {};
    int grids[kAmGrids][kFieldCols][kFieldRows] = {};
    int fall_state[kFieldCols][kFieldRows] = {};
    CountdownTimer fall_timer[kFieldCols][kFieldRows];
    NodePtr tile_wave_node, etile_wave_node;
    int tile_wave_delay[kFieldCols][kFieldRows] = {};
    int tilewave_modes = 0;
    int tilewave_k[2] = {};
    int tilewave_pause[2] = {};
    NodePtr tile_blink_node, etile_blink_node;
    NodePtr chip_wave_nodes[kChipColours];
    int chip_wave_delay[kFieldCols][kFieldRows] = {};
    int chipwave_modes = 0;
    int chipwave_k[2] = {};
    int chipwave_pause[2] = {};
    int chipblink_pause_min = 0;
    int chipblink_pause[2] = {};
    NodePtr door_open_nodes[4];
    NodePtr sign_expl_nodes[10];
    int wings_cells[kFieldCols][kFieldRows] = {};
    unsigned char wings_mark_a[kFieldCols][kFieldRows] = {};
    unsigned char wings_mark_b[kWingsEntries] = {};
    CountdownTimer trans_call_timer_a, trans_call_timer_b;

    // Per level (re)start: every item dropped, the templates and settings read, the items that
    // live for the level queued (items 0 to 5).
    void Init();
    // Once a frame: every active item by index, the fall pass last (s_am_dispatch.cpp).
    void Update();

    // The handler of a kind. Until they are installed an item that starts as it is queued waits
    // for the frame's pass.
    using Handler = void (S_AM::*)(int index);
    static void SetHandler(int kind, Handler handler);
    // Every kind's handler and the trigger counters' call to the trans elements
    // (s_am_dispatch.cpp); the board's start-up (S_InitStatic) installs them.
    static void InstallHandlers();
    // The handler of the item's kind, once: the first stage of an item that starts as it is queued.
    void Run(int index);

    // The pool. GenNum gives the lowest free index, or -1 ("_S_AM::GenNum: full" logged).
    int GenNum();
    void FreeWork(int index);
    // An item of the kind, nothing else set; -1 when the pool is full.
    int AddWork(int kind);
    int CountWork(int kind) const;
    // A scratch grid borrowed for an item's life; -1 ("_S_AM::AddWorkGF: full" logged) when all
    // 20 are taken. A slot outside 0..19 is ignored when freed.
    int AddWorkGF();
    void FreeWorkGF(int slot);

    // Queuing; each returns the item's index, or -1 when the pool is full.
    int AddWorkHit(int col, int row, int colour);
    int AddWorkHitNear(int col, int row, int colour);
    int AddWorkBomb(int kind, int el, int col, int row, int delay);
    int AddWorkLightning(int kind, int el, int col, int row, int delay);
    int AddWorkLightningMove(int value, int val, int col, int row, int p);
    int AddWorkFall();
    int AddWorkCellWait(int col, int row, int delay);
    int AddWorkCoinCreate(int col, int row, int flag);
    int AddWorkGFEffect(int effect, int ms);
    int AddWorkTileWave();
    int AddWorkTileBlink();
    int AddWorkFieldChipWave();
    int AddWorkChipBlink();
    // The hover wave on a chip: a one-shot copy of its colour's template; keeps no item.
    void AddWorkChipWave(int col, int row);
    int AddWorkDoor(int door, int delay);
    int AddWorkSword(float x, float y, int delay);
    int AddWorkSign(int sign, int delay);
    // At most one eye shows: a running eye's nodes and grid go and its item is taken over.
    int AddWorkEye(int col, int row);
    int AddWorkFlyEl(int col, int row, float tx, float ty, int col2, int row2, int value, int value2, int val,
                     int p1, int p2, int p3, int flag, int p7);
    int AddWorkChest(int col, int row, int col2, int row2, int value, int value2, int val, int p1, int p2, int p3,
                     int p4, int p5, int flag);
    int AddWorkCoverEl(int value, int value2, int delay, int col, int row);
    int AddWorkWings(int col, int row, int slot);
    int AddWorkNoMoves();
    int AddWorkMon45(int col, int row, int delay, int val);
    int AddWorkTrans(int col, int row, int slot);
    int AddWorkTransDel();
    int AddWorkTransCall();

    // The hits of a chain and of its neighbours (s_am_hit.cpp).
    void DoHit(int index);
    void DoHitNear(int index);
    // Coin creation and the field effects (s_am_effects.cpp).
    void DoCoinCreate(int index);
    void DoGFEffect(int index);
    // One fall and refill pass over the current field (s_fall.cpp).
    void DoFall(int index);
    void DoCellWait(int index);
    // Bombs, lightnings, the no-moves re-deal and monolith explosions (s_am_blast.cpp).
    void DoBomb(int index);
    void DoLightning(int index);
    void DoLightningMove(int index);
    void DoNoMoves(int index);
    void DoMon45(int index);

    // The idle waves and blinks over tiles and chips (s_am_waves.cpp).
    void DoTileWave(int index);
    void DoTileBlink(int index);
    void DoFieldChipWave(int index);
    void DoChipBlink(int index);
    // Doors, signs, the medusa sword and the eye (s_am_doors.cpp).
    void DoDoor(int index);
    void DoSign(int index);
    void DoSword(int index);
    void DoEye(int index);
    void DoNumberedBurst(int index, const AmBurst& burst, const NodePtr* templates,
                         void (S_AM::*destroy)(int, int, int));
    // Flying elements and chests (s_am_fly.cpp).
    void DoFlyEl(int index);
    void DoChest(int index);
    // The speed factor of a flight over the distance in pixels, against its effect's own speed.
    static float FlySpeed(int distance);
    // Cover elements and wings (s_am_cover.cpp).
    void DoCoverEl(int index);
    void DoWings(int index);
    // Trans elements (s_am_trans.cpp).
    void DoTrans(int index);
    void DoTransDel(int index);
    void DoTransCall(int index);
    // The stack slot of a record on its cell while the record is in use as that kind; -1 when not.
    int SlotOf(int col, int row, int el, int kind) const;

    // Falling effects (s_am_drop.cpp): what stands on a cell with nothing below leaves the board;
    // each handler takes (col, row, stack slot).
    void StartFallEffect(int col, int row);
    void DropFirestone(int col, int row, int slot);
    void DropLaureal(int col, int row, int slot);
    void DropExtra(int col, int row, int slot);
    void DropShell(int col, int row, int slot);
    void DropGem(int col, int row, int slot);
    void DropKey(int col, int row, int slot);
    void DropSword(int col, int row, int slot);
    void DropChest(int col, int row, int slot);

    // Hits (s_am_hit.cpp): whether the cause struck or was stopped on the cell; a cell that is
    // not free is not hit at all.
    bool HitCell(int col, int row, int cause, int value);
    // Applies entry `entry` of the current field's extra list `list` to its cell.
    void TriggerCellAction(int list, int entry);

    // Destroy handlers (s_am_destroy.cpp): el -1 looks the kind up on the cell first.
    void DestroyRope(int col, int row, int el);
    void DestroyCloud(int col, int row, int el);
    void DestroyFirestone(int col, int row, int el);
    void DestroyPlant(int col, int row, int el);
    void DestroyBlackChip(int col, int row, int el);
    void DestroyTile(int col, int row, int el);
    void DestroyETile(int col, int row, int el);
    void DestroyEHidden(int col, int row, int el);
    void DestroyChip(int col, int row, int el, int with_dir, int dir);
    void DestroyCoin(int col, int row, int el, int with_dir, int dir);
    void DestroyPhoenix(int col, int row, int el);
    void DestroySign(int col, int row, int el);
    void DestroyEye(int col, int row, int el);
    void DestroyMono(int col, int row, int el);
    void DestroyMonoMega(int col, int row, int el);
    void DestroyMonoSign(int col, int row, int el);
    void DestroyMonoMedusa(int col, int row, int el);
    void DestroyDoor(int col, int row, int el);
    void DestroyCrystal(int col, int row, int el);

private:
    // The item at a free index with its kind set and active; -1 when the pool is full. TakeAt
    // also names its cell; HoldCell also marks the cell busy for the item's delay.
    int Take(int kind);
    int TakeAt(int kind, int col, int row);
    int HoldCell(int kind, int col, int row, int delay);
    // An item whose handler runs in stages, from stage 0; a wave's, waiting its first 3 s.
    int TakeStaged(int kind, int col = 0, int row = 0);
    int TakeWave(int kind);
    // The second cell and the element description a flying element or chest carries.
    void SetCarried(int index, int col2, int row2, int value, int value2, int val, int p1, int p2, int p3);
    void Dispatch(int index);
    // A lightning ball lands at the point: its landing plays there, its node and item go.
    void LandBall(int index, const hgeVector& at);
    void ReadSettings();

    static Handler handlers_[kAmKinds];
};

extern S_AM s_am;

// The field effects' names by number, 0..7.
const char* S_GFEffectName(int effect);
