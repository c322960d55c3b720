// The work on the board that goes off: bombs and megabombs blowing up their rings, lightnings and
// the fire balls they send along their directions, the no-moves notice with its re-deal, and the
// large monoliths that burst and send a spark to each cell of their trigger list.
#include <algorithm>
#include <cmath>
#include <string>

#include <boost/format.hpp>

#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "game/field/board_events.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gen.h"
#include "game/field/s_gf.h"

namespace {

constexpr int kBallLayer = 210;
// A ball leaving the board flies this many cell steps further before it ends.
constexpr float kBallExitSteps = 10.0f;
constexpr int kSparkSpeedMs = 100000;
// Distance in pixels at which a spark gets speed factor 1, so a cell 560 pixels away gives 0.8.
constexpr float kSparkSpeedRange = 700.0f;

// Resolved through cur_field at each call; a handler takes the reference once and works on that
// field for the whole call.
S_GF& Field() { return s_gf[cur_field]; }

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

// The effect of a node has run out, or the node has none left to run.
bool FxDone(const NodePtr& node) {
    // A null node counts as finished, so an item that has lost its node moves on to its next stage
    // instead of waiting forever.
    const auto fx = node ? node->GetFx() : nullptr;
    return !fx || fx->IsFinished();
}

// Starts the named effect on the node, running from one point to another.
void PlayFromTo(const NodePtr& node, const char* fx, const hgeVector& from, const hgeVector& to) {
    node->StartFx(fx);
    // The effect is looked up again after StartFx, and if none is running the node simply has no
    // flight; FxDone then reports it as done.
    if (const auto running = node->GetFx()) running->Play(from.x, from.y, to.x, to.y);
}

std::string Numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Bombs

void S_AM::DoBomb(int i) {
    // Set before the timer is tested, so the board is also held busy during the frames in which
    // the bomb still waits.
    S_SetBusy();
    AmWork& w = work[i];
    if (!w.timer.Update()) return;
    S_GF& f = Field();
    const int col = w.col, row = w.row, kind = w.value;
    // The busy mark goes before the early return as well as before the blast. HitCell does not
    // touch a cell that is not free, and a mark left behind would outlive the item.
    f.SetCellBusy(col, row, 0);
    // The bomb may have left its cell during the delay; the item then ends with no blast, sound or
    // count.
    if (f.FindEl(kind, -1, col, row) == -1) {
        FreeWork(i);
        return;
    }
    s_geom.CalcBlastArea(kind, col, row);
    // The hits below may queue more work; the area they answer is this blast's.
    int area[kFieldCols][kFieldRows];
    // One flat copy is enough because both arrays have the same [column][row] layout.
    std::copy(&s_geom.area[0][0], &s_geom.area[0][0] + kFieldCols * kFieldRows, &area[0][0]);
    S_CancelChain(col, row);
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            // Cells outside the blast hold -1; any other value is handed on to HitCell with the
            // hit.
            if (area[c][r] == -1) continue;
            S_CancelChain(c, r);
            HitCell(c, r, HitCause::kBomb, area[c][r]);
        }
    }
    // The bomb stays on its cell while the ring is hit and is removed only afterwards; the
    // position read next depends on the cell, not on the element.
    f.DelElFromGF(col, row, kind, true);
    const hgeVector at = f.GetCellPos(col, row);
    const bool mega = kind == ElId::kMegabomb;
    s_field_fx.PlayAt(mega ? "s_megabomb_expl" : "s_bomb_expl", "s_bomb_expl", at);
    Sound(mega ? "g_megabomb_expl" : "g_bomb_expl");
    AddWorkGFEffect(mega ? 1 : 0, 10);
    BoardCount(BoardTally::kBomb);
    // Freed last, so that work queued by the hits cannot be given this slot while w still refers
    // to it.
    FreeWork(i);
}

// ---------------------------------------------------------------------------------------------
// Lightning

