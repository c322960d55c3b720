// A cover element arriving on a cell (a chip turning black, a monolith, an eye, a rope or a cloud
// put on it by the generator's scenarios) and wings firing: taken by a chain, the wings burst in
// three steps and then apply their trigger list cell by cell, spreading out from the wings.
#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/services/geometry.h"

namespace {

constexpr int kCoverAppearMs = 600;
constexpr int kBlackChipAppearMs = 500;
constexpr int kCoverSettleMs = 300;
constexpr int kWingsBurstMs[2] = {1000, 1100};
constexpr int kWingsSpreadWaitMs = 10;
constexpr int kWingsNoListMs = 1000;
constexpr int kWingsEndMs = 10;
// The spreading runs 1400 px in 3000 ms.
constexpr int kSpreadPx = 1400, kSpreadMs = 3000;
// Start value for the minimum search in DoWings; it has to lie above the arrival time of the
// nearest cell, or that cell's time would not come out as 0.
constexpr int kFarthest = 50000;

S_GF& Field() { return s_gf[cur_field]; }

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

}  // namespace

// Turns an element record index into its position in the cell's stack, or -1. The record must
// still be in use and of the given kind, because handlers keep indexes over many frames while the
// element may be destroyed meanwhile. A record of that kind standing on another cell fails the
// final search.
int S_AM::SlotOf(int col, int row, int el, int kind) const {
    if (!S_GEOM::InGrid(col, row) || !S_EL::ValidIndex(el)) return -1;
    const ElRecord& r = s_el[cur_field].el[el];
    if (r.in_use == 0 || r.id != kind) return -1;
    const S_CELL& c = s_gf[cur_field].cell[col][row];
    for (int s = 0; s < c.num_el; ++s)
        if (c.el[s] == el) return s;
    return -1;
}

// Runs in three stages: the appearance plays, the element joins the stack, a short settling ends
// the item. value is the kind to add, value2 its number or colour, param1 its skin. The delay
// field holds a stack slot here, not a time: the slot of the element being covered.
void S_AM::DoCoverEl(int i) {
    S_SetBusy();
    AmWork& w = work[i];
    S_GF& f = Field();
    switch (w.stage) {
        case 0: {
            w.stage = 1;
            w.timer.Start(kCoverAppearMs);
            // The cell stays busy from here until the last stage clears it, so a new way out of
            // this handler has to clear it too.
            f.SetCellBusy(w.col, w.row, 1);
            std::string node;
            const char* sound = "g_black_chip_app";
            // 2 tells the next stage to remove the covered element itself; the black chip removes
            // its chip already in this stage.
            w.flag = 0;
            switch (w.value) {
                case ElId::kBlackChip: {
                    // The black chip keeps the colour of the chip it covers.
                    const S_CELL& c = f.cell[w.col][w.row];
                    // A slot outside the stack removes nothing, and the colour queued in value2 is
                    // used instead.
                    if (w.delay >= 0 && w.delay < c.num_el) {
                        // The colour is read before the delete, since the slot no longer leads to
                        // the chip afterwards. A chip of colour 3 gives a black chip with add 3,
                        // and DestroyBlackChip later puts back a chip of colour 3.
                        w.value2 = s_el[cur_field].el[c.el[w.delay]].add;
                        f.DelElAt(w.col, w.row, w.delay, true);
                    }
                    node = (boost::format("s_coverel_blackchip_app_%1%") % w.value2).str();
                    w.timer.Start(kBlackChipAppearMs);
                    w.flag = 1;
                    break;
                }
                case ElId::kMono:
                    // The skin is drawn once and kept, so that the appearance shown now and the
                    // element added in the next stage look the same.
                    w.param1 = S_GEOM::RandomSkin(ElId::kMono);
                    node = (boost::format("s_coverel_mono_app_%1%_%2%") % w.value2 % w.param1).str();
                    w.flag = 2;
                    break;
                case ElId::kEye:
                    node = "s_coverel_eye_app";
                    sound = "a23_text_app";
                    break;
                case ElId::kRope: node = (boost::format("s_coverel_rope_app_%1%") % w.value2).str(); break;
                case ElId::kCloud:
                    w.param1 = S_GEOM::RandomSkin(ElId::kCloud);
                    node = (boost::format("s_coverel_cloud_app_%1%") % w.param1).str();
                    break;
                default: break;
            }
            const hgeVector& at = f.cell[w.col][w.row].pos;
            s_freenode.Add(node, "s_coverel_app", at.x, at.y, w.col, w.row, 0, kTopDrawSlot);
            Sound(sound);
            return;
        }
        case 1:
            if (!w.timer.Update()) return;
            w.stage = 2;
            w.timer.Start(kCoverSettleMs);
            // The covered element stays in the stack until the monolith's appearance is over. It
            // goes before the add because the slot number refers to the stack without the
            // monolith.
            if (w.flag == 2) f.DelElAt(w.col, w.row, w.delay, true);
            f.AddEl(w.value, w.col, w.row, w.value2, 0, w.param1, 0, 0);
            return;
        default:
            if (!w.timer.Update()) return;
            f.SetCellBusy(w.col, w.row, 0);
            FreeWork(i);
            return;
    }
}

