/*
 * Keeps a fixed pool of work records for the board's timed jobs and animations, and sends each
 * record to the handler registered for its kind. The AddWork methods claim a record through Take,
 * fill in the fields and, for some kinds, run the handler at once; those that return an index give
 * -1 when no record is free. A second small pool lends out grids. Init has to come first, since it
 * empties both pools, loads the template nodes and settings and queues the standing jobs. Cells
 * and elements are those of the field that cur_field selects at the time of the call.
 */
#include "game/field/s_am.h"

#include <string>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/scene/z_node_factory.h"
#include "game/field/board_events.h"
#include "game/field/s_el.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/screen_log.h"

using z_engine::NodeFactory;

S_AM s_am;

namespace {

constexpr int kWaveMs = 3000;
constexpr int kCoinWaitMs = 50;
constexpr int kLightningMoveMs = 10;
constexpr int kTransCallMsA = 8000;
constexpr int kTransCallMsB = 3000;
S_GF& Field() { return s_gf[cur_field]; }

NodePtr Template(const boost::format& name) { return NodeFactory::Instance().GetNode(name.str()); }

// A number of "g_interface"; a missing key is logged and reads 0.
int SettingNumber(const LuaRef& table, const char* key) {
    // When g_interface itself is nil, v is that nil, so nothing is indexed and the key is reported
    // as missing.
    const LuaRef v = table.IsTable() ? table[key] : table;
    if (v.IsNil()) {
        Z_LOG(EngineLog::Error, std::string("_S_AM::Init: g_interface has no ") + key);
        return 0;
    }
    return v.ToInt();
}

// A pair {a, b} of "g_interface"; a missing pair is logged and reads 0, 0.
void SettingPair(const LuaRef& table, const char* key, int (&out)[2]) {
    const LuaRef v = table.IsTable() ? table[key] : table;
    if (!v.IsTable()) {
        Z_LOG(EngineLog::Error, std::string("_S_AM::Init: g_interface has no ") + key);
        out[0] = out[1] = 0;
        return;
    }
    out[0] = v[1].ToInt();
    out[1] = v[2].ToInt();
}

}  // namespace

const char* S_GFEffectName(int effect) {
    // The position in this list is the effect number: 5 gives s_gfeffect_mix. A new name needs the
    // bound of 8 below raised with it.
    static constexpr const char* kNames[] = {"s_gfeffect_bomb",         "s_gfeffect_megabomb",  "s_gfeffect_lightningstart",
                                             "s_gfeffect_flyelboom",    "s_gfeffect_wings_start", "s_gfeffect_mix",
                                             "s_gfeffect_mix_no_move", "s_gfeffect_mon45expl"};
    return effect >= 0 && effect < 8 ? kNames[effect] : "";
}

// ---------------------------------------------------------------------------------------------
// Set-up

void S_AM::Init() {
    // Only the active flag is cleared. The other fields keep what an earlier work left in them
    // until an adder writes them.
    for (AmWork& w : work) w.active = 0;
    for (int i = 0; i < 6; ++i) lightning_fire[i] = Template(boost::format("s_lightning_fire_%1%") % (i + 1));
    for (auto& column : fall_state)
        for (int& s : column) s = 0;
    for (unsigned char& used : grid_used) used = 0;
    tile_wave_node = Template(boost::format("s_tile_wave"));
    etile_wave_node = Template(boost::format("s_etile_wave"));
    tile_blink_node = Template(boost::format("s_tile_blink"));
    etile_blink_node = Template(boost::format("s_etile_blink"));
    for (int i = 0; i < kChipColours; ++i) chip_wave_nodes[i] = Template(boost::format("s_chip_wave_%1%") % (i + 1));
    for (int i = 0; i < 4; ++i) door_open_nodes[i] = Template(boost::format("s_door_open_%1%") % (i + 1));
    for (int i = 0; i < 10; ++i) sign_expl_nodes[i] = Template(boost::format("s_sign_%1%_expl") % (i + 1));
    ReadSettings();
    // AddWorkTransCall at the end runs its handler immediately, so the timers, templates and
    // settings are set up before any work is queued.
    trans_call_timer_a.Start(kTransCallMsA);
    trans_call_timer_b.Start(kTransCallMsB);
    // The pool is empty here and GenNum gives the lowest free index, so these works fill it from
    // record 0 in the order of the calls.
    AddWorkTileWave();
    AddWorkTileBlink();
    AddWorkFieldChipWave();
    AddWorkChipBlink();
    AddWorkFall();
    AddWorkTransCall();
}

