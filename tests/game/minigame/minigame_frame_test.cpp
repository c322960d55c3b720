// The minigame frame: its start over the map, the tip's guard and fade, Escape by what is open,
// the help bar and its recharge (and what holds it), the hint, the start tip after a reel, the
// tutorial reels, the wide-screen re-layout with no minigame, the finish sequence's stages, the
// win recorded at a solve, and the data faults mended (a help time of 0 or less, a minigame
// without its table or entries, the debug start of a minigame level).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/map/a30_reel_player.h"
#include "game/minigame/minigame_frame.h"
#include "tests/game/minigame/minigame_fixture.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::MinigameTest;

// Adds two helpers to the shared minigame tests. Steps is made public because set-ups kept as
// lambdas in a case table reach the test only through a MinigameFrameTest reference, where a
// protected member could not be called.
class MinigameFrameTest : public MinigameTest {
public:
    // The table cases' set-ups step the minigame too.
    using MinigameTest::Steps;
    // Steps until the finish reaches the stage; false when it does not within the time.
    bool StepsUntilStage(int stage, int limit_ms) {
        // The stage is read before each 20 ms step and once more after the last, so a stage
        // already reached costs no step. The match is exact: a stage entered and left inside one
        // step would be missed.
        for (int t = 0; t < limit_ms; t += 20) {
            if (P_Main.finish_stage == stage) return true;
            Step();
        }
        return P_Main.finish_stage == stage;
    }

protected:
    // The bar grows by widening its texture rectangle, not by scaling, so the width is read from
    // the sprite. The test image is 100 px wide, which makes one pixel one percent.
    static float BarWidth() {
        float x, y, w, h;
        P_Main.help.bar->sprite.GetTextureRect(&x, &y, &w, &h);
        return w;
    }
};

TEST_F(MinigameFrameTest, StartsOverTheMapWithItsPanelsSlidingInTheSpotsFadedAndTheStartLogged) {
    Start("mg0", 0);
    EXPECT_TRUE(WindowRegistry::IsOpen(32));
    EXPECT_TRUE(WindowRegistry::IsOpen(33));
    EXPECT_TRUE(P_Main.panels_shown);
    // Each effect of the fixture has its own lifetime, which FxId gives back: 9101, 9103 and 9501
    // are the show effects of the menu, the help and the tray, not their hide effects.
    EXPECT_EQ(FxId(P_Main.menu_panel), 9101);
    EXPECT_EQ(FxId(P_Main.help_panel), 9103);
    EXPECT_EQ(FxId(Ispy.panel), 9501);
    EXPECT_TRUE(A33_Marks().hidden);
    EXPECT_FALSE(P_Main.help.button->IsVisible());
    EXPECT_FLOAT_EQ(BarWidth(), 2.0f);
    EXPECT_NE(GameLogText().find("--- MINIGAME START - mg0 ---\n"), std::string::npos);
    P_Main.Close();
    EXPECT_FALSE(WindowRegistry::IsOpen(32));
    EXPECT_FALSE(A33_Marks().hidden);
}

TEST_F(MinigameFrameTest, TheTipClosesOnAClickOrEscapeOnlyAfter500msAndFadesFor1000ms) {
    for (int key : {HGEK_LBUTTON, HGEK_ESCAPE}) {
        SCOPED_TRACE(key);
        GameData().DoString("mg0.is_start_show_tip = true");
        Start("mg0", 0);
        Mouse(300, 100);
        // The start tip comes 1400 ms after the start: 1360 ms is just short of it, and the next
        // 80 ms pass it.
        Steps(1360);
        EXPECT_FALSE(P_Main.tip_shown);
        Steps(80);
        ASSERT_TRUE(P_Main.tip_shown);
        EXPECT_TRUE(MapInputLock());
        EXPECT_EQ(FxId(P_Main.tip_window), 9201);
        Key(key);  // inside the guard
        EXPECT_TRUE(P_Main.tip_shown);
        // Key takes two steps of 20 ms, so the first press and this wait make 500 ms, on top of
        // what had passed since the tip opened. The second press therefore falls just after the
        // guard.
        Steps(460);
        Key(key);
        EXPECT_FALSE(P_Main.tip_shown);
        EXPECT_FALSE(MapInputLock());
        EXPECT_EQ(FxId(P_Main.tip_window), 9202);
        EXPECT_FALSE(WindowRegistry::IsOpen(28));  // the Escape that closed the tip opened nothing
        // The press closed the tip and the release took 20 ms, so this reaches 960 ms of the fade,
        // and the next 100 ms go past its 1000. tip_shown drops at the press, while tip_visible
        // stays set until the fade has ended.
        Steps(940);
        EXPECT_TRUE(P_Main.tip_visible);
        Steps(100);
        EXPECT_FALSE(P_Main.tip_visible);
        P_Main.Close();
    }
}

