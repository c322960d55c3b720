/*
 * Queues callbacks with delays and drives the list by explicit time steps, checking which
 * callbacks ran and in what order. Each recorded callback appends its name to one shared vector,
 * so a single comparison covers both. The cases cover spent and zero delays, negative steps, and
 * entries added from inside a running callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/z_delayed_calls.h"
#include "tests/support/engine_fixture.h"

using z_engine::DelayedCalls;

namespace {

class DelayedCallsTest : public ztest::HeadlessTest {
protected:
    DelayedCalls calls;
    std::vector<std::string> ran;
    DelayedCalls::Callback Record(const std::string& name) {
        // The name is captured by value because the argument may be a temporary that is gone when
        // the callback runs; the fixture is captured by pointer and must outlive the call.
        return [this, name] { ran.push_back(name); };
    }
};

TEST_F(DelayedCallsTest, EntriesRunOnceWhenTheirDelayIsSpentInTheOrderAdded) {
    calls.Add(Record("500ms"), 500);
    calls.Add(Record("200ms"), 200);
    calls.Push(0.2f, Record("0.2s"));
    calls.Update(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"200ms", "0.2s"}));
    // The first step left 200 ms of the 500, so this 300 ms step spends it.
    calls.Update(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"200ms", "0.2s", "500ms"}));
    calls.Update(10.0f);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(DelayedCallsTest, ZeroStepRunsOnlyWhatIsDueAndSpentDelaysRunAtTheNextUpdate) {
    calls.Add(Record("now"), 0);
    calls.Add(Record("negative"), -50);
    calls.Add(Record("later"), 100);
    calls.Update(0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "negative"}));
    // 16 ms against a 1/60 s frame is already spent.
    calls.Add(Record("16ms"), 16);
    calls.Update(1.0f / 60.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "negative", "16ms"}));
}

TEST_F(DelayedCallsTest, NegativeStepTakesTheFrameDelta) {
    Hge().SetFrameDelta(0.25f);
    Hge().StepFrame();
    calls.Add(Record("300ms"), 300);
    calls.Update(-1.0f);
    EXPECT_TRUE(ran.empty());
    // Two frames of 0.25 s make 0.5 s, past the 300 ms delay, while one was short of it. The size
    // of the negative argument plays no part.
    calls.Update(-5.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"300ms"}));
}

TEST_F(DelayedCallsTest, CallbacksAddingEntriesWhileTheListRunsAreSafe) {
    // Enough additions to make a growing vector reallocate under the walk.
    int chained = 0;
    calls.Add([&] {
        ran.push_back("first");
        for (int i = 0; i < 100; ++i) calls.Add([&] { ++chained; }, 0);
        calls.Add(Record("added later"), 1000);
    }, 0);
    calls.Add(Record("second"), 0);
    calls.Update(0.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(chained, 0);  // added during the pass: counted from the next update on
    calls.Update(0.0f);
    EXPECT_EQ(chained, 100);
    // The zero step before this took nothing from the 1000 ms entry, so one full second is needed.
    calls.Update(1.0f);
    EXPECT_EQ(ran.back(), "added later");
    calls.Update(1.0f);
    EXPECT_EQ(chained, 100);
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