void S_AM::ReadSettings() {
    LuaRef table = GameData().GetGlobal("g_interface");
    // Malformed settings read as zeros: the level starts whatever the game data holds.
    try {
        tilewave_modes = SettingNumber(table, "am_tilewave_modes");
        SettingPair(table, "am_tilewave_k", tilewave_k);
        SettingPair(table, "am_tilewave_pause", tilewave_pause);
        chipwave_modes = SettingNumber(table, "am_chipwave_modes");
        SettingPair(table, "am_chipwave_k", chipwave_k);
        SettingPair(table, "am_chipwave_pause", chipwave_pause);
        chipblink_pause_min = SettingNumber(table, "am_chipblink_pause_min");
        SettingPair(table, "am_chipblink_pause", chipblink_pause);
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "_S_AM::Init: g_interface is broken");
    }
}

// ---------------------------------------------------------------------------------------------
// The handlers, by kind

S_AM::Handler S_AM::handlers_[kAmKinds] = {};

void S_AM::SetHandler(int kind, Handler handler) {
    if (kind >= 0 && kind < kAmKinds) handlers_[kind] = handler;
}

// A kind without a registered handler is passed over silently. The index is not checked here, so
// callers must have ruled out -1 first, as the adders do.
void S_AM::Run(int index) {
    const int kind = work[index].kind;
    if (kind >= 0 && kind < kAmKinds && handlers_[kind]) (this->*handlers_[kind])(index);
}

// ---------------------------------------------------------------------------------------------
// The pool and the grid slots

int S_AM::GenNum() {
    // This only finds the lowest free record and does not claim it: a second call before active is
    // set returns the same index.
    for (int i = 0; i < kAmWorks; ++i)
        if (!work[i].active) return i;
    ScreenLog::Error("_S_AM::GenNum: full");
    return -1;
}

void S_AM::FreeWork(int index) {
    // An index of -1 from a failed adder is ignored. Only the record is given back; a grid it
    // borrowed or nodes it placed must be released separately, as AddWorkEye does.
    if (index >= 0 && index < kAmWorks) work[index].active = 0;
}

// Claims a record by setting kind and active. Everything else is left over from its last use, so
// each adder must set the fields its handler reads.
int S_AM::Take(int kind) {
    const int i = GenNum();
    if (i == -1) return -1;
    work[i].kind = kind;
    work[i].active = 1;
    return i;
}

int S_AM::AddWork(int kind) { return Take(kind); }

int S_AM::CountWork(int kind) const {
    int n = 0;
    for (const AmWork& w : work) n += w.active && w.kind == kind;
    return n;
}

// Unlike GenNum, this claims the slot in the same step. The grid's old contents are not cleared,
// so the borrower has to fill it before reading it.
int S_AM::AddWorkGF() {
    for (int i = 0; i < kAmGrids; ++i) {
        if (!grid_used[i]) {
            grid_used[i] = 1;
            return i;
        }
    }
    ScreenLog::Error("_S_AM::AddWorkGF: full");
    return -1;
}

void S_AM::FreeWorkGF(int slot) {
    if (slot >= 0 && slot < kAmGrids) grid_used[slot] = 0;
}

// ---------------------------------------------------------------------------------------------
// Queuing

int S_AM::TakeAt(int kind, int col, int row) {
    const int i = Take(kind);
    if (i == -1) return -1;
    work[i].col = col;
    work[i].row = row;
    return i;
}

