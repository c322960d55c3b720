// The countdown timer and the tick pulse, advanced by the headless backend's frames of a fixed
// length, and the random helpers' bounds over the engine's generator.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/z_random.h"
#include "game/services/game_random.h"
#include "game/services/game_timer.h"
#include "tests/support/engine_fixture.h"

namespace {

// Gives the tests a clock that moves only when they call Frame.
class GameTimerTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Hge().System_Initiate();
    }
    // One frame of the given whole milliseconds.
    void Frame(int ms) {
        // The backend takes seconds, so 16 ms are passed as 0.016.
        Hge().SetFrameDelta(static_cast<float>(ms) / 1000.0f);
        Hge().StepFrame();
    }
};

struct CountdownCase {
    int duration;
    int frame_ms;
    int frames_to_end;  // the frame on which Update first answers true
};

// Joins the frame helper of GameTimerTest with one CountdownCase per run.
class CountdownTest : public GameTimerTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, EndsOnTheFirstFrameThatTakesElapsedAboveTheDuration) {
    const CountdownCase& c = GetParam();
    CountdownTimer timer;
    timer.Start(c.duration);
    for (int frame = 1; frame <= c.frames_to_end; ++frame) {
        Frame(c.frame_ms);
        const bool ended = timer.Update();
        // Checks each frame, not just the last: an early end fails as much as a late one, and both
        // flags must agree with what Update answered.
        ASSERT_EQ(ended, frame == c.frames_to_end) << "frame " << frame;
        EXPECT_EQ(timer.IsDone(), ended);
        EXPECT_EQ(timer.IsStopped(), ended);
    }
    Frame(c.frame_ms);
    EXPECT_TRUE(timer.Update());  // a stopped timer keeps answering true
}

// 16 ms frames stand at 96 after six and 112 after seven. 20 ms frames reach exactly 100 on the
// fifth and pass it on the sixth. In the last case the first frame gives 33, which is not above
// 33, and the second gives 66.
INSTANTIATE_TEST_SUITE_P(Frames, CountdownTest,
                         ::testing::Values(CountdownCase{100, 16, 7},   // 112 > 100
                                           CountdownCase{100, 20, 6},   // 100 is not above 100
                                           CountdownCase{0, 1, 1},
                                           CountdownCase{33, 33, 2}));

TEST_F(GameTimerTest, TimerNeverStartedAnswersTrueAndIsNotDone) {
    CountdownTimer timer;
    Frame(16);
    // Update answers true for a timer that is not running, whatever the reason. Only IsDone tells
    // a countdown that finished from one that never began.
    EXPECT_TRUE(timer.Update());
    EXPECT_FALSE(timer.IsDone());
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(GameTimerTest, FrameOfNoWholeMillisecondDoesNotEndATimerOfNoDuration) {
    CountdownTimer timer;
    timer.Start(0);
    Frame(0);
    // Elapsed 0 is not above duration 0, so even a timer of no duration needs a frame of at least
    // 1 ms.
    EXPECT_FALSE(timer.Update());
    Frame(1);
    EXPECT_TRUE(timer.Update());
}

TEST_F(GameTimerTest, FinishSkipRestartAndSetDuration) {
    CountdownTimer timer;
    timer.Start(1000);
    // Finish sets the flags at once, without waiting for an Update; SkipToEnd below differs in
    // this.
    timer.Finish();
    EXPECT_TRUE(timer.IsDone());
    EXPECT_TRUE(timer.IsStopped());
    Frame(16);
    EXPECT_TRUE(timer.Update());

    timer.Restart();  // the duration of 1000 is kept
    EXPECT_FALSE(timer.IsDone());
    Frame(500);
    EXPECT_FALSE(timer.Update());
    // Only 500 of 1000 ms have passed. The skip moves the elapsed time to the end, so 1 ms more is
    // enough for the next Update to finish the timer.
    timer.SkipToEnd();
    EXPECT_TRUE(timer.IsActive());  // the flags wait for the next Update
    Frame(1);
    EXPECT_TRUE(timer.Update());

    // The timer had just ended; these two calls make it active again with a duration of 10, which
    // 10 ms do not pass and 11 ms do.
    timer.Rewind();
    timer.SetDuration(10);  // elapsed back to 0, still running
    EXPECT_TRUE(timer.IsActive());
    Frame(10);
    EXPECT_FALSE(timer.Update());
    Frame(1);
    EXPECT_TRUE(timer.Update());
}

TEST_F(GameTimerTest, StartRandomDrawsTheDurationBelowTheUpperBound) {
    // A fixed seed makes the 200 drawn durations the same on each run.
    EngineRandom::Seed(7);
    for (int i = 0; i < 200; ++i) {
        CountdownTimer timer;
        timer.StartRandom(10, 12);  // 10 or 11
        Frame(10);
        EXPECT_FALSE(timer.Update());
        Frame(1);
        const bool ended_at_11 = timer.Update();
        Frame(1);
        // A duration of 10 ends at 11 ms, one of 11 ends at 12 ms. The second Update runs only if
        // the first answered false, so either draw passes and a longer one fails.
        EXPECT_TRUE(ended_at_11 || timer.Update());
    }
}

struct TickCase {
    int frame_ms;
    std::vector<bool> ticks;
};

// Runs the tick clock over one fixed frame length per case and compares the pulse of each frame.
class TickClockTest : public GameTimerTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickClockTest, PulsesAtMostOncePerFrameAndKeepsTheRemainder) {
    const TickCase& c = GetParam();
    // The clock is static and shared between cases, so it is reset or the time left from the
    // previous case would shift the pulses.
    TickClock::Init();
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
        Frame(c.frame_ms);
        TickClock::Frame();
        EXPECT_EQ(TickClock::IsTick(), c.ticks[i]) << "frame " << i + 1;
        // With odds of one in 1 the draw is certain, so the answer follows the tick alone: true on
        // a pulse, false between pulses.
        EXPECT_EQ(TickOneIn(1, 7), c.ticks[i]);
    }
}

