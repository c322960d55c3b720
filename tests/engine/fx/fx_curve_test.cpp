#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_fx_curve.h"

namespace {

// Curves loaded from Lua text in a state of their own.
class CurveTest : public ::testing::Test {
protected:
    FxValueCurve Curve(const std::string& table) {
        EXPECT_EQ(lua.DoString("C = " + table), 0) << table;
        FxValueCurve curve;
        curve.Load(lua.GetGlobal("C"));
        return curve;
    }
    z_engine::Lua lua;
};

constexpr const char* kRamp = "{ 0, 10, 10, 1000, 20, 20 }";

struct Sample {
    std::string table;
    float time;
    float progress;
    float expected;
};

TEST_F(CurveTest, WorkedValues) {
    const std::string ramp = kRamp;
    const Sample samples[] = {
        // Type 1 interpolates, holds after the last key and extends the first segment backwards.
        {"{ type = 1, data = " + ramp + " }", 0.0f, 0, 10},
        {"{ type = 1, data = " + ramp + " }", 0.5f, 0, 15},
        {"{ type = 1, data = " + ramp + " }", 1.0f, 0, 20},
        {"{ type = 1, data = " + ramp + " }", 7.0f, 0, 20},
        {"{ type = 1, data = " + ramp + " }", -0.5f, 0, 5},
        {"{ data = " + ramp + " }", 0.5f, 0, 15},             // missing type behaves as 1
        {"{ type = 5, data = " + ramp + " }", 0.5f, 0, 15},   // so does any other
        // Type 2 integrates, growing at the last rate after the last key.
        {"{ type = 2, data = " + ramp + " }", 0.0f, 0, 0},
        {"{ type = 2, data = " + ramp + " }", 0.5f, 0, 6.25f},
        {"{ type = 2, data = " + ramp + " }", 1.0f, 0, 15},
        {"{ type = 2, data = " + ramp + " }", 2.0f, 0, 35},
        // The period is in seconds; whole periods passed add the integral up to the last key.
        {"{ type = 1, period = 1, data = " + ramp + " }", 1.5f, 0, 15},
        {"{ type = 1, period = 1000, data = " + ramp + " }", 1.5f, 0, 20},
        {"{ type = 2, period = 1, data = " + ramp + " }", 1.5f, 0, 21.25f},
        {"{ type = 2, period = 1, data = " + ramp + " }", 2.5f, 0, 36.25f},
        {"{ type = 1, period = 1, data = " + ramp + " }", -0.5f, 0, 5},
        // Param 1 keys on progress in percent and ignores the time.
        {"{ param = 1, data = { 0, 0, 0, 100, 1, 1 } }", 123.0f, 0.5f, 0.5f},
        {"{ param = 1, data = { 0, 0, 0, 100, 1, 1 } }", 0.0f, 0.25f, 0.25f},
        {"{ param = 1, period = 0.5, data = { 0, 0, 0, 100, 1, 1 } }", 0.0f, 0.75f, 0.25f},
        // A single key: type 1 is constant, type 2 grows from the key's time.
        {"{ type = 1, data = { 500, 4, 4 } }", -3.0f, 0, 4},
        {"{ type = 1, data = { 500, 4, 4 } }", 9.0f, 0, 4},
        {"{ type = 2, data = { 500, 4, 4 } }", 2.5f, 0, 8},
        {"{ type = 2, data = { 500, 4, 4 } }", 0.0f, 0, -2},
        // No keys at all.
        {"{ type = 1 }", 1.0f, 0.5f, 0},
        {"{ type = 2, data = {} }", 1.0f, 0.5f, 0},
    };
    for (const Sample& s : samples) {
        const FxValueCurve curve = Curve(s.table);
        EXPECT_TRUE(curve.IsActive());
        EXPECT_NEAR(curve.Evaluate(s.time, s.progress), s.expected, 1e-4f)
            << s.table << " at " << s.time << ", " << s.progress;
    }
}

TEST_F(CurveTest, EveryKeyDrawsOneValueAndMinusTenThousandRepeatsThePreviousBound) {
    EngineRandom::Seed(1234);
    const FxValueCurve curve = Curve("{ data = { 0, 1, 2, 500, -10000, -10000, 600, 5, -10000, 700, 3, 3 } }");
    const std::uint32_t after = EngineRandom::GetSeed();

    EngineRandom::Seed(1234);
    const std::vector<float> expected = {EngineRandom::NextFloat(1, 2), EngineRandom::NextFloat(1, 2),
                                         EngineRandom::NextFloat(5, 2), EngineRandom::NextFloat(3, 3)};
    EXPECT_EQ(EngineRandom::GetSeed(), after);  // four keys, four draws, none for equal bounds skipped
    EXPECT_EQ(curve.GetKeyValues(), expected);
    EXPECT_EQ(curve.GetKeyTimes(), (std::vector<float>{0.0f, 0.5f, 0.6f, 0.7f}));

    // Before the first key both bounds are 0.
    EngineRandom::Seed(99);
    const FxValueCurve first = Curve("{ data = { 0, -10000, -10000 } }");
    EXPECT_EQ(first.GetKeyValues(), std::vector<float>{0.0f});
}

TEST_F(CurveTest, SurplusElementsAreIgnoredAndMissingOnesReadZero) {
    const FxValueCurve seven = Curve("{ data = { 0, 1, 1, 1000, 3, 3, 77 } }");
    EXPECT_EQ(seven.GetKeyValues(), (std::vector<float>{1, 3}));
    const FxValueCurve holes = Curve("{ data = { 0, 'x', 2, 1000, '4', 4 } }");
    EXPECT_EQ(holes.GetData(), (std::vector<float>{0, 0, 2, 1000, 4, 4}));
}

TEST_F(CurveTest, ANonTableDeactivatesAndKeepsTheKeys) {
    FxValueCurve curve = Curve("{ data = { 0, 7, 7 } }");
    ASSERT_TRUE(curve.IsActive());
    ASSERT_EQ(lua.DoString("N = 5"), 0);
    curve.Load(lua.GetGlobal("N"));
    EXPECT_FALSE(curve.IsActive());
    EXPECT_EQ(curve.Evaluate(0, 0), 7);
    curve.Load(lua.GetGlobal("missing"));
    EXPECT_FALSE(curve.IsActive());
}

TEST_F(CurveTest, KeysAtOneTimeGiveDefinedValues) {
    // Two keys at 300 ms: up to them the first value, after them the second.
    const FxValueCurve step = Curve("{ data = { 0, 0, 0, 300, 0, 0, 300, 1, 1 } }");
    EXPECT_EQ(step.Evaluate(0.2f, 0), 0);
    EXPECT_EQ(step.Evaluate(0.3f, 0), 0);
    EXPECT_EQ(step.Evaluate(0.3001f, 0), 1);
    // Coinciding first keys, sampled on them and before them.
    for (const char* type : {"1", "2"}) {
        const FxValueCurve start = Curve(std::string("{ type = ") + type + ", data = { 0, 2, 2, 0, 2, 2, 10, 1, 1 } }");
        for (const float t : {-1.0f, 0.0f, 0.000005f, 1.0f}) EXPECT_FALSE(std::isnan(start.Evaluate(t, 0))) << t;
        EXPECT_EQ(start.Evaluate(0, 0), type[0] == '1' ? 2 : 0);
    }
}

TEST_F(CurveTest, WritesItsTableAndReadsItBack) {
    EngineRandom::Seed(5);
    const FxValueCurve curve = Curve("{ type = 2, param = 1, period = 0.5, data = { 0, 1, 2, 50, -10000, 3.25 } }");
    EXPECT_EQ(curve.ToLuaString(),
              "{ type = 2;param = 1;period = 0.500;start_value = 0.000;"
              "data = { 0.000000, 1.000000, 2.000000, 50.000000, -10000.000000, 3.250000, };};");
    EXPECT_EQ(FxValueCurve().ToLuaString(), "{ type = 1;param = 0;period = -1.000;start_value = 0.000;data = { };};");

    EngineRandom::Seed(5);
    const FxValueCurve back = Curve(curve.ToLuaString());
    EXPECT_EQ(back.ToLuaString(), curve.ToLuaString());
    EXPECT_EQ(back.GetKeyValues(), curve.GetKeyValues());
    for (const float p : {0.0f, 0.2f, 0.7f, 1.3f}) EXPECT_EQ(back.Evaluate(0, p), curve.Evaluate(0, p));
}

TEST_F(CurveTest, CopiesCarryTheDrawnValuesAndBuildDrawsAfresh) {
    EngineRandom::Seed(77);
    FxValueCurve curve = Curve("{ data = { 0, 0, 100, 1000, 0, 100 } }");
    const FxValueCurve copy = curve;
    EXPECT_EQ(copy.GetKeyValues(), curve.GetKeyValues());
    curve.Build();
    EXPECT_NE(copy.GetKeyValues(), curve.GetKeyValues());
}

}  // namespace