int S_AM::HoldCell(int kind, int col, int row, int delay) {
    const int i = TakeAt(kind, col, row);
    if (i == -1) return -1;
    work[i].timer.Start(delay);
    // The cell is marked busy only after a record has been obtained; otherwise a full pool would
    // leave it busy with no work tied to it.
    Field().SetCellBusy(col, row, 1);
    return i;
}

int S_AM::TakeStaged(int kind, int col, int row) {
    const int i = TakeAt(kind, col, row);
    if (i != -1) work[i].stage = 0;
    return i;
}

// Writes the fields that flying elements and chests have in common. The index must be valid, so
// both callers test for -1 before calling.
void S_AM::SetCarried(int i, int col2, int row2, int value, int value2, int val, int p1, int p2, int p3) {
    AmWork& w = work[i];
    w.col2 = col2;
    w.row2 = row2;
    w.value = value;
    w.value2 = value2;
    w.val = val;
    w.param1 = p1;
    w.param2 = p2;
    w.param3 = p3;
}

// Common start of the four board-wide waves and blinks: stage 0, flag 0 and a 3000 ms timer. The
// handler is not run here.
int S_AM::TakeWave(int kind) {
    const int i = TakeStaged(kind);
    if (i == -1) return -1;
    work[i].flag = 0;
    work[i].timer.Start(kWaveMs);
    return i;
}

int S_AM::AddWorkHit(int col, int row, int colour) {
    const int i = TakeAt(AmKind::kHit, col, row);
    if (i != -1) work[i].value2 = colour;
    return i;
}

int S_AM::AddWorkHitNear(int col, int row, int colour) {
    const int i = TakeAt(AmKind::kHitNear, col, row);
    if (i != -1) work[i].value2 = colour;
    return i;
}

int S_AM::AddWorkBomb(int kind, int el, int col, int row, int delay) {
    const int i = HoldCell(AmKind::kBomb, col, row, delay);
    if (i == -1) return -1;
    work[i].value = kind;
    work[i].val = el;
    return i;
}

int S_AM::AddWorkLightning(int kind, int el, int col, int row, int delay) {
    const int i = AddWorkBomb(kind, el, col, row, delay);
    // The kind can be changed afterwards because AddWorkBomb only fills the record and does not
    // run a handler. The cell hold and the delay are the same for both.
    if (i != -1) work[i].kind = AmKind::kLightning;
    return i;
}

int S_AM::AddWorkLightningMove(int value, int val, int col, int row, int p) {
    const int i = TakeAt(AmKind::kLightningMove, col, row);
    if (i == -1) return -1;
    AmWork& w = work[i];
    w.value = value;
    w.val = val;
    w.param6 = p;
    w.stage = 0;
    w.timer.Start(kLightningMoveMs);
    return i;
}

int S_AM::AddWorkFall() { return Take(AmKind::kFall); }

int S_AM::AddWorkCellWait(int col, int row, int delay) { return HoldCell(AmKind::kCellWait, col, row, delay); }

int S_AM::AddWorkCoinCreate(int col, int row, int flag) {
    const int i = TakeAt(AmKind::kCoinCreate, col, row);
    if (i == -1) return -1;
    AmWork& w = work[i];
    // The flag is kept in one byte, so just 0..255 survive; 256 would be stored as 0.
    w.flag2 = static_cast<unsigned char>(flag);
    w.stage = 0;
    w.timer.Start(kCoinWaitMs);
    return i;
}

int S_AM::AddWorkGFEffect(int effect, int ms) {
    // A new effect replaces the running one.
    int i = -1;
    // Looks for an active effect first, so that this method restarts that record instead of adding
    // a second effect beside it.
    for (int k = 0; k < kAmWorks && i == -1; ++k)
        if (work[k].active && work[k].kind == AmKind::kGFEffect) i = k;
    if (i == -1) i = Take(AmKind::kGFEffect);
    if (i == -1) return -1;
    AmWork& w = work[i];
    w.flag = effect;
    w.stage = 0;
    w.timer.Start(ms);
    // The handler runs before the index is returned, so every field it needs has to be written
    // above this line.
    Run(i);
    return i;
}

