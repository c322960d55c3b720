/*
 * Checks how the game's Lua tables are copied into the global arrays of levels, shells and map
 * objects. The first test reads what the fixture has already loaded; the other two hand their own
 * Lua text to SetGameData and look at the same globals.
 */
#include <gtest/gtest.h>

#include "tests/support/save_fixture.h"

namespace {

class GameTablesTest : public ztest::SaveTest {};

TEST_F(GameTablesTest, LevelsAndShellsAreCopiedWithTheirRules) {
    EXPECT_EQ(main_level_count, 3);
    EXPECT_EQ(main_levels[0].name, "l1");
    EXPECT_EQ(main_levels[0].type, "gold");
    EXPECT_EQ(main_levels[0].shell, 1);
    EXPECT_EQ(main_levels[0].shellspy, -1);
    EXPECT_EQ(main_levels[0].reel, "r1");
    EXPECT_EQ(main_levels[0].res_num, 10);
    EXPECT_FALSE(main_levels[1].is_board);  // "p_diff" is copied but not listed
    EXPECT_EQ(extra_levels[0][8].open, 4);
    EXPECT_EQ(gx_levels[0].shell, -1);
    EXPECT_TRUE(gx_levels[0].is_board);

    EXPECT_EQ(shell_count, 2);
    EXPECT_EQ(first_collection_shells, 1);
    EXPECT_EQ(shell_info[0].colpart, 1);
    EXPECT_EQ(shell_info[0].sheet, 0);
    EXPECT_EQ(shell_info[1].sheet, 0);  // 40 is outside 0..34
    EXPECT_EQ(shell_info[1].pos[1], 6);
    EXPECT_EQ(shell_info[1].pos_f.x, 5.0f);
}

TEST_F(GameTablesTest, MainLevelsAndMapObjectsAreCapped) {
    std::string text = "levels_mode = { m = { name = 'p_ispy' } } levels_levels = { main = {";
    for (int i = 0; i < 250; ++i) text += "{ name = 'm' },";
    text += "} } a33_feat = { objects = { { ";
    for (int i = 0; i < 12; ++i) text += "{ 'n', 'n2', 50, 0, 0, 0 },";
    // The first object has 12 items, of which 10 are kept. Its sheet of 50 is read as 0 and its
    // zeros set neither flag, while the second object's 1.5, 10 and 0 set both.
    text += "}, { { 'a', 'b', 3, 1.5, 10, 0 } } } }";
    SetGameData(text);
    EXPECT_EQ(main_level_count, 200);
    EXPECT_FALSE(main_levels[199].is_board);
    EXPECT_EQ(map_objects[0].count, 10);
    EXPECT_EQ(map_objects[0].items[0].sheet, 0);
    EXPECT_FALSE(map_objects[0].items[0].has_z);
    EXPECT_FALSE(map_objects[0].items[0].has_pos);
    EXPECT_TRUE(map_objects[1].items[0].has_z);
    EXPECT_TRUE(map_objects[1].items[0].has_pos);
    EXPECT_EQ(map_objects[2].count, 0);
}

TEST_F(GameTablesTest, MissingTablesAreLoggedNotThrown) {
    // The level has no mode entry but is still counted, with an empty type. a6_heroopen is a
    // number, and looking for shell_info in it must end in a log line, not a Lua error.
    SetGameData("levels_levels = { main = { { name = 'nomode' } }, extra_group_1 = { {} } } a6_heroopen = 3");
    EXPECT_EQ(main_level_count, 1);
    EXPECT_EQ(main_levels[0].type, "");
    EXPECT_EQ(shell_count, 0);
    EXPECT_GE(CountLog("levels_mode has no entry for level [nomode]"), 1);
    EXPECT_GE(CountLog("levels_levels.gx is missing"), 1);
    EXPECT_GE(CountLog("a6_heroopen.shell_info is missing"), 1);
    EXPECT_GE(CountLog("a33_feat.objects is missing"), 1);
}

}  // namespace