TEST_F(MinigameFrameTest, EscapeOpensThePauseMenuClosesAnOpenTipOrEndsTheMinigameInFinishStage3) {
    struct Case {
        const char* what;
        std::function<void(MinigameFrameTest&)> prepare;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"plain play", [](MinigameFrameTest&) {},
         [] {
             EXPECT_TRUE(WindowRegistry::IsOpen(28));
             EXPECT_TRUE(P_Main.input_blocked);
         }},
        {"tip open",
         [](MinigameFrameTest& t) {
             P_Main.OpenTip();
             // 600 ms is past the tip's guard of 500 ms; any sooner and the Escape would leave the
             // tip open.
             t.Steps(600);
         },
         [] {
             EXPECT_FALSE(P_Main.tip_shown);
             EXPECT_FALSE(WindowRegistry::IsOpen(28));
         }},
        {"finish stage 3",
         [](MinigameFrameTest& t) {
             P_Main.Solve();
             // Stage 3 comes about 7 s after the solve, so a limit of 8000 ms leaves room without
             // hiding a sequence that hangs.
             ASSERT_TRUE(t.StepsUntilStage(3, 8000));
         },
         [] { EXPECT_EQ(P_Main.finish_stage, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start("md", 2);
        Steps(100);
        c.prepare(*this);
        Key(HGEK_ESCAPE);
        c.check();
        // The plain case leaves the pause menu open and the last one starts a transition; both are
        // cleared here so that neither carries over into the next case.
        if (WindowRegistry::IsOpen(28)) A28_Close();
        P_Main.Close();
        InitTransition();
    }
    // The last case leaves through transition 23 ten milliseconds later.
    Start("md", 2);
    P_Main.Solve();
    ASSERT_TRUE(StepsUntilStage(3, 8000));
    Key(HGEK_ESCAPE);
    Step();
    EXPECT_EQ(TransitionTarget(), MinigameToMap);
}

TEST_F(MinigameFrameTest, TheHelpBarGrowsFromTwoPixelsAndTheHelpIsReadyAfterItsDuration) {
    Start("md", 2);
    Step(10);
    EXPECT_FLOAT_EQ(BarWidth(), 2.0f);  // 1 % of 100 px
    // 10 ms and 480 ms make 490 of the common 1000 ms, thus 49 % or about 49 px. The further 520
    // ms bring it to 1010, just past the duration.
    Steps(480);
    EXPECT_NEAR(BarWidth(), 49.0f, 2.0f);
    EXPECT_FALSE(P_Main.help.ready);
    Steps(520);
    EXPECT_TRUE(P_Main.help.ready);
    EXPECT_TRUE(P_Main.help.button->IsVisible());
    EXPECT_FALSE(P_Main.help.bar->IsVisible());
    EXPECT_FALSE(P_Main.help.bar_back->IsVisible());
    EXPECT_EQ(Sounds("p_solve_ready"), 1);
}

// Whatever holds the recharge must stop the count itself, not only the drawing of the bar, so the
// test compares help.elapsed.
TEST_F(MinigameFrameTest, TheRechargeStandsWhilePausedTipReelBusyKindOrFinishing) {
    struct Case {
        const char* what;
        const char* level;
        int index;
        std::function<void()> hold;
    };
    const Case cases[] = {
        {"paused", "md", 2, [] { P_Main.input_blocked = true; }},
        {"tip", "md", 2, [] { P_Main.OpenTip(); }},
        {"reel", "md", 2, [] { WindowRegistry::Open(30); }},
        {"kind busy with a hint", "mg0", 0, [] { P_Main.Hint(); }},
        {"finishing", "md", 2, [] { P_Main.StartFinish(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.level, c.index);
        Steps(200);
        c.hold();
        // One step lets the hold take effect before the count is noted, so only the time after it
        // is compared.
        Step();
        const int elapsed = P_Main.help.elapsed;
        Steps(400);
        EXPECT_EQ(P_Main.help.elapsed, elapsed);
        WindowRegistry::Close(30);
        P_Main.Close();
        // The tip and the hint lock the map's input and would release it at their own end, which
        // these cases never reach. Without this the lock could pass into the next case.
        A33_HoldInput(false);
    }
}

TEST_F(MinigameFrameTest, AHintRestartsTheRechargeFromNothingAndLogsIt) {
    Start("md", 2);
    Steps(1100);
    ASSERT_TRUE(P_Main.help.ready);
    // The handler is called directly, so the next checks see the state with no step in between:
    // elapsed is exactly 0, and the bar has already taken the button's place.
    P_Main.OnHelpButton();
    EXPECT_FALSE(P_Main.help.ready);
    EXPECT_EQ(P_Main.help.elapsed, 0);
    EXPECT_FALSE(P_Main.help.button->IsVisible());
    EXPECT_TRUE(P_Main.help.bar->IsVisible());
    EXPECT_FALSE(P_Main.busy);
    Step(10);
    EXPECT_FLOAT_EQ(BarWidth(), 2.0f);
    EXPECT_NE(GameLogText().find("- hint\n"), std::string::npos);
}

TEST_F(MinigameFrameTest, TheStartTipsCountBeginsOnlyOnceTheReelWindowHasClosed) {
    GameData().DoString("md.is_start_show_tip = true");
    Start("md", 2);
    WindowRegistry::Open(30);
    // 3000 ms is more than twice the tip's 1400 ms. Had the count run under the reel, the tip
    // would appear as soon as the window closed; instead the full 1400 ms follow, between 1340 and
    // 1440.
    Steps(3000);
    EXPECT_TRUE(P_Main.start_tip_pending);
    EXPECT_FALSE(P_Main.tip_shown);
    WindowRegistry::Close(30);
    Steps(1340);
    EXPECT_FALSE(P_Main.tip_shown);
    Steps(100);
    EXPECT_TRUE(P_Main.tip_shown);
}

TEST_F(MinigameFrameTest, TheTutorialReelsStartForTheFirstOfEachKindOnlyWithTipsOn) {
    // Both names share md's table and the p_diff kind, so the reel can only be chosen by the
    // level's name. Lua counts from 1: main[4] and main[5] are the indices 3 and 4 of the cases.
    GameData().DoString(
        "p_ispyh_1 = md p_ispyd_1 = md levels_mode.p_ispyh_1 = { name = 'p_diff' } "
        "levels_mode.p_ispyd_1 = { name = 'p_diff' } "
        "levels_levels.main[4] = { name = 'p_ispyh_1' } levels_levels.main[5] = { name = 'p_ispyd_1' }");
    // The main list is copied into the game's own tables, so a level added to it needs this
    // reload. The changes to md's fields in the other tests do without it.
    LoadGameTables(GameData());
    struct Case {
        const char* level;
        int index;
        bool tips;
        const char* reel;
    };
    const Case cases[] = {{"p_ispyh_1", 3, true, "p_ispy_tutorial"}, {"p_ispyd_1", 4, true, "p_ispyd_tutorial"},
                          {"p_ispyh_1", 3, false, ""},                {"p_ispyd_1", 4, false, ""},
                          {"md", 2, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.tips ? " tips on" : " tips off"));
        // Cleared for each case, since a name left by the case before would pass for a reel
        // started now; an empty name means that none was started.
        ReelName.clear();
        PlayerProfile.is_show_tips = c.tips;
        Start(c.level, c.index);
        EXPECT_EQ(ReelName, c.reel);
        P_Main.Close();
    }
}

TEST_F(MinigameFrameTest, UpdateWideWithNoMinigameReplacesOnlyThePanels) {
    // The minigame is started and closed first, so the widening meets the panels of a run that is
    // over. The menu moves out with the right edge, 950 + 100 = 1050, and the help with the left,
    // 70 - 100 = -30.
    Start("mg0", 0);
    P_Main.Close();
    SetOffset(100);
    EXPECT_FLOAT_EQ(P_Main.menu_hide.x, 1050.0f);
    EXPECT_FLOAT_EQ(P_Main.help_hide.x, -30.0f);
    EXPECT_FLOAT_EQ(P_Main.menu_panel->GetPosition().x, 1050.0f);
    EXPECT_FLOAT_EQ(P_Main.help_panel->GetPosition().x, -30.0f);
    EXPECT_EQ(Ispy.menu_area_x, 0);  // the kind is not told
    EXPECT_FALSE(WindowRegistry::IsOpen(32));
    // While one runs, the shown points move and the kind's areas follow.
    Start("mg0", 0);
    EXPECT_FLOAT_EQ(P_Main.menu_show.x, 1050.0f);
    EXPECT_EQ(Ispy.menu_area_x, 100);
    EXPECT_EQ(Ispy.help_area_x, -100);
}

TEST_F(MinigameFrameTest, TheFinishSequenceWaitsItsStagesAClickAndLeavesThroughTransition23) {
    Start("md", 2);
    Steps(200);
    P_Main.Solve();
    EXPECT_TRUE(P_Main.busy);
    EXPECT_EQ(P_Main.finish_stage, 0);
    // The waits bracket each change. Counted from the solve, stage 1 begins between 480 and 540
    // ms, stage 2 between 3440 and 3560, and stage 3 between 6960 and 7080.
    Steps(480);
    EXPECT_EQ(P_Main.finish_stage, 0);
    Steps(60);
    EXPECT_EQ(P_Main.finish_stage, 1);
    EXPECT_EQ(FxId(P_Main.menu_panel), 9102);
    EXPECT_EQ(FxId(P_Main.help_panel), 9104);
    EXPECT_TRUE(PDiff.finishing);
    Steps(2900);
    EXPECT_EQ(P_Main.finish_stage, 1);
    Steps(120);
    EXPECT_EQ(P_Main.finish_stage, 2);
    EXPECT_EQ(FxId(P_Main.win_text), 9301);
    EXPECT_EQ(Sounds("p_finish"), 1);
    Steps(3400);
    EXPECT_EQ(P_Main.finish_stage, 2);
    Steps(120);
    EXPECT_EQ(P_Main.finish_stage, 3);
    EXPECT_EQ(FxId(P_Main.continue_prompt), 9302);
    Steps(2000);
    EXPECT_EQ(P_Main.finish_stage, 3);  // it waits for the click
    EXPECT_EQ(TransitionTarget(), std::nullopt);
    ClickAt(500, 300);
    // With no reward to wait for, the click takes the sequence from 3 to 5 without stopping at 4,
    // the stage in which variant 1 waits for its reward shell.
    EXPECT_EQ(P_Main.finish_stage, 5);
    Step(20);
    EXPECT_EQ(TransitionTarget(), MinigameToMap);
    // Close leaves the finish for the map to read.
    P_Main.Close();
    EXPECT_TRUE(P_Main.finish_started);
}

// Variant 1 is left out because its win is recorded only when its reward is taken.
TEST_F(MinigameFrameTest, SolvingVariant0OrAPDiffMinigameRecordsTheWinAtOnceWithThePlayTime) {
    struct Case {
        const char* level;
        int index;
    };
    for (const Case& c : {Case{"mg0", 0}, Case{"md", 2}}) {
        SCOPED_TRACE(c.level);
        Start(c.level, c.index);
        Steps(300);
        const int played = P_Main.play_time;
        EXPECT_GT(played, 0);
        P_Main.Solve();
        // The list has three levels: after mg0 the next is 1, and after md, the last, (2 + 1) % 3
        // goes back to 0.
        EXPECT_EQ(PlayerProfile.level_num, (c.index + 1) % main_level_count);  // won: the next level is current
        EXPECT_EQ(LevelResult.minigame_ms, played);
        EXPECT_TRUE(P_Main.finish_started);
        EXPECT_NE(GameLogText().find("- solve\n"), std::string::npos);
        P_Main.Close();
    }
}

TEST_F(MinigameFrameTest, APDiffMinigameNeverEndsByItself) {
    Start("md", 2);
    // Steps of 100 ms cover 20 s in 200 frames.
    Steps(20000, 100);
    EXPECT_FALSE(P_Main.finish_started);
    EXPECT_EQ(TransitionTarget(), std::nullopt);
    EXPECT_EQ(PlayerProfile.level_num, 2);
}

TEST_F(MinigameFrameTest, AHelpTimeOfZeroOrLessMakesTheHelpReadyAtTheFirstStepWithoutDividingByIt) {
    for (int time : {0, -500}) {
        SCOPED_TRACE(time);
        // An own time of 0 means that the common one applies, so the value under test reaches the
        // duration, and a negative one is kept as it is.
        GameData().DoString("p_common.def_help_time = " + std::to_string(time) + " md.help_time = 0");
        Start("md", 2);
        EXPECT_EQ(P_Main.help.duration, time);
        Step();
        EXPECT_TRUE(P_Main.help.ready);
        // The percent stays 0 although the help is ready: 20 ms over -500 would give -4 %, and
        // over 0 no finite number. The bar keeps its least width of 2 px.
        EXPECT_FLOAT_EQ(P_Main.help.percent, 0.0f);
        EXPECT_EQ(P_Main.help.bar_width, 2);
        P_Main.Close();
    }
    // A positive own time replaces the common one.
    GameData().DoString("p_common.def_help_time = 1000 md.help_time = 5000");
    Start("md", 2);
    EXPECT_EQ(P_Main.help.duration, 5000);
}

TEST_F(MinigameFrameTest, AMinigameWithoutItsTableOrEntriesIsLoggedAndLeftOnceTransition8HasEnded) {
    const struct {
        const char* level;
        int index;
        const char* damage;
    } cases[] = {{"mg0", 0, "mg0 = nil"},           {"md", 2, "md = nil"},
                 {"mg0", 0, "mg0.pos_object = nil"}, {"mg0", 0, "mg0.ispy[2] = nil"},
                 {"mg0", 0, "mg0.pos_part[3] = 7"},  {"mg1", 1, "mg1.ispy = nil"}};
    int logged = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // The full data is loaded again before each damage, or the faults of the earlier cases
        // would add up.
        ASSERT_EQ(GameData().DoString(ztest::kMinigameData), 0);
        ASSERT_EQ(GameData().DoString(c.damage), 0);
        PlayerProfile.level_num = c.index;
        SelectCurrentLevel();
        // The start goes through the real transition because the exit is one too and has to wait
        // for it. Step does not run transitions, so the loop below dispatches the frames itself.
        StartTransition(MapToMinigame);
        int started = -1, left = -1;
        for (int f = 0; f < 20 && left < 0; ++f) {
            Frame(20);
            UpdateTransition();
            if (started < 0 && P_Main.active) started = f;
            P_Main.Input();
            P_Main.Update();
            P_Main.Render();
            RenderTransition();
            if (TransitionTarget() == MinigameToMap) left = f;
        }
        ASSERT_GE(started, 0);
        EXPECT_GT(left, started);  // not while transition 8 still runs
        // The log count runs on over the cases, so it must rise by exactly one in each: the fault
        // is told once, not again on every frame until the minigame is left.
        EXPECT_EQ(CountLog("the game data lacks"), ++logged);
        EXPECT_GE(CountLog("minigame [" + std::string(c.level) + "]: the game data lacks"), 1);
        EXPECT_EQ(PlayerProfile.level_num, c.index);  // nothing recorded
        // Lets the exit transition run out, at most 400 ms, so that the windows are checked once
        // the change of screen is complete.
        for (int f = 0; f < 20 && IsTransitionActive(); ++f) {
            Frame(20);
            UpdateTransition();
            RenderTransition();
        }
        EXPECT_FALSE(WindowRegistry::IsOpen(32));
        EXPECT_TRUE(WindowRegistry::IsOpen(3));
        EXPECT_FALSE(P_Main.finish_started);
        InitTransition();
        // Closes the world map that the exit opened, so that the next case can show it opening
        // anew.
        A3_Close(false);
    }
}

TEST_F(MinigameFrameTest, TheDebugStartOfAMinigameLevelGoesToTheFrameOverTheMapScene) {
    GameData().DoString("debug = { play_level = 'md' }");
    // The fixture opens the map scene for every test. It is closed here so that window 33 found
    // open below proves that the debug start opened it.
    A33_Close();
    StartTransition(LogoToLevel);
    for (int f = 0; f < 5 && !P_Main.active; ++f) UpdateTransition();
    EXPECT_TRUE(P_Main.active);
    EXPECT_EQ(P_Main.name, "md");
    EXPECT_TRUE(WindowRegistry::IsOpen(32));
    EXPECT_TRUE(WindowRegistry::IsOpen(33));
    EXPECT_FALSE(WindowRegistry::IsOpen(1));
    GameData().DoString("debug = nil");
}

// The real game over the shipped data: the play button of the world map leads into the current
// level's minigame.
class MinigameRunTest : public ztest::DialogRunTest {
protected:
    static constexpr ztest::MapButtonAt kMapPlay{92, 690};

    // The player's current level is the minigame of that name; the play button starts it.
    void Play(const std::string& name) {
        // The calls here queue steps that RunSteps plays later, so the lambda takes a copy of the
        // name. Tips are off to keep the tutorial reel away; the start tip still comes and is
        // closed below.
        Do([name] {
            GameLog::SetEnabled(true);
            PlayerProfile.is_show_tips = false;
            PlayerProfile.level_num = FindMainLevel(name);
            ASSERT_GE(PlayerProfile.level_num, 0) << name;
            main_levels[PlayerProfile.level_num].status = 1;
        });
        ClickMap(kMapPlay);
        Then([] { return P_Main.active && !IsTransitionActive(); });
        // The start tip: shown after 1400 ms, closed by a click after its guard.
        Then([] { return P_Main.tip_shown; });
        WaitFrames(30);
        Click(512, 120);
        Then([] { return !P_Main.tip_shown; });
    }
    // Leaves through the finish: the win text, the prompt, a click, the map again.
    void Finish() {
        // The click has to wait for stage 3, the one in which the sequence stands until the player
        // clicks.
        Then([] { return P_Main.finish_stage == 3; });
        Click(512, 300);
        Then([] { return WindowRegistry::IsOpen(3) && !IsTransitionActive(); });
    }
    std::string Log() const { return ReadUserFile("gameplay.log"); }
};

TEST_F(MinigameRunTest, TheLanternIsFoundItemByItemAndItsWinRecordedAfterTheFinish) {
    Play("p_ispyh_1");
    for (int i = 0; i < 5; ++i) {
        // The map brought to the item, as the player scrolls it.
        Do([i] { A33_SetMapX(Ispy.item[i]->GetPosition().x); });
        // A frame passes so that the scroll has taken effect before the item's point on the screen
        // is worked out.
        WaitFrames(1);
        ClickNode([i] { return Ispy.item[i]; });
        Then([i] { return Ispy.found[i]; });
    }
    // An item counts as found at the click, but remaining falls only when its part reaches the
    // tray. The last parts may still be in flight when the loop ends.
    Then([] { return Ispy.remaining == 0; });
    Do([] {
        EXPECT_TRUE(P_Main.finish_started);
        // The win is already recorded here, before the finish has been clicked through. The plain
        // + 1 holds only while this level is not the last on the main list.
        EXPECT_EQ(PlayerProfile.level_num, FindMainLevel("p_ispyh_1") + 1);
    });
    Finish();
    Do([this] {
        EXPECT_FALSE(WindowRegistry::IsOpen(32));
        EXPECT_NE(Log().find("--- MG WIN - P_ISPY - p_ispyh_1, TIME = "), std::string::npos) << Log();
        EXPECT_EQ(PlayerProfile.level_num, FindMainLevel("p_ispyh_1") + 1);
    });
    EXPECT_TRUE(RunSteps(6000));
}

TEST_F(MinigameRunTest, APDiffMinigameIsSolvedFromItsPauseMenu) {
    Play("p_diff_1");
    Tap(HGEK_ESCAPE);
    WaitOpen(28);
    ClickElement(28, "a28_solve");
    WaitOpen(11);
    // The button is looked up when the step runs, since the confirmation's elements are there to
    // be found only once window 11 is open.
    ClickNode([] { return ztest::FindElement(DialogFrame(11).background, "a11_p_solve_yes"); });
    WaitClosed(11);
    Do([this] {
        // The win is recorded as soon as the solve is confirmed. The next level is the following
        // one, or 0 when this is the last on the main list.
        EXPECT_EQ(PlayerProfile.level_num, FindMainLevel("p_diff_1") + 1 == main_level_count ? 0 : FindMainLevel("p_diff_1") + 1);
        EXPECT_NE(Log().find("--- SOLVE MINIGAME ---\n"), std::string::npos);
        EXPECT_NE(Log().find("--- MG WIN - P_DIFF - p_diff_1"), std::string::npos);
    });
    Finish();
    EXPECT_TRUE(RunSteps(3000));
}

}  // namespace
