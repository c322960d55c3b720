// The level timer: its limit and gold time from the level table (seconds) by difficulty, the rise of
// the sand, the countdown's rate zones, the gold line, the warning, the time-out that waits for an
// idle level (a bonus level's goal instead), relaxed levels, and the gauge's drawing.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/level/panel_fixture.h"

namespace {

// Drives the shared g_int_timer by hand: a step advances the clock by one frame and then updates
// the timer once, so the elapsed milliseconds are exact. Limits come from levels_timer.t and are
// read by Init, so a test changes the table, mode or difficulty first and calls Init or Playing
// afterwards. Values such as time_left are set after that, since Init puts them back.
class TimerTest : public ztest::PanelTest {
protected:
    // Init, then running in play with the rise over.
    void Playing() {
        g_int_timer.Init();
        // Resume starts the countdown directly. OnLevelStart is not called here, so no slide or
        // rise has to play first.
        g_int_timer.Resume();
    }
    // The idle flag matters at the end of the time: without an idle level the timer reaches zero
    // but does not declare the time over.
    void Step(int ms, bool idle = true) {
        if (idle)
            IdleFrame(ms);
        else
            FrameMs(ms);
        g_int_timer.Update();
    }
};

TEST_F(TimerTest, TheLimitAndGoldTimeComeFromTheTableInSecondsByDifficulty) {
    struct Case {
        const char* entry;
        int dif;
        const char* mode;
        int total, gold;
    };
    // Fractions are cut to whole seconds at both steps: 75 % of 33 is 24.75, kept as 24, and 30 %
    // of 24 is 7.2, kept as 7. In the bonus row the limit stays at 100 s, while the gold time
    // still comes from the second difficulty: 80 % of 100 is 80, and half of that is 40.
    const Case cases[] = {
        {"{ ttime1 = 100 }", 1, "gold", 100000, 60000},        // G1 = 60 % of T1
        {"{ ttime1 = 100 }", 2, "gold", 80000, 40000},         // T2 = 80 % of T1, G2 = 50 % of T2
        {"{ ttime1 = 33, ttime2 = 75, gold2 = 30 }", 2, "gold", 24000, 7000},  // truncated: 24.75, 7.2
        {"{ ttime1 = 33, gold1 = 10 }", 1, "gold", 33000, 3000},
        {"{ ttime1 = 100 }", 2, "bonus", 100000, 40000},       // T1 at either difficulty
        {"{ ttime1 = 90 }", 1, "puzzle", 90000, 54000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        GameData().DoString(std::string("levels_timer.t = ") + k.entry);
        PlayerProfile.dif = k.dif;
        CurrentLevel.mode = k.mode;
        g_int_timer.Init();
        EXPECT_EQ(g_int_timer.time_total, k.total);
        EXPECT_EQ(g_int_timer.gold_time, k.gold);
        EXPECT_EQ(g_int_timer.time_initial, k.total);
        EXPECT_FLOAT_EQ(g_int_timer.time_left, static_cast<float>(k.total));
    }
}

TEST_F(TimerTest, AMissingEntryIsLoggedAndTheLevelHasNoCountdown) {
    GameData().DoString("levels_timer.t = nil");
    EXPECT_TRUE(g_int_timer.Init());
    EXPECT_EQ(ScreenLog::GetLine(0), "_G_INT_TIMER::Init: no levels_timer entry [t]");
    EXPECT_TRUE(g_int_timer.no_countdown);
    g_int_timer.Resume();
    for (int i = 0; i < 5; ++i) Step(100);
    EXPECT_FALSE(CurrentLevel.time_over);
    EXPECT_FALSE(g_int_timer.warning_on);
    // Play time is still counted without a countdown: five frames of 100 ms.
    EXPECT_EQ(g_int_timer.played_ms, 500);
}

TEST_F(TimerTest, TheCountdownRunsSlowerInTheGreenAndSlowestInTheRedZone) {
    struct Case {
        int green, red;
        float left;  // of 100000
        float taken;  // in a 100 ms frame
    };
    // With green at 50 % and red at 20 % of 100000, 60000 runs at full rate, 30000 at half and
    // 10000 at a quarter. With the two swapped, 30000 is below both lines and gets the red quarter
    // rate.
    const Case cases[] = {
        {50, 20, 60000, 100}, {50, 20, 30000, 50}, {50, 20, 10000, 25},
        {20, 50, 30000, 25}, {20, 50, 10000, 25}, {20, 50, 60000, 100},  // the red test wins
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.green << "/" << k.red << " " << k.left);
        GameData().DoString("g_interface.timer_green_per = " + std::to_string(k.green) +
                            " g_interface.timer_red_per = " + std::to_string(k.red));
        Playing();
        // Set after Playing, whose Init fills the time back up to the limit.
        g_int_timer.time_left = k.left;
        Step(100);
        EXPECT_FLOAT_EQ(k.left - g_int_timer.time_left, k.taken);
    }
}

TEST_F(TimerTest, NothingRunsBeforeTheFirstChainNorWhileFrozenAndPouredTimeStopsAtTheLimit) {
    g_int_timer.Init();
    Step(100);
    EXPECT_FLOAT_EQ(g_int_timer.time_left, 100000);
    EXPECT_EQ(g_int_timer.played_ms, 0);
    g_int_timer.Resume();
    g_int_timer.frozen = true;  // a hero's power plays
    Step(100);
    EXPECT_FLOAT_EQ(g_int_timer.time_left, 100000);
    g_int_timer.frozen = false;
    WindowRegistry::Open(22);  // the character dialog holds the whole step
    Step(100);
    EXPECT_FLOAT_EQ(g_int_timer.time_left, 100000);
    WindowRegistry::Close(22);

    g_int_timer.time_left = 99000;
    g_int_timer.adding_time = true;
    g_int_timer.add_time_k = 10;
    // The pour is the frame time multiplied by add_time_k: 100 ms x 10 gives 1000 a frame, so 5000
    // takes five frames. What the cap cuts off still counts as poured, or the pouring would never
    // finish at a full gauge.
    g_int_timer.time_to_add = 5000;
    Step(100);  // 1000 poured, capped at the limit
    EXPECT_FLOAT_EQ(g_int_timer.time_left, 100000);
    for (int i = 0; i < 3; ++i) Step(100);
    EXPECT_TRUE(g_int_timer.adding_time);
    Step(100);
    EXPECT_FALSE(g_int_timer.adding_time);  // 5000 poured
}

TEST_F(TimerTest, TheGoldLineGoesWithItsSoundWhenTheTimeFallsBelowIt) {
    Playing();
    // The gold time is 60000. The first 40 ms leave 60010, still above it, and the next leave
    // 59970, below it. The third step checks that the sound is not played again.
    g_int_timer.time_left = 60050;
    Step(40);
    EXPECT_TRUE(g_int_timer.gold_kept);
    Step(40);
    EXPECT_FALSE(g_int_timer.gold_kept);
    // The test data has no sounds, so an attempt to play one leaves a log line, and counting those
    // lines counts the plays.
    EXPECT_EQ(CountLog("sound not found [g_timer_gold_dis]"), 1);
    Step(40);
    EXPECT_EQ(CountLog("sound not found [g_timer_gold_dis]"), 1);
}

TEST_F(TimerTest, TheTimeIsOverOnlyOnceTheLevelIsIdle) {
    Playing();
    g_int_timer.time_left = 50;
    Step(100, false);  // pieces still fall or fly
    Step(100, false);
    EXPECT_LE(g_int_timer.time_left, 0);
    EXPECT_FALSE(CurrentLevel.time_over);
    // A flight still in use holds the time-out back even on an idle frame; once it is released,
    // the next idle step ends the level.
    g_int_res.flights[0].used = true;  // a piece flies to the panel
    Step(100);
    EXPECT_FALSE(CurrentLevel.time_over);
    g_int_res.flights[0].used = false;
    Step(100);
    EXPECT_TRUE(CurrentLevel.time_over);
    EXPECT_FALSE(CurrentLevel.goal_reached);
    EXPECT_FALSE(g_int_timer.warning_on);
}

TEST_F(TimerTest, ABonusLevelCountsDownEvenRelaxedAndItsEndIsTheGoal) {
    CurrentLevel.mode = "bonus";
    // In other modes an untimed level gets no countdown; the bonus mode overrides this.
    CurrentLevel.timed = false;
    Playing();
    EXPECT_FALSE(g_int_timer.no_countdown);
    EXPECT_FALSE(g_int_timer.has_gold);
    EXPECT_EQ(g_int_timer.warning_time, 3000);
    // Just under the bonus warning time of 3000, so the first step turns the warning on and plays
    // its sound once.
    g_int_timer.time_left = 2950;
    Step(100);
    EXPECT_TRUE(g_int_timer.warning_on);
    EXPECT_EQ(CountLog("sound not found [g_int_timer_warning]"), 1);
    EXPECT_EQ(CountLog("node [nt_g_int_timer_warning_notify] not found"), 1);
    g_int_timer.time_left = 10;
    Step(100);
    EXPECT_TRUE(CurrentLevel.goal_reached);
    EXPECT_FALSE(CurrentLevel.time_over);
}

TEST_F(TimerTest, TheWarningRepeatsItsSoundAndStopsWhenTimeIsAdded) {
    Playing();
    g_int_timer.time_left = 4900;
    Step(100);
    EXPECT_TRUE(g_int_timer.warning_on);
    EXPECT_TRUE(g_int_timer.warning_light->IsVisible());
    // Ten steps of 101 ms make 1010 ms, long enough for one repeat of the sound and too short for
    // a second.
    for (int i = 0; i < 10; ++i) Step(101);
    EXPECT_EQ(CountLog("sound not found [g_int_timer_warning]"), 2);
    // Raising time_left directly has the same effect as added time: the next step finds it above
    // the warning time and puts the light out.
    g_int_timer.time_left = 8000;
    Step(100);
    EXPECT_FALSE(g_int_timer.warning_on);
    EXPECT_FALSE(g_int_timer.warning_light->IsVisible());
}

TEST_F(TimerTest, ARelaxedLevelSkipsTheRiseCountsItsPlayAndNeverRunsOut) {
    CurrentLevel.timed = false;
    g_int_timer.Init();
    g_int_timer.OnLevelStart();
    EXPECT_TRUE(g_int_timer.no_countdown);
    Step(16);
    EXPECT_FALSE(g_int_timer.rising);
    // The chain is what starts the play clock, so the 16 ms step before it is missing from the
    // 1000 ms checked below.
    g_level_stat.AddChain(3);
    for (int i = 0; i < 10; ++i) Step(100);
    EXPECT_EQ(g_int_timer.played_ms, 1000);
    EXPECT_FLOAT_EQ(g_int_timer.time_left, 100000);
    EXPECT_FALSE(g_int_timer.warning_on);
}

TEST_F(TimerTest, TheSandRisesAfterTheSlideAndARiseTimeOfZeroEndsAtOnce) {
    g_int_timer.Init();
    g_int_timer.OnLevelStart();
    Step(50);
    EXPECT_EQ(g_int_timer.rise_stage, 0);  // the slide still runs
    g_int_timer.Draw();                    // the slide advances only while drawn
    FrameMs(120);
    g_int_timer.Draw();
    Step(16);
    EXPECT_EQ(g_int_timer.rise_stage, 1);
    // The bound of twelve steps lets a rise that never ends fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 12 && g_int_timer.rising; ++i) Step(100);
    EXPECT_FALSE(g_int_timer.rising);
    EXPECT_FALSE(g_int_timer.rise_shown);

    GameData().DoString("g_interface.timer_rise_time = 0");
    g_int_timer.Init();
    g_int_timer.OnLevelStart();
    g_int_timer.Draw();
    FrameMs(120);
    g_int_timer.Draw();
    // With the slide over, this single step both starts and ends a rise of zero length.
    Step(16);
    EXPECT_FALSE(g_int_timer.rising);
}

TEST_F(TimerTest, TheSandAndTheGoldLineNeverDrawShorterThanTwoPixels) {
    struct Case {
        float left;
        int gold1;  // percent
        float sand_h, gold_y;
    };
    // The gauge is 100 high from y 30; the line stands at 30 + 100 - its height.
    for (const Case& k : {Case{50000, 60, 50, 70}, Case{0, 1, 2, 128}, Case{100000, 100, 100, 30}, Case{-5000, 200, 2, 30}}) {
        SCOPED_TRACE(k.left);
        GameData().DoString("levels_timer.t = { ttime1 = 100, gold1 = " + std::to_string(k.gold1) + " }");
        g_int_timer.Init();
        // Draw works from time_left alone here; no update runs, so the value set is exactly the
        // one drawn.
        g_int_timer.time_left = k.left;
        g_int_timer.Draw();
        float x = 0, y = 0, w = 0, h = 0;
        g_int_timer.sand->sprite.GetTextureRect(&x, &y, &w, &h);
        EXPECT_FLOAT_EQ(h, k.sand_h);
        // The sand is cropped from its texture and moved down by the missing height, so its bottom
        // stays at y 130.
        EXPECT_FLOAT_EQ(g_int_timer.sand->GetPosition().y, 30 + 100 - k.sand_h);
        EXPECT_FLOAT_EQ(g_int_timer.gold_node->GetPosition().y, k.gold_y);
    }
}

}  // namespace