void S_AM::DoLightning(int i) {
    S_SetBusy();
    AmWork& w = work[i];
    if (!w.timer.Update()) return;
    S_GF& f = Field();
    const int col = w.col, row = w.row;
    f.SetCellBusy(col, row, 0);
    const int e = f.FindEl(ElId::kLightning, -1, col, row);
    if (e == -1) {
        FreeWork(i);
        return;
    }
    // The element's add picks one of five direction sets, counted from 1: add 3 reads row 2 of
    // lightning_dirs, while 0 or 6 falls back to set 1, row 0.
    int set = s_el[cur_field].el[e].add;
    if (set < 1 || set > 5) set = 1;
    // One ball goes out for each non-zero direction of the set, with k as its direction index.
    // They are queued before the lightning is deleted, while record e still belongs to it. A full
    // pool only means fewer balls.
    for (int k = 0; k < 6; ++k)
        if (s_geom.lightning_dirs[set - 1][k] != 0) AddWorkLightningMove(ElId::kLightning, e, col, row, k);
    f.DelElFromGF(col, row, ElId::kLightning, true);
    FreeWork(i);
    Sound("g_lightning");
    AddWorkGFEffect(2, 10);
    BoardCount(BoardTally::kLightning);
}

// The ball ends on the side of its cell in its direction: it lands there and is gone.
void S_AM::LandBall(int i, const hgeVector& at) {
    // The landing effects are numbered from 1, so direction 0 plays s_lightning_fireland_1. The
    // item's delay holds the ball's node slot here. Callers must not read the item after this
    // call, as it is free again.
    AmWork& w = work[i];
    s_field_fx.PlayAt(Numbered("s_lightning_fireland_%1%", w.param6 + 1), "s_lightning_fireland", at);
    s_freenode.Free(w.delay);
    FreeWork(i);
}

