// Fall and refill on the current field: once a frame, while a fall is wanted, one pass from the
// bottom row up moves whatever stands over an empty cell one cell down, starts a new piece over
// every top cell (and every cell under a gap or a busy cell) that can take one, and watches the
// pieces in motion until they land with a squash and a sound. A pass in which nothing moved on a
// board nobody holds finds it settled: the generator's cover scenarios run. The cell wait holds the
// board while a collectible drops out of it.
#include <boost/shared_ptr.hpp>

#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_gen.h"
#include "game/field/s_gf.h"

namespace {

constexpr int kLandingMs = 270;
constexpr int kFallSoundGapMs = 100;
constexpr int kStaggerMs = 40;
constexpr float kNewPieceRise = 62.0f;

enum class Cell { kSettled, kBusy, kAbsent };

Cell Classify(const S_GF& f, int col, int row) {
    if (!f.CellExists(col, row)) return Cell::kAbsent;
    return f.cell[col][row].busy ? Cell::kBusy : Cell::kSettled;
}

// Starts a fall effect on an element's holder from one cell centre to another.
void PlayFall(const ElRecord& e, const char* fx, const hgeVector& from, const hgeVector& to, int delay) {
    if (!e.holder) return;
    e.holder->StartFx(fx);
    const boost::shared_ptr<z_engine::CFX> effect = e.holder->GetFx();
    if (!effect) return;
    // A delay of -1 means none was asked for, so the effect's own start is left as it is.
    if (delay != -1) effect->SetStartDelay(static_cast<float>(delay), 0);
    effect->Play(from.x, from.y, to.x, to.y);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pass and the cell wait

void S_AM::DoFall(int) {
    // fall_state is 0 for a cell with no arrival to follow, 1 while pieces fall into it and 3
    // during the squash. FallStep answers 0 for nothing done, 1 for a drop out of the board, 2 for
    // a move down and 3 for a new piece.
    S_FIELD_STATE& state = s_field;
    S_GF& f = s_gf[cur_field];
    int col_delay[kFieldCols];
    for (int& d : col_delay) d = -1;
    bool moved = false;
    // Going bottom up lets a whole column move in one pass: once the piece in row 5 has left, the
    // piece in row 4 finds that cell empty. A target has already been visited, so its new state 1
    // is first looked at in the next pass.
    for (int row = kFieldRows - 1; row >= -1; --row) {
        for (int col = kFieldCols - 1; col >= 0; --col) {
            int r = 0;
            int tc = -1, tr = -1;
            // Testing for row -1 first keeps it from being used as an index. While the board is
            // held no fall starts here, but pieces already in motion go on through the other
            // branch.
            if (row == -1 || fall_state[col][row] == 0) {
                if (!state.field_busy) r = f.FallStep(col, row, tc, tr, 0, col_delay[col]);
            } else {
                moved = true;
                int& fs = fall_state[col][row];
                if (fs == 1 && f.IsFallDone(col, row)) {
                    // The flags must come off first, or FallStep would see its source as busy and
                    // could not carry the piece on.
                    f.ClearFalling(col, row);
                    r = f.FallStep(col, row, tc, tr, 1, col_delay[col]);
                    if (r != 0) {
                        fs = 0;
                    } else {
                        // Landed: a squash, and the sound at most once per gap.
                        f.SetFalling(col, row);
                        fs = 3;
                        fall_timer[col][row].Start(kLandingMs);
                        f.PlayFallEnd(col, row);
                        if (state.fall_sound_ready) {
                            z_engine::SoundManager::Play("g_fall", -1000);
                            state.fall_sound_ready = false;
                            state.fall_sound_timer.Start(kFallSoundGapMs);
                        }
                    }
                }
                if (fs == 3 && fall_timer[col][row].Update()) {
                    f.EndFall(col, row);
                    fs = 0;
                }
            }
            if (r == 2) {
                fall_state[tc][tr] = 1;
                S_CancelChain(col, row);
            } else if (r == 3) {
                fall_state[tc][tr] = 1;
            }
            // The delay starts at -1 and grows by 40 with each start: three pieces moving in a
            // column get -1, 39 and 79, so the lowest leaves first. A cell that starts nothing
            // sets the count back to -1 for the pieces above it.
            if (r == 2 || r == 3)
                col_delay[tc] += kStaggerMs;
            else
                col_delay[col] = -1;
            if (r != 0) moved = true;
        }
    }
    if (moved) {
        state.fall_pending = true;
    } else if (!state.field_busy) {
        state.fall_pending = false;
        s_gen.RunScens();
    }
}

void S_AM::DoCellWait(int i) {
    // Requested on the frame the timer runs out too, so new falls wait until the latch lets go.
    s_field.field_busy = s_field.busy_request = true;
    AmWork& w = work[i];
    if (!w.timer.Update()) return;
    s_field.fall_pending = true;
    s_gf[cur_field].SetCellBusy(w.col, w.row, 0);
    FreeWork(i);
}

// ---------------------------------------------------------------------------------------------
// The fall step and its cell operations

int S_GF::FallStep(int col, int row, int& tcol, int& trow, int mode, int delay) {
    if (row == -1) {
        tcol = col;
        trow = 0;
    } else if (S_GEOM::InGrid(col, row)) {
        tcol = s_geom.nb_col[kDirDown][col][row];
        trow = s_geom.nb_row[kDirDown][col][row];
    } else {
        tcol = trow = -1;
    }
    // The space over the board counts as absent, so row 0 is refilled by the same code as a cell
    // under a gap.
    const Cell source = row == -1 ? Cell::kAbsent : Classify(*this, col, row);
    const Cell target = Classify(*this, tcol, trow);

    if (target == Cell::kAbsent) {
        // With no cell below, only a collectible or a firestone may leave the board, and a rope or
        // cloud holds even those.
        if (source != Cell::kSettled || IsSeparated(col, row, tcol, trow, kDirDown) || !CanDropOut(col, row) ||
            IsPinned(col, row))
            return 0;
        s_am.StartFallEffect(col, row);
        return 1;
    }
    if (target == Cell::kBusy) return 0;

    S_CELL& t = cell[tcol][trow];
    if (source == Cell::kSettled) {
        // A settled cell above that has nothing to give ends the step with 0: the target is not
        // refilled past an empty or roped neighbour.
        const int fall_class = GetFallClass(col, row);
        if (IsSeparated(col, row, tcol, trow, kDirDown) || !CanReceive(tcol, trow) || fall_class == -1) return 0;
        S_CELL& s = cell[col][row];
        s.busy = s.falling = 0;
        s.fall_el = 0;
        t.arrive_num = 0;
        // A top piece rides along only when the target has none. A chip under a top piece, falling
        // to a cell that already has one, goes alone and the rider stays behind.
        bool top_on_target = FirstOfClass(t, ElClass::kTopPiece) != -1;
        S_EL& store = s_el[gf];
        // The slot advances only past elements that stay: MoveEl takes the element out of this
        // cell's list, and the next one then stands at the same slot.
        for (int slot = 0; slot < s.num_el;) {
            const int e = s.el[slot];
            const int cls = store.el[e].el_class;
            const bool rides = cls == ElClass::kTopPiece && !top_on_target;
            if (cls != fall_class && !rides) {
                ++slot;
                continue;
            }
            if (cls == ElClass::kTopPiece) top_on_target = true;
            MoveEl(col, row, slot, tcol, trow);
            ElRecord& r = store.el[e];
            PlayFall(r, mode == 0 ? "s_falling_0_start" : "s_falling_1_continue", s.pos, t.pos, mode == 0 ? delay : -1);
            r.falling = 1;
            t.arrive[t.arrive_num] = e;
            if (t.arrive_num < kStackMax) ++t.arrive_num;
            // Landing is judged by this element's effect alone (see IsFallDone); a riding top
            // piece never becomes fall_el.
            if (cls == fall_class) {
                t.busy = t.falling = 1;
                t.fall_el = e;
            }
        }
        return 2;
    }

    // Nothing settled above: the space over the board, a gap, a cell still to come, or a busy one.
    if (!s_field.refill_enabled || IsSeparated(tcol, trow, col, row, kDirUp) || !CanReceive(tcol, trow)) return 0;
    const int k = s_gen.Pick(0);
    if (k == -1) return 0;
    const int e = AddEl(s_gen.set_el[0][k], tcol, trow, s_gen.set_add[0][k], s_gen.set_num[0][k], s_gen.set_skin[0][k], 0, 0);
    // A full store leaves the cell for a later pass.
    if (e == -1) return 0;
    ElRecord& r = s_el[gf].el[e];
    // With the target's centre at y 200, the new piece sets off from y 138.
    PlayFall(r, "s_falling_3_new", hgeVector(t.pos.x, t.pos.y - kNewPieceRise), t.pos, delay);
    r.falling = 1;
    t.arrive_num = 1;
    t.arrive[0] = e;
    t.busy = t.falling = 1;
    t.fall_el = e;
    return 3;
}

// The order of the list decides when several classes share a cell: with a chip and a bonus, kChip
// is returned and the bonus stays. A rope or cloud pins them all.
int S_GF::GetFallClass(int col, int row) const {
    if (!IsCellFree(col, row)) return -1;
    const S_CELL& c = cell[col][row];
    if (FirstOfClass(c, ElClass::kRope) != -1 || FirstOfClass(c, ElClass::kCloud) != -1) return -1;
    for (int cls : {ElClass::kChip, ElClass::kBonus, ElClass::kCollectible, ElClass::kPlant, ElClass::kFirestone})
        if (FirstOfClass(c, cls) != -1) return cls;
    return -1;
}

bool S_GF::CanReceive(int col, int row) const {
    if (!IsCellFree(col, row)) return false;
    const S_CELL& c = cell[col][row];
    for (int i = 0; i < c.num_el; ++i) {
        const int layer = s_el[gf].el[c.el[i]].layer;
        if (layer == ElLayer::kPiece || layer == ElLayer::kCloud) return false;
    }
    return true;
}

bool S_GF::CanDropOut(int col, int row) const {
    return HasClass(ElClass::kCollectible, col, row) || HasClass(ElClass::kFirestone, col, row);
}

// Needed for the drop out of the board, which does not ask GetFallClass.
bool S_GF::IsPinned(int col, int row) const {
    return HasClass(ElClass::kRope, col, row) || HasClass(ElClass::kCloud, col, row);
}

// Whatever leaves nothing to watch counts as done (no arrival, a bad index, no holder or effect),
// so a cell cannot hang in fall state 1.
bool S_GF::IsFallDone(int col, int row) const {
    if (!S_GEOM::InGrid(col, row)) return true;
    const S_CELL& c = cell[col][row];
    if (!c.falling) return true;
    if (!S_EL::ValidIndex(c.fall_el)) return true;
    const NodePtr& holder = s_el[gf].el[c.fall_el].holder;
    return !holder || !holder->GetFx() || holder->GetFx()->IsFinished();
}

// The arrival list is kept, so SetFalling can mark the same pieces again when FallStep finds no
// way on. A cell that is busy without falling is left alone.
void S_GF::ClearFalling(int col, int row) {
    if (!S_GEOM::InGrid(col, row)) return;
    S_CELL& c = cell[col][row];
    if (!c.falling) return;
    c.busy = c.falling = 0;
    for (int i = 0; i < c.arrive_num; ++i) s_el[gf].el[c.arrive[i]].falling = 0;
}

void S_GF::SetFalling(int col, int row) {
    if (!S_GEOM::InGrid(col, row)) return;
    S_CELL& c = cell[col][row];
    if (c.falling) return;
    c.busy = c.falling = 1;
    for (int i = 0; i < c.arrive_num; ++i) s_el[gf].el[c.arrive[i]].falling = 1;
}

void S_GF::PlayFallEnd(int col, int row) {
    if (!S_GEOM::InGrid(col, row)) return;
    const S_CELL& c = cell[col][row];
    if (!c.falling) return;
    for (int i = 0; i < c.num_el; ++i) {
        const ElRecord& e = s_el[gf].el[c.el[i]];
        if (e.falling && e.holder) e.holder->StartFx("s_falling_2_end");
    }
}

void S_GF::EndFall(int col, int row) {
    if (!S_GEOM::InGrid(col, row)) return;
    const S_CELL& c = cell[col][row];
    if (!c.falling) return;
    for (int i = 0; i < c.num_el; ++i) {
        const int e = c.el[i];
        ElRecord& r = s_el[gf].el[e];
        if (!r.falling) continue;
        if (r.holder) r.holder->StartFx("nofx");
        s_el[gf].Reseat(e);
    }
    // Comes last: the loop above picks its elements by the falling flag that this call clears.
    ClearFalling(col, row);
}
