// Trans elements link a level's fields: a chain that takes one moves play to the field holding
// its partner (the trans element of the same number), once the board is calm. An activated trans
// (its trigger counter reached) removes its partner when used; the board's trans elements call
// attention to themselves now and then.
#include "engine/core/z_sound.h"
#include "game/field/board_events.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"

namespace {

// Once the board is calm, a passage takes about 3.2 s: 1950 ms before the switch of fields, 1200
// ms after it and 10 ms to end.
constexpr int kLeaveMs = 1950;
constexpr int kArriveMs = 1200;
constexpr int kEndMs = 10;
constexpr int kRemoveMs = 1000;
constexpr int kThirdSoundMs = 300;

// work_state of a trans element.
constexpr int kNormal = 0, kActivated = 1, kToRemove = 2;

S_GF& Field() { return s_gf[cur_field]; }

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

// Acts on the root of whichever field is current at the call, so in DoTrans the same helper
// reaches the old field before cur_field changes and the new one after.
void RootFx(const char* fx) {
    if (const NodePtr& root = Field().root) root->StartFx(fx);
}

void Effect(const char* node, const char* fx, int col, int row) {
    const hgeVector& at = Field().cell[col][row].pos;
    s_freenode.Add(node, fx, at.x, at.y, col, row, 0, kTopDrawSlot);
}

bool AnyFalling() {
    for (const auto& column : s_am.fall_state)
        for (int s : column)
            if (s != 0) return true;
    return false;
}

// The first trans element of the number on another field: fields from 0, cells row by row, each
// stack from the bottom. False when there is none.
bool FindPartner(int num, int& field, int& col, int& row, int& el) {
    // The level's own count of fields is capped by the array size, so g never runs past s_gf.
    for (int g = 0; g < lea_amount && g < kFieldCount; ++g) {
        if (g == cur_field) continue;
        const S_GF& f = s_gf[g];
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c) {
                const S_CELL& cell = f.cell[c][r];
                if (cell.state == CellState::kNone) continue;
                for (int s = 0; s < cell.num_el; ++s) {
                    if (cell.el_id[s] != ElId::kTrans || s_el[g].el[cell.el[s]].num != num) continue;
                    field = g;
                    col = c;
                    row = r;
                    el = cell.el[s];
                    return true;
                }
            }
    }
    return false;
}

}  // namespace

// Stages run 0, 1, 3, 4, 5; stage 2 is set and left within one call. Stage 1 waits for calm, 3
// lets the leaving effect play and then switches fields, 4 lets the arrival play, and 5 ends the
// work and queues the removal pass. Without a partner, stage 1 goes straight to 5 and the field
// stays.
void S_AM::DoTrans(int i) {
    S_LockInput();
    AmWork& w = work[i];
    // During the wait of stage 1 only input is locked; the busy mark joins it once the passage has
    // begun.
    if (w.stage >= 2) S_SetBusy();
    switch (w.stage) {
        case 0:
            w.stage = 1;
            w.target = Field().cell[w.col][w.row].pos;
            [[fallthrough]];
        case 1: {
            if (s_field.fly_busy || s_field.field_busy || AnyFalling()) {
                // Stage 1 is entered again on each update while the board moves, so flag2 lets the
                // waiting effect and its sound start only once.
                if (!w.flag2) {
                    w.flag2 = 1;
                    RootFx("s_trans_fx_dis_wait");
                    Effect("s_trans_dis_wait", "s_trans_dis_wait", w.col, w.row);
                    Sound("g_trans_dis_0");
                }
                return;
            }
            w.stage = 2;
            S_SetBusy();
            int field = -1, col = -1, row = -1, partner = -1;
            if (!FindPartner(w.val, field, col, row, partner)) {
                w.stage = 5;
                w.timer.Start(kEndMs);
                return;
            }
            // From here delay carries the number of the destination field, not a time; stage 3
            // reads it for the switch.
            w.delay = field;
            w.col2 = col;
            w.row2 = row;
            w.stage = 3;
            w.timer.Start(kLeaveMs);
            RootFx("s_trans_fx_dis");
            Effect("s_trans_dis", "s_trans_dis", w.col, w.row);
            // The board may have changed during the wait, so the record must still be in use and
            // still be a trans before its state counts. The mark goes on the partner's record in
            // the other field, where DoTransDel finds it after the switch.
            if (S_EL::ValidIndex(w.el) && s_el[cur_field].el[w.el].in_use && s_el[cur_field].el[w.el].id == ElId::kTrans &&
                s_el[cur_field].el[w.el].work_state == kActivated)
                s_el[field].el[partner].work_state = kToRemove;
            Sound("g_trans_dis_0");
            Sound("g_trans_dis_1");
            BoardLater([] { Sound("g_trans_dis_2"); }, kThirdSoundMs);
            return;
        }
        case 3:
            if (!w.timer.Update()) return;
            w.stage = 4;
            w.timer.Start(kArriveMs);
            // Field() follows cur_field, so the first Layout is for the field being left and the
            // second for the one entered. Both calls are needed, on either side of the assignment.
            Field().Layout();
            cur_field = w.delay;
            Field().Layout();
            RootFx("s_trans_fx_app");
            Effect("s_trans_app", "s_trans_dis", w.col2, w.row2);
            return;
        case 4:
            if (!w.timer.Update()) return;
            w.stage = 5;
            w.timer.Start(kEndMs);
            Field().Layout();
            return;
        default:
            if (!w.timer.Update()) return;
            FreeWork(i);
            // By now cur_field is the destination, so the removal pass scans the field that holds
            // the marked partner.
            AddWorkTransDel();
            return;
    }
}

