/*
 * Reads the level's generator entries from Lua, turns those that apply now into a weighted set and
 * draws new pieces from it. Load fills the entries and calls Rebuild, which writes set 0 from the
 * triggers, the running scenarios and the counts on the board. CopyChips derives a chip set from
 * it for FillEmpty and Mix, and Pick draws from either. Step advances the scenarios but leaves set
 * 0 alone, so new weights count from the next Rebuild; it also raises run_request, which RunScens
 * consumes to put cover elements on chips. Mix leaves its result in the mix_ arrays and does not
 * change the board.
 */
#include "game/field/s_gen.h"

#include <algorithm>
#include <string>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_gf.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/game_random.h"
#include "game/services/screen_log.h"

S_GEN s_gen;

namespace {

constexpr int kRandomAdd = -100;
constexpr int kDefaultMoves = 10000;
constexpr int kDefaultWeight = 100;
constexpr int kBonusChests = 3;

S_GF& Field() { return s_gf[cur_field]; }

// Kinds that are laid on a chip already standing on the board. Load marks their entries as cover,
// Rebuild keeps those entries out of the sets, and RunScens places them.
bool IsCoverKind(int kind) {
    return kind == ElId::kBlackChip || kind == ElId::kMono || kind == ElId::kEye || kind == ElId::kRope ||
           kind == ElId::kCloud;
}

void LogEntry(const boost::format& message) { ScreenLog::Error(message.str()); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Loading

void S_GEN::Load() {
    skip_step = true;
    count = 0;
    try {
        // A missing list is not a failure: length becomes 0 and the level runs on the default
        // entry added below. When a Lua error ends the loop early, the entries already counted
        // stay in use.
        const LuaRef table = GameData().GetGlobal("levels_ver");
        const LuaRef list = table.IsTable() ? table[CurrentLevel.name] : table;
        const int length = list.IsTable() ? std::min(list.Length(), kGenEntries) : 0;
        for (int i = 0; i < length; ++i) {
            const LuaRef entry = list[i + 1];
            const std::string where = (boost::format("levels_ver[%1%] entry %2%") % CurrentLevel.name % (i + 1)).str();
            if (!entry.IsTable()) {
                LogEntry(boost::format("_S_GEN::Load: %1% is not a table") % where);
                continue;
            }
            const LuaRef flag = entry["flag"];
            if (!flag.IsTable()) {
                LogEntry(boost::format("_S_GEN::Load: %1% has no flag") % where);
                continue;
            }
            // Every field of the slot starts clean: an entry takes nothing of an earlier level's.
            const int e = count;
            el[e] = entry["el"].ToInt();
            add[e] = entry["add"].ToInt();
            num[e] = skin[e] = 0;
            cover[e] = false;
            trigger[e] = flag[1].ToInt();
            // A counter number above 99 falls back to counter 0, so such an entry is on while
            // counter 0 equals its trigger_value.
            if (trigger[e] > 99) trigger[e] = 0;
            trigger_value[e] = flag[2].ToInt();
            max_num[e] = entry["max_num"].ToInt();
            scens_num[e] = std::clamp(entry["scens_num"].ToInt(), 0, kGenScens);
            scen[e] = scen_moves[e] = 0;
            for (int s = 0; s < kGenScens; ++s)
                scen_min[e][s] = scen_max[e][s] = scen_len[e][s] = scen_weight[e][s] = scen_tries[e][s] = 0;
            const LuaRef scens = scens_num[e] > 0 ? entry["scens"] : entry;
            bool broken = scens_num[e] > 0 && !scens.IsTable();
            for (int s = 0; s < scens_num[e] && !broken; ++s) {
                const LuaRef sc = scens[s + 1];
                if (!sc.IsTable()) {
                    broken = true;
                    break;
                }
                scen_min[e][s] = sc[1].ToInt();
                scen_max[e][s] = sc[2].ToInt();
                // This roll matters for scenario 0, where the entry starts; Step rolls the length
                // again whenever it enters a scenario.
                scen_len[e][s] = RandomRange(scen_min[e][s], scen_max[e][s]);
                scen_weight[e][s] = sc[3].ToInt();
                // The mark is set per scenario, so a cover kind listed without scenarios keeps
                // cover false. Its weight is then 0 as well, and the weighted draw in Pick passes
                // over it.
                if (IsCoverKind(el[e])) {
                    cover[e] = true;
                    scen_tries[e][s] = sc[4].ToInt();
                }
            }
            if (broken) {
                LogEntry(boost::format("_S_GEN::Load: %1% has a scenario that is not a table") % where);
                continue;
            }
            // Counted last on purpose: an entry dropped by one of the checks above leaves count as
            // it was, and the next entry overwrites the same slot. The entries in use therefore
            // have no gaps.
            ++count;
        }
    } catch (const z_engine::Lua::Error&) {
        LogEntry(boost::format("_S_GEN::Load: levels_ver[%1%] is broken") % CurrentLevel.name);
    }

    // Without an entry for the level's colours, Rebuild would add just the chips listed with a
    // fixed add, and the fill and the mixing might have nothing to draw. The default entry is
    // unbounded, with weight 100.
    bool has_default = false;
    for (int e = 0; e < count; ++e) has_default = has_default || (el[e] == ElId::kChip && add[e] == kRandomAdd);
    if (!has_default) {
        // A full list gives up its last entry: the level's colours come first.
        count = std::min(count, kGenEntries - 1);
        const int e = count++;
        el[e] = ElId::kChip;
        add[e] = kRandomAdd;
        num[e] = skin[e] = 0;
        cover[e] = false;
        trigger[e] = trigger_value[e] = max_num[e] = 0;
        scens_num[e] = 1;
        scen[e] = scen_moves[e] = 0;
        for (int s = 0; s < kGenScens; ++s)
            scen_min[e][s] = scen_max[e][s] = scen_len[e][s] = scen_weight[e][s] = scen_tries[e][s] = 0;
        scen_min[e][0] = scen_max[e][0] = scen_len[e][0] = kDefaultMoves;
        scen_weight[e][0] = kDefaultWeight;
    }

    // Rebuild has to come before FillEmpty, which copies its chips out of set 0.
    Rebuild();
    if (s_field.refill_enabled) FillEmpty();
    // Set after the fill, so Pick still sees the earlier level's flag there. That does not change
    // its draws, since set 1 holds chips alone; the chest state is cleared afterwards.
    bonus = CurrentLevel.mode == "bonus";
    chest_state = chest_countdown = 0;
    run_request = false;
}

// ---------------------------------------------------------------------------------------------
// The sets

bool S_GEN::IsOn(int e) const {
    // A negative counter names none: such an entry is never on.
    return trigger[e] >= 0 && trigger[e] < kTriggerCounters && trigger_count[trigger[e]] == trigger_value[e];
}

// For an unbounded entry the result is one below max_num, so callers can test on_board < max_num
// in both cases: max_num 0 gives -1, and -1 < 0 lets the entry in.
int S_GEN::OnBoard(int e, int add_value) const {
    if (max_num[e] < 1) return max_num[e] - 1;
    return Field().CountElFree(el[e], add_value, 0, false);
}

// The caller has already checked trigger and bound. A false result makes Rebuild stop at once,
// leaving the entries joined so far in the set.
bool S_GEN::Join(int k, int e, int kind, int add_value, int max, int on_board) {
    if (set_count[k] >= kGenSetSize) {
        if (!set_full_logged_) ScreenLog::Error("_S_GEN::Rebuild: full");
        set_full_logged_ = true;
        return false;
    }
    const int i = set_count[k]++;
    set_el[k][i] = kind;
    set_add[k][i] = add_value;
    set_num[k][i] = num[e];
    set_skin[k][i] = skin[e];
    // The weight is that of the scenario running at this moment. An entry without scenarios joins
    // with weight 0 and is never drawn by weight.
    set_weight[k][i] = scen_weight[e][scen[e]];
    set_max[k][i] = max;
    set_on_board[k][i] = on_board;
    return true;
}

int S_GEN::FindInSet(int k, int kind, int add_value) const {
    for (int i = 0; i < set_count[k]; ++i)
        if (set_el[k][i] == kind && set_add[k][i] == add_value) return i;
    return -1;
}

// Two passes, and their order matters: entries with a fixed add join first, then those standing
// for several adds fill in what is still absent. With chip 3 listed at weight 20 and the colours
// at 100, colour 3 keeps 20 and the other colours get 100.
void S_GEN::Rebuild() {
    set_count[0] = 0;
    set_full_logged_ = false;
    for (int e = 0; e < count; ++e) {
        if (cover[e] || !IsOn(e) || (add[e] == kRandomAdd && (el[e] == ElId::kChip || el[e] == ElId::kLightning)))
            continue;
        const int on_board = OnBoard(e, add[e]);
        if (on_board < max_num[e] && !Join(0, e, el[e], add[e], max_num[e], on_board)) return;
    }
    for (int e = 0; e < count; ++e) {
        if (cover[e] || add[e] != kRandomAdd) continue;
        if (el[e] == ElId::kChip) {
            const int colours = std::min(s_field.chip_num, kChipSkins);
            // The colours join without a look at the entry's trigger, and as unbounded (max 0, on
            // board -1).
            for (int c = 0; c < colours; ++c) {
                const int colour = s_field.chip_skin[c];
                if (FindInSet(0, ElId::kChip, colour) == -1 && !Join(0, e, ElId::kChip, colour, 0, -1)) return;
            }
        } else if (el[e] == ElId::kLightning && IsOn(e)) {
            // The bound holds for each of the five adds apart: each gets its own count and its own
            // place in the set.
            for (int d = 1; d <= 5; ++d) {
                if (FindInSet(0, ElId::kLightning, d) != -1) continue;
                const int on_board = OnBoard(e, d);
                if (on_board < max_num[e] && !Join(0, e, ElId::kLightning, d, max_num[e], on_board)) return;
            }
        }
    }
}

// Max 0 and on board -1 make the copies unbounded, so Pick neither excludes nor counts them. k
// must not be 0, because the target's count is cleared before set 0 is read. The target cannot
// overflow, as it receives no more than set 0 holds.
void S_GEN::CopyChips(int k) {
    if (k < 0 || k >= kGenSets) return;
    set_count[k] = 0;
    for (int i = 0; i < set_count[0]; ++i) {
        if (set_el[0][i] != ElId::kChip) continue;
        const int j = set_count[k]++;
        set_el[k][j] = set_el[0][i];
        set_add[k][j] = set_add[0][i];
        set_num[k][j] = set_num[0][i];
        set_skin[k][j] = set_skin[0][i];
        set_weight[k][j] = set_weight[0][i];
        set_max[k][j] = 0;
        set_on_board[k][j] = -1;
    }
}

// On a bonus level a chest may be forced before the weighted draw. A set without a chest, such as
// a chip set, puts chest_state back to 0, so the next draw from a set with one starts a new
// countdown.
int S_GEN::Pick(int k) {
    if (k < 0 || k >= kGenSets) return -1;
    if (bonus) {
        int chest = -1;
        for (int i = 0; i < set_count[k]; ++i)
            if (set_el[k][i] == ElId::kChest) chest = i;
        if (chest == -1) {
            chest_state = 0;
        } else {
            int& on_board = set_on_board[k][chest];
            // The wait grows with the chests already counted. The default case is reached with a
            // negative count, which an unbounded chest entry has.
            if (chest_state == 0 && on_board < kBonusChests) {
                chest_state = 1;
                switch (on_board) {
                    case 0: chest_countdown = RandomRange(0, 3); break;
                    case 1: chest_countdown = RandomRange(3, 6); break;
                    case 2: chest_countdown = RandomRange(6, 9); break;
                    default: chest_countdown = 3; break;
                }
            }
            // The countdown drops in the same call that rolled it: a roll of 0 or 1 gives the
            // chest at once, a roll of 5 at the fifth call. Neither weight nor max is asked. The
            // count is tested again because a Rebuild may have changed it during the wait.
            if (chest_state == 1 && --chest_countdown < 1) {
                chest_state = 0;
                if (on_board < kBonusChests) {
                    ++on_board;
                    return chest;
                }
            }
        }
    }
    int total = 0;
    for (int i = 0; i < set_count[k]; ++i)
        if (set_on_board[k][i] < set_max[k][i]) total += set_weight[k][i];
    // Nothing to pick from: the caller leaves the cell as it is.
    if (total < 1) return -1;
    // Weights 100, 50 and 50 make a total of 200. With r = 120 the running sum goes 100, then 150,
    // which is the first above r, so index 1 is drawn. Entries at their bound must be left out of
    // both loops, or the sum and the total would not match.
    const int r = RandomRange(0, total);
    int sum = 0;
    for (int i = 0; i < set_count[k]; ++i) {
        if (set_on_board[k][i] >= set_max[k][i]) continue;
        sum += set_weight[k][i];
        if (sum > r) {
            // Keeps the bound between rebuilds: a piece drawn now counts before Rebuild looks at
            // the board again.
            if (set_max[k][i] > 0) ++set_on_board[k][i];
            return i;
        }
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Moves and the settled board

void S_GEN::Step() {
    if (skip_step) {
        skip_step = false;
        return;
    }
    run_request = true;
    for (int e = 0; e < count; ++e) {
        // An entry without scenarios has nothing to step through.
        if (scens_num[e] < 1) continue;
        // With length 3, two steps stay in the scenario and the third moves on to the next,
        // wrapping to the first after the last. A length of 1 or less changes at every counted
        // step.
        if (++scen_moves[e] < scen_len[e][scen[e]]) continue;
        scen[e] = (scen[e] + 1) % scens_num[e];
        scen_len[e][scen[e]] = RandomRange(scen_min[e][scen[e]], scen_max[e][scen[e]]);
        scen_moves[e] = 0;
    }
}

// The request is cleared before the work, so repeated calls between two steps do nothing more.
void S_GEN::RunScens() {
    if (!run_request) return;
    run_request = false;
    S_GF& f = Field();
    for (int e = 0; e < count; ++e) {
        if (!cover[e] || !IsOn(e)) continue;
        // The bound is tested once per entry, before its tries, and not again between them.
        if (OnBoard(e, add[e]) >= max_num[e]) continue;
        const int mode = el[e] == ElId::kMono || el[e] == ElId::kEye ? 3 : 2;
        const int s = scen[e];
        for (int t = 0; t < scen_tries[e][s]; ++t) {
            if (!ChanceOf(scen_weight[e][s], 100)) continue;
            // The count and the search below must share kind, add and mode, so that the random
            // index below m names a chip that exists.
            const int m = f.CountElFree(ElId::kChip, 0, mode, true);
            if (m < 1) continue;
            int col = -1, row = -1;
            if (f.FindNthEl(ElId::kChip, 0, RandomRange(0, m), col, row, mode) == -1) continue;
            s_am.AddWorkCoverEl(el[e], add[e], f.found_slot, col, row);
        }
    }
}

// Uses the chip set, so bounded pieces and bonuses do not appear at level start. A cell stays
// empty when the set has nothing to draw.
void S_GEN::FillEmpty() {
    CopyChips(1);
    for (int i = 0; i < lea_amount && i < kFieldCount; ++i) {
        S_GF& f = s_gf[i];
        for (int r = 0; r < kFieldRows; ++r) {
            for (int c = 0; c < kFieldCols; ++c) {
                const S_CELL& cell = f.cell[c][r];
                if (cell.state == CellState::kNone || f.keep_empty[c][r]) continue;
                bool piece = false;
                for (int s = 0; s < cell.num_el && !piece; ++s) piece = s_el[i].el[cell.el[s]].layer == ElLayer::kPiece;
                if (piece) continue;
                const int k = Pick(1);
                if (k == -1) continue;
                f.AddEl(set_el[1][k], c, r, set_add[1][k], set_num[1][k], set_skin[1][k], 0, 0);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Mixing

void S_GEN::Mix(int percent) {
    // PlanMix must run first: it sets the states counted below and the trios.
    PlanMix();
    CopyChips(1);
    int n = 0;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c) n += mix_state[c][r] == 1;
    // Rounded down. With 40 plain chips and 50 percent the target is 20; two separate trios give
    // 6, and 14 more chips are chosen at random. With 10 chips and 20 percent the target is 2, yet
    // a planned trio is still placed whole.
    const int target = n * percent / 100;
    int placed = 0;
    const int slots = percent >= 50 ? 2 : 1;
    for (int s = 0; s < slots; ++s) {
        if (!slot_used[s]) continue;
        int random_colour = -1;
        for (int j = 0; j < 3; ++j) {
            int colour = slot_colour[s][j];
            if (colour == 0) {
                // Drawn once per trio and reused, so that its three cells match. A failed draw is
                // stored as 0 and not repeated.
                if (random_colour == -1) {
                    const int k = Pick(1);
                    random_colour = k == -1 ? 0 : set_add[1][k];
                }
                // No colour to plant: the cell stays as it is.
                if (random_colour == 0) continue;
                colour = random_colour;
            }
            const int c = slot_cols[s][j], r = slot_rows[s][j];
            mix_state[c][r] = 3;
            mix_el[c][r] = ElId::kChip;
            mix_add[c][r] = colour;
            mix_num[c][r] = mix_skin[c][r] = 0;
            ++placed;
        }
    }
    // All plain chips are wanted, as at 100 percent, so the random choice is skipped.
    if (n == target) {
        for (auto& column : mix_state)
            for (int& state : column)
                if (state == 1) state = 2;
    } else {
        for (int left = target - placed; left > 0; --left) {
            int free = 0;
            for (int r = 0; r < kFieldRows; ++r)
                for (int c = 0; c < kFieldCols; ++c) free += mix_state[c][r] == 1;
            if (free == 0) break;
            int pick = RandomRange(0, free);
            for (int r = 0; r < kFieldRows && pick >= 0; ++r) {
                for (int c = 0; c < kFieldCols && pick >= 0; ++c) {
                    if (mix_state[c][r] != 1) continue;
                    // The step to -1 after the hit ends both loops, so one chip is taken per
                    // round.
                    if (pick-- == 0) mix_state[c][r] = 2;
                }
            }
        }
    }
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            if (mix_state[c][r] != 2) continue;
            const int k = Pick(1);
            if (k == -1) {
                // Back to 1, so that callers do not replace this chip with a stale mix_el.
                mix_state[c][r] = 1;
                continue;
            }
            mix_el[c][r] = set_el[1][k];
            mix_add[c][r] = set_add[1][k];
            mix_num[c][r] = set_num[1][k];
            mix_skin[c][r] = set_skin[1][k];
        }
    }
}

// Slot 0 and slot 1 are each given to the first cell, in row order, that has a reason for a trio
// and two more plain chips to form it. A failed attempt leaves the slot open for later cells.
void S_GEN::PlanMix() {
    S_GF& f = Field();
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            const bool plain = f.IsCellFree(c, r) && f.HasClass(ElClass::kChip, c, r) &&
                               !f.HasLayer(ElLayer::kRope, c, r) && !f.HasLayer(ElLayer::kCloud, c, r);
            mix_state[c][r] = plain ? 1 : 0;
        }
    }
    slot_used[0] = slot_used[1] = false;
    const auto both = [this] { return slot_used[0] && slot_used[1]; };
    for (int r = 0; r < kFieldRows && !both(); ++r) {
        for (int c = 0; c < kFieldCols && !both(); ++c) {
            if (mix_state[c][r] != 1) continue;
            if (!slot_used[0] && f.HasClass(ElClass::kTile, c, r)) PlanSlot(0, c, r, 0);
            if (!slot_used[0] && f.FindEl(ElId::kPhoenix, -1, c, r) != -1) PlanSlot(0, c, r, 0);
            // Collectibles above a cell with nothing below it are served in this pass; those above
            // other cells wait for the second pass and get what slots remain.
            if (!f.CellExists(s_geom.nb_col[kDirDown][c][r], s_geom.nb_row[kDirDown][c][r])) PlanCollectible(c, r);
            PlanNeighbours(c, r);
        }
    }
    for (int r = 0; r < kFieldRows && !both(); ++r) {
        for (int c = 0; c < kFieldCols && !both(); ++c) {
            if (mix_state[c][r] != 1) continue;
            if (!slot_used[1] && f.FindEl(ElId::kSign, -1, c, r) != -1) PlanSlot(1, c, r, 0);
            if (f.CellExists(s_geom.nb_col[kDirDown][c][r], s_geom.nb_row[kDirDown][c][r])) PlanCollectible(c, r);
        }
    }
}

// A collectible above the cell: its kind chooses the slot (the later found wins).
void S_GEN::PlanCollectible(int col, int row) {
    S_GF& f = Field();
    const int ac = s_geom.nb_col[kDirUp][col][row], ar = s_geom.nb_row[kDirUp][col][row];
    // On the top row ac and ar are -1, so f.cell must not be indexed before this test.
    if (!f.HasClass(ElClass::kCollectible, ac, ar)) return;
    const S_CELL& above = f.cell[ac][ar];
    int slot = -1;
    for (int i = 0; i < above.num_el; ++i) {
        switch (above.el_id[i]) {
            case ElId::kGem: case ElId::kLaureal: case ElId::kExtra:
                if (!slot_used[0]) slot = 0;
                break;
            case ElId::kKey: case ElId::kSwordMedusa: case ElId::kChest:
                if (!slot_used[1]) slot = 1;
                break;
            default: break;
        }
    }
    if (slot != -1) PlanSlot(slot, col, row, 0);
}

// Pieces next to the cell that a trio of one colour beside them would break or open.
void S_GEN::PlanNeighbours(int col, int row) {
    S_GF& f = Field();
    const auto first = [&](int kind, int& nc, int& nr) {
        for (int d = 0; d < 6; ++d) {
            nc = s_geom.nb_col[d][col][row];
            nr = s_geom.nb_row[d][col][row];
            const int e = f.FindEl(kind, -1, nc, nr);
            if (e != -1) return e;
        }
        return -1;
    };
    int nc = -1, nr = -1;
    for (int kind : {ElId::kWings, ElId::kTrans}) {
        const int e = first(kind, nc, nr);
        // The trio takes the piece's own add as its colour. kWings is tried first, so kTrans gets
        // the slot when no trio was made for wings.
        if (e != -1 && !slot_used[1]) PlanSlot(1, col, row, s_el[cur_field].el[e].add);
    }
    for (int kind : {ElId::kPlant, ElId::kCrystal})
        if (first(kind, nc, nr) != -1 && !slot_used[0]) PlanSlot(0, col, row, 0);
}

// FindTriple leaves its cells in tri_cols and tri_rows, which the next search overwrites, hence
// the copy. Colour 0 lets Mix draw one.
void S_GEN::PlanSlot(int slot, int col, int row, int colour) {
    if (slot < 0 || slot > 1 || slot_used[slot] || !FindTriple(col, row)) return;
    slot_used[slot] = true;
    for (int j = 0; j < 3; ++j) {
        slot_cols[slot][j] = tri_cols[j];
        slot_rows[slot][j] = tri_rows[j];
        slot_colour[slot][j] = colour;
    }
}

// Collects the start cell and its plain neighbours in direction order; if there is just one
// neighbour, the third cell is sought around that one. The three are connected but need not lie in
// a line. Fails when fewer than three plain chips hang together here. The start itself is not
// tested, so callers pass a cell in state 1.
bool S_GEN::FindTriple(int col, int row) {
    int n = 1;
    tri_cols[0] = col;
    tri_rows[0] = row;
    while (n < 3) {
        const int lc = tri_cols[n - 1], lr = tri_rows[n - 1];
        const int before = n;
        for (int d = 0; d < 6 && n < 3; ++d) {
            const int nc = s_geom.nb_col[d][lc][lr], nr = s_geom.nb_row[d][lc][lr];
            if (!S_GEOM::InGrid(nc, nr) || mix_state[nc][nr] != 1) continue;
            bool taken = false;
            for (int j = 0; j < n; ++j) taken = taken || (tri_cols[j] == nc && tri_rows[j] == nr);
            if (taken) continue;
            tri_cols[n] = nc;
            tri_rows[n] = nr;
            ++n;
        }
        if (n == before) break;
    }
    return n == 3;
}
