// The in-level menu panel: Escape and the menu button open the in-game menu only while the level is
// idle and playing; the view mode hides every panel and stops the timer, and only a release 400 ms
// after entering it brings them back.
#include <gtest/gtest.h>

#include "game/level/a4_ingame_menu.h"
#include "game/scenery/level_background.h"
#include "game/services/intersect_shapes.h"
#include "game/widgets/cover_popups.h"
#include "tests/game/level/panel_fixture.h"

namespace {

class MenuTest : public ztest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        g_interface.Init();
    }
    void Press(int ms) {
        IdleFrame(ms);
        InputState::Update();
        g_int_menu.Input();
    }
};

TEST_F(MenuTest, EscapeOpensTheInGameMenuOnlyOnAnIdleLevelInPlayAndNeverTwice) {
    struct Case {
        const char* what;
        bool goal, time_over, idle, tool_flight;
        bool opens;
    };
    const Case cases[] = {
        {"in play", false, false, true, false, true},
        {"goal reached", true, false, true, false, false},
        {"time over", false, true, true, false, false},
        {"board busy", false, false, false, false, false},
        {"tool flight", false, false, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WindowRegistry::Close(4);
        CurrentLevel.goal_reached = k.goal;
        CurrentLevel.time_over = k.time_over;
        s_field.fly_busy = k.tool_flight;
        const int before = A4_OpenCount();
        Hge().SetKey(HGEK_ESCAPE, true);
        Press(16);
        Hge().SetKey(HGEK_ESCAPE, false);
        FrameMs(16);
        if (k.idle) g_level_stat.SetFieldIdle();
        else g_level_stat.ClearFieldIdle();
        InputState::Update();
        g_int_menu.Input();
        EXPECT_EQ(A4_OpenCount() - before, k.opens ? 1 : 0);
        EXPECT_EQ(WindowRegistry::IsOpen(4), k.opens);
    }
    // With the menu open, Escape opens no second one.
    const int before = A4_OpenCount();
    CurrentLevel = CurrentLevelState{};
    s_field.fly_busy = false;
    WindowRegistry::Open(4);
    Tap(HGEK_ESCAPE);
    g_level_stat.SetFieldIdle();
    g_int_menu.Input();
    EXPECT_EQ(A4_OpenCount(), before);
}

// At a few frames a second the menu's pop-up waits out most of its time on the button before the
// menu opens: the frame that opens the menu opens no pop-up under it, and a pointer that then goes
// to the board finds none there.
TEST_F(MenuTest, TheMenuOpenedOverTheButtonsWaitingPopupLeavesNoPopupOnTheBoard) {
    IntersectShapes::LoadText("g_int = { menu = { nr = 1, rect = { { 0, 690, 110, 78 } } } }");
    ASSERT_EQ(CoverNodeState().DoString(
                  "covernodes = { g_interface = { default_ttime = 500, default_win = 'w', default_intersect_group = 'g_int', "
                  "menu = { intersect = 'menu', node = 'empty', wide_s = 2 } } } "
                  "windows = { w = { node = { left_up = 'empty', right_up = 'empty', right_down = 'empty', left_down = 'empty' }, "
                  "hotspot = { left_up = { 150, 64 }, right_up = { -150, 64 }, right_down = { -150, -64 }, left_down = { 150, -64 } } } } "
                  "managers = { m = { { 'g_interface', 'menu' } } }"),
              0);
    g_interface.hover.Load("m");
    g_interface.hover_loaded = g_interface.hover_on = true;
    g_interface.hover.SetShapePos("g_interface", "menu", 0, 0);  // a 4:3 screen, whatever a case before left
    const CoverNode& popup = g_interface.hover.Slot(0);
    const auto frame = [&](int ms) {
        IdleFrame(ms);
        InputState::Update();
        if (!CurrentLevel.overlay_open) g_interface.Input();
        Scene([] { g_interface.Draw(); });
    };
    Hge().SetMouse(54, 726);
    frame(16);
    frame(200);
    Hge().SetKey(HGEK_ESCAPE, true);
    frame(200);
    ASSERT_TRUE(popup.IsWaiting());
    ASSERT_FALSE(popup.IsOpen());
    Hge().SetKey(HGEK_ESCAPE, false);
    frame(200);  // 616 ms on the button when the menu opens
    ASSERT_TRUE(WindowRegistry::IsOpen(4));
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(popup.IsWaiting());
    Hge().SetMouse(500, 400);
    frame(200);
    frame(200);
    EXPECT_FALSE(popup.IsVisible());
    CoverNodeState().DoString("covernodes = nil windows = nil managers = nil");
    IntersectShapes::Release();
}

TEST_F(MenuTest, TheViewModeHidesThePanelsStopsTheTimerAndIgnoresAClickWithin400Ms) {
    g_interface.ShowAll();
    g_int_timer.Resume();
    g_int_menu.EnterView();
    EXPECT_TRUE(g_int_menu.view);
    EXPECT_FALSE(g_int_timer.running);
    EXPECT_FALSE(g_int_timer.shown);
    EXPECT_FALSE(g_int_res.shown);
    EXPECT_FALSE(g_int_menu.shown);
    EXPECT_FALSE(LevelBackground::MaskOn());
    EXPECT_EQ(CountLog("sound not found [g_view_hide]"), 1);

    Hge().SetKey(HGEK_LBUTTON, true);
    Press(150);
    Hge().SetKey(HGEK_LBUTTON, false);
    Press(150);  // released 300 ms in: ignored
    EXPECT_TRUE(g_int_menu.view);
    Hge().SetKey(HGEK_RBUTTON, true);
    Press(150);
    Hge().SetKey(HGEK_RBUTTON, false);
    Press(16);  // the first release after 400 ms
    EXPECT_FALSE(g_int_menu.view);
    EXPECT_TRUE(g_int_timer.running);  // also before any chain
    EXPECT_TRUE(g_int_timer.shown);
    EXPECT_TRUE(g_int_res.shown);
    EXPECT_TRUE(LevelBackground::MaskOn());
    EXPECT_EQ(CountLog("sound not found [g_view_show]"), 1);
}

TEST_F(MenuTest, AWideScreenStepDuringASlidePutsThePanelAtItsEnd) {
    InLevelPanelPositions.menu_show.pos = hgeVector(90, 726);
    g_int_menu.Show();
    g_int_menu.UpdateWide();
    EXPECT_EQ(g_int_menu.main->GetPosition(), hgeVector(90, 726));
}

}  // namespace
