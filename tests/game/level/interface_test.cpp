// The in-level interface owner: the hover set of the level's mode, and every panel set up, stepped,
// drawn, shown and hidden through it, the later panels included.
#include <gtest/gtest.h>

#include <string>

#include "game/level/later_panels.h"
#include "tests/game/level/panel_fixture.h"

namespace {

class InterfaceTest : public ztest::PanelTest {};

TEST_F(InterfaceTest, TheHoverSetFollowsTheModeAndForGoldTheTaskKind) {
    struct Case {
        const char* mode;
        bool timed;
        int task;
        const char* set;  // "" none
    };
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
        GameData().DoString("levels_task.t = { { type = " + std::to_string(k.task) + ", num = 1 } }");
        g_interface.Init();
        EXPECT_EQ(g_interface.hover.Name(), k.set);
        EXPECT_EQ(g_interface.hover_loaded, std::string(k.set) != "");
    }
}

TEST_F(InterfaceTest, EveryPanelIsDrivenThroughTheOwner) {
    const LaterPanelCalls up = g_int_up.calls, monster = g_int_monster.calls, heroes = g_heroes.calls;
    g_interface.Init();
    g_interface.Input();
    g_interface.Update();
    g_interface.Draw();
    g_interface.HideAll();
    g_interface.ShowAll();
    g_interface.Release();
    for (const auto& [now, before] : {std::pair{g_int_up.calls, up}, std::pair{g_int_monster.calls, monster},
                                      std::pair{g_heroes.calls, heroes}}) {
        EXPECT_EQ(now.init - before.init, 1);
        EXPECT_EQ(now.input - before.input, 1);
        EXPECT_EQ(now.update - before.update, 1);
        EXPECT_EQ(now.draw - before.draw, 1);
        EXPECT_EQ(now.show - before.show, 1);
        EXPECT_EQ(now.hide - before.hide, 1);
        EXPECT_EQ(now.release - before.release, 1);
    }
    EXPECT_TRUE(g_int_timer.shown);
    EXPECT_TRUE(g_int_res.shown);
    EXPECT_TRUE(g_int_menu.shown);
}

TEST_F(InterfaceTest, TheUpdateEndsTheFramesFieldIdleFlag) {
    g_interface.Init();
    g_level_stat.SetFieldIdle();
    EXPECT_TRUE(IsLevelIdle());
    g_interface.Update();
    EXPECT_FALSE(g_level_stat.field_idle);
    EXPECT_FALSE(IsLevelIdle());
}

}  // namespace
