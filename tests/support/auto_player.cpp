#include "tests/support/auto_player.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/z_input.h"
#include "game/field/chain_input.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"
#include "game/level/int_res.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/level/int_timer.h"
#include "game/services/wide_layout.h"

namespace ztest {

bool ReadSolution(const std::string& path, std::vector<SolutionChain>& chains, std::string& error) {
    chains.clear();
    std::vector<SolutionChain> read;
    std::ifstream in(path);
    if (!in) {
        error = "can't read " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        SolutionChain chain;
        if (!(words >> chain.field)) {
            if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
            error = path + ":" + std::to_string(number) + ": no field";
            return false;
        }
        std::string cell;
        while (words >> cell) {
            int col = -1, row = -1;
            char comma = 0, rest = 0;
            std::istringstream parts(cell);
            if (!(parts >> col >> comma >> row) || comma != ',' || parts >> rest || !S_GEOM::InGrid(col, row)) {
                error = path + ":" + std::to_string(number) + ": bad cell [" + cell + "]";
                return false;
            }
            chain.cells.emplace_back(col, row);
        }
        if (chain.field < 0 || chain.field >= kFieldCount || chain.cells.size() < 3) {
            error = path + ":" + std::to_string(number) + ": a chain needs a field 0..4 and three cells";
            return false;
        }
        read.push_back(std::move(chain));
    }
    chains = std::move(read);
    return true;
}

std::vector<int> GoalKinds(int task_type) {
    switch (task_type) {
        case 0: return {ElId::kTile};
        case 1: return {ElId::kGem};
        case 3: return {ElId::kCoin};
        case 4: return {ElId::kPhoenix};
        case 9: return {ElId::kETile, ElId::kEHidden};
        case 10: return {ElId::kPlant};
        case 11: return {ElId::kLaureal};
        case 12: return {ElId::kExtra};
        case 13: return {ElId::kCrystal};
        case 14: return {ElId::kShell};
        default: return {};
    }
}

namespace {

constexpr int kCells = kFieldCols * kFieldRows;
// Steps of the whole search and of the search from one first cell.
constexpr int kSearchBudget = 60000;
constexpr int kStartBudget = 4000;

int Index(int col, int row) { return row * kFieldCols + col; }

// How a chain reaches a goal piece, by the piece's class: tiles, coins and top pieces in its own
// cells, plants and monoliths beside them (which its hits break), collectibles straight above them
// (which fall once they empty).
enum Reach { kOwn, kBeside, kAbove, kReaches };

int ReachOf(int kind) {
    switch (S_GEOM::GetClass(kind)) {
        case ElClass::kPlant: case ElClass::kMonolith: case ElClass::kFirestone: return kBeside;
        case ElClass::kCollectible: return kAbove;
        default: return kOwn;
    }
}

class ChainSearch {
public:
    ChainSearch(const S_GF& field, const std::vector<int>& goal_kinds, const std::vector<BoardCell>& goal_cells) {
        for (int r = 0; r < kFieldRows; ++r) {
            for (int c = 0; c < kFieldCols; ++c) {
                const int i = Index(c, r);
                int colour = -2;
                selectable_[i] = field.GetSelectable(c, r, colour) >= 0;
                colour_[i] = selectable_[i] ? colour : -2;
                const S_CELL& cell = field.cell[c][r];
                if (cell.state != CellState::kPresent) continue;
                for (int k = 0; k < cell.num_el; ++k)
                    if (std::count(goal_kinds.begin(), goal_kinds.end(), cell.el_id[k]) > 0) ++goal_[ReachOf(cell.el_id[k])][i];
            }
        }
        for (const BoardCell& c : goal_cells)
            if (S_GEOM::InGrid(c.first, c.second)) ++goal_[kOwn][Index(c.first, c.second)];
        // The board stands still while the search runs: each cell's reach and the neighbours a
        // chain may step to (in direction order, no border between) are read once.
        for (int r = 0; r < kFieldRows; ++r) {
            for (int c = 0; c < kFieldCols; ++c) {
                const int i = Index(c, r);
                AddReach(kOwn, i, i);
                AddReach(kBeside, i, i);
                for (int d = 0; d < 6; ++d) {
                    const int nc = s_geom.nb_col[d][c][r], nr = s_geom.nb_row[d][c][r];
                    if (!S_GEOM::InGrid(nc, nr)) continue;
                    AddReach(kBeside, i, Index(nc, nr));
                    if (!field.IsSeparated(c, r, nc, nr, d)) step_[i][steps_[i]++] = Index(nc, nr);
                }
                AddReach(kAbove, i, i);
                for (int uc = s_geom.nb_col[kDirUp][c][r], ur = s_geom.nb_row[kDirUp][c][r]; S_GEOM::InGrid(uc, ur);) {
                    AddReach(kAbove, i, Index(uc, ur));
                    const int nc = s_geom.nb_col[kDirUp][uc][ur], nr = s_geom.nb_row[kDirUp][uc][ur];
                    uc = nc;
                    ur = nr;
                }
            }
        }
        // A bomb in a chain blows up the ring round it, a megabomb two rings: what stands there,
        // and what a hit on its cell breaks, counts as taken.
        for (int r = 0; r < kFieldRows; ++r) {
            for (int c = 0; c < kFieldCols; ++c) {
                const S_CELL& cell = field.cell[c][r];
                if (cell.state != CellState::kPresent) continue;
                int rings = 0;
                for (int k = 0; k < cell.num_el; ++k) {
                    if (cell.el_id[k] == ElId::kBomb) rings = std::max(rings, 1);
                    if (cell.el_id[k] == ElId::kMegabomb) rings = 2;
                }
                if (rings > 0) AddBlast(Index(c, r), c, r, rings);
            }
        }
        // Around a goal piece no chain reaches, the pieces beside it and above those: taking them
        // deals new neighbours until one matches the piece on it. Below a collectible, the cells of
        // its way down and those beside them, whose hits clear what holds it up.
        for (int i = 0; i < kCells; ++i) {
            if (goal_[kOwn][i] == 0 && goal_[kBeside][i] == 0 && goal_[kAbove][i] == 0) continue;
            for (int b = 0; b < reaches_[kBeside][i]; ++b) {
                const int n = reach_[kBeside][i][b];
                for (int a = 0; a < reaches_[kAbove][n]; ++a) near_[reach_[kAbove][n][a]] = 1;
            }
            // Below it, in its column: taking those brings it, or the piece on it, a new neighbour.
            for (int c = i % kFieldCols, r = i / kFieldCols;;) {
                const int nc = s_geom.nb_col[kDirDown][c][r], nr = s_geom.nb_row[kDirDown][c][r];
                if (!S_GEOM::InGrid(nc, nr)) break;
                near_[Index(nc, nr)] = 1;
                c = nc;
                r = nr;
            }
            if (goal_[kAbove][i] == 0) continue;
            int c = i % kFieldCols, r = i / kFieldCols;
            while (S_GEOM::InGrid(c, r)) {
                const int at = Index(c, r);
                for (int b = 0; b < reaches_[kBeside][at]; ++b) near_[reach_[kBeside][at][b]] = 1;
                const int nc = s_geom.nb_col[kDirDown][c][r], nr = s_geom.nb_row[kDirDown][c][r];
                c = nc;
                r = nr;
            }
        }
    }