int S_AM::AddWorkTileWave() { return TakeWave(AmKind::kTileWave); }
int S_AM::AddWorkTileBlink() { return TakeWave(AmKind::kTileBlink); }
int S_AM::AddWorkFieldChipWave() { return TakeWave(AmKind::kFieldChipWave); }
int S_AM::AddWorkChipBlink() { return TakeWave(AmKind::kChipBlink); }

void S_AM::AddWorkChipWave(int col, int row) {
    // The record is held only for the length of this call and acts as a gate: with a full pool no
    // wave is shown. The visible copy lives on in s_freenode.
    const int i = Take(AmKind::kChipWave);
    if (i == -1) return;
    S_GF& f = Field();
    int colour = -1;
    const int chip = f.FindEl(ElId::kChip, -1, col, row);
    // The cell must be selectable and also hold a chip, because the chip's record supplies the
    // colour of the wave.
    if (f.GetSelectable(col, row, colour) >= 0 && chip >= 0) {
        int c = s_el[cur_field].el[chip].add;
        // Colours count from 1 and the node array from 0: colour 3 uses chip_wave_nodes[2], loaded
        // from s_chip_wave_3. A colour outside the range falls back to 1.
        if (c < 1 || c > kChipColours) c = 1;
        const hgeVector& at = f.cell[col][row].pos;
        s_freenode.AddCopy(chip_wave_nodes[c - 1], "s_chip_wave", at.x, at.y, col, row, 0, ElClass::kChip);
    }
    FreeWork(i);
}


int S_AM::AddWorkDoor(int door, int delay) {
    const int i = TakeStaged(AmKind::kDoor);
    if (i == -1) return -1;
    work[i].value2 = door;
    work[i].delay = delay;
    Run(i);
    return i;
}

int S_AM::AddWorkSword(float x, float y, int delay) {
    const int i = TakeStaged(AmKind::kSword);
    if (i == -1) return -1;
    work[i].target = hgeVector(x, y);
    work[i].delay = delay;
    // Clears any cell left by the record's previous work before the handler runs.
    work[i].col2 = work[i].row2 = -1;
    Run(i);
    return i;
}

int S_AM::AddWorkSign(int sign, int delay) {
    const int i = TakeStaged(AmKind::kSign);
    if (i == -1) return -1;
    work[i].value2 = sign;
    work[i].delay = delay;
    Run(i);
    return i;
}

int S_AM::AddWorkEye(int col, int row) {
    int i = -1;
    // An eye that is already active is restarted in its own record, after the nodes and the grid
    // it holds have been released.
    for (int k = 0; k < kAmWorks && i == -1; ++k)
        if (work[k].active && work[k].kind == AmKind::kEye) i = k;
    if (i != -1) {
        const int g = work[i].grid;
        // Grid entries hold a free node's index plus one, with 0 or less meaning none: an entry of
        // 5 frees node 4. The range test skips an eye that has not borrowed a grid yet.
        if (g >= 0 && g < kAmGrids) {
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c)
                    if (grids[g][c][r] > 0) s_freenode.Free(grids[g][c][r] - 1);
            FreeWorkGF(g);
        }
        FreeWork(i);
        // Claims the same record again at once, so the restarted eye keeps its index.
        work[i].active = 1;
    } else {
        i = Take(AmKind::kEye);
        if (i == -1) return -1;
    }
    AmWork& w = work[i];
    w.kind = AmKind::kEye;
    w.stage = 0;
    w.col = col;
    w.row = row;
    // No grid until the eye's own handler borrows one.
    w.grid = -1;
    return i;
}

int S_AM::AddWorkFlyEl(int col, int row, float tx, float ty, int col2, int row2, int value, int value2, int val,
                       int p1, int p2, int p3, int flag, int p7) {
    // All values are stored for later; unlike AddWorkChest, this does not run the handler before
    // returning.
    const int i = TakeStaged(AmKind::kFlyEl, col, row);
    if (i == -1) return -1;
    SetCarried(i, col2, row2, value, value2, val, p1, p2, p3);
    work[i].target = hgeVector(tx, ty);
    work[i].flag = flag;
    work[i].param7 = p7;
    return i;
}