void S_AM::DoTransDel(int i) {
    S_SetBusy();
    S_LockInput();
    AmWork& w = work[i];
    S_GF& f = Field();
    if (w.stage == 0) {
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c) {
                const int el = f.FindEl(ElId::kTrans, -1, c, r);
                if (el == -1) continue;
                ElRecord& e = s_el[cur_field].el[el];
                // The counter number indexes the level's 100 counters; 0 is none.
                const int counter = e.amount[0];
                // With amount[0] = 7 and amount[1] = 3, the element activates once
                // trigger_count[7] reaches 3. A goal of 0 never activates it, and an element
                // already marked for removal keeps its mark.
                if (e.work_state == kNormal && counter >= 1 && counter < kTriggerCounters && e.amount[1] > 0 &&
                    trigger_count[counter] >= e.amount[1])
                    e.work_state = kActivated;
                if (e.work_state == kToRemove) {
                    w.flag = 1;
                    w.col = c;
                    w.row = r;
                    w.el = el;
                    w.slot = f.found_slot;
                    if (e.holder) e.holder->StartFx("s_trans_del_dis");
                    Effect("s_trans_del", "s_trans_del", c, r);
                }
            }
        if (w.flag != 1) {
            FreeWork(i);
            return;
        }
        w.stage = 1;
        w.timer.Start(kRemoveMs);
        return;
    }
    if (!w.timer.Update()) return;
    // The stack can change during the 1000 ms of the effect, so the slot is looked up again from
    // the element; -1 means there is nothing to delete.
    const int slot = SlotOf(w.col, w.row, w.el, ElId::kTrans);
    if (slot != -1) f.DelElAt(w.col, w.row, slot, true);
    FreeWork(i);
}

void S_AM::DoTransCall(int) {
    if (BoardHeld()) return;
    // Both timers are updated before either is tested, since a short-circuited test would skip the
    // second.
    const bool a = trans_call_timer_a.Update();
    const bool b = trans_call_timer_b.Update();
    if ((a || b) && CountWork(AmKind::kTrans) == 0) {
        S_GF& f = Field();
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c) {
                const int el = f.FindEl(ElId::kTrans, -1, c, r);
                if (el == -1) continue;
                const int state = s_el[cur_field].el[el].work_state;
                if (state == kNormal && a) s_field_fx.PlayAt("s_trans_attention", "stop_empty_2000", f.GetCellPos(c, r));
                if (state == kActivated && b) s_field_fx.PlayAt("s_trans_call", "stop_empty_2000", f.GetCellPos(c, r));
            }
    }
    // A timer that ran out restarts even when a running trans work suppressed the call, so that
    // call is dropped, not postponed.
    if (a) trans_call_timer_a.Restart();
    if (b) trans_call_timer_b.Restart();
}
