// The automatic player's own parts: the greedy choice on small boards, the solution files, and
// the player on the test level in the real game: by its rule, and replaying a solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/level/level_board_fixture.h"
#include "tests/levels/level_play_fixture.h"
#include "tests/support/auto_player.h"

namespace {

using ztest::BoardCell;
using Cells = std::vector<BoardCell>;

// Checks the player's parts from the smallest up: the chain rule on hand-built boards, the
// solution reader on short texts written to a temporary directory, then whole runs of a level in
// the headless game. The board cases share one field and store, which are wiped and refilled for
// each case. The level runs go through PlayTestLevel, which puts the test level's tables in place
// once the game has read its data and then leaves the play to PlayLevel.
class ChooseChainTest : public ztest::LevelFieldTest {
protected:
    static void Chips(const Cells& cells, int colour) {
        for (const BoardCell& c : cells) Put(ElId::kChip, c.first, c.second, colour);
    }
    // The row comes first here, while the cells come out as (column, row), and both ends count:
    // Row(9, 0, 4) gives the five cells (0, 9) to (4, 9).
    static Cells Row(int row, int from, int to) {
        Cells out;
        for (int c = from; c <= to; ++c) out.emplace_back(c, row);
        return out;
    }
};

// Pieces on an otherwise empty board, and what the rule picks (as a set of cells).
TEST_F(ChooseChainTest, GoalPiecesFirstThenTheLongestChainNeverAcrossABorderAndNeverWithoutAColour) {
    // The board is a function, not a list of pieces, so that it can be laid after the loop has
    // wiped the field.
    struct Case {
        const char* what;
        std::vector<int> goal_kinds;
        std::function<void()> board;
        Cells expected;
    };
    const std::vector<Case> cases = {
        {"the longest", {ElId::kPlant},
         [] {
             Chips(Row(9, 0, 4), 1);
             Chips(Row(2, 10, 12), 2);
         },
         Row(9, 0, 4)},
        {"three beside a plant before five", {ElId::kPlant},
         [] {
             Chips(Row(9, 0, 4), 1);
             Chips(Row(2, 10, 12), 2);
             // The plant stands right above (11, 2), the middle of the three, so the shorter chain
             // wins by touching it.
             Put(ElId::kPlant, 11, 1);
         },
         Row(2, 10, 12)},
        {"a plant counts only for a level that wants plants", {ElId::kTile},
         [] {
             Chips(Row(9, 0, 4), 1);
             Chips(Row(2, 10, 12), 2);
             Put(ElId::kPlant, 11, 1);
         },
         Row(9, 0, 4)},
        {"a phoenix on a chain's cell", {ElId::kPhoenix},
         [] {
             Chips(Row(9, 0, 4), 1);
             Chips(Row(2, 10, 12), 2);
             // Here the goal piece shares the cell (11, 2) with a chip, so the chain runs through
             // it.
             Put(ElId::kPhoenix, 11, 2);
         },
         Row(2, 10, 12)},
        {"a chain through a phoenix before a longer one beside it", {ElId::kPhoenix},
         [] {
             Chips(Row(3, 8, 12), 1);
             Chips(Row(2, 10, 12), 2);
             // The five in row 3 pass directly under the phoenix without crossing its cell; for
             // this goal, being next to it must not outweigh going through it.
             Put(ElId::kPhoenix, 11, 2);
         },
         Row(2, 10, 12)},
        {"a gem above the chain", {ElId::kGem},
         [] {
             Chips(Row(9, 0, 4), 1);
             Chips(Row(9, 10, 12), 2);
             // The gem is six rows up in column 11, so it is the shared column that counts here,
             // not touching.
             Put(ElId::kGem, 11, 3);
         },
         Row(9, 10, 12)},
        {"beside a tile no chain reaches, before a longer chain", {ElId::kTile},
         [] {
             Chips(Row(9, 0, 4), 1);
             Put(ElId::kTile, 12, 8);
             // A lone chip of a third colour fills the tile's cell, so no chain can run over the
             // tile and the row below it is the nearest choice.
             Chips({{12, 8}}, 3);
             Chips(Row(9, 11, 13), 2);
         },
         Row(9, 11, 13)},
        {"a megabomb in a chain takes a tile two rings off", {ElId::kTile},
         [] {
             Chips(Row(9, 0, 4), 1);
             Chips(Row(2, 10, 11), 2);
             // The bomb is the third piece that makes the two chips a chain, and the tile at (14,
             // 2) is two columns from it, beyond the reach of mere neighbours.
             Put(ElId::kMegabomb, 12, 2);
             Put(ElId::kTile, 14, 2);
         },
         Row(2, 10, 12)},
        {"a border cuts the row", {},
         [] {
             Chips(Row(9, 0, 5), 1);
             // The border lies between columns 3 and 4, so the six chips fall into a run of four
             // and a run of two, which is too short to be a chain.
             Put(ElId::kBorder, 3, 9, s_geom.GetDir(3, 9, 4, 9));
         },
         Row(9, 0, 3)},
        {"a coin joins", {},
         [] {
             Chips({{0, 5}, {2, 5}, {3, 5}}, 3);
             // The coin fills the gap at column 1. Without it the row would have just two touching
             // chips, and the three in row 8 would win.
             Put(ElId::kCoin, 1, 5);
             Chips(Row(8, 6, 8), 2);
         },
         Row(5, 0, 3)},
        {"three coins have no colour", {}, [] { for (int c = 0; c <= 2; ++c) Put(ElId::kCoin, c, 5); }, {}},
        {"two of a colour are no chain", {}, [] { Chips(Row(5, 0, 1), 1); Chips(Row(5, 2, 3), 2); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field().Reset(0);
        Field().Layout();
        Store().Init(0);
        for (int col = 0; col < kFieldCols; ++col)
            for (int row = 0; row < kFieldRows; ++row) Field().cell[col][row].state = CellState::kPresent;
        c.board();
        Cells chosen = ztest::ChooseChain(Field(), c.goal_kinds);
        // A chain may be picked from either end, so both sides are sorted and compared as sets.
        std::sort(chosen.begin(), chosen.end());
        Cells expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(chosen, expected);
        // Each cell joins the one before it.
        for (std::size_t k = 1; k < chosen.size(); ++k) {
            // Sorting has lost the order of the chain, so the rule is asked again; this relies on
            // the same board giving the same answer.
            const std::vector<BoardCell> in_order = ztest::ChooseChain(Field(), c.goal_kinds);
            EXPECT_TRUE(Field().IsNeighbour(in_order[k - 1].first, in_order[k - 1].second, in_order[k].first,
                                            in_order[k].second, true));
        }
    }
}

TEST(SolutionFileTest, ReadsOneChainALineAndNamesTheLineThatBreaks) {
    const ztest::TempDir dir;
    struct Case {
        const char* text;
        bool ok;
        std::size_t chains;
        const char* error;  // part of the message
    };
    // The first text mixes a CRLF ending, a blank line and a comment, and still gives two chains.
    // In the third, a good first line is dropped because the second fails: a broken file yields no
    // chains at all. The number after the colon in a message is the line in the file.
    const Case cases[] = {
        {"0 1,2 1,3 2,3\r\n\n# the second field\n1 4,4 5,4 6,4 7,4\n", true, 2, ""},
        {"0 1,2 1,3\n", false, 0, ":1: a chain needs"},
        {"0 1,2 1,3 2,3\n5 1,2 1,3 2,3\n", false, 0, ":2: a chain needs"},
        {"0 1,2 1;3 2,3\n", false, 0, ":1: bad cell [1;3]"},
        {"0 1,2 17,3 2,3\n", false, 0, ":1: bad cell [17,3]"},
        {"0 1,2 1,3x 2,3\n", false, 0, ":1: bad cell [1,3x]"},
        {"one 1,2 1,3 2,3\n", false, 0, ":1: no field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = dir.Write("solution.txt", c.text);
        std::vector<ztest::SolutionChain> chains;
        std::string error;
        EXPECT_EQ(ztest::ReadSolution(path, chains, error), c.ok);
        EXPECT_EQ(chains.size(), c.chains);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::vector<ztest::SolutionChain> chains;
    std::string error;
    // A failed read must stop the test here, since chains[0] is used next.
    ASSERT_TRUE(ztest::ReadSolution(dir.Write("s.txt", "1 4,4 5,4 6,4\n"), chains, error));
    EXPECT_EQ(chains[0].field, 1);
    EXPECT_EQ(chains[0].cells, (Cells{{4, 4}, {5, 4}, {6, 4}}));
    EXPECT_FALSE(ztest::ReadSolution(dir.Path().string() + "/none.txt", chains, error));
}

// The test level in the real game, with the level's tables of its own: the start level's record
// names it for this run.
class AutoPlayerLevelTest : public ztest::LevelPlayTest {
protected:
    // The task is Lua text placed inside the level's own braces, so "{ type = 10, num = 1 }"
    // becomes the first entry of its task list.
    std::vector<ztest::AutoPlayResult> PlayTestLevel(const std::string& task, const std::vector<std::uint32_t>& seeds,
                                                     const std::vector<ztest::SolutionChain>& solution = {}) {
        // Group 0 and index 0 make main_levels[0] the record that is opened before each run and
        // read after it.
        const ztest::ShippedLevel level{"test_level", "gold", 0, 0};
        // PlayLevel calls this on the first frame, before it reads the level's time limit and
        // swaps in the lifted one, so the timer entry has to be set here.
        return PlayLevel(level, seeds, solution, [task] {
            main_levels[0].name = "test_level";
            main_levels[0].type = "gold";
            GameData().DoString(
                "levels_mode.test_level = { name = 'gold', back = 'g_back_gold', back_scenario = 3, music = 'music_level' } "
                "levels_timer.test_level = { ttime1 = 240 } levels_task.test_level = { " + task + " }");
        });
    }
};

// Two runs: the title into the level, then the map's level start into it again; each win is
// recorded and saved on its own.
TEST_F(AutoPlayerLevelTest, TheRuleTakesTheFlowerFirstAndEachWinIsSaved) {
    const std::vector<ztest::AutoPlayResult> runs = PlayTestLevel("{ type = 10, num = 1 }", {1, 2});
    // A run whose win is not recorded ends the session, so a failure in the first run shows up as
    // a missing second one.
    ASSERT_EQ(runs.size(), 2u);
    for (const ztest::AutoPlayResult& r : runs) {
        EXPECT_TRUE(r.won) << r.why;
        EXPECT_TRUE(r.recorded);
        EXPECT_TRUE(r.saved);
        EXPECT_EQ(r.moves, 1);  // the flower is the goal piece next to a chain
        EXPECT_GT(r.time_ms, 0);
    }
    // The status is set back to 1 before each run, so the 2 comes from the last win.
    EXPECT_EQ(main_levels[0].status, 2);
}

TEST_F(AutoPlayerLevelTest, ASolutionIsReplayedChainByChainAtAHumanPace) {
    // Two chains of the level's first board: a row of eight along the top, then the stars above
    // the flower.
    std::vector<ztest::SolutionChain> solution(2);
    // Columns 3 to 10 inclusive, the eight cells of row 1.
    for (int c = 3; c <= 10; ++c) solution[0].cells.emplace_back(c, 1);
    solution[1].cells = {{12, 5}, {12, 6}, {13, 6}};
    const std::vector<ztest::AutoPlayResult> runs = PlayTestLevel("{ type = 10, num = 1 }", {1}, solution);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].won) << runs[0].why;
    // The rule alone wins this level in one move, so two moves show that the solution was
    // followed.
    EXPECT_EQ(runs[0].moves, 2);
    // Two chains have one gap between them, so the run lasts at least that long.
    EXPECT_GE(runs[0].time_ms, ztest::AutoPlayer::kChainGapMs);
}

}  // namespace