// Moves one ball by half cells. Stage 0 creates it, stage 1 acts when it reaches a cell's centre
// and sends it to the edge, stage 2 acts at the edge and sends it to the next centre, and stage 3
// lets it fly off the board. Stages 1 and 2 alternate until something stops the ball or the board
// ends.
void S_AM::DoLightningMove(int i) {
    AmWork& w = work[i];
    // A ball already leaving the board can hit nothing more, so it no longer holds the field busy,
    // though a fall is still requested while it flies.
    if (w.stage != 3) s_field.field_busy = s_field.busy_request = true;
    s_field.fall_pending = true;
    S_GF& f = Field();
    const int d = w.param6 >= 0 && w.param6 < 6 ? w.param6 : 0;
    // From stage 1 on, delay is the node slot; in stage 0 it is not one yet. With an invalid slot
    // the ball is null, and the item still runs its path, one stage a frame.
    const NodePtr ball = w.stage == 0 || !S_FREENODE::ValidSlot(w.delay) ? NodePtr() : s_freenode.node[w.delay];
    switch (w.stage) {
        case 0: {
            if (!w.timer.Update()) return;
            w.stage = 1;
            const hgeVector at = f.GetCellPos(w.col, w.row);
            const int slot = s_freenode.AddCopy(lightning_fire[d], "", at.x, at.y, w.col, w.row, 1, 0);
            if (slot == -1) {
                // With no free node the ball is given up before it has hit anything.
                FreeWork(i);
                return;
            }
            w.delay = slot;
            s_freenode.SetKeep(slot, true);
            const NodePtr& node = s_freenode.node[slot];
            node->SetLayer(kBallLayer, true);
            node->StartFx("noalpha");
            node->StartFx("s_lightning_fire_move_0_create");
            node->SetPosition(at.x, at.y, false);
            w.flag = 0;
            // The start cell is entered as the next cell, so stage 1 treats it like every later
            // one; flag 0 makes it play the start effect there.
            w.col2 = w.col;
            w.row2 = w.row;
            return;
        }
        case 1: {
            if (!FxDone(ball)) return;
            w.stage = 2;
            // The ball has arrived, so the cell it was heading for becomes its current one.
            w.col = w.col2;
            w.row = w.row2;
            const hgeVector centre = f.GetCellPos(w.col, w.row);
            if (f.HasClass(ElClass::kPlant, w.col, w.row) || f.HasClass(ElClass::kFirestone, w.col, w.row)) {
                // Plants and firestones stop the ball at the centre of their cell. The cell is
                // copied first because LandBall frees the item, whose slot the hit may fill with
                // new work.
                const int col = w.col, row = w.row;
                LandBall(i, centre);
                HitCell(col, row, HitCause::kLightning, d);
                Sound("g_lightning_delete");
                return;
            }
            if (ball)
                PlayFromTo(ball, w.flag ? "s_lightning_fire_move_2_move" : "s_lightning_fire_move_1_start", centre,
                           f.GetEdgePos(w.col, w.row, d));
            w.flag = 1;
            // The ball flies on whatever the result; the return value only decides whether the
            // sound plays.
            if (HitCell(w.col, w.row, HitCause::kLightning, d)) Sound("g_lightning_delete");
            return;
        }
        case 2: {
            if (!FxDone(ball)) return;
            w.stage = 1;
            const int nc = s_geom.nb_col[d][w.col][w.row];
            const int nr = s_geom.nb_row[d][w.col][w.row];
            const hgeVector side = f.GetEdgePos(w.col, w.row, d);
            // A separation between the two cells ends the ball at the edge and the neighbour is
            // not hit. This is asked before the off-board test, so IsSeparated can be passed -1 as
            // the neighbour.
            if (f.IsSeparated(w.col, w.row, nc, nr, d)) {
                LandBall(i, side);
                Sound("g_lightning_delete");
                return;
            }
            if (nc == -1 || nr == -1) {
                // Off the board: on in a straight line, ten cell steps further.
                const int sc = s_geom.nb_col[d][8][5], sr = s_geom.nb_row[d][8][5];
                // The ball's own cell has no neighbour this way, so the step is measured from cell
                // (8, 5), which must have one in every direction.
                const hgeVector step = S_GEOM::CellOffset(sc, sr) - S_GEOM::CellOffset(8, 5);
                if (ball) {
                    const hgeVector from = ball->GetPosition();
                    PlayFromTo(ball, "s_lightning_fire_move_3_end", from, from + step * kBallExitSteps);
                }
                w.stage = 3;
                return;
            }
            // These stop the ball at the edge, before it enters their cell, but still take the
            // hit.
            if (f.HasClass(ElClass::kMonolith, nc, nr) || f.HasClass(ElClass::kCloud, nc, nr) ||
                f.HasClass(ElClass::kRope, nc, nr)) {
                LandBall(i, side);
                HitCell(nc, nr, HitCause::kLightning, d);
                Sound("g_lightning_delete");
                return;
            }
            // Kept apart from col and row until the ball arrives; stage 1 then takes them over.
            w.col2 = nc;
            w.row2 = nr;
            if (ball) PlayFromTo(ball, "s_lightning_fire_move_2_move", ball->GetPosition(), f.GetCellPos(nc, nr));
            return;
        }
        default:
            if (!FxDone(ball)) return;
            s_freenode.Free(w.delay);
            FreeWork(i);
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// No moves left: the notice, the shake and the re-deal

void S_AM::DoNoMoves(int i) {
    S_SetBusy();
    S_LockInput();
    AmWork& w = work[i];
    if (!w.timer.Update()) return;
    S_GF& f = Field();
    // Cells to be re-dealt have state 2 or 3. Stages 1 to 3 all read these marks, so the mix
    // tables must stay unchanged from the Mix call until the new chips are placed.
    const auto marked = [](int c, int r) { return s_gen.mix_state[c][r] == 2 || s_gen.mix_state[c][r] == 3; };
    switch (w.stage) {
        case 0:
            w.stage = 1;
            w.timer.Start(1000);
            BoardNoMovesRefill();
            Sound("g_no_moves");
            return;
        case 1:
            w.stage = 2;
            w.timer.Start(1000);
            AddWorkGFEffect(6, 0);
            // Must run before the loop, which reads the marks it leaves. The old chips stay on the
            // board for another second while their vanishing effect plays.
            s_gen.Mix(100);
            for (int r = 0; r < kFieldRows; ++r) {
                for (int c = 0; c < kFieldCols; ++c) {
                    if (!marked(c, r)) continue;
                    const int e = f.FindEl(ElId::kChip, -1, c, r);
                    if (e != -1 && s_el[cur_field].el[e].holder) s_el[cur_field].el[e].holder->StartFx("s_nomove_dis");
                }
            }
            return;
        case 2:
            w.stage = 3;
            w.timer.Start(10);
            // The old chips go in a stage of their own, 10 ms before the new ones are added to the
            // same cells.
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c)
                    if (marked(c, r)) f.DelElFromGF(c, r, ElId::kChip, true);
            return;
        case 3:
            w.stage = 4;
            w.timer.Start(500);
            // A cell the full store cannot fill stays empty for the next fall pass.
            for (int r = 0; r < kFieldRows; ++r) {
                for (int c = 0; c < kFieldCols; ++c) {
                    if (!marked(c, r)) continue;
                    const int e = f.AddEl(s_gen.mix_el[c][r], c, r, s_gen.mix_add[c][r], s_gen.mix_num[c][r],
                                          s_gen.mix_skin[c][r], 0, 0);
                    if (e != -1 && s_el[cur_field].el[e].holder) s_el[cur_field].el[e].holder->StartFx("s_nomove_app");
                }
            }
            Sound("a6_shellnew_fly");
            return;
        // Reached 500 ms after the deal; until then every frame has kept the board busy and the
        // input locked.
        default: FreeWork(i); return;
    }
}

// ---------------------------------------------------------------------------------------------
// Monolith explosions: param9 marks the cells still waiting for their spark, param10 holds each
// cell's spark (a free node, -1 for none).

void S_AM::DoMon45(int i) {
    S_SetBusy();
    S_LockInput();
    AmWork& w = work[i];
    S_GF& f = Field();
    const bool dark = w.val == 5;
    // The item's delay carries the trigger list's number counted from 1: 3 means list 2, and 0
    // gives -1, which stage 1 treats as no list.
    const int e = w.delay - 1;
    switch (w.stage) {
        case 0:
            w.stage = 1;
            w.timer.Start(10);
            // No grids are held yet; the last stage frees both slots in any case, and -1 is
            // ignored there.
            w.param9 = w.param10 = -1;
            w.target = f.GetCellPos(w.col, w.row);
            s_freenode.Add(dark ? "s_am_mon45_expl5" : "s_am_mon45_expl4", "s_am_mon45_expl", w.target.x, w.target.y,
                           w.col, w.row, 1, 0);
            Sound("g_mon45_expl");
            AddWorkGFEffect(7, 10);
            return;
        case 1: {
            if (!w.timer.Update()) return;
            w.stage = 2;
            w.timer.Start(10);
            if (e < 0 || e >= std::min(f.extra_amount, kExtraLists)) {
                w.stage = 3;
                return;
            }
            // Without two grids there is nowhere to follow the sparks: the burst stays without any.
            const int marks = AddWorkGF();
            const int sparks = marks == -1 ? -1 : AddWorkGF();
            if (sparks == -1) {
                FreeWorkGF(marks);
                w.stage = 3;
                return;
            }
            w.param9 = marks;
            w.param10 = sparks;
            for (int c = 0; c < kFieldCols; ++c) {
                for (int r = 0; r < kFieldRows; ++r) {
                    // A borrowed grid may still hold an earlier item's values, so both are reset
                    // in full.
                    grids[marks][c][r] = 0;
                    grids[sparks][c][r] = -1;
                }
            }
            // An entry naming a cell off the grid has no cell to mark.
            const int entries = std::min(f.extra_num[e], kExtraRecords);
            // Entries naming the same cell share one mark and therefore one spark.
            for (int k = 0; k < entries; ++k) {
                const int c = f.extra[e][k][Staging::kCol], r = f.extra[e][k][Staging::kRow];
                if (S_GEOM::InGrid(c, r)) grids[marks][c][r] = 1;
            }
            for (int r = 0; r < kFieldRows; ++r) {
                for (int c = 0; c < kFieldCols; ++c) {
                    if (grids[marks][c][r] != 1) continue;
                    const hgeVector to = f.GetCellPos(c, r);
                    const char* move = to.x <= w.target.x ? "s_am_flyel_move_left" : "s_am_flyel_move_right";
                    const int spark = s_freenode.Add(dark ? "s_am_mon45_tail5" : "s_am_mon45_tail4", move, w.target.x,
                                                     w.target.y, c, r, 1, 0);
                    if (spark == -1) {
                        // Without a node the cell is unmarked; left marked with spark -1, it would
                        // count as landed at once in stage 2.
                        grids[marks][c][r] = 0;
                        continue;
                    }
                    grids[sparks][c][r] = spark;
                    s_freenode.SetKeep(spark, true);
                    // Farther cells get faster sparks, as flying elements do.
                    float speed = std::hypot(to.x - w.target.x, to.y - w.target.y) / kSparkSpeedRange;
                    // A cell 350 pixels away gives 0.5, which is raised to 0.6 so that near sparks
                    // do not crawl.
                    if (speed < 0.6f) speed = 0.6f;
                    if (speed > 1.3f) speed = 1.2f;
                    if (const auto fx = s_freenode.node[spark]->GetFx()) {
                        fx->Play(w.target.x, w.target.y, to.x, to.y);
                        fx->SetStartDelay(static_cast<float>(kSparkSpeedMs), speed);
                    }
                    Sound("g_levelwin_fly1");
                }
            }
            return;
        }
        case 2: {
            const int marks = w.param9, sparks = w.param10;
            bool any = false;
            // Tested before this frame's landings, so the item moves on one frame after the last
            // spark has landed, or at once if no cell was marked.
            for (int r = 0; r < kFieldRows && !any; ++r)
                for (int c = 0; c < kFieldCols && !any; ++c) any = grids[marks][c][r] == 1;
            if (!any) {
                w.stage = 3;
                w.timer.Start(10);
                return;
            }
            for (int r = 0; r < kFieldRows; ++r) {
                for (int c = 0; c < kFieldCols; ++c) {
                    if (grids[marks][c][r] != 1) continue;
                    const int spark = grids[sparks][c][r];
                    if (!FxDone(S_FREENODE::ValidSlot(spark) ? s_freenode.node[spark] : NodePtr())) continue;
                    // Unmarked before its actions run, so each cell is triggered once.
                    grids[marks][c][r] = 0;
                    s_freenode.Free(spark);
                    grids[sparks][c][r] = -1;
                    const hgeVector& at = f.cell[c][r].pos;
                    s_freenode.Add(dark ? "s_am_flyel_boom_dark" : "s_am_flyel_boom_light", "g_levelwin_res_win_boom",
                                   at.x, at.y, c, r, 0, kTopDrawSlot);
                    Sound("g_am_flyel_boom");
                    AddWorkGFEffect(3, 10);
                    const int entries = std::min(f.extra_num[e], kExtraRecords);
                    // Every entry on the cell is applied when its one spark lands: if entries 0
                    // and 4 both name column 3, row 2, both are triggered here, in list order.
                    for (int k = 0; k < entries; ++k)
                        if (f.extra[e][k][Staging::kCol] == c && f.extra[e][k][Staging::kRow] == r)
                            TriggerCellAction(e, k);
                }
            }
            return;
        }
        default:
            if (!w.timer.Update()) return;
            FreeWorkGF(w.param9);
            FreeWorkGF(w.param10);
            FreeWork(i);
            return;
    }
}
