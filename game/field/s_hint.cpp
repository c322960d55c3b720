// Hints and no-move detection of the chain object. A group is what one chain could take: cells
// joined without a border between them whose takeable pieces share a colour, colourless pieces
// (coins, bombs, lightnings) joining any group. Three cells make a group, but one coloured cell
// must be among them, so three coins alone never count.
#include <algorithm>

#include "engine/core/z_sound.h"
#include "game/field/board_events.h"
#include "game/field/chain_input.h"
#include "game/field/s_am.h"
#include "game/field/s_field_state.h"
#include "game/field/s_gf.h"
#include "game/services/game_random.h"

namespace {

constexpr int kPollMs = 100;
// Hint priorities.
constexpr int kPriorityTop = 3;
constexpr int kPriorityWinged = 2;
constexpr int kPriorityCollectible = 1;
// Per-cell states of one group's growth.
constexpr int kUnseen = 0, kToVisit = 1, kRejected = 3, kColourless = 4, kColoured = 5;

S_GF& Field() { return s_gf[cur_field]; }

}  // namespace

void S_INPUT::UpdateHint() {
    if (poll_timer.Update()) {
        poll_timer.Start(kPollMs);
        // Holding a chain of one or two cells does not count as busy.
        const bool chain_ready = selecting && len > 2 && colour != -1;
        if (chain_ready || !BoardCanCheckMoves()) {
            hint_timer.Start(hint_ms);
            nomove_timer.Start(nomove_ms);
        }
    }
    int mode = 0;
    if (hint_timer.Update()) {
        hint_timer.Start(hint_ms);
        mode = 1;
    }
    // The no-move check wins when both end in one frame.
    if (nomove_timer.Update()) {
        nomove_timer.Start(nomove_ms);
        mode = 2;
    }
    if (mode == 0) return;
    if (ScanGroups(mode == 2) == 0) {
        if (mode != 2) return;
        if (s_field.refill_enabled)
            s_am.AddWorkNoMoves();
        else
            BoardNoMovesLeft();  // the level fails, unless a charged hero may still act
        // Without a refill the check comes again after the next no-move time.
        return;
    }
    if (mode == 1) ShowHint();
}

int S_INPUT::ScanGroups(bool first_only) {
    group_count = 0;
    for (auto& column : group_mark)
        for (int& m : column) m = 0;
    bool found = false;
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            found = FindGroup(c, r) || found;
            if (found && first_only) return group_count;
        }
    }
    return group_count;
}

bool S_INPUT::FindGroup(int col, int row) {
    S_GF& f = Field();
    int seed = -1;
    if (f.GetSelectable(col, row, seed) < 0 || seed <= 0) return false;

    // The fill goes out in waves: each wave's cells, in scan order, take their turn, and the cells
    // they reach make the next wave. Only the cells of a wave are looked at, so a scan costs what
    // the group's size does rather than passes over the whole board.
    int state[kFieldCols][kFieldRows] = {};
    int wave[kFieldCols * kFieldRows];
    int next[kFieldCols * kFieldRows];
    int wave_size = 1, next_size = 0;
    wave[0] = row * kFieldCols + col;
    state[col][row] = kToVisit;
    int priority = 0;
    bool coloured = false;
    int count = 0;
    while (wave_size > 0) {
        std::sort(wave, wave + wave_size);
        next_size = 0;
        for (int k = 0; k < wave_size; ++k) {
            const int c = wave[k] % kFieldCols, r = wave[k] / kFieldCols;
            state[c][r] = kRejected;
            // A coloured member of an earlier group is taken.
            if (group_mark[c][r] != 0 && group_mark[c][r] != kColourless) continue;
            int colour = -1;
            if (f.GetSelectable(c, r, colour) < 0) continue;
            if (colour == -1) {
                state[c][r] = kColourless;
            } else if (colour == seed) {
                state[c][r] = kColoured;
                coloured = true;
            } else {
                continue;
            }
            ++count;
            for (int d = 0; d < 6; ++d) {
                const int nc = s_geom.nb_col[d][c][r];
                const int nr = s_geom.nb_row[d][c][r];
                if (nc == -1 || nr == -1) continue;
                if (group_mark[nc][nr] != 0 && group_mark[nc][nr] != kColourless) continue;
                if (state[nc][nr] != kUnseen || f.IsSeparated(c, r, nc, nr, d)) continue;
                state[nc][nr] = kToVisit;
                next[next_size++] = nr * kFieldCols + nc;
                if (f.FindEl(ElId::kPlant, -1, nc, nr) != -1) priority = std::max(priority, kPriorityTop);
                // A collectible the fill reaches straight above a member.
                if (d == kDirUp && priority == 0 && f.HasClass(ElClass::kCollectible, nc, nr))
                    priority = kPriorityCollectible;
            }
        }
        std::copy(next, next + next_size, wave);
        wave_size = next_size;
    }
    if (!coloured || count <= 2) return false;

    // A 50th group and later overwrite the spare slot; a group past 186 cells overwrites the entry
    // after its last.
    const int g = group_count;
    int size = 0;
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            if (state[c][r] != kColourless && state[c][r] != kColoured) continue;
            group_mark[c][r] = state[c][r];
            group_cols[g][size] = c;
            group_rows[g][size] = r;
            size = std::min(size + 1, kHintGroupCells);
        }
    }
    group_size[g] = size;
    group_priority[g] = priority;
    group_count = std::min(group_count + 1, kHintGroups - 1);
    return true;
}

void S_INPUT::RankGroups() {
    if (group_count <= 0) return;
    S_GF& f = Field();
    best_priority = 0;
    for (int g = 0; g < group_count; ++g) {
        if (group_priority[g] == 0) {
            for (int k = 0; k < group_size[g]; ++k) {
                const int c = group_cols[g][k], r = group_rows[g][k];
                if (f.HasClass(ElClass::kTile, c, r) || f.HasClass(ElClass::kTopPiece, c, r)) {
                    group_priority[g] = kPriorityTop;
                    break;
                }
                if (f.HasClass(ElClass::kWinged, c, r)) {
                    group_priority[g] = kPriorityWinged;
                    break;
                }
            }
        }
        best_priority = std::max(best_priority, group_priority[g]);
    }
}

void S_INPUT::ShowHint() {
    RankGroups();
    int best = 0;
    for (int g = 0; g < group_count; ++g) best += group_priority[g] == best_priority;
    int pick = RandomRange(0, best);
    for (int g = 0; g < group_count; ++g) {
        if (group_priority[g] != best_priority || pick-- > 0) continue;
        for (int k = 0; k < group_size[g]; ++k) Field().PlayPieceFx(group_cols[g][k], group_rows[g][k], "s_hint");
        break;
    }
    z_engine::SoundManager::Play("g_hint", -1000);
}
