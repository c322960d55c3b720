#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/scene/z_counter.h"
#include "tests/support/engine_fixture.h"

using z_engine::CounterSet;
using z_engine::Lua;

namespace {

// Items: end mode, direction, first, last, start, stop frame, stop passes, steps per tick,
// random, default duration [, default maximum], per-frame entries..., backward percent.
const char* const kCounters = R"(
COUNTER = {
  loop = { 0, 0, 2, 5, 2, -10000, 0, 1, false, 100 },
  loop_back = { 0, 1, 0, 3, 3, -10000, 0, 1, false, 100 },
  ping_pong = { 1, 0, 0, 3, 0, -10000, 0, 1, false, 100 },
  ping_pong_half_back = { 1, 0, 0, 3, 0, -10000, 0, 1, false, 100, 100, 50 },  -- 100 ends the list
  run_on = { 2, 0, 0, 2, 0, -10000, 0, 1, false, 100 },
  two_steps = { 0, 0, 0, 5, 0, -10000, 0, 2, false, 100 },
  per_frame = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100, 1, 300, 2, 150, 100, 3, 500 },
  negative_entry = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100, -4, 999, 1, 300 },
  stop_at_4 = { 0, 0, 0, 5, 0, 4, 1, 1, false, 100 },
  no_stop_items = { 0, 0, 0, 3, 1 },
  fast = { 0, 0, 0, 9, 0, -10000, 0, 1, false, 5 },
  random = { 0, 0, 0, 3, 0, -10000, 0, 1, true, 100, 200 },
  zero_length = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 0 },
  gaps = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 0, 0, 100, 3, 100 },  -- frames 1 and 2 have no length
  subcycle = { 0, 0, 0, 9, 0, -10000, 0, 1, false, 100,
               subcycles = { { frame1 = 5, frame2 = 3, repeat_min = 2, repeat_max = 2 } } },
  subcycle_back = { 0, 1, 0, 9, 9, -10000, 0, 1, false, 100,
                    subcycles = { { frame1 = 3, frame2 = 5, repeat_min = 1, repeat_max = 1 } } },
}
do
  local many = {}
  for i = 1, 100 do many[i] = { frame1 = 8, frame2 = 9, repeat_min = 0, repeat_max = 0 } end
  many[101] = { frame1 = 3, frame2 = 5, repeat_min = 2, repeat_max = 2 }
  COUNTER.too_many_subcycles = { 0, 0, 0, 9, 0, -10000, 0, 1, false, 100, subcycles = many }
end
)";

class CounterTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_EQ(Lua::Instance().DoString(kCounters), 0);
        EngineRandom::Seed(1234);
    }
    void TearDown() override {
        Lua::Instance().DoString("COUNTER = nil");
        HeadlessTest::TearDown();
    }
    // Advances the counter by a frame of whole milliseconds.
    void Advance(CounterSet& c, int ms) {
        Hge().SetFrameDelta((static_cast<float>(ms) + 0.5f) / 1000.0f);
        Hge().StepFrame();
        c.Advance();
    }
    // The frame shown at load and after each of n further 100 ms frames; a first 1 ms frame
    // puts every change in the middle of a 100 ms step.
    std::vector<int> Frames(CounterSet& c, int n) {
        Advance(c, 1);
        std::vector<int> shown{c.GetFrame()};
        for (int i = 0; i < n; ++i) {
            Advance(c, 100);
            shown.push_back(c.GetFrame());
        }
        return shown;
    }
};

struct SequenceCase {
    const char* name;
    std::vector<int> frames;
};

