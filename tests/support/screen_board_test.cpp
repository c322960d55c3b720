// The screen-reading player's own parts that need no window: a level file read into its fields,
// each field's cells placed from the field's own position, and the chain it picks on a board.
#include "tests/support/screen_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

using ztest::ScreenCell;

std::string Record(int id, int col, int row, int add = 0) {
    return "{ id = " + std::to_string(id) + "; pos = {" + std::to_string(col) + "," + std::to_string(row) + "}; add = " +
           std::to_string(add) + "; num = 0; skin = 0; flag = {0,0}; extra = 0; },\n";
}

TEST(ScreenBoardTest, ReadsEachFieldOfALevelFileFromItsMainListAtItsOwnPosition) {
    const ztest::TempDir dir;
    // The first field: cells, a flower, a monolith and a gate of the third colour, and a list kept
    // off the board whose cell is not on it; the second elsewhere; the third without cells.
    const std::string level = "lea_amount = 3;\n"
                              "lea_1 = { pos = { 512, 384 }; extra_amount = 1; el = {\n" +
                              Record(10, 3, 2) + Record(300, 3, 2) + Record(10, 4, 2) + Record(600, 4, 2, 2) +
                              Record(10, 5, 3) + Record(501, 5, 3, 3) + "};\nextra_1 = {\n" + Record(10, 6, 6) +
                              "}; };\n"
                              "lea_2 = { pos = { 400, 300 }; extra_amount = 0; el = {\n" + Record(10, 0, 0) + "}; };\n"
                              "lea_3 = { pos = { 512, 384 }; extra_amount = 0; el = {}; };\n";
    std::string why;
    const std::vector<ztest::ScreenField> fields = ztest::ReadScreenFields(dir.Write("levels/l.lua", level), &why);
    ASSERT_EQ(fields.size(), 2u) << why;
    EXPECT_EQ(fields[0].cells, (std::vector<ScreenCell>{{3, 2}, {4, 2}, {5, 3}}));
    EXPECT_EQ(fields[0].fixed, (std::vector<ScreenCell>{{4, 2}}));
    EXPECT_EQ(fields[0].gate, (ScreenCell{5, 3}));
    EXPECT_EQ(fields[0].gate_colour, 2);
    EXPECT_EQ(fields[0].flowers, 1);
    EXPECT_EQ(fields[1].cells, (std::vector<ScreenCell>{{0, 0}}));
    EXPECT_FALSE(fields[1].gate);
    // A field's cells move with its position; the one-cell call places a field at the middle.
    for (ScreenCell c : {ScreenCell{0, 0}, ScreenCell{7, 4}}) {
        EXPECT_EQ(ztest::ScreenCellAt(fields[1], c).x - ztest::ScreenCellAt(c).x, 400 - 512);
        EXPECT_EQ(ztest::ScreenCellAt(fields[1], c).y - ztest::ScreenCellAt(c).y, 300 - 384);
        EXPECT_EQ(ztest::ScreenCellAt(fields[0], c).x, ztest::ScreenCellAt(c).x);
    }

    // A file that does not load, or lacks a field's table, gives no field and says why.
    for (const std::string& bad : {std::string("lea_amount = 1; lea_1 = {"), std::string("lea_amount = 1; lea_1 = 5;")}) {
        why.clear();
        EXPECT_TRUE(ztest::ReadScreenFields(dir.Write("levels/bad.lua", bad), &why).empty()) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    EXPECT_TRUE(ztest::ReadScreenFields(dir.Path() / "levels" / "missing.lua").empty());
}

TEST(ScreenBoardTest, PicksAChainOfOneColourBesideAFlowerAndThroughTheGateWhenAskedTo) {
    // Orange (0) chips round a flower, a longer blue (1) run away from it with a coin, the gate at
    // the far end of the blue run.
    const ztest::ScreenBoard board = {
        {{0, 0}, 1}, {{0, 1}, 1}, {{0, 2}, 1}, {{0, 3}, ztest::kScreenCoin}, {{0, 4}, ztest::kScreenGate},
        {{2, 0}, 3}, {{2, 1}, 3}, {{2, 2}, 2}, {{2, 3}, 2}, {{2, 4}, 3},
        {{3, 0}, 0}, {{3, 1}, 0}, {{3, 2}, ztest::kScreenFlower}, {{3, 3}, 0}, {{3, 4}, 2},
        {{4, 0}, 0}, {{4, 1}, 3}, {{4, 2}, 3}, {{4, 3}, 0}, {{4, 4}, 2},
    };
    const auto joined = [&](const std::vector<ScreenCell>& chain, int gate_colour) {
        int colour = ztest::kScreenCoin;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            int on = board.at(chain[i]);
            if (on == ztest::kScreenGate) on = gate_colour;
            if (on == ztest::kScreenCoin) continue;
            if (on < 0 || (colour != ztest::kScreenCoin && on != colour)) return false;
            colour = on;
            if (i > 0) {
                const std::vector<ScreenCell> around = ztest::ScreenNeighbours(board, chain[i - 1]);
                if (std::find(around.begin(), around.end(), chain[i]) == around.end()) return false;
            }
        }
        return colour != ztest::kScreenCoin;
    };
    const std::vector<ScreenCell> to_flower = ztest::ChooseScreenChain(board);
    ASSERT_GE(to_flower.size(), 3u);
    EXPECT_LE(to_flower.size(), 5u);
    EXPECT_TRUE(joined(to_flower, -1));
    bool beside = false;
    for (ScreenCell c : to_flower)
        for (ScreenCell n : ztest::ScreenNeighbours(board, c)) beside = beside || board.at(n) == ztest::kScreenFlower;
    EXPECT_TRUE(beside) << "the chain passes no flower";
    EXPECT_EQ(std::count(to_flower.begin(), to_flower.end(), ScreenCell{0, 4}), 0) << "the gate joined a chain to a flower";

    const std::vector<ScreenCell> through = ztest::ChooseScreenChain(board, 1);
    EXPECT_TRUE(joined(through, 1));
    EXPECT_EQ(std::count(through.begin(), through.end(), ScreenCell{0, 4}), 1) << "the gate of the blue run's colour";
    EXPECT_TRUE(ztest::ChooseScreenChain({{{0, 0}, 1}, {{0, 1}, 1}, {{0, 3}, 1}}).empty()) << "two alike are no chain";
}

}  // namespace