int S_AM::AddWorkChest(int col, int row, int col2, int row2, int value, int value2, int val, int p1, int p2, int p3,
                       int p4, int p5, int flag) {
    const int i = TakeStaged(AmKind::kChest, col, row);
    if (i == -1) return -1;
    SetCarried(i, col2, row2, value, value2, val, p1, p2, p3);
    work[i].param4 = p4;
    work[i].param5 = p5;
    // A bonus level's chests always pay out gold.
    work[i].flag = CurrentLevel.mode == "bonus" ? 1 : flag;
    Run(i);
    return i;
}

int S_AM::AddWorkCoverEl(int value, int value2, int delay, int col, int row) {
    const int i = TakeStaged(AmKind::kCoverEl, col, row);
    if (i == -1) return -1;
    work[i].value = value;
    work[i].value2 = value2;
    work[i].delay = delay;
    // Reset explicitly because a reused record may still carry another work's parameter.
    work[i].param1 = 0;
    Run(i);
    return i;
}

namespace {
// The record index at a stack slot of the current field; -1 off the stack.
int StackElement(int col, int row, int slot) {
    // The grid test must come before the cell lookup, which would otherwise index outside the
    // array. The slot is then checked against the number of elements stacked there.
    if (!S_GEOM::InGrid(col, row)) return -1;
    const S_CELL& c = s_gf[cur_field].cell[col][row];
    return slot >= 0 && slot < c.num_el ? c.el[slot] : -1;
}
}  // namespace

int S_AM::AddWorkWings(int col, int row, int slot) {
    const int i = TakeStaged(AmKind::kWings, col, row);
    if (i == -1) return -1;
    AmWork& w = work[i];
    w.slot = slot;
    // The slot is turned into a record index now, so later changes to the cell's stack do not
    // alter el. With no element there, el is -1 and the delay is 0.
    w.el = StackElement(col, row, slot);
    w.delay = w.el >= 0 ? s_el[cur_field].el[w.el].extra : 0;
    Run(i);
    return i;
}

// A reused record may still hold a running timer, so a fresh one replaces it before the handler is
// called.
int S_AM::AddWorkNoMoves() {
    const int i = TakeStaged(AmKind::kNoMoves);
    if (i == -1) return -1;
    // Its first stage runs at once.
    work[i].timer = CountdownTimer();
    Run(i);
    return i;
}

int S_AM::AddWorkMon45(int col, int row, int delay, int val) {
    const int i = TakeStaged(AmKind::kMon45, col, row);
    if (i == -1) return -1;
    work[i].delay = delay;
    work[i].val = val;
    Run(i);
    return i;
}

int S_AM::AddWorkTrans(int col, int row, int slot) {
    const int i = TakeStaged(AmKind::kTrans, col, row);
    if (i == -1) return -1;
    AmWork& w = work[i];
    w.slot = slot;
    w.el = StackElement(col, row, slot);
    // Copied from the element at queuing time, with 0 standing in when the slot holds none.
    w.val = w.el >= 0 ? s_el[cur_field].el[w.el].num : 0;
    w.flag2 = 0;
    w.delay = -1;
    // Counted only once a record has been obtained, so a call that fails on a full pool leaves the
    // tally alone.
    BoardCount(BoardTally::kTrans);
    Run(i);
    return i;
}

int S_AM::AddWorkTransDel() {
    const int i = TakeStaged(AmKind::kTransDel);
    if (i == -1) return -1;
    work[i].flag = 0;
    Run(i);
    return i;
}

int S_AM::AddWorkTransCall() {
    // Uses Take directly, so only kind and active are written before the handler runs.
    const int i = Take(AmKind::kTransCall);
    if (i != -1) Run(i);
    return i;
}
