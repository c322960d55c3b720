// Elements removed or shown by number or kind: a door opens (every door of one number bursts open
// and goes), a sign explodes (every sign monolith of one number), the medusa sword strikes the
// medusa monolith nearest to where it came from, and an eye shows the hidden pieces for a while.
// The marked cells are kept in a borrowed grid for the item's life, so pieces added later are
// not touched.
#include <boost/format.hpp>

#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "game/field/board_events.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/services/geometry.h"
#include "game/services/screen_log.h"

// What tells a door from a sign monolith.
struct AmBurst {
    int kind;
    // Must not exceed the number of node templates passed along with this record, because the
    // number indexes them.
    int count;  // numbers 1..count
    const char* fx;
    const char* sound;
    // Time from the start of the effect to the removal of the elements, which therefore vanish
    // while it is under way or just over.
    int burst_ms;
    // Time the item lives on after the removal, still holding its grid.
    int end_ms;
    const char* what;
};

namespace {

constexpr int kBurstSlot = 8;
constexpr int kDoorBurstMs = 500;
constexpr int kDoorEndMs = 2000;
constexpr int kSignBurstMs = 1800;
constexpr int kSignEndMs = 300;
constexpr int kSwordStrikeMs = 1200;
constexpr int kSwordEndMs = 500;
constexpr int kSwordSecondSoundMs = 800;
// Also the reach of the sword in pixels: a monolith farther away than this is not chosen.
constexpr int kNoBest = 5000;
constexpr float kSwordDx = 60.0f, kSwordDy = -55.0f;
// Counted from the moment the eye starts its markers, 1500 ms apart.
constexpr int kEyeSoundMs[] = {1200, 2700, 4200, 5700, 7200};

S_GF& Field() { return s_gf[cur_field]; }

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

constexpr AmBurst kDoorBurst{ElId::kDoor, 4, "s_door_open", "g_door_open", kDoorBurstMs, kDoorEndMs, "_S_AM::DoDoor"};
constexpr AmBurst kSignBurst{ElId::kMonoSign, 10, "s_sign_expl", "g_sign_dis_end", kSignBurstMs, kSignEndMs,
                           "_S_AM::DoSign"};

}  // namespace

void S_AM::DoDoor(int i) { DoNumberedBurst(i, kDoorBurst, door_open_nodes, &S_AM::DestroyDoor); }

void S_AM::DoSign(int i) { DoNumberedBurst(i, kSignBurst, sign_expl_nodes, &S_AM::DestroyMonoSign); }

// Shared course of doors and sign monoliths: note the cells holding the number, wait the queued
// delay, play the effect on each, destroy the elements, then wait for the end. The cells are
// settled in stage 0, so the later stages work from the borrowed grid and never search the board
// again.
void S_AM::DoNumberedBurst(int i, const AmBurst& b, const NodePtr* templates, void (S_AM::*destroy)(int, int, int)) {
    S_SetBusy();
    AmWork& w = work[i];
    switch (w.stage) {
        case 0: {
            // The number indexes the templates: a level file's number outside them ends the item.
            if (w.value2 < 1 || w.value2 > b.count) {
                ScreenLog::Error1(std::string(b.what) + ": no number %1%", w.value2);
                FreeWork(i);
                return;
            }
            S_GF& f = Field();
            // Called for the marks it leaves in f.mark. A number with no element on the board
            // leaves them blank, and the item then runs through its waits without effect.
            f.CountEl(b.kind, w.value2, 2);
            w.grid = AddWorkGF();
            if (w.grid == -1) {
                FreeWork(i);
                return;
            }
            // Copied because f.mark is shared: the next CountEl, such as a sword's or an eye's,
            // overwrites it while this item is still waiting.
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c) grids[w.grid][c][r] = f.mark[c][r];
            w.stage = 1;
            w.timer.Start(w.delay);
            return;
        }
        case 1:
            if (!w.timer.Update()) return;
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c) {
                    if (grids[w.grid][c][r] == 0) continue;
                    const hgeVector& at = Field().cell[c][r].pos;
                    // Numbers start at 1 and templates at 0, so door 4 uses templates[3].
                    s_freenode.AddCopy(templates[w.value2 - 1], b.fx, at.x, at.y, c, r, 0, kBurstSlot);
                    Sound(b.sound);
                }
            w.stage = 2;
            w.timer.Start(b.burst_ms);
            return;
        case 2:
            if (!w.timer.Update()) return;
            // With -1 the destroy method looks the element up on the cell by kind, and returns
            // without effect if it has gone since the burst began.
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c)
                    if (grids[w.grid][c][r] != 0) (this->*destroy)(c, r, -1);
            w.stage = 3;
            w.timer.Start(b.end_ms);
            return;
        default:
            if (!w.timer.Update()) return;
            // The grid goes back first, as its index is read from the item being freed.
            FreeWorkGF(w.grid);
            FreeWork(i);
            return;
    }
}

