// Each puzzle level's kept solution, dragged chain by chain through the real game from its title,
// brings every extra down and wins: the level tool's model of the fall matches the field's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame/z_core.h"
#include "game/field/s_am.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/int_res.h"
#include "game/progress/current_level.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"

namespace {

using Chain = std::vector<std::pair<int, int>>;

// Each line is one chain: a field number, then the cells in drag order as column,row words, so "1
// 3,4 3,5" gives {(3,4), (3,5)}. The number is read but not kept in the chain. A file that can't
// be opened gives an empty list.
std::vector<Chain> ReadChains(const std::string& level) {
    std::vector<Chain> chains;
    std::ifstream in(std::string(ZE_TEST_FIXTURE_DIR) + "/../levels/solutions/" + level + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int field = -1;
        // Blank lines and lines that don't begin with a number are passed over.
        if (!(words >> field)) continue;
        Chain chain;
        std::string cell;
        while (words >> cell) {
            const std::size_t comma = cell.find(',');
            chain.emplace_back(std::stoi(cell.substr(0, comma)), std::stoi(cell.substr(comma + 1)));
        }
        chains.push_back(chain);
    }
    return chains;
}

class PuzzleSolutionTest : public ztest::LevelFromTitleTest, public ::testing::WithParamInterface<int> {
protected:
    // The callback starts a chain only after this has held for a while, so that the drag meets a
    // board at rest.
    static bool Calm() {
        return CurrentLevel.input_allowed && !s_field.field_busy && !s_field.fall_pending && !s_field.input_locked &&
               s_am.CountWork(AmKind::kFlyEl) == 0;
    }
};

TEST_P(PuzzleSolutionTest, TheKeptSolutionWinsThroughTheRealField) {
    const std::string level = "level_extra_2_0" + std::to_string(GetParam());
    const std::vector<Chain> chains = ReadChains(level);
    // Also stops here when the solution file is absent, since no chains were read.
    ASSERT_GE(chains.size(), 3u) << level;
    std::size_t next = 0;
    // Frame numbers, with -1 for no drag under way, no calm yet and no win yet.
    int drag_from = -1, calm_since = -1, won_frame = -1;
    PlayFromTitle(
        level, [&] { ztest::StartTestLevel(level); }, nullptr,
        [&](HeadlessHge& hge, int t) {
            // Tested before the drag, so a won level gets no further input.
            if (CurrentLevel.goal_reached) {
                if (won_frame < 0) won_frame = t;
                if (t > won_frame + 5) EngineCore::RequestExit();
                return;
            }
            if (drag_from >= 0) {
                // Two frames a cell with the button held, then let go.
                const Chain& chain = chains[next];
                // For three cells and drag_from at 100, frames 102 and 103 give k = 1, 104 and 105
                // give k = 2, and 106 lets go.
                const int k = (t - drag_from) / 2;
                if (k < static_cast<int>(chain.size())) {
                    const hgeVector at = OnCanvas(chain[k].first, chain[k].second);
                    hge.SetMouse(at.x, at.y);
                    hge.SetKey(HGEK_LBUTTON, true);
                } else {
                    hge.SetKey(HGEK_LBUTTON, false);
                    drag_from = -1;
                    // The calm before the next chain is counted afresh.
                    calm_since = -1;
                    ++next;
                }
                return;
            }
            if (!Calm()) {
                calm_since = -1;
                return;
            }
            if (calm_since < 0) calm_since = t;
            // Calm since frame 200 starts the drag at 210; any busy frame between begins the count
            // again. The bound on next keeps chains[next] valid above.
            if (t - calm_since >= 10 && next < chains.size()) drag_from = t;
        },
        6000);
    ASSERT_GE(play_frame_, 0) << level << " never came into play";
    EXPECT_EQ(CurrentLevel.mode, "puzzle");
    EXPECT_TRUE(CurrentLevel.goal_reached) << level << ": " << next << " of " << chains.size() << " chains, "
                                           << g_int_res.count << " of " << g_int_res.goal;
    // next grows only on release, so a win during an earlier chain leaves it short.
    EXPECT_EQ(next, chains.size()) << level << " was won before its last chain";
}

// The range's end is excluded: levels 01 to 09, one digit after the name's fixed 0.
INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSolutionTest, ::testing::Range(1, 10));

}  // namespace