// Stages 0 to 2 play the three bursts, stage 3 applies the trigger list as the spread reaches each
// entry's cell, and the last stage removes the wings. Input is locked again on each call, so it is
// held for the item's whole life.
void S_AM::DoWings(int i) {
    S_SetBusy();
    S_LockInput();
    AmWork& w = work[i];
    S_GF& f = Field();
    // The delay field carries the list number counted from 1, not a time: 3 means list 2, and 0
    // gives -1, which means no list.
    const int list = w.delay - 1;
    switch (w.stage) {
        case 0: {
            w.stage = 1;
            w.timer.Start(kWingsBurstMs[0]);
            if (S_EL::ValidIndex(w.el) && s_el[cur_field].el[w.el].holder)
                s_el[cur_field].el[w.el].holder->StartFx("s_wings_fire_dis");
            // Kept for the whole item: all three bursts play here and the spread is measured from
            // here.
            w.target = f.GetCellPos(w.col, w.row);
            s_freenode.Add("s_wings_fire_1", "s_wings_fire_1", w.target.x, w.target.y, 0, 0, 1, 0);
            Sound("g_trigger_activate");
            AddWorkGFEffect(4, 10);
            return;
        }
        case 1:
            if (!w.timer.Update()) return;
            w.stage = 2;
            w.timer.Start(kWingsBurstMs[1]);
            s_freenode.Add("s_wings_fire_2", "s_wings_fire_2", w.target.x, w.target.y, 0, 0, 1, 0);
            return;
        case 2: {
            if (!w.timer.Update()) return;
            s_freenode.Add("s_wings_fire_3", "s_wings_fire_3", w.target.x, w.target.y, 0, 0, 1, 0);
            // Without a usable list the spread is skipped, but the item still goes through the
            // last stage, so the wings are removed either way.
            if (list < 0 || list >= f.extra_amount || list >= kExtraLists) {
                w.stage = 4;
                w.timer.Start(kWingsNoListMs);
                return;
            }
            w.stage = 3;
            w.timer.Start(kWingsSpreadWaitMs);
            int nearest = kFarthest;
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c) {
                    const hgeVector at = f.GetCellPos(c, r);
                    const int d = IntDistanceF(w.target.x, w.target.y, at.x, at.y);
                    // Arrival time in ms, multiplied before dividing to keep the precision: 700 px
                    // gives 700 * 3000 / 1400 = 1500 ms. These arrays are not held per work item,
                    // so they describe one spread at a time.
                    wings_cells[c][r] = d * kSpreadMs / kSpreadPx;
                    wings_mark_a[c][r] = 0;
                    if (wings_cells[c][r] < nearest) nearest = wings_cells[c][r];
                }
            // Shifts all times so that the nearest cell is reached at 0: with a nearest time of
            // 200, a cell at 1500 becomes 1300.
            for (auto& column : wings_cells)
                for (int& v : column) v -= nearest;
            // From here on count is the time the spread has run, in ms.
            w.count = 0;
            for (unsigned char& applied : wings_mark_b) applied = 0;
            return;
        }
        case 3: {
            if (!w.timer.Update()) return;
            // Capped because the applied marks have room for kWingsEntries entries. With no
            // entries the check below passes at once and the stage ends.
            const int entries = std::min(f.extra_num[list], kWingsEntries);
            bool all = true;
            for (int k = 0; k < entries && all; ++k) all = wings_mark_b[k] != 0;
            if (all) {
                w.stage = 4;
                w.timer.Start(kWingsEndMs);
                return;
            }
            w.count += EngineTime::GetDeltaMs();
            for (int k = 0; k < entries; ++k) {
                if (wings_mark_b[k]) continue;
                const int* rec = f.extra[list][k];
                const int c = rec[Staging::kCol], r = rec[Staging::kRow];
                // An entry naming no cell of the grid is passed over.
                if (!S_GEOM::InGrid(c, r)) {
                    // Marked as applied although nothing was done; otherwise the stage would wait
                    // for this entry forever with the input locked.
                    wings_mark_b[k] = 1;
                    continue;
                }
                // The time must be strictly past the arrival: a cell at 1500 waits while count is
                // 1500 and fires at 1516.
                if (wings_cells[c][r] >= w.count) continue;
                // Marks go by entry, not by cell, so several entries naming one cell are each
                // applied, in list order.
                TriggerCellAction(list, k);
                wings_mark_b[k] = 1;
                wings_mark_a[c][r] = 1;
            }
            return;
        }
        default: {
            if (!w.timer.Update()) return;
            // The trigger list may have changed the stack: the wings are found by their record.
            const int slot = SlotOf(w.col, w.row, w.el, ElId::kWings);
            if (slot != -1) f.DelElAt(w.col, w.row, slot, true);
            // The item is freed before new work is queued, so the new item may get this same
            // index; w must not be used after this line.
            FreeWork(i);
            AddWorkTransDel();
            return;
        }
    }
}
