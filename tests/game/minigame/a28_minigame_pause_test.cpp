// The minigame pause menu over a running minigame: Escape or a click outside goes on playing,
// the tip item leaves the minigame's input free and the map covered for the tip, give-up and solve
// open their question while the menu vanishes (which then leaves both locks to the question), the
// questions' answers, and clicks during the appear or the vanish.
#include <gtest/gtest.h>

#include <string>

#include "game/minigame/a28_minigame_pause.h"
#include "game/services/dialog_shadow.h"
#include "game/windows/a11_message_box.h"
#include "tests/game/minigame/minigame_fixture.h"

namespace {

using enum TransitionId;

// Each effect made by fx() has a finite lifetime in milliseconds, so the appearing and vanishing
// the tests wait on can come to an end. The chunk adds entries to NODES, FX and GUI and calls
// test_button, so all four must exist in the Lua state before it runs.
const char* const kPauseDescriptors = R"(
local function d() return { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function fx(ms) return { stopflags = 1, lifetime = ms, pos = { -1000, -1000, -1000, -1000 } } end
NODES.win_scrool_3_norm = { type = 0, node_data = { x = 512, y = 373, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.win_light_small_2 = { type = 0, node_data = d() }
NODES.windows_shadow = { type = 0, node_data = d() }
for name, ms in pairs({ win_scrool_app_norm = 300, win_scrool_app2_norm = 200, win_scrool_dis_norm = 300,
                        win_modal_app_norm = 200, win_modal_dis_norm = 200, windows_shadow_disappear_normal = 300,
                        a35_logo_app = 100, a35_logo_dis = 100 }) do
  FX[name] = fx(ms)
end
local function button(name) return test_button(name, 100, 40) end
GUI.a28_pmenu = { type = 6, name = "a28_pmenu", node_data = d(), button("a28_con"), button("a28_help"), button("a28_abort"),
                  button("a28_solve") }
GUI.a11_p_menu = { type = 6, name = "a11_p_menu", node_data = d(), button("a11_p_menu_yes"), button("a11_p_menu_no") }
GUI.a11_p_solve = { type = 6, name = "a11_p_solve", node_data = d(), button("a11_p_solve_yes"), button("a11_p_solve_no") }
)";

class MinigamePauseTest : public ztest::MinigameTest {
protected:
    // The base set-up goes first because the descriptors below extend Lua tables that must already
    // be there.
    void SetUp() override {
        MinigameTest::SetUp();
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kPauseDescriptors), 0);
        // The minigame's shapes and the menu's go in as one text. Read as x, y, width and height,
        // the rectangle centres on 292 + 220 = 512 and 83 + 290 = 373, where win_scrool_3_norm
        // stands. The clicks at 100, 100 fall left of its 292 edge and so count as outside.
        IntersectShapes::LoadText(std::string(ztest::kMinigameShapes) +
                                  "menu = { win_scrool_3_norm = { nr = 1, rect = { { 292, 83, 440, 580 } } } }");
        // This flag is global, so a value left by an earlier test could satisfy the check that
        // opening the menu raises the shadow.
        ShadowUp = false;
    }
    // Steps with the message box dispatched too.
    void BoxStep(int ms = 20) {
        // Each stage asks the registry again, since the input or update before it may have closed
        // the box.
        if (WindowRegistry::TakesInput(11)) A11_Input();
        if (WindowRegistry::Updates(11)) A11_Update();
        Step(ms);
        if (WindowRegistry::Renders(11)) A11_Render();
    }
    // Leaves the menu fully appeared, because input during the appearing is ignored. The wait is
    // capped at 2000 ms, or 100 steps of 20.
    void OpenPause() {
        Start("mg0", 0);
        Steps(100);
        Key(HGEK_ESCAPE);
        ASSERT_TRUE(WindowRegistry::IsOpen(28));
        for (int t = 0; t < 2000 && DialogFrame(28).appearing; t += 20) Step();
        ASSERT_FALSE(DialogFrame(28).appearing);
    }
    // Steps through BoxStep, so it serves both the menu and the question box. It gives up silently
    // after 3000 ms, and the caller's own checks must then show that the window stayed open.
    void UntilClosed(int id) {
        for (int t = 0; t < 3000 && WindowRegistry::IsOpen(id); t += 20) BoxStep();
    }
};

TEST_F(MinigamePauseTest, OpeningBlocksTheMinigameAndTheMapButLeavesTheMapUncovered) {
    OpenPause();
    EXPECT_TRUE(P_Main.input_blocked);
    EXPECT_TRUE(MapInputLock());
    EXPECT_FALSE(MapCovered());
    EXPECT_TRUE(ShadowUp);
    EXPECT_EQ(DialogFrame(28).menu->GetName(), "a28_pmenu");
    // The minigame's own steps stand: its play time does not grow.
    const int played = P_Main.play_time;
    Steps(200);
    EXPECT_EQ(P_Main.play_time, played);
}

TEST_F(MinigamePauseTest, EscapeOrAClickOutsideGoesOnPlayingOnceTheVanishHasEnded) {
    // Both ways out share one test, so each round closes the minigame before the next OpenPause
    // starts it again.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "click outside");
        OpenPause();
        if (escape)
            Key(HGEK_ESCAPE);
        else
            ClickAt(100, 100);
        EXPECT_TRUE(DialogFrame(28).vanishing);
        // The lock outlasts the choice: it is still held while the menu vanishes and is released
        // once the window has closed.
        EXPECT_TRUE(P_Main.input_blocked);
        UntilClosed(28);
        EXPECT_FALSE(P_Main.input_blocked);
        EXPECT_FALSE(MapInputLock());
        EXPECT_FALSE(ShadowUp);
        EXPECT_EQ(A28_Handover(), 0);
        P_Main.Close();
    }
}

