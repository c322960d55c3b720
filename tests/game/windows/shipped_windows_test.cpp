// Every dialog window of the shipped data opened and closed through its buttons, as a player
// would from the world map (and directly where the window's caller is not built yet): afterwards
// no shadow or covered flag is left, and nothing the windows name is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/a14_abort_confirm.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/services/dialog_shadow.h"
#include "game/services/intersect_shapes.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a47_text_window.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

TEST_F(DialogRunTest, EveryWindowOpensAndClosesThroughItsButtonsWithNothingMissing) {
    OfferOtherGames();
    // One window, opened by the map's button or a window's, closed by one of its own buttons.
    auto through = [this](int id, std::function<void()> open, const char* close_button) {
        open();
        WaitOpen(id);
        ClickElement(id, close_button);
        WaitClosed(id);
    };
    auto map = [this](const ztest::MapButtonAt& b) { return [this, b] { ClickMap(b); }; };
    auto button = [this](int id, const char* name) { return [this, id, name] { ClickElement(id, name); }; };

    through(10, map(ztest::kMapExit), "a10_no");

    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    through(48, button(9, "a9_add"), "a48_no");
    through(16, button(9, "a9_rename"), "a16_rename_cancel");
    through(17, button(9, "a9_delete"), "a17_no");
    ClickElement(9, "a9_ok");
    WaitClosed(9);

    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    ClickElement(21, "a21_options");
    WaitOpen(5);
    through(12, button(5, "a5_credits"), "a12_ok");
    ClickElement(5, "a5_dif");
    WaitOpen(20);
    ClickElement(20, "a20_mode_2");
    ClickElement(20, "a20_ok");
    WaitClosed(20);
    // The options come back.
    WaitOpen(5);
    ClickElement(5, "a5_ok");
    WaitClosed(5);

    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    through(24, button(21, "a21_moregames"), "a24_ok");
    for (const auto& [item, id] : {std::pair{"a21_awards", 25}, std::pair{"a21_shell", 6}}) {
        ClickMap(ztest::kMapMenu);
        WaitOpen(21);
        ClickElement(21, item);
        WaitClosed(21);
        EscapeUntilClosed(id);
    }
    through(21, map(ztest::kMapMenu), "a21_ok");
    through(18, map(ztest::kMapExtras), "a18_ok");

    // The windows whose callers come with later parts of the game, opened directly.
    struct Box {
        int kind;
        const char* button;
    };
    for (const Box& b : {Box{7, "a11_player_active_delete_ok"}, Box{8, "a11_change_dif_ok"}, Box{9, "a11_extra_no"},
                         Box{10, "a11_extra_yes"}, Box{11, "a11_p_menu_no"}, Box{13, "a11_gamerestart_no"},
                         Box{14, "a11_extraforb_ok"}, Box{15, "a11_p_solve_no"}, Box{16, "a11_battle_dif_2"},
                         Box{17, "a11_puzzle_skip_ok"}, Box{18, "a11_restart_ok"}, Box{19, "a11_extra_no"},
                         Box{kA11LevelUnreadable, "a11_level_unreadable_ok"}})
        through(11, [this, b] { Do([b] { A11_Open(b.kind); }); }, b.button);
    through(14, [this] { Do([] { A14_Open(); }); }, "a14_no");
    through(47, [this] { Do([] { A47_Open(); }); }, "a47_ok");

    Do([this] {
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
        EXPECT_FALSE(MapInputLock());
        std::string missing;
        for (const std::string& line : hge_->LogLines())
            if (line.find("not found") != std::string::npos || line.find("has type") != std::string::npos ||
                line.find("node_data") != std::string::npos)
                missing += line + "\n";
        EXPECT_EQ(missing, "");
    });
    EXPECT_TRUE(RunSteps(20000));
}

// The eight shapes of group "menu" the windows' click-outside rule tests, each at its middle.
TEST_F(DialogRunTest, EveryWindowsHitShapeIsThere) {
    struct Shape {
        const char* name;
        float x, y;
    };
    const std::vector<Shape> shapes = {{"win_dialog", 512, 384},    {"win_medium", 512, 384},
                                       {"win_scrool_medium", 512, 380}, {"win_scrool_3_norm", 512, 373},
                                       {"win_scrool_big", 512, 380},    {"win_huge", 512, 384},
                                       {"win_vert_s1", 512, 384},       {"win_levels", 512, 384}};
    for (const Shape& s : shapes) {
        Do([this, &s] { hge_->Input_SetMousePos(s.x, s.y); });
        Do([&s] {
            EXPECT_TRUE(IntersectShapes::Hit("menu", s.name, IntersectShapes::kKeepPlace, IntersectShapes::kKeepPlace))
                << s.name;
        });
    }
    EXPECT_TRUE(RunSteps());
}

}  // namespace
