// The engine's random sequences and ranges, math helpers and time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/z_random.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(EngineRandomTest, KnownSequences) {
    EngineRandom::Seed(1);
    EXPECT_EQ(EngineRandom::NextInt(0, 9), 9);
    // The state after a single draw is pinned as well, so a change to the step shows even if the
    // drawn digit stays the same.
    EXPECT_EQ(EngineRandom::GetSeed(), 2745024u);
    for (int expected : {2, 7, 3, 1}) EXPECT_EQ(EngineRandom::NextInt(0, 9), expected);

    // Seeding again restarts the shared sequence, so the floats do not depend on the integer draws
    // above.
    EngineRandom::Seed(1);
    EXPECT_NEAR(EngineRandom::NextFloat(0, 1), 0.00062562f, 1e-7);
    EXPECT_NEAR(EngineRandom::NextFloat(0, 1), 0.78179598f, 1e-7);
    EXPECT_NEAR(EngineRandom::NextFloat(0, 1), 0.09665065f, 1e-7);
}

TEST(EngineRandomTest, RangesAndSteps) {
    EngineRandom::Seed(5);
    const std::uint32_t before = EngineRandom::GetSeed();
    // One possible value still advances the state, which keeps later draws in step whatever the
    // range.
    EXPECT_EQ(EngineRandom::NextInt(4, 4), 4);
    EXPECT_NE(EngineRandom::GetSeed(), before);  // still one step
    EXPECT_EQ(EngineRandom::NextInt(3, 2), 3);   // empty range: defined, no division by zero
    // Both ends of NextInt can be returned, while NextIndex(5) stays within 0 to 4.
    for (int i = 0; i < 1000; ++i) {
        const int v = EngineRandom::NextInt(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        const int idx = EngineRandom::NextIndex(5);
        EXPECT_GE(idx, 0);
        EXPECT_LT(idx, 5);
        const float f = EngineRandom::NextFloat(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
    }
    // Any int is a valid result here, so the test is that the call returns at all.
    const int whole = EngineRandom::NextInt(INT_MIN, INT_MAX);  // count wraps to 0
    (void)whole;
}

TEST(EngineRandomTest, SeedZeroTakesTheClock) {
    EngineRandom::Seed(0);
    EXPECT_NE(EngineRandom::GetSeed(), 0u);
}

TEST(MathHelpers, Rounding) {
    EXPECT_EQ(z_engine::RoundHalfUp(2.5f), 3.0f);
    // Halves go toward positive infinity, not away from zero, so -2.5 becomes -2.
    EXPECT_EQ(z_engine::RoundHalfUp(-2.5f), -2.0f);
    EXPECT_EQ(z_engine::RoundHalfUp(-0.5f), 0.0f);
    EXPECT_EQ(z_engine::RoundToInt(1.49f), 1);
    EXPECT_FLOAT_EQ(z_engine::DegToRad(180.0f), 3.1415927f);
    EXPECT_FLOAT_EQ(z_engine::RadToDeg(3.1415927f), 180.0f);
    EXPECT_FLOAT_EQ(z_engine::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
}

TEST(MathHelpers, EaseInOut) {
    // With both shares zero the curve is the straight line, so t comes back unchanged.
    EXPECT_FLOAT_EQ(z_engine::EaseInOut(0.3f, 0, 0), 0.3f);
    EXPECT_FLOAT_EQ(z_engine::EaseInOut(0.5f, 0.6f, 0.6f), 0.5f);
    EXPECT_FLOAT_EQ(z_engine::EaseInOut(1.0f, 0.3f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(z_engine::EaseInOut(0.0f, 0.3f, 0.3f), 0.0f);
    // The pieces meet: at t = a the value is a·g.
    const float g = 1.0f / (2.0f - 0.2f - 0.4f);
    // With a = 0.2 and b = 0.4, g is 1 / 1.4, about 0.714. The ease-in ends at about 0.143, and
    // the ease-out starts at t = 1 - b = 0.6 with about 0.714.
    EXPECT_NEAR(z_engine::EaseInOut(0.2f, 0.2f, 0.4f), 0.2f * g, 1e-6);
    EXPECT_NEAR(z_engine::EaseInOut(0.6f, 0.2f, 0.4f), 1.0f - 0.4f * g, 1e-6);
    // No ease-out share: the end is 1, not a division by zero.
    EXPECT_FLOAT_EQ(z_engine::EaseInOut(1.0f, 0.5f, 0.0f), 1.0f);
    EXPECT_FALSE(std::isnan(z_engine::EaseInOut(1.5f, 0.5f, 0.0f)));
    EXPECT_TRUE(std::isfinite(z_engine::EaseInOut(-0.5f, 0.0f, 0.5f)));  // no ease-in share
}

TEST(MathHelpers, DistanceToSegment) {
    const hgeVector s(0, 0), e(10, 0);
    // A point beside the segment gets its perpendicular distance. Beyond either end, the distance
    // to that end counts: (13, 4) is 3 and 4 away from (10, 0), so 5. A segment of zero length is
    // treated as a point.
    EXPECT_FLOAT_EQ(z_engine::DistanceToSegment({5, 3}, s, e), 3.0f);
    EXPECT_FLOAT_EQ(z_engine::DistanceToSegment({-3, 4}, s, e), 5.0f);
    EXPECT_FLOAT_EQ(z_engine::DistanceToSegment({13, 4}, s, e), 5.0f);
    EXPECT_FLOAT_EQ(z_engine::DistanceToSegment({3, 4}, s, s), 5.0f);
}

class EngineTimeTest : public ztest::HeadlessTest {};

TEST_F(EngineTimeTest, MillisecondsTruncate) {
    Hge().System_Initiate();
    Hge().SetFrameDelta(0.0169f);
    Hge().StepFrame();
    EXPECT_EQ(EngineTime::GetDeltaMs(), 16);
    EXPECT_FLOAT_EQ(EngineTime::GetDelta(), 0.0169f);
    Hge().StepFrame();
    // Two steps of 16.9 ms make 33.8 ms, giving 33. Adding up truncated deltas would give 32, so
    // the total must be kept unrounded.
    EXPECT_EQ(EngineTime::GetTimeMs(), 33);
}

}  // namespace