TEST_F(CounterTest, ModesDirectionsStepsAndSubcyclesPlayTheirSequences) {
    const SequenceCase cases[] = {
        {"loop", {2, 3, 4, 5, 2, 3, 4}},
        {"loop_back", {3, 2, 1, 0, 3, 2}},
        {"ping_pong", {0, 1, 2, 3, 2, 1, 0, 1, 2}},
        // Durations are redrawn at each end: the way back runs at 50 ms a frame.
        {"ping_pong_half_back", {0, 1, 2, 3, 2, 0, 1, 2}},
        {"run_on", {0, 1, 2, 3, 4, 5}},
        {"two_steps", {0, 2, 4, 0, 2}},
        // Frame 1 lasts 300 ms, frame 2 150 ms; the frame number 100 ends the list, so the
        // following 3 is the backward percent and frame 3 keeps the default 100 ms.
        {"per_frame", {0, 1, 1, 1, 2, 2, 3, 0, 1}},
        {"negative_entry", {0, 1, 1, 1, 2, 3, 0}},
        {"subcycle", {0, 1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 6, 7}},
        {"subcycle_back", {9, 8, 7, 6, 5, 4, 3, 5, 4, 3, 2, 1}},
        // Only the first 100 records are read: the 101st stretch never plays.
        {"too_many_subcycles", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        CounterSet counter;
        counter.Load(c.name);
        ASSERT_TRUE(counter.IsLoaded());
        EXPECT_EQ(Frames(counter, static_cast<int>(c.frames.size()) - 1), c.frames);
        EXPECT_FALSE(counter.IsFinished());
    }
}

TEST_F(CounterTest, PerFrameDurationsAndCycles) {
    CounterSet c;
    c.Load("per_frame");
    EXPECT_EQ(c.GetFrameDuration(), 100.0f);
    c.SetFrame(1);
    EXPECT_EQ(c.GetFrameDuration(), 300.0f);
    c.SetFrame(7);  // outside the range: ignored
    EXPECT_EQ(c.GetFrame(), 1);

    CounterSet loop;
    loop.Load("loop");
    Frames(loop, 9);  // 2 3 4 5 2 3 4 5 2 3
    EXPECT_EQ(loop.GetCycles(), 2);
}

TEST_F(CounterTest, CatchingUpAdvancesSeveralFramesAndKeepsTheRemainder) {
    CounterSet c;
    c.Load("fast");
    Advance(c, 16);
    EXPECT_EQ(c.GetFrame(), 3);
    EXPECT_EQ(c.GetPreviousFrame(), 2);
    EXPECT_EQ(c.GetElapsed(), 1.0f);
}

TEST_F(CounterTest, StopFrameFinishesOnTheRequestedArrivalAndRestartRunsAgain) {
    CounterSet c;
    c.Load("stop_at_4");
    // First arrival at 4 passes; the second finishes and holds the frame.
    EXPECT_EQ(Frames(c, 14), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 4, 4, 4, 4}));
    EXPECT_TRUE(c.IsFinished());
    c.Restart();
    EXPECT_FALSE(c.IsFinished());
    EXPECT_EQ(c.GetFrame(), 0);
    EXPECT_EQ(Frames(c, 2), (std::vector<int>{0, 1, 2}));

    // SetStopFrame starts a fresh count.
    c.SetStopFrame(3, 0);
    EXPECT_EQ(Frames(c, 3), (std::vector<int>{2, 3, 3, 3}));
    EXPECT_TRUE(c.IsFinished());

    // Without items 6 and 7 the stop frame reads 0: the counter ends on its first return there.
    CounterSet bare;
    bare.Load("no_stop_items");
    EXPECT_EQ(bare.GetFrameDuration(), 0.0f);
    bare.Init(4, 100);
    bare.SetStopFrame(0, 0);
    EXPECT_EQ(Frames(bare, 5), (std::vector<int>{0, 1, 2, 3, 0, 0}));
    EXPECT_TRUE(bare.IsFinished());
}

TEST_F(CounterTest, RandomDurationsLieBetweenMinimumAndMaximumPlusOneAndFollowTheSeed) {
    auto drawn = [this] {
        CounterSet c;
        c.Load("random");
        std::vector<int> values;
        for (int i = 0; i < 200; ++i) {
            values.push_back(static_cast<int>(c.GetFrameDuration()));
            Advance(c, static_cast<int>(c.GetFrameDuration()) + 1);
            c.ResetElapsed();
        }
        return values;
    };
    EngineRandom::Seed(77);
    const std::vector<int> first = drawn();
    EngineRandom::Seed(77);
    EXPECT_EQ(drawn(), first);
    int low = 1000, high = 0;
    for (int v : first) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 100);
    EXPECT_LE(high, 201);
    EXPECT_GT(high - low, 50);  // values really are drawn, not fixed
}

TEST_F(CounterTest, FramesOfNoLengthArePassedAtOnceAndNeverHang) {
    // Frames without length are skipped within the step, which keeps its remainder.
    CounterSet gaps;
    gaps.Load("gaps");
    Advance(gaps, 1);
    Advance(gaps, 100);
    EXPECT_EQ(gaps.GetFrame(), 3);
    EXPECT_EQ(gaps.GetPreviousFrame(), 2);
    EXPECT_EQ(gaps.GetElapsed(), 1.0f);
    Advance(gaps, 100);
    EXPECT_EQ(gaps.GetFrame(), 0);

    // No frame has a length: the time can never be used up, so the step ends instead of spinning.
    CounterSet none;
    none.Load("zero_length");
    Advance(none, 16);
    EXPECT_EQ(none.GetElapsed(), 0.0f);
    EXPECT_GT(none.GetCycles(), 0);
    Advance(none, 16);
    EXPECT_EQ(none.GetElapsed(), 0.0f);
}

TEST_F(CounterTest, MissingDescriptorLogsAndLeavesTheCounterAtFrameZero) {
    CounterSet c;
    c.Load("nope");
    EXPECT_EQ(CountLog("counter descriptor [nope] not found"), 1);
    EXPECT_FALSE(c.IsLoaded());
    Advance(c, 500);
    EXPECT_EQ(c.GetFrame(), 0);
    EXPECT_EQ(c.GetFrameDuration(), 0.0f);

    // A loaded counter keeps its state when a later load fails; so does a missing table.
    CounterSet loaded;
    loaded.Load("ping_pong");
    Lua::Instance().DoString("COUNTER = nil");
    loaded.Load("ping_pong");
    EXPECT_EQ(CountLog("counter descriptor [ping_pong] not found"), 1);
    EXPECT_TRUE(loaded.IsLoaded());
    EXPECT_EQ(Frames(loaded, 2), (std::vector<int>{0, 1, 2}));
}

}  // namespace