    std::vector<BoardCell> Best() {
        // Bottom rows first: their chains shake up most of the board.
        for (int r = kFieldRows - 1; r >= 0 && budget_ > 0; --r) {
            for (int c = 0; c < kFieldCols && budget_ > 0; ++c) {
                const int i = Index(c, r);
                // A colourless piece may start a chain that takes its colour later.
                if (!selectable_[i]) continue;
                start_budget_ = kStartBudget;
                colour_now_ = colour_[i];
                Enter(i);
                Grow(i);
                Leave(i);
            }
        }
        std::vector<BoardCell> out;
        for (int i : best_) out.emplace_back(i % kFieldCols, i / kFieldCols);
        return out;
    }

private:
    // A cell reaches itself, its six neighbours, or the cells straight above it.
    static constexpr int kMaxReach = 1 + (kFieldRows > 6 ? kFieldRows : 6);

    void AddReach(int k, int i, int t) {
        if (reaches_[k][i] < kMaxReach) reach_[k][i][reaches_[k][i]++] = t;
    }
    // The cells `rings` rings round (c, r), into the blast list of cell i.
    void AddBlast(int i, int c, int r, int rings) {
        for (int d = 0; d < 6; ++d) {
            const int nc = s_geom.nb_col[d][c][r], nr = s_geom.nb_row[d][c][r];
            if (!S_GEOM::InGrid(nc, nr)) continue;
            const int n = Index(nc, nr);
            if (n != i && std::find(blast_[i].begin(), blast_[i].end(), n) == blast_[i].end()) blast_[i].push_back(n);
            if (rings > 1) AddBlast(i, nc, nr, rings - 1);
        }
    }
    void Enter(int i) {
        in_chain_[i] = true;
        path_[path_len_++] = i;
        near_score_ += near_[i];
        for (int k = 0; k < kReaches; ++k)
            for (int a = 0; a < reaches_[k][i]; ++a) {
                const int t = reach_[k][i][a];
                if (covered_[k][t]++ == 0) score_ += goal_[k][t];
            }
        for (int t : blast_[i])
            for (int k : {kOwn, kBeside})
                if (covered_[k][t]++ == 0) score_ += goal_[k][t];
    }
    void Leave(int i) {
        for (int t : blast_[i])
            for (int k : {kOwn, kBeside})
                if (--covered_[k][t] == 0) score_ -= goal_[k][t];
        for (int k = 0; k < kReaches; ++k)
            for (int a = 0; a < reaches_[k][i]; ++a) {
                const int t = reach_[k][i][a];
                if (--covered_[k][t] == 0) score_ -= goal_[k][t];
            }
        near_score_ -= near_[i];
        --path_len_;
        in_chain_[i] = false;
    }
    // Goal pieces reached, then cells near goal pieces, then length; ties keep the first found.
    bool BeatsBest() const {
        if (best_.empty()) return true;
        if (score_ != best_score_) return score_ > best_score_;
        if (near_score_ != best_near_) return near_score_ > best_near_;
        return path_len_ > static_cast<int>(best_.size());
    }
    void Grow(int i) {
        --budget_;
        --start_budget_;
        if (path_len_ >= 3 && colour_now_ >= 0 && BeatsBest()) {
            best_score_ = score_;
            best_near_ = near_score_;
            best_.assign(path_, path_ + path_len_);
        }
        if (budget_ <= 0 || start_budget_ <= 0) return;
        for (int s = 0; s < steps_[i]; ++s) {
            const int n = step_[i][s];
            if (in_chain_[n] || !selectable_[n]) continue;
            if (colour_[n] >= 0 && colour_now_ >= 0 && colour_[n] != colour_now_) continue;
            const int colour_before = colour_now_;
            if (colour_now_ < 0) colour_now_ = colour_[n];
            Enter(n);
            Grow(n);
            Leave(n);
            colour_now_ = colour_before;
        }
    }