// Picks its monolith in stage 0, waits the queued delay, shows the sword, then destroys the
// monolith. The target field must hold the sword's starting point before the first call; the
// chosen cell is kept in col2 and row2, where other swords look for it.
void S_AM::DoSword(int i) {
    S_SetBusy();
    AmWork& w = work[i];
    S_GF& f = Field();
    switch (w.stage) {
        case 0: {
            // Besides counting, this refreshes f.mark, from which the steps below strike out and
            // choose cells.
            if (f.CountEl(ElId::kMonoMedusa, -1, 2) == 0) {
                FreeWork(i);
                return;
            }
            // Two swords never strike the same monolith.
            for (int k = 0; k < kAmWorks; ++k) {
                const AmWork& other = work[k];
                if (k == i || !other.active || other.kind != AmKind::kSword) continue;
                // The grid test passes over swords that have no cell chosen and hold -1.
                if (S_GEOM::InGrid(other.col2, other.row2)) f.mark[other.col2][other.row2] = 0;
            }
            int best = kNoBest;
            w.col2 = w.row2 = -1;
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c) {
                    if (f.mark[c][r] == 0) continue;
                    const hgeVector at = f.GetCellPos(c, r);
                    const int d = IntDistanceF(w.target.x, w.target.y, at.x, at.y);
                    // Of equally near monoliths the last in scan order is taken.
                    if (d <= best) {
                        best = d;
                        w.col2 = c;
                        w.row2 = r;
                    }
                }
            // Reached when the other swords have already claimed the monoliths; this one ends
            // without striking.
            if (w.col2 == -1) {
                FreeWork(i);
                return;
            }
            w.stage = 1;
            w.timer.Start(w.delay);
            return;
        }
        case 1: {
            if (!w.timer.Update()) return;
            const hgeVector& at = f.cell[w.col2][w.row2].pos;
            s_freenode.Add("s_swordmedusa_fly", "g_fly_swordmedusa_action", at.x + kSwordDx, at.y + kSwordDy, w.col2,
                           w.row2, 0, kTopDrawSlot);
            Sound("g_meduza_dis_end_1");
            // Due 400 ms before the strike. The callback captures nothing, so it does not depend
            // on this item still being there.
            BoardLater([] { Sound("g_meduza_dis_end_2"); }, kSwordSecondSoundMs);
            w.stage = 2;
            w.timer.Start(kSwordStrikeMs);
            return;
        }
        case 2:
            if (!w.timer.Update()) return;
            DestroyMonoMedusa(w.col2, w.row2, -1);
            w.stage = 3;
            // The cell stays claimed during this wait too, since other swords skip the cells of
            // active items.
            w.timer.Start(kSwordEndMs);
            return;
        default:
            if (w.timer.Update()) FreeWork(i);
            return;
    }
}

// Puts a marker over each hidden piece and then drops them one by one. It has no timer and ends
// once no marker is left; unlike the door and sword handlers it does not set the busy state.
void S_AM::DoEye(int i) {
    AmWork& w = work[i];
    S_GF& f = Field();
    if (w.stage == 0) {
        if (f.CountEl(ElId::kEHidden, -1, 1) == 0) {
            FreeWork(i);
            return;
        }
        w.grid = AddWorkGF();
        if (w.grid == -1) {
            FreeWork(i);
            return;
        }
        int(&slot)[kFieldCols][kFieldRows] = grids[w.grid];
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c) {
                // Cleared first, so that cells without a piece or without a free node read as
                // having no marker.
                slot[c][r] = 0;
                if (f.mark[c][r] == 0) continue;
                const hgeVector& at = f.cell[c][r].pos;
                const int node = s_freenode.Add("s_eye_show", "s_eye_show", at.x, at.y, c, r, 0, kTopDrawSlot);
                if (node == -1) continue;
                // The grid remembers the node by index until the sweep below frees it, so the node
                // has to stay until then.
                s_freenode.SetKeep(node, true);
                // Stored plus one because 0 means no marker while node 0 is a valid index: node 7
                // is kept as 8.
                slot[c][r] = node + 1;
            }
        // The sounds are the level's: they play even when a new eye ends this one.
        for (int ms : kEyeSoundMs) BoardLater([] { Sound("g_eye_2"); }, ms);
        w.stage = 1;
        return;
    }
    int(&slot)[kFieldCols][kFieldRows] = grids[w.grid];
    bool any = false;
    for (int r = 0; r < kFieldRows && !any; ++r)
        for (int c = 0; c < kFieldCols && !any; ++c) any = slot[c][r] > 0;
    // Seen on the pass after the last marker was dropped, or on the second pass if no node could
    // be added at all.
    if (!any) {
        FreeWorkGF(w.grid);
        FreeWork(i);
        return;
    }
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c) {
            if (slot[c][r] <= 0) continue;
            const int node = slot[c][r] - 1;
            // A node no longer in use gives a null effect, which the next test treats as finished.
            const auto fx = s_freenode.state[node] && s_freenode.node[node] ? s_freenode.node[node]->GetFx() : nullptr;
            // A marker stays only while its effect runs and a hidden piece is on the cell.
            // DestroyEHidden puts a piece with layers left back within the same call, so going
            // from 2 layers to 1 keeps the marker.
            if (f.FindElAny(ElId::kEHidden, -1, c, r) != -1 && fx && !fx->IsFinished()) continue;
            s_freenode.Free(node);
            // Cleared along with the free, so the index is not freed again after the node has gone
            // to something else.
            slot[c][r] = 0;
        }
}