// With 10 ms frames the pulse comes on frames 4, 7 and 10. The first one needs 40 ms; the later
// ones need only 30 more because the time left over is carried on. Without that carry they would
// come on frames 4 and 8. Longer frames give one pulse per frame even when more time than that has
// gathered.
INSTANTIATE_TEST_SUITE_P(
    Frames, TickClockTest,
    ::testing::Values(TickCase{10, {false, false, false, true, false, false, true, false, false, true}},
                      TickCase{50, {true, true, true, true, true, true}},  // the remainder grows
                      TickCase{100, {true, true, true, true}},
                      TickCase{33, {true, true, true}}));

// Draws that a helper makes show up as a changed next value of the generator.
template <class F>
bool Draws(F f) {
    // Seeds, runs the helper and takes the next value, then compares it with the first value after
    // the same seed. Equal values mean the helper drew nothing. The generator is left at this
    // seed, so a test that needs a certain sequence must seed again afterwards.
    EngineRandom::Seed(1234);
    f();
    const int after = EngineRandom::NextInt(0, 1000000);
    EngineRandom::Seed(1234);
    return after != EngineRandom::NextInt(0, 1000000);
}

TEST(GameRandom, DegenerateRangesAnswerWithoutDrawing) {
    struct Case {
        int a, b, expected;
    };
    // The upper bound is exclusive, so 3..4 holds only 3, and an empty or reversed range answers
    // its first bound. INT_MIN as the upper bound is the extreme case: one less than it does not
    // fit in an int.
    for (const Case& c : {Case{3, 3, 3}, Case{3, 4, 3}, Case{10, 3, 10}, Case{-5, -5, -5}, Case{0, INT_MIN, 0}}) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        EXPECT_EQ(RandomRange(c.a, c.b), c.expected);
        EXPECT_FALSE(Draws([&] { RandomRange(c.a, c.b); }));
    }
    EXPECT_EQ(RandomOffset(1), 0);
    EXPECT_EQ(RandomOffset(0), 0);
    EXPECT_FALSE(Draws([] { RandomOffset(1); }));
    EXPECT_TRUE(OneIn(1));
    EXPECT_TRUE(OneIn(-3));
    EXPECT_FALSE(Draws([] { OneIn(1); }));
    EXPECT_TRUE(ChanceOf(5, 1));
    EXPECT_FALSE(Draws([] { ChanceOf(5, 1); }));
    EXPECT_TRUE(Draws([] { ChanceOf(0, 4); }));  // still draws, and is never true
}

TEST(GameRandom, RangesCoverTheirBoundsAndNoMore) {
    EngineRandom::Seed(99);
    std::set<int> range, offset;
    int one_in_4 = 0, chance_3_of_4 = 0, chance_0_of_4 = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        range.insert(RandomRange(0, 10));
        offset.insert(RandomOffset(5));
        one_in_4 += OneIn(4);
        chance_3_of_4 += ChanceOf(3, 4);
        chance_0_of_4 += ChanceOf(0, 4);
        // The last two arguments are the opposite corner, which may lie to the left. The
        // difference is what gets truncated: 10 - 7.9 = 2.1 becomes 2, so x is 10 plus 0 or 1,
        // counted up from the first corner.
        const hgeVector p = RandomPointInRectSpan(10.0f, 20.0f, 7.9f, 24.0f);  // width 2 after truncation
        EXPECT_TRUE(p.x == 10.0f || p.x == 11.0f);
        EXPECT_TRUE(p.y >= 20.0f && p.y <= 23.0f);
    }
    EXPECT_EQ(range, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // RandomOffset(5) stops at 3, two below its argument, while RandomRange(0, 10) reaches 9, one
    // below its upper bound.
    EXPECT_EQ(offset, (std::set<int>{0, 1, 2, 3}));
    // The expected counts are 1000 and 3000 with a tolerance of 200, and the fixed seed keeps the
    // result from changing between runs.
    EXPECT_NEAR(one_in_4, kDraws / 4, kDraws / 20);
    EXPECT_NEAR(chance_3_of_4, kDraws * 3 / 4, kDraws / 20);
    EXPECT_EQ(chance_0_of_4, 0);
}

}  // namespace