    bool selectable_[kCells] = {};
    int colour_[kCells] = {};
    int goal_[kReaches][kCells] = {};
    int reach_[kReaches][kCells][kMaxReach] = {};
    int reaches_[kReaches][kCells] = {};
    int step_[kCells][6] = {};
    int steps_[kCells] = {};
    int covered_[kReaches][kCells] = {};
    bool in_chain_[kCells] = {};
    int path_[kCells] = {};
    int path_len_ = 0;
    int score_ = 0;
    int colour_now_ = -1;
    int budget_ = kSearchBudget;
    int start_budget_ = 0;
    std::vector<int> best_;
    int best_score_ = 0;
    int best_near_ = 0;
    int near_[kCells] = {};
    std::vector<int> blast_[kCells];
    int near_score_ = 0;
};

}  // namespace

std::vector<BoardCell> ChooseChain(const S_GF& field, const std::vector<int>& goal_kinds,
                                   const std::vector<BoardCell>& goal_cells) {
    // Some 40 KB of tables: off the stack.
    const auto search = std::make_unique<ChainSearch>(field, goal_kinds, goal_cells);
    return search->Best();
}

std::vector<BoardCell> TransTowardsGoals(const std::vector<int>& goal_kinds) {
    const int fields = std::min(lea_amount, kFieldCount);
    struct Trans {
        int col, row, num;
    };
    std::vector<std::vector<Trans>> trans(kFieldCount);
    std::vector<bool> has_goal(kFieldCount, false);
    for (int g = 0; g < fields; ++g) {
        const S_GF& f = s_gf[g];
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c) {
                const S_CELL& cell = f.cell[c][r];
                if (cell.state == CellState::kNone) continue;
                for (int k = 0; k < cell.num_el; ++k) {
                    if (std::count(goal_kinds.begin(), goal_kinds.end(), cell.el_id[k]) > 0) has_goal[g] = true;
                    if (cell.el_id[k] == ElId::kTrans && S_EL::ValidIndex(cell.el[k]))
                        trans[g].push_back({c, r, s_el[g].el[cell.el[k]].num});
                }
            }
    }
    // A trans leads to the first other field, in field order, holding a trans of its number.
    const auto lead = [&](int from, int num) {
        for (int g = 0; g < fields; ++g)
            if (g != from)
                for (const Trans& t : trans[g])
                    if (t.num == num) return g;
        return -1;
    };
    // Each field's distance, in trans, to a field with goal pieces.
    std::vector<int> dist(kFieldCount, -1);
    for (int g = 0; g < fields; ++g)
        if (has_goal[g]) dist[g] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int g = 0; g < fields; ++g)
            for (const Trans& t : trans[g]) {
                const int to = lead(g, t.num);
                if (to >= 0 && dist[to] >= 0 && (dist[g] < 0 || dist[to] + 1 < dist[g])) {
                    dist[g] = dist[to] + 1;
                    changed = true;
                }
            }
    }
    std::vector<BoardCell> out;
    if (cur_field < 0 || cur_field >= fields || dist[cur_field] <= 0) return out;
    for (const Trans& t : trans[cur_field]) {
        const int to = lead(cur_field, t.num);
        if (to >= 0 && dist[to] == dist[cur_field] - 1) out.emplace_back(t.col, t.row);
    }
    return out;
}

