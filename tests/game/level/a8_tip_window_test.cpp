// The tip window over a faked level: a single arrow turns toward where its target lies, with the
// middle of the screen sending the window aside; a list of arrows keeps ten at most; a click closes
// the tip only when it begins after the close time; Escape and OK close it unless its close mode
// forbids; the wide-screen rule moves the window from its own place each time; closing marks the
// tip seen and gives the level timer back.
#include <gtest/gtest.h>

#include "game/services/game_keys.h"
#include "game/services/wide_layout.h"
#include "tests/game/level/tip_fixture.h"

namespace {

class TipPanelTest : public ztest::TipTest {
protected:
    void SetUp() override {
        TipTest::SetUp();
        RunLua(R"(
local function d(x, y) return { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
NODES = { t_win = { type = 0, node_data = d(512, 600) }, t_mentor = { type = 0, node_data = d() },
  t_text = { type = 0, node_data = d() }, t_add = { type = 0, node_data = d() }, empty = { type = 0, node_data = d() } }
for _, a in ipairs({ "lu", "l", "ld", "ru", "r", "rd", "u", "d" }) do NODES["a8_arrow2_" .. a] = { type = 0, node_data = d() } end
FX = { nofx = {}, win_tip_app = { stopflags = 1, lifetime = 100 }, win_tip_dis = { stopflags = 1, lifetime = 100 },
  a8_arrow_app = { stopflags = 1, lifetime = 100 }, a8_arrow_dis = { stopflags = 1, lifetime = 100 },
  fadeout_300 = { stopflags = 1, lifetime = 300 }, fadein_300 = { stopflags = 1, lifetime = 300 },
  spin = { stopflags = 1, lifetime = 200 } }
)");
        ASSERT_EQ(GameData().DoString(R"(
local arrows, names = {}, {}
for i = 1, 12 do arrows[i] = { i * 10, 20 }; names[i] = "a8_arrow2_u" end
a8_tips = {
  common = { is_close_by_click = true, close_by_click_time = 1000,
    win = { s = { mentor_pos = { -100, 5 }, win_node = "t_win", button_ok = "t_ok",
      arrow_dpos = { { 300, 190 }, { 350, 0 }, { 300, -190 }, { -300, 190 }, { -350, 0 }, { -300, -190 }, { 0, 210 }, { 0, -210 } } } } },
  TIP_G_COIN = { win_name = "s", mentor_node = "t_mentor", close_mode = 0, data_node = "t_text",
    add_node = { "t_add", "spin" }, arrow_mode = 1, pos_arrows = { { 200, 600 } } },
  TIP_G_OBJECT = { win_name = "s", close_mode = 0, arrow_mode = 2, pos_win = { 600, 300 }, pos_arrows = arrows,
    arrow_node = names, wide_s = 2 },
  TIP_G_GEM = { win_name = "s", close_mode = 1, arrow_mode = 0, pos_win = { 512, 600 } },
  TIP_G_CRASH = { win_name = "s", close_mode = 0, arrow_mode = 0, pos_win = { 512, 600 }, is_show_always = true },
}
)"), 0);
        key_escape.Clear();
        key_escape.AddKey(HGEK_ESCAPE);
        PlaceAnchoredPositions(0);
    }
    void TearDown() override {
        PlaceAnchoredPositions(0);
        TipTest::TearDown();
    }
    // One frame of ms: the input, the update and the drawing, as the dispatch runs them.
    void Run(int ms) {
        FrameMs(ms);
        InputState::Update();
        A8_Input();
        A8_Update();
        Scene([] { A8_Render(); });
    }
    // Opens and lets the appear effect run out.
    void OpenShown(int id) {
        A8_OpenTip(id);
        for (int i = 0; i < 3 && A8_State().appearing; ++i) Run(60);
        ASSERT_FALSE(A8_State().appearing);
    }
    void RunUntilClosed() {
        for (int i = 0; i < 10 && A8_IsOpen(); ++i) Run(60);
    }
};

TEST_F(TipPanelTest, ASingleArrowTurnsTowardItsTargetAndTheMiddleSendsTheWindowAside) {
    struct Case {
        int x, y, d;
    };
    const Case cases[] = {{100, 100, 1}, {100, 300, 2}, {100, 600, 3}, {800, 100, 4}, {700, 350, 5}, {800, 600, 6},
                          {500, 100, 7}, {500, 600, 8}, {400, 350, 1}, {600, 350, 4}, {400, 400, 3}, {600, 420, 6},
                          {341, 255, 7}, {682, 512, 6}, {340, 339, 1}, {683, 428, 6}, {684, 428, 5}};
    for (const Case& c : cases) EXPECT_EQ(A8_ArrowDirection(c.x, c.y), c.d) << c.x << "," << c.y;
    EXPECT_STREQ(A8_ArrowNode(1), "a8_arrow2_lu");
    EXPECT_STREQ(A8_ArrowNode(8), "a8_arrow2_d");

    A8_OpenTipAt(7, 100, 100);
    const TipWindowState& s = A8_State();
    ASSERT_EQ(s.arrow_count, 1);
    EXPECT_EQ(s.arrow_name[0], "a8_arrow2_lu");
    EXPECT_EQ(s.window_pos.x, 400);
    EXPECT_EQ(s.window_pos.y, 290);
    EXPECT_EQ(s.window->GetPosition().x, 400);
    EXPECT_EQ(s.arrow[0]->GetPosition().x, 100);
    EXPECT_TRUE(g_int_timer.frozen);
    A8_Close();
    // Without a target: the tip's own default.
    A8_OpenTip(7);
    EXPECT_EQ(A8_State().arrow_pos[0].x, 200);
    EXPECT_EQ(A8_State().arrow_name[0], "a8_arrow2_ld");
    EXPECT_EQ(A8_State().mentor->GetPosition().y, 5);
}

TEST_F(TipPanelTest, AListKeepsTenArrowsAndWideScreenMovesTheWindowFromItsOwnPlace) {
    A8_OpenTip(8);
    const TipWindowState& s = A8_State();
    EXPECT_EQ(s.arrow_count, 10);
    EXPECT_EQ(CountLog("a8: TIP_G_OBJECT has 12 arrows, 10 kept"), 1);
    EXPECT_EQ(s.window->GetPosition().x, 600);
    PlaceAnchoredPositions(171);
    A8_Relayout();
    EXPECT_EQ(s.window->GetPosition().x, 429);
    EXPECT_EQ(s.window->GetPosition().y, 300);
    EXPECT_EQ(s.arrow[9]->GetPosition().x, 100 - 171);
    PlaceAnchoredPositions(100);
    A8_Relayout();
    EXPECT_EQ(s.window->GetPosition().x, 500);
    EXPECT_EQ(s.window_pos.x, 600);
}

TEST_F(TipPanelTest, AClickClosesOnlyWhenItBeginsAfterTheCloseTime) {
    // Pressed at 900 ms, released at 1100 ms: the press came too early.
    OpenShown(0);  // 180 ms
    for (int t = 180; t < 900; t += 60) Run(60);
    Hge().SetKey(HGEK_LBUTTON, true);
    Run(20);
    EXPECT_FALSE(A8_State().click_armed);
    for (int i = 0; i < 10; ++i) Run(20);
    Hge().SetKey(HGEK_LBUTTON, false);
    Run(20);
    EXPECT_GT(A8_State().elapsed, 1000);
    EXPECT_FALSE(A8_State().vanishing);
    // A fresh press and release after the close time closes it.
    Hge().SetKey(HGEK_LBUTTON, true);
    Run(20);
    Hge().SetKey(HGEK_LBUTTON, false);
    Run(20);
    EXPECT_TRUE(A8_State().vanishing);
    RunUntilClosed();
    EXPECT_FALSE(A8_IsOpen());
    EXPECT_FALSE(PlayerProfile.is_tip[0]);
    EXPECT_FALSE(g_int_timer.frozen);

    // A whole click before the close time does nothing.
    OpenShown(0);
    Hge().SetKey(HGEK_LBUTTON, true);
    Run(20);
    Hge().SetKey(HGEK_LBUTTON, false);
    Run(20);
    EXPECT_FALSE(A8_State().vanishing);
    A8_Close();
}

TEST_F(TipPanelTest, EscapeClosesAtOnceUnlessTheCloseModeForbidsOrTheMenuIsOver) {
    OpenShown(0);
    WindowRegistry::Open(4);
    Hge().SetKey(HGEK_ESCAPE, true);
    Run(20);
    Hge().SetKey(HGEK_ESCAPE, false);
    Run(20);
    EXPECT_FALSE(A8_State().vanishing);
    WindowRegistry::Close(4);
    Hge().SetKey(HGEK_ESCAPE, true);
    Run(20);
    Hge().SetKey(HGEK_ESCAPE, false);
    Run(20);
    EXPECT_TRUE(A8_State().vanishing);
    RunUntilClosed();

    OpenShown(15);
    for (int i = 0; i < 20; ++i) Run(60);
    Hge().SetKey(HGEK_ESCAPE, true);
    Run(20);
    Hge().SetKey(HGEK_ESCAPE, false);
    Hge().SetKey(HGEK_LBUTTON, true);
    Run(20);
    Hge().SetKey(HGEK_LBUTTON, false);
    Run(20);
    EXPECT_FALSE(A8_State().vanishing);
    EXPECT_FALSE(A8_State().ok_button);
    A8_Close();
}

TEST_F(TipPanelTest, TheMenuFadesTheTipAndAShowAlwaysTipStaysUnseen) {
    OpenShown(1);
    WindowRegistry::Open(4);
    A8_Render();
    EXPECT_TRUE(A8_State().faded);
    WindowRegistry::Close(4);
    A8_Render();
    EXPECT_FALSE(A8_State().faded);
    A8_Vanish();
    RunUntilClosed();
    EXPECT_TRUE(PlayerProfile.is_tip[1]);
}

TEST_F(TipPanelTest, TheExtraAnimationStartsOverOnAFreshCopy) {
    OpenShown(7);
    const z_engine::NodePtr first = A8_State().add_clone;
    ASSERT_TRUE(first);
    for (int i = 0; i < 5; ++i) Run(60);
    EXPECT_NE(A8_State().add_clone, first);
    EXPECT_EQ(A8_State().holder->GetChildCount(), 1);
    A8_Close();
}

TEST_F(TipPanelTest, ATipWithoutAnEntryIsLoggedAndOpensWithDefaults) {
    const int before = CountLog("a8: a8_tips.TIP_G_H03_INFO missing");  // once at the load
    A8_OpenTip(40);
    EXPECT_TRUE(A8_IsShowing(40));
    EXPECT_EQ(CountLog("a8: a8_tips.TIP_G_H03_INFO missing"), before + 1);
    EXPECT_EQ(A8_State().arrow_count, 0);
    A8_Close();
    EXPECT_FALSE(PlayerProfile.is_tip[40]);
}

}  // namespace
