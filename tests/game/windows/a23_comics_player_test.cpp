// The comics player over the shipped data with scripts of the tests' own: steps by their start
// times (one a frame), the end by "reelend" whatever its value, the close button's closing part,
// skipping held off after a caption, the extra-node ring's wrap, the final's won flags, the
// clamped tables, an end request repeated until the router takes it; and a fresh player led from
// the title through the shipped intro to the world map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/frame/z_core.h"
#include "game/app/game_frame.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "game/windows/a23_comics_player.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::DialogRunTest;

class ComicsTest : public DialogRunTest {
protected:
    // A script "t" with the steps (Lua table items) and extra keys.
    static void Script(const std::string& steps, const std::string& keys = "") {
        ASSERT_EQ(GameData().DoString("a23_comics = a23_comics or {}\n"
                                      "a23_comics.t = { back_name = 'a23_back', reel_pos = { 0, 0 },"
                                      " button_close_show_pos = { 96, 36 }, button_close_hide_pos = { 96, -60 },"
                                      " skip_blocked_time = 200, " +
                                      keys + " scenes = { " + steps + " } }"),
                  0);
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const std::string& l : hge_->LogLines()) n += l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(ComicsTest, StepsOfTimeZeroRunOnSuccessiveFramesAndTheScriptsEndLeadsToTheMap) {
    Do([] {
        Script("{ time = 0, reel = { 'a23_intro_1', 0, 0 } }, { time = 0, reel = { 'a23_intro_2', 1, 0 } },"
               "{ time = 0, reel = { 'a23_intro_3', 2, 0 } }, { time = 0, reelend = false }");
        A23_Open("t");
    });
    Do([] { EXPECT_EQ(A23_View().next_step, 1); });
    Do([] { EXPECT_EQ(A23_View().next_step, 2); });
    Do([] {
        EXPECT_EQ(A23_View().next_step, 3);
        EXPECT_FALSE(A23_View().closing);
    });
    // "reelend" ends the comic even when false: the change to the map is asked for.
    Do([] {
        EXPECT_TRUE(A23_View().closing);
        EXPECT_EQ(TransitionTarget(), IntroToMap);
    });
    WaitNoTransition();
    Do([] {
        EXPECT_FALSE(WindowRegistry::IsOpen(23));
        EXPECT_TRUE(WindowRegistry::IsOpen(3));
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ComicsTest, WithoutAClosingPartTheCloseButtonEndsAtOnceAndWithOneItJumpsThere) {
    struct Case {
        const char* keys;
        bool ends;
    };
    const Case cases[] = {{"final_scenes_start_step = 1,", true}, {"final_scenes_start_step = 0,", true},
                          {"", true}, {"final_scenes_start_step = 3,", false}};
    for (const Case& c : cases) {
        Do([c] {
            SCOPED_TRACE(c.keys);
            Script("{ time = 0, close = true }, { time = 50000, text = 'nt_a23_intro_1' }, { time = 50000, text = 'nt_a23_intro_2' }",
                   c.keys);
            A23_Open("t");
        });
        WaitFrames(2);
        Do([] { EXPECT_TRUE(A23_View().close_shown); });
        Tap(HGEK_ESCAPE);
        Do([c] {
            SCOPED_TRACE(c.keys);
            EXPECT_EQ(A23_View().closing, c.ends);
            if (!c.ends) {
                // The closing part's first step runs next, from its own start time.
                EXPECT_EQ(A23_View().next_step, 3);
                EXPECT_GE(A23_View().clock, 100000);
            }
        });
        WaitNoTransition();
        Do([] {
            if (WindowRegistry::IsOpen(23)) A23_Close();
        });
    }
    EXPECT_TRUE(RunSteps());
}

TEST_F(ComicsTest, ClicksDoNotSkipRightAfterACaptionAndASkipRunsTheNextStepAtOnce) {
    Do([] {
        Script("{ time = 0, skip = true, text = 'nt_a23_intro_1' }, { time = 60000, text = 'nt_a23_intro_2' },"
               "{ time = 60000, reelend = true }");
        A23_Open("t");
    });
    Do([] {
        EXPECT_TRUE(A23_View().skip_shown);
        EXPECT_TRUE(A23_View().skip_blocked);
    });
    Click(512, 300);
    Do([] { EXPECT_EQ(A23_View().next_step, 1) << "skipped while blocked"; });
    WaitFrames(12);  // more than the 200 ms
    Do([] { EXPECT_FALSE(A23_View().skip_blocked); });
    Click(512, 300);
    Do([] {
        EXPECT_EQ(A23_View().next_step, 2);
        EXPECT_GE(A23_View().clock, 60000);
        // The second caption blocks skipping again.
        EXPECT_TRUE(A23_View().skip_blocked);
    });
    Do([] { A23_Close(); });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ComicsTest, TheHundredAndFirstExtraPictureReusesRingEntryZeroAndEarlierOnesStayOnTheirSlot) {
    std::string steps = "{ time = 0, close = true }";
    for (int i = 0; i < 99; ++i) steps += ", { time = 0, reel = { 'a23_sparkles', 5, 3 } }";
    auto first = std::make_shared<z_engine::NodePtr>();
    Do([steps] {
        Script(steps, "final_scenes_start_step = 2,");
        A23_Open("t");
    });
    Then([] { return A23_View().next_step == 100; });
    Do([first] {
        EXPECT_EQ(A23_View().ring_index, 99);
        EXPECT_EQ(A23_SlotNode(5)->GetChildCount(), 99);
        *first = A23_RingNode(0);
        A23_CloseAction();  // back to step 2: the 100th and 101st extra pictures follow, a frame each
    });
    WaitFrames(0);
    Do([first] {
        EXPECT_EQ(A23_View().ring_index, 1);
        ASSERT_TRUE(A23_RingNode(0));
        EXPECT_NE(A23_RingNode(0).get(), first->get());
        EXPECT_EQ(A23_SlotNode(5)->GetChildCount(), 101);
        A23_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ComicsTest, OpeningTheFinalWinsTheGameEvenWhenClosedAtOnceAndTheIntroLeavesTheGameStartReel) {
    Do([] {
        PlayerProfile.is_game_win = false;
        PlayerProfile.is_game_ending = true;
        PlayerProfile.last_played_level = 7;
        A23_Open("final");
        A23_Close();
        EXPECT_TRUE(PlayerProfile.is_game_win);
        EXPECT_FALSE(PlayerProfile.is_game_ending);
        EXPECT_EQ(PlayerProfile.last_played_level, 1);
        PlayerProfile.reel_name.clear();
        A23_Open("intro");
        A23_Close();
        EXPECT_EQ(PlayerProfile.reel_name, "gamestart");
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ComicsTest, ScriptsThatDoNotFitTheTablesAreClampedWithALogLine) {
    std::string many;
    for (int i = 0; i < 105; ++i) many += "{ time = 100000 },";
    Do([this, many] {
        Script(many);
        A23_Open("t");
        EXPECT_EQ(A23_View().step_count, 100);
        EXPECT_EQ(Logged("a23: comics [t] has 105 steps, the first 100 play"), 1);
        A23_Close();
        Script("{ time = 0, reel = { 'a23_intro_1', 25, 0 } }, { time = 0, reel = { 'a23_intro_2', -3, 0 } },"
               "{ time = 100000 }",
               "final_scenes_start_step = 9,");
        A23_Open("t");
        EXPECT_EQ(A23_View().closing_start, 2);
        EXPECT_TRUE(A23_View().has_closing_part);
        EXPECT_EQ(Logged("closing part at step 9 of 3, taken as 3"), 1);
    });
    Do([this] {
        EXPECT_EQ(Logged("step 1: slot 25 taken as 19"), 1);
        EXPECT_TRUE(A23_SlotNode(19)->IsVisible());
    });
    Do([this] {
        EXPECT_EQ(Logged("step 2: slot -3 taken as 0"), 1);
        A23_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ComicsTest, AScriptThatCannotBeReadEndsTheComicAndLeadsToTheMap) {
    Do([] {
        ASSERT_EQ(GameData().DoString("a23_comics = { t = { scenes = { { time = 0, reel = 'not a table' } } } }"), 0);
        A23_Open("t");
        EXPECT_TRUE(A23_View().closing);
    });
    WaitNoTransition();
    Do([this] {
        EXPECT_FALSE(WindowRegistry::IsOpen(23));
        EXPECT_TRUE(WindowRegistry::IsOpen(3));
        EXPECT_EQ(Logged("a23: comics [t] can't be read"), 1);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ComicsTest, AnEndRequestRefusedWhileAnotherChangeRunsIsAskedForAgain) {
    Do([] {
        Script("{ time = 0, reelend = true }");
        A23_Open("t");
        StartTransition(ChangePlayerDirect);  // still covering the screen when the comic ends
    });
    Do([] {
        EXPECT_TRUE(A23_View().closing);
        EXPECT_EQ(TransitionTarget(), ChangePlayerDirect);
    });
    Then([] { return TransitionTarget() == IntroToMap; });
    WaitNoTransition();
    Do([] { EXPECT_FALSE(WindowRegistry::IsOpen(23)); });
    EXPECT_TRUE(RunSteps());
}

// The shipped intro for a player the game makes at its first start: keys at the logo and the
// title, the comic plays, Escape takes its close button to the closing part, and the comic's end
// opens the world map.
TEST_F(ComicsTest, AFreshPlayerGoesFromTheTitleThroughTheIntroComicToTheMap) {
    WritePlayers({}, -1, 0);
    ResetWindowHandlers();
    WindowHandlersOf(13) = WindowHandlers{&LogoInput, &A13_Update, &A13_Render};
    bool comic = false, closed = false, map = false;
    int escape_frame = -1;
    Run(
        [&](HeadlessHge& hge, int frame) {
            hge.SetFrameDelta(kFrameSeconds);
            hge.SetKey(HGEK_SPACE, false);
            hge.SetKey(HGEK_ESCAPE, false);
            if (WindowRegistry::IsOpen(23)) {
                comic = true;
                if (!closed && A23_View().close_shown && !IsTransitionActive()) {
                    hge.SetKey(HGEK_ESCAPE, true);
                    closed = true;
                    escape_frame = frame;
                }
                return;
            }
            if (comic && WindowRegistry::IsOpen(3) && !IsTransitionActive()) {
                map = true;
                EngineCore::RequestExit();
                return;
            }
            if (!comic) hge.SetKey(HGEK_SPACE, frame % 10 < 5);
        },
        8000);
    EXPECT_TRUE(comic) << "the intro never played";
    EXPECT_TRUE(closed) << "the comic's close button never showed";
    EXPECT_TRUE(map) << "the map never opened after the comic";
    EXPECT_GT(escape_frame, 0);
}

}  // namespace