bool AutoPlayer::Calm() const {
    return CurrentLevelPhase() == kLevelPlay && !IsLevelBusy() && CurrentLevel.input_allowed && CanCheckMoves() &&
           !s_field.input_locked && !s_field.lock_request && !s_input.selecting && !CurrentLevel.goal_reached;
}

bool AutoPlayer::NextChain() {
    chain_.clear();
    if (!solution_.empty()) {
        if (next_solution_ >= solution_.size()) return false;
        const SolutionChain& next = solution_[next_solution_];
        // A solution's chain waits for its field to come into play.
        if (next.field != cur_field) return false;
        chain_ = next.cells;
        return true;
    }
    // A field without a goal piece left is left for one that has some: the trans that way become
    // the goal.
    const bool shell_left = shell_first_ && CurrentLevel.shell >= 0 && !IsShellCollected(CurrentLevel.shell);
    const std::vector<int> kinds = shell_left ? std::vector<int>{ElId::kShell} : GoalKinds(g_int_res.task_type);
    chain_ = ChooseChain(s_gf[cur_field], kinds, TransTowardsGoals(kinds));
    return !chain_.empty();
}

void AutoPlayer::Drag(Hands& hands) {
    const int n = static_cast<int>(chain_.size());
    if (drag_step_ < n) {
        const hgeVector at = s_gf[cur_field].GetCellPos(chain_[drag_step_].first, chain_[drag_step_].second);
        hands.SetMouse(at.x + static_cast<float>(CurrentWideScreenOffset()), at.y);
        hands.SetKey(HGEK_LBUTTON, true);
        ++drag_step_;
        return;
    }
    hands.SetKey(HGEK_LBUTTON, false);
    drag_step_ = -1;
}

void AutoPlayer::Step(Hands& hands, int frame_ms, bool recorded) {
    if (finished_) return;
    clock_ms_ += frame_ms;
    const int accepted = g_level_stat.chain_lengths.calls;
    // The release of the frame before has been scored or dropped by now.
    if (drag_step_ < 0 && accepted != chains_before_) {
        if (first_chain_ms_ < 0) first_chain_ms_ = last_chain_ms_;
        if (!solution_.empty()) ++next_solution_;
        result_.moves += accepted - chains_before_;
        chains_before_ = accepted;
    }
    if (CurrentLevel.goal_reached && !result_.won) {
        result_.won = true;
        result_.time_ms = CurrentLevel.mode == "puzzle" ? clock_ms_ - std::max(first_chain_ms_, 0) : g_int_timer.played_ms;
    }
    if (result_.won) {
        if (drag_step_ >= 0) Drag(hands);
        if (recorded) {
            result_.recorded = true;
            finished_ = true;
        }
        return;
    }
    if (CurrentLevel.time_over || CurrentLevelPhase() == kLevelFail) {
        result_.time_over = CurrentLevel.time_over;
        result_.time_ms = g_int_timer.played_ms;
        result_.failed = true;
        result_.why = CurrentLevel.time_over ? "the time ran out" : "the level failed";
        finished_ = true;
        return;
    }
    if (drag_step_ >= 0) {
        Drag(hands);
        return;
    }
    if (clock_ms_ - last_chain_ms_ < kChainGapMs || !Calm()) return;
    if (!NextChain()) return;
    // A solution's chain the board takes no notice of (the board out of step with the solution) is
    // tried a few times, then the player gives up.
    if (!solution_.empty()) {
        tries_ = next_solution_ == tried_ ? tries_ + 1 : 1;
        tried_ = next_solution_;
        if (tries_ > 3) {
            result_.why = "the solution's chain " + std::to_string(next_solution_ + 1) + " is refused";
            finished_ = true;
            return;
        }
    }
    last_chain_ms_ = clock_ms_;
    drag_step_ = 0;
    Drag(hands);
}

}  // namespace ztest