TEST_F(MinigamePauseTest, TheTipItemLeavesTheInputFreeAndTheMapCoveredForTheTip) {
    OpenPause();
    A28_OnHelp(nullptr);
    // Unlike going on playing, the tip item frees the minigame's input at once, before the vanish
    // ends.
    EXPECT_FALSE(P_Main.input_blocked);
    EXPECT_TRUE(P_Main.tip_shown);
    UntilClosed(28);
    EXPECT_FALSE(P_Main.input_blocked);
    // The menu's closing must not release the map here, because the tip still needs it held.
    EXPECT_TRUE(MapInputLock());
    EXPECT_TRUE(P_Main.tip_shown);
}

TEST_F(MinigamePauseTest, GiveUpAndSolveOpenTheirQuestionWhileTheMenuVanishesAndItsAnswerActs) {
    struct Case {
        const char* what;
        void (*choose)(z_engine::Gui::Button*);
        bool yes;
        // Only the solve answered with yes gives 1. The last row expects 0 again right after it,
        // so it relies on the new start resetting the level.
        int level;      // the player's current level afterwards
        bool leaves;    // transition 23 requested
        // Null means the log is not checked for that row.
        const char* log;
    };
    const Case cases[] = {
        {"give up, yes", &A28_OnAbort, true, 0, true, "--- ABORT MINIGAME ---\n"},
        {"give up, no", &A28_OnAbort, false, 0, false, nullptr},
        {"solve, yes", &A28_OnSolve, true, 1, false, "--- SOLVE MINIGAME ---\n"},
        {"solve, no", &A28_OnSolve, false, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPause();
        c.choose(nullptr);
        EXPECT_TRUE(WindowRegistry::IsOpen(11));
        EXPECT_TRUE(DialogFrame(28).vanishing);
        // The menu closes while the question is still open, so its end must not release the locks.
        UntilClosed(28);
        // The question holds both locks now.
        EXPECT_TRUE(P_Main.input_blocked);
        EXPECT_TRUE(MapInputLock());
        for (int t = 0; t < 1000 && DialogFrame(11).appearing; t += 20) BoxStep();
        if (c.yes)
            A11_OnYes(nullptr);
        else
            A11_OnNo(nullptr);
        UntilClosed(11);
        EXPECT_FALSE(P_Main.input_blocked);
        EXPECT_FALSE(MapInputLock());
        EXPECT_EQ(PlayerProfile.level_num, c.level);
        // Compares two booleans, so a row with leaves false passes on any target except
        // MinigameToMap.
        EXPECT_EQ(TransitionTarget() == MinigameToMap, c.leaves);
        if (c.leaves) {
            EXPECT_EQ(FxId(Ispy.item[0]), 6000);  // the items not found fade
        }
        if (c.log) {
            EXPECT_NE(GameLogText().find(c.log), std::string::npos);
        }
        // Clears the requested transition, so that the first row's yes is not seen by the row
        // after it.
        InitTransition();
        P_Main.Close();
    }
}

// Opens the menu by hand, since OpenPause would wait until the appearing is over.
TEST_F(MinigamePauseTest, ClicksWhileItAppearsOrVanishesDoNothing) {
    Start("mg0", 0);
    Steps(100);
    Key(HGEK_ESCAPE);
    ASSERT_TRUE(DialogFrame(28).appearing);
    Key(HGEK_ESCAPE);
    ClickAt(100, 100);
    EXPECT_FALSE(DialogFrame(28).vanishing);
    for (int t = 0; t < 2000 && DialogFrame(28).appearing; t += 20) Step();
    Key(HGEK_ESCAPE);
    ASSERT_TRUE(DialogFrame(28).vanishing);
    A28_Input();  // a click in the vanish
    ClickAt(512, 300);
    // The vanish may or may not have ended by now, so either state is accepted: the menu still
    // open, or closed with the input given back.
    EXPECT_TRUE(WindowRegistry::IsOpen(28) || !P_Main.input_blocked);
    EXPECT_FALSE(WindowRegistry::IsOpen(11));
    EXPECT_FALSE(P_Main.tip_shown);
}

}  // namespace
