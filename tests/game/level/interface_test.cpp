// The in-level interface owner: the hover set of the level's mode, and every panel set up, stepped,
// drawn, shown and hidden through it, the later panels included.
#include <gtest/gtest.h>

#include <string>

#include "game/level/int_battle.h"
#include "game/level/int_up.h"
#include "tests/game/level/panel_fixture.h"

namespace {

class InterfaceTest : public ztest::PanelTest {};

// Every case reuses the one global interface. Both rows with an empty set follow a row that loads
// one, so they also prove that Init drops the previous hover set instead of keeping it.
TEST_F(InterfaceTest, TheHoverSetFollowsTheModeAndForGoldTheTaskKind) {
    struct Case {
        const char* mode;
        bool timed;
        int task;
        const char* set;  // "" none
    };
    // Gold takes its set from the task kind and the timed flag: kind 4 untimed gives the phoenix
    // relax set, kind 3 gives none. Bonus and puzzle names carry no timed or relax ending.
    const Case cases[] = {
        {"gold", true, 0, "g_interface_gold_tile_timed"}, {"gold", false, 0, "g_interface_gold_tile_relax"},
        {"gold", true, 1, "g_interface_gold_gem_timed"},  {"gold", false, 4, "g_interface_phoenix_relax"},
        {"gold", true, 3, ""},                            {"object", true, 11, "g_interface_object_timed"},
        {"crash", false, 10, "g_interface_crash_relax"},  {"bonus", false, 3, "g_interface_bonus"},
        {"puzzle", true, 12, "g_interface_extra_puzzle"}, {"battle", true, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.task);
        CurrentLevel.mode = k.mode;
        CurrentLevel.timed = k.timed;
        // The task kind is read from the script table, so it has to be written before Init runs.
        GameData().DoString("levels_task.t = { { type = " + std::to_string(k.task) + ", num = 1 } }");
        g_interface.Init();
        EXPECT_EQ(g_interface.hover.Name(), k.set);
        // The std::string makes this compare text; two bare char pointers would compare addresses.
        EXPECT_EQ(g_interface.hover_loaded, std::string(k.set) != "");
    }
}

TEST_F(InterfaceTest, EveryPanelIsDrivenThroughTheOwner) {
    CurrentLevel.mode = "battle";
    // The hero_2 entry lands in slots[1], as the slots count from 0.
    GameData().DoString("g_heroes = { h01 = { collect = { 1, 1, 1 }, chip = 1 } } levels_chips = { t = { hero_2 = 'h01' } } "
                        "g_battle = { m02_med = { hp = { 10 } } }");
    g_int_tool.Reset();
    g_interface.Init();
    EXPECT_TRUE(g_int_tool.root);
    EXPECT_TRUE(g_heroes.slots[1].active);
    EXPECT_TRUE(g_int_up.active);
    EXPECT_FALSE(g_int_weapon.active);
    EXPECT_TRUE(g_int_battle.active);
    g_interface.Input();
    g_interface.Update();
    g_interface.Draw();
    g_interface.HideAll();
    EXPECT_FALSE(g_heroes.slots[1].shown);
    EXPECT_FALSE(g_int_tool.shown);
    g_interface.ShowAll();
    EXPECT_TRUE(g_heroes.slots[1].shown);
    EXPECT_TRUE(g_int_tool.shown);
    g_interface.Release();
    EXPECT_TRUE(g_int_timer.shown);
    EXPECT_TRUE(g_int_res.shown);
    EXPECT_TRUE(g_int_menu.shown);
    // The panels and script tables are globals that outlive the test, so the hero and battle set
    // up here are cleared for the next one.
    g_heroes.Reset();
    g_int_battle = G_INT_BATTLE{};
    g_int_tool.Reset();
    GameData().DoString("g_heroes = nil levels_chips = nil g_battle = nil");
}

TEST_F(InterfaceTest, TheUpdateEndsTheFramesFieldIdleFlag) {
    g_interface.Init();
    // The flag holds for a single frame: Update clears it, and the level counts as idle again only
    // after another SetFieldIdle.
    g_level_stat.SetFieldIdle();
    EXPECT_TRUE(IsLevelIdle());
    g_interface.Update();
    EXPECT_FALSE(g_level_stat.field_idle);
    EXPECT_FALSE(IsLevelIdle());
}

}  // namespace
