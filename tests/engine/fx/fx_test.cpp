/*
 * Plays effects built from the Lua descriptors in kFixtureFx and checks when they finish, where
 * they stand and what their curves give. The fixture puts the table into the shared Lua instance
 * as the global FX and seeds the shared random generator, so a CFX finds its descriptor by name
 * and draws repeatable values. Most tests then build an effect, advance it with Update and read
 * its getters. Steps are in seconds, while lifetimes and the times of time-keyed curves in the
 * descriptors are in milliseconds. The later tests write an effect as Lua text, read that text
 * back and compare both effects frame by frame.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_fx.h"
#include "tests/support/engine_fixture.h"

using z_engine::CFX;
using z_engine::Lua;

namespace {

// Every entry is a complete descriptor; the round-trip test runs over all of them. Additional
// modules are listed in name order, the order they are written in.
constexpr const char* kFixtureFx = R"lua(
FX = {
  still = { pos = { 0, 0, 400, 300 } },
  once = { stopflags = 1, restarts = 0, lifetime = 1000, pos = { 0, 0, 0, 0 } },
  forever = { stopflags = 1, restarts = -1, lifetime = 500, pos = { 0, 0, 0, 0 },
              hscale = { data = { 0, 0.5, 1.5 } } },
  thrice = { stopflags = 1, restarts = 2, lifetime = 500, pos = { 0, 0, 0, 0 },
             hscale = { data = { 0, 0, 100 } } },
  endless = { stopflags = 0, lifetime = 10, pos = { 0, 0, 0, 0 } },
  instant = { stopflags = 1, pos = { 0, 0, 0, 0 } },
  line = { stopflags = 2, pos = { 0, 0, 100, 0 }, motion = { type = 1 }, velocity = { data = { 0, 50, 50 } } },
  accelerate = { pos = { 0, 0, 1000, 0 }, motion = { type = 1 },
                 velocity = { data = { 0, 0, 0, 1000, 100, 100 } } },
  steer = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 2, data = { data = { 0, 90, 90 } } },
            velocity = { data = { 0, 10, 10 } } },
  lost_motion = { pos = { 5, 6, 7, 8 }, motion = { type = 42 }, velocity = { data = { 0, 50, 50 } } },
  looks = { pos = { 0, 0, 0, 0 }, angle = { data = { 0, 90, 90 } }, hscale = { data = { 0, 2, 2 } },
            color_a = { data = { 0, 127.9, 127.9 } }, color_r = { data = { 0, 255, 255 } },
            color_g = { data = { 0, 0, 0 } }, color_b = { data = { 0, 64, 64 } } },
  squash = { pos = { 0, 0, 0, 0 }, hscale = { data = { 0, 2, 2 } }, vscale = { data = { 0, 0.5, 0.5 } } },
  spill = { pos = { 0, 0, 0, 0 }, color_r = { data = { 0, 256, 256 } } },
  by_progress = { pos = { 0, 0, 100, 0 }, motion = { type = 1 }, velocity = { data = { 0, 50, 50 } },
                  hscale = { param = 1, data = { 0, 1, 1, 100, 2, 2 } } },
  half_speed = { stopflags = 1, lifetime = 1000, pos = { 0, 0, 0, 0 }, pause = { data = { 0, 0.5, 0.5 } } },
  steady = { stopflags = 1, lifetime = 1000, longest_step = 100, pos = { 0, 0, 0, 0 },
             color_a = { data = { 0, 0, 0, 200, 255, 255 } } },
  extras = { pos = { 0, 0, 0, 0 },
             additional_modules = { { name = "glow", func = { data = { 0, 3, 3, 1000, 5, 5 } } }, 5,
                                    { name = "spin", func = { type = 2, data = { 0, 1, 2 } } } } },
  wander = { stopflags = 3, restarts = 1, lifetime = 4000, pos = { 10, 10, 300, 200 },
             motion = { type = 4, data = { rmin = 0.2, rmax = 0.6, angle_dir = 90, angle_spread = 40 } },
             velocity = { type = 1, data = { 0, 100, 200, 500, -10000, -10000, 1500, 50, 80 } },
             angle = { type = 2, period = 1, data = { 0, -90, 90, 1000, 0, 45 } },
             color_a = { param = 1, data = { 0, 255, 255, 100, 0, 0 } },
             color_g = { data = { 0, 0, 255 } },
             pause = { data = { 0, 0, 0, 200, 0, 0, 200.01, 1, 1 } } },
  path = { stopflags = 2, restarts = -1, pos = { 0, 0, 200, 0 },
           motion = { type = 3, data = { start_path = { 10, 10, 20, 0 } } },
           velocity = { data = { 0, 80, 120 } }, vscale = { type = 2, data = { 0, 1, 1, 500, 0, 0 } },
           additional_modules = { { name = "a", func = { data = { 0, 0, 1 } } },
                                  { name = "b", func = { param = 1, data = { 0, 0, 0, 100, 10, 10 } } } } },
  heading = { stopflags = 1, restarts = 3, lifetime = 750, pos = { -20, 30, 0, 0 },
              motion = { type = 2, data = { type = 2, data = { 0, -30, 30, 1000, 90, 120 } } },
              velocity = { data = { 0, 40, 60 } }, color_b = { period = 0.5, data = { 0, 0, 0, 250, 255, 255 } } },
}
)lua";

// Holds the shared state in order: the base class is set up before Lua and the generator are
// touched, and FX is removed before the base class is torn down. Tests may therefore add to FX or
// replace it, as the ones with no_pos and FX = 5 do.
class FxTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a syntax error in the
        // descriptors shows up here and not as a row of missing effects.
        ASSERT_EQ(Lua::Instance().DoString(kFixtureFx), 0);
        // Constructing, restarting and playing an effect all draw from this one generator, so the
        // number and order of draws before a check are part of what the test fixes. Tests that
        // compare two effects seed again themselves.
        EngineRandom::Seed(4242);
    }
    void TearDown() override {
        Lua::Instance().DoString("FX = nil");
        HeadlessTest::TearDown();
    }
    // Gives every update the same step. Updates after the effect has finished are allowed and
    // change nothing, which the tests use to show that it is frozen.
    static void Run(CFX& fx, float dt, int steps) {
        for (int i = 0; i < steps; ++i) fx.Update(dt);
    }
};

// Compares absolute distances on each axis, since positions are sums of many float steps.
void ExpectAt(const CFX& fx, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(fx.GetX(), x, tolerance);
    EXPECT_NEAR(fx.GetY(), y, tolerance);
}

// A failed lookup must leave an effect that can still be updated and drawn: scale 1, opaque white,
// angle 0, standing on its first point and never finishing.
TEST_F(FxTest, AnUnknownNameIsLoggedAndLeavesAPlainEffect) {
    CFX fx("nope", 3, 4, 5, 6);
    EXPECT_EQ(CountLog("fx descriptor [nope] not found"), 1);
    EXPECT_NE(LogText().find("| Error     | fx descriptor [nope] not found. | at z_fx:75"), std::string::npos)
        << LogText();
    Run(fx, 0.5f, 10);
    EXPECT_FALSE(fx.IsFinished());
    ExpectAt(fx, 3, 4);
    EXPECT_EQ(fx.GetAngle(), 0);
    EXPECT_EQ(fx.GetHScale(), 1);
    EXPECT_EQ(fx.GetVScale(), 1);
    EXPECT_EQ(fx.GetColor().GetHWColor(), 0xFFFFFFFFu);
    EXPECT_EQ(fx.GetProgress(), 0);

    // Loaded before: the content stays and the effect starts again from the new points.
    CFX line("line", 0, 0, -1000, -1000);
    // One second at speed 50 brings the effect to x = 50, so the return to x = 0 after the failed
    // Load is a real change.
    Run(line, 1, 1);
    line.Load("missing", 0, 10, 100, 10);
    EXPECT_EQ(CountLog("fx descriptor [missing] not found"), 1);
    ExpectAt(line, 0, 10);
    Run(line, 1, 1);
    // Again 50 units in one second, now along y = 10: velocity, motion module and new points all
    // work together after the failed Load.
    ExpectAt(line, 50, 10);
}

TEST_F(FxTest, MissingPosReadsAsZerosAndAnFxThatIsNoTableFindsNothing) {
    // One descriptor has no pos and the other has a string in its place; neither may stop the
    // load.
    ASSERT_EQ(Lua::Instance().DoString("FX.no_pos = { lifetime = 100 } FX.bad_pos = { pos = 'x' }"), 0);
    for (const char* name : {"no_pos", "bad_pos"}) {
        // With -1000 for all four coordinates the points come from the descriptor alone, so the
        // zeros checked below are what the unreadable pos gave.
        CFX fx(name, -1000, -1000, -1000, -1000);
        EXPECT_EQ(fx.GetPosStart(), hgeVector(0, 0)) << name;
        EXPECT_EQ(fx.GetPosEnd(), hgeVector(0, 0)) << name;
    }
    // Looking up a name in a number has to end in the same log message as a name that is absent
    // from a table.
    ASSERT_EQ(Lua::Instance().DoString("FX = 5"), 0);
    CFX still("still", 0, 0, 0, 0);
    EXPECT_EQ(CountLog("fx descriptor [still] not found"), 1);
}

// An effect without a descriptor counts as finished from construction, so Update adds no time.
// Reset is enough to bring it to life.
TEST_F(FxTest, ADefaultEffectIsFinishedAndFrozen) {
    CFX fx;
    EXPECT_TRUE(fx.IsFinished());
    fx.Update(1);
    EXPECT_EQ(fx.GetElapsed(), 0);
    fx.Reset();
    EXPECT_FALSE(fx.IsFinished());
}

TEST_F(FxTest, CoordinatesOfMinusThousandTakeTheDescriptorsOwn) {
    CFX fx("still", 0, 0, 0, 0);
    // Only the start is given here; the end stays at the 400, 300 of the descriptor.
    fx.PlayAt(100, 50);
    EXPECT_EQ(fx.GetStartPoint(), hgeVector(100, 50));
    EXPECT_EQ(fx.GetEndPoint(), hgeVector(400, 300));
    // Each coordinate is decided on its own and only the exact value -1000 is replaced. So -999.9
    // is taken as a position, the start y becomes 0 and the end x 400 from the descriptor, and 7
    // is used as given.
    fx.Start(-999.9f, -1000, -1000, 7, 0);
    EXPECT_EQ(fx.GetStartPoint(), hgeVector(-999.9f, 0));
    EXPECT_EQ(fx.GetEndPoint(), hgeVector(400, 7));
    ExpectAt(fx, -999.9f, 0);  // without a module the effect sits at the new start at once

    CFX line("line", 0, 0, -1000, -1000);
    Run(line, 1, 1);
    line.Start(0, 50, 100, 50, 0);  // mode 0: the module keeps its old path
    ExpectAt(line, 50, 0);
    // Mode 2 sets the module up again on the new points, so the distance already covered is gone
    // and the effect stands at the new start.
    line.Start(0, 50, 100, 50, 2);
    ExpectAt(line, 0, 50);
}

// One effect, the step it is driven with and the update that should finish it. Step times count is
// the expected life: once needs 4 updates of 0.25 s for its lifetime of 1000 ms.
struct LifeCase {
    const char* name;
    float dt;
    // Upper limit of updates. For the effects that never finish it is the time they must survive:
    // 200 steps of 0.1 s take forever through about 40 lives of 500 ms.
    int steps;
    int finished_at;  // first update after which IsFinished is true; 0 before any; -1 never
};

// Cases that finish after an update use steps of 0.25 or 0.5, which are exact in binary, so
// rounding can't move the result by one update.
TEST_F(FxTest, LifetimeRestartsAndStopFlags) {
    const LifeCase cases[] = {
        {"once", 0.25f, 20, 4},
        {"forever", 0.1f, 200, -1},
        {"thrice", 0.25f, 20, 6},  // three runs of two updates
        {"endless", 1.0f, 50, -1},
        {"instant", 0.1f, 5, 0},
        {"line", 0.5f, 10, 4},      // arrives after 2 s
        {"steer", 0.1f, 5, 0},      // a heading never moves in the stop flags' sense
        {"accelerate", 1.0f, 50, -1},
        {"heading", 0.25f, 30, 12},  // four runs of 0.75 s
    };
    for (const LifeCase& c : cases) {
        CFX fx(c.name, 0, 0, -1000, -1000);
        // Checked before the first update because instant, with a lifetime of 0, and steer, whose
        // module never counts as moving, are finished as soon as they are built.
        int finished_at = fx.IsFinished() ? 0 : -1;
        for (int i = 1; i <= c.steps && finished_at < 0; ++i) {
            fx.Update(c.dt);
            if (fx.IsFinished()) finished_at = i;
        }
        EXPECT_EQ(finished_at, c.finished_at) << c.name;
        // The effects that never finish have no frozen state to check.
        if (finished_at < 0) continue;
        // Finished for good: frozen.
        const float elapsed = fx.GetElapsed();
        const hgeVector at = fx.GetPosition();
        // More updates after the end may change neither the time nor the position; both are
        // compared exactly.
        Run(fx, c.dt, 3);
        EXPECT_EQ(fx.GetElapsed(), elapsed) << c.name;
        EXPECT_EQ(fx.GetPosition(), at) << c.name;
    }
}

// The horizontal scale is a single key drawn between 0 and 100, which makes it a marker: a new
// value means the curves were drawn again, the same value means they were not.
TEST_F(FxTest, RestartsRedrawTheCurvesAndPlayStartsAgain) {
    CFX fx("thrice", 0, 0, 0, 0);
    std::vector<float> scales{fx.GetHScale()};
    for (int i = 0; i < 3; ++i) {
        // Two steps of 0.25 s fill one lifetime of 500 ms. The first two runs end in a restart
        // that sets the time back to 0; the third has no restart left and stays at 0.5.
        Run(fx, 0.25f, 2);
        EXPECT_NEAR(fx.GetElapsed(), i < 2 ? 0.0f : 0.5f, 1e-6f);
        scales.push_back(fx.GetHScale());
    }
    EXPECT_TRUE(fx.IsFinished());
    EXPECT_NE(scales[0], scales[1]);
    EXPECT_NE(scales[1], scales[2]);
    EXPECT_EQ(scales[2], scales[3]);  // the last run ended without a restart

    fx.Play(0, 0, 0, 0);
    EXPECT_FALSE(fx.IsFinished());
    EXPECT_EQ(fx.GetElapsed(), 0);
    EXPECT_NE(fx.GetHScale(), scales[3]);
    // Five updates are two whole runs and half of the third, and the sixth ends it. Play must
    // therefore have given back both restarts, or the effect would have finished earlier.
    Run(fx, 0.25f, 5);
    EXPECT_FALSE(fx.IsFinished());
    Run(fx, 0.25f, 1);
    EXPECT_TRUE(fx.IsFinished());
}

// Stop overrides even an unlimited number of restarts, and it holds until something resets the
// effect.
TEST_F(FxTest, StopEndsAnyEffectUntilAReset) {
    CFX fx("forever", 0, 0, 0, 0);
    Run(fx, 0.1f, 3);
    fx.Stop();
    EXPECT_TRUE(fx.IsFinished());
    const float elapsed = fx.GetElapsed();
    Run(fx, 0.1f, 3);
    EXPECT_EQ(fx.GetElapsed(), elapsed);
    // Mode 0 changes the points without a reset, so a stopped effect stays stopped. Mode 2 below
    // includes the reset and revives it.
    fx.Start(0, 0, 0, 0, 0);
    EXPECT_TRUE(fx.IsFinished());
    fx.Start(0, 0, 0, 0, 2);
    EXPECT_FALSE(fx.IsFinished());
    // Two seconds cover four lives of 500 ms, so the restarts work again after the stop.
    Run(fx, 0.1f, 20);
    EXPECT_FALSE(fx.IsFinished());
}

TEST_F(FxTest, StopFlagsCanBeSetAddedAndCleared) {
    CFX fx("still", 0, 0, 0, 0);
    fx.AddStopFlags(CFX::kStopOnMotionEnd);  // no module: ignored
    EXPECT_FALSE(fx.IsFinished());
    // With a lifetime of 0 the condition is met at once, and IsFinished reports it without an
    // Update in between.
    fx.AddStopFlags(CFX::kStopOnLifetime);  // lifetime 0
    // Both flags are kept although the first has no effect without a module: adding combines bits
    // and replaces nothing.
    EXPECT_EQ(fx.GetStopFlags(), 3);
    EXPECT_TRUE(fx.IsFinished());
    // Taking the flag away makes the effect unfinished again with no Reset, so ending through a
    // flag is not final as long as no update has run.
    fx.ClearStopFlags(CFX::kStopOnLifetime);
    EXPECT_FALSE(fx.IsFinished());
    fx.SetStopFlags(1);
    // The setter takes seconds, unlike the lifetime key of the descriptor. Two steps of 0.25 s
    // reach it.
    fx.SetLifetime(0.5f);
    Run(fx, 0.25f, 1);
    EXPECT_FALSE(fx.IsFinished());
    Run(fx, 0.25f, 1);
    EXPECT_TRUE(fx.IsFinished());
}

TEST_F(FxTest, StartDelayHoldsTheEffectTimeAfterEveryReset) {
    CFX fx("once", 0, 0, 0, 0);
    // The delay is in milliseconds and the second argument is the rate at which effect time runs
    // meanwhile; 0 stops it completely.
    fx.SetStartDelay(300, 0);
    EXPECT_TRUE(fx.IsPaused());
    for (int run = 0; run < 2; ++run) {
        // Three updates of 0.1 s use up the 300 ms, and the fourth is the first to count. The
        // second pass expects the same numbers, since Reset starts the delay anew.
        const float expected[] = {0, 0, 0, 0.1f, 0.2f};
        for (const float e : expected) {
            fx.Update(0.1f);
            EXPECT_NEAR(fx.GetElapsed(), e, 1e-6f) << run;
        }
        EXPECT_FALSE(fx.IsPaused());
        fx.Reset();
    }

    // Holding at a fixed rate.
    CFX half("once", 0, 0, 0, 0);
    // The delay of 100 s outlasts the test, so all three updates count at half rate: 3 * 0.5 * 0.5
    // = 0.75. An effect that is merely slowed does not report itself as paused.
    half.SetStartDelay(100000, 0.5f);
    Run(half, 0.5f, 3);
    EXPECT_NEAR(half.GetElapsed(), 0.75f, 1e-6f);
    EXPECT_FALSE(half.IsPaused());

    // No delay: held only at time 0 itself.
    CFX none("once", 0, 0, 0, 0);
    none.SetStartDelay(0, 0);
    EXPECT_TRUE(none.IsPaused());
    none.Update(0.25f);
    EXPECT_NEAR(none.GetElapsed(), 0.25f, 1e-6f);
}

TEST_F(FxTest, PauseCurveScalesTheEffectTime) {
    CFX fx("half_speed", 0, 0, 0, 0);
    // The pause curve is a rate and not a switch: at 0.5 two updates of 0.5 s give 0.5 s of effect
    // time, and four are needed for the lifetime of 1 s.
    Run(fx, 0.5f, 2);
    EXPECT_NEAR(fx.GetElapsed(), 0.5f, 1e-6f);
    EXPECT_FALSE(fx.IsFinished());
    Run(fx, 0.5f, 2);
    EXPECT_TRUE(fx.IsFinished());
}

// An effect with a longest step never takes more than it from one update, however long the frame
// was; shorter steps go as they are, and a copy keeps the limit.
TEST_F(FxTest, ALongestStepLimitsWhatOneUpdateTakes) {
    CFX fx("steady", 0, 0, 0, 0);
    // A full second is cut to the limit of 100 ms. Alpha rises from 0 to 255 within 200 ms, so it
    // stands at 127.5 and reads as 127.
    fx.Update(1.0f);
    EXPECT_NEAR(fx.GetElapsed(), 0.1f, 1e-6f);
    EXPECT_EQ(fx.GetAlpha(), 127);
    fx.Update(0.05f);
    EXPECT_NEAR(fx.GetElapsed(), 0.15f, 1e-6f);
    Hge().SetFrameDelta(0.5f);
    Hge().StepFrame();
    // The limit applies after the frame delta has been looked up: the frame lasted 0.5 s, yet only
    // 0.1 s is added to the 0.15 reached before.
    fx.Update(CFX::kFrameDelta);
    EXPECT_NEAR(fx.GetElapsed(), 0.25f, 1e-6f);
    CFX copy(fx);
    copy.Update(2.0f);
    EXPECT_NEAR(copy.GetElapsed(), 0.35f, 1e-6f);
    // The limit is written in milliseconds like the descriptor key, and the key is left out for an
    // effect that has no limit.
    EXPECT_NE(fx.ToLuaString().find("longest_step = 100.000;"), std::string::npos);
    CFX once("once", 0, 0, 0, 0);
    once.Update(0.75f);
    EXPECT_NEAR(once.GetElapsed(), 0.75f, 1e-6f) << "no limit without the key";
    EXPECT_EQ(once.ToLuaString().find("longest_step"), std::string::npos);
}

TEST_F(FxTest, AStepOfExactlyMinusOneIsTheFrameDelta) {
    CFX fx("once", 0, 0, 0, 0);
    Hge().SetFrameDelta(0.25f);
    Hge().StepFrame();
    fx.Update(CFX::kFrameDelta);
    EXPECT_NEAR(fx.GetElapsed(), 0.25f, 1e-6f);
    // 0.25 - 0.125 = 0.125: effect time can run backwards, and only the one reserved value stands
    // for the frame delta.
    fx.Update(-0.125f);  // any other negative step is used as it is
    EXPECT_NEAR(fx.GetElapsed(), 0.125f, 1e-6f);
}

TEST_F(FxTest, CurvesGiveAngleScalesAndColour) {
    CFX looks("looks", 0, 0, 0, 0);
    // The curve gives degrees while GetAngle returns radians, so 90 becomes about 1.5708.
    EXPECT_NEAR(looks.GetAngle(), 90 * 0.017453292f, 1e-6f);
    EXPECT_EQ(looks.GetHScale(), 2);
    EXPECT_EQ(looks.GetScale(), 2);
    EXPECT_EQ(looks.GetVScale(), 2);  // follows hscale while inactive
    // The channel getters cut off the fraction, 127.9 to 127, while GetCurveValue below returns
    // the curve's own value.
    EXPECT_EQ(looks.GetAlpha(), 127);
    EXPECT_EQ(looks.GetRed(), 255);
    EXPECT_EQ(looks.GetGreen(), 0);
    EXPECT_EQ(looks.GetBlue(), 64);
    // The packed order is alpha, red, green, blue: 127, 255, 0 and 64 are 7F, FF, 00 and 40.
    EXPECT_EQ(looks.GetColor().GetHWColor(), 0x7FFF0040u);
    EXPECT_FLOAT_EQ(looks.GetCurveValue(4), 127.9f);
    EXPECT_TRUE(looks.IsCurveActive(1));
    EXPECT_FALSE(looks.IsCurveActive(0));
    // An index that names no active curve is answered with false, and the value reads as 0, even
    // for a negative index.
    EXPECT_FALSE(looks.IsCurveActive(9));
    EXPECT_EQ(looks.GetCurveValue(0), 0);
    EXPECT_EQ(looks.GetCurveValue(-1), 0);

    CFX squash("squash", 0, 0, 0, 0);
    EXPECT_EQ(squash.GetHScale(), 2);
    EXPECT_EQ(squash.GetVScale(), 0.5f);

    // Channels are added, not masked: red 256 carries into alpha 255.
    CFX spill("spill", 0, 0, 0, 0);
    EXPECT_EQ(spill.GetRed(), 256);
    // Red 256 shifted into place is 0x01000000. Added to alpha 0xFF000000 it overflows 32 bits and
    // leaves 0 in both channels, so only green and blue at 255 remain.
    EXPECT_EQ(spill.GetColor().GetHWColor(), 0x0000FFFFu);
}

TEST_F(FxTest, MotionDrivesPositionAndProgressKeyedCurves) {
    CFX fx("by_progress", 0, 0, -1000, -1000);
    fx.Update(1);
    ExpectAt(fx, 50, 0);
    EXPECT_EQ(fx.GetPosition(), hgeVector(fx.GetX(), fx.GetY()));
    // 50 of 100 units are covered, so progress is 0.5. The scale is keyed on progress in percent
    // and lies halfway between 1 and 2.
    EXPECT_NEAR(fx.GetProgress(), 0.5f, 1e-6f);
    EXPECT_NEAR(fx.GetHScale(), 1.5f, 1e-5f);
    EXPECT_EQ(fx.GetMotionAngle(), 0);

    // The speed is taken at the new effect time.
    CFX speed("accelerate", 0, 0, -1000, -1000);
    speed.Update(0.5f);
    // The speed grows from 0 to 100 within a second. At 0.5 s it is 50, which gives 25 units; at 1
    // s it is 100 and adds 50 more. Using the speed from before the step would give 0 and then 25.
    ExpectAt(speed, 25, 0);
    speed.Update(0.5f);
    ExpectAt(speed, 75, 0);
    EXPECT_EQ(speed.GetVelocity(), 100);

    // An unregistered module type leaves the effect without a module.
    CFX lost("lost_motion", -1000, -1000, -1000, -1000);
    lost.Update(1);
    ExpectAt(lost, 5, 6);
    EXPECT_EQ(lost.ToLuaString().find("motion"), std::string::npos);
}

TEST_F(FxTest, AdditionalModulesAreKeptAcrossLoads) {
    // The descriptor has a plain number between its two modules. It is skipped, and the module
    // after it is still loaded.
    CFX fx("extras", 0, 0, 0, 0);
    EXPECT_EQ(fx.GetModuleValue("glow"), 3);
    fx.Update(0.5f);
    // Halfway between the keys at 0 and 1000 ms the value lies halfway between 3 and 5.
    EXPECT_NEAR(fx.GetModuleValue("glow"), 4, 1e-5f);
    EXPECT_GT(fx.GetModuleValue("spin"), 0);
    EXPECT_EQ(fx.GetModuleValue("missing"), 0);
    EXPECT_EQ(fx.GetModuleValue("Glow"), 0);
    fx.Load("still", 0, 0, 0, 0);
    // The new descriptor lists no modules, so glow stays, and it reads 3 again because the effect
    // time went back to 0.
    EXPECT_EQ(fx.GetModuleValue("glow"), 3);
}

// Copies must carry the drawn values as well as the state. At most 1 s passes, too little for the
// lifetime of 4 s or for the path at a speed of at most 200, so no restart draws new values and
// both effects stay exactly equal.
TEST_F(FxTest, ACopyContinuesAloneWithItsOwnModule) {
    CFX fx("wander", 0, 0, -1000, -1000);
    Run(fx, 0.1f, 5);
    CFX copy(fx);
    EXPECT_EQ(copy.GetElapsed(), fx.GetElapsed());
    EXPECT_EQ(copy.GetPosition(), fx.GetPosition());
    EXPECT_EQ(copy.ToLuaString(), fx.ToLuaString());
    for (int i = 0; i < 5; ++i) {
        fx.Update(0.1f);
        copy.Update(0.1f);
        EXPECT_EQ(copy.GetPosition(), fx.GetPosition());
        EXPECT_EQ(copy.GetAngle(), fx.GetAngle());
        EXPECT_EQ(copy.GetColor(), fx.GetColor());
    }
    const hgeVector at = fx.GetPosition();
    // Moves the copy onto another path. If both effects shared one module, the original would jump
    // along with it.
    copy.Play(500, 500, -1000, -1000);
    copy.Update(0.5f);
    EXPECT_EQ(fx.GetPosition(), at);

    CFX assigned;
    assigned = fx;
    assigned.Update(0.5f);
    EXPECT_EQ(fx.GetPosition(), at);
    EXPECT_NE(assigned.GetPosition(), at);
}

// The exact text is fixed, line breaks included. Curves without a table of their own are left out,
// and the keys missing from a given table are written as 0, such as type and period here.
TEST_F(FxTest, WritesItsDescriptorText) {
    CFX line("line", 0, 0, 0, 0);
    EXPECT_EQ(line.ToLuaString(),
              "{ \nstopflags = 2;\nrestarts = 0;\nlifetime = 0.000;\npos = { 0, 0, 100, 0 };\n"
              "motion =  { type = 1; };\n"
              "velocity = { type = 0;param = 0;period = 0.000;start_value = 0.000;"
              "data = { 0.000000, 50.000000, 50.000000, };};\n };");
    CFX extras("extras", 0, 0, 0, 0);
    EXPECT_EQ(extras.ToLuaString(),
              "{ \nstopflags = 0;\nrestarts = 0;\nlifetime = 0.000;\npos = { 0, 0, 0, 0 };\n"
              "additional_modules = {\n"
              "{name = \"glow\";func = { type = 0;param = 0;period = 0.000;start_value = 0.000;"
              "data = { 0.000000, 3.000000, 3.000000, 1000.000000, 5.000000, 5.000000, };};};\n"
              "{name = \"spin\";func = { type = 2;param = 0;period = 0.000;start_value = 0.000;"
              "data = { 0.000000, 1.000000, 2.000000, };};};\n"
              "}; };");
    CFX once("once", 0, 0, 0, 0);
    // Set in seconds but written in milliseconds, so 0.0125 becomes 12.500.
    once.SetLifetime(0.0125f);
    EXPECT_NE(once.ToLuaString().find("lifetime = 12.500;"), std::string::npos);
}

// What a node takes from its effect each frame, and more.
struct Frame {
    float x, y, angle, hscale, vscale, progress, elapsed, motion_angle;
    DWORD color;
    bool finished, paused;
    std::vector<float> modules;
    // Compares every member, floats included, without tolerance, so the round trip has to
    // reproduce each frame exactly. A NaN in any field makes two frames unequal.
    bool operator==(const Frame&) const = default;
};

// Advances the effect itself by 150 steps of a thirtieth of a second. These 5 s go beyond the
// longest fixture lifetime of 4 s, so restarts and frozen ends are among the frames.
std::vector<Frame> Sample(CFX& fx, const std::vector<std::string>& modules) {
    std::vector<Frame> frames;
    for (int i = 0; i < 150; ++i) {
        fx.Update(1.0f / 30.0f);
        Frame f{fx.GetX(),     fx.GetY(),       fx.GetAngle(),          fx.GetHScale(),
                fx.GetVScale(), fx.GetProgress(), fx.GetElapsed(),       fx.GetMotionAngle(),
                fx.GetColor().GetHWColor(), fx.IsFinished(), fx.IsPaused(), {}};
        for (const std::string& name : modules) f.modules.push_back(fx.GetModuleValue(name));
        frames.push_back(f);
    }
    return frames;
}

TEST_F(FxTest, EveryFixtureEffectRoundTripsThroughItsText) {
    std::vector<std::string> names = Lua::Instance().GetGlobal("FX").Keys();
    std::sort(names.begin(), names.end());
    // Guards against an empty or shortened list, with which the loop below would pass without
    // checking much.
    ASSERT_GE(names.size(), 19u);
    // The modules of extras and path. For the other effects they read 0 on both sides.
    const std::vector<std::string> modules = {"glow", "spin", "a", "b"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The same seed precedes the building of both effects. Text and Play each depend on
        // descriptors only, but equal frames also need the two effects to draw the same number of
        // values in the same order.
        EngineRandom::Seed(11);
        CFX original(name, 10, 20, -1000, -1000);
        const std::string text = original.ToLuaString();
        EngineRandom::Seed(11);
        CFX loaded;
        loaded.FromLuaString(text);
        EXPECT_EQ(loaded.ToLuaString(), text);
        EXPECT_EQ(CountLog("can't do lua"), 0);

        EngineRandom::Seed(12);
        // The end is left to the descriptor, so the loaded effect finds it only if pos survived in
        // the text.
        original.Play(10, 20, -1000, -1000);
        const std::vector<Frame> expected = Sample(original, modules);
        EngineRandom::Seed(12);
        loaded.Play(10, 20, -1000, -1000);
        const std::vector<Frame> actual = Sample(loaded, modules);
        for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_TRUE(actual[i] == expected[i]) << "frame " << i;
    }
}

TEST_F(FxTest, FromLuaStringKeepsThePointsAndReachesNothingOutsideItsText) {
    CFX fx("line", 0, 0, 0, 0);
    fx.Play(10, 20, 30, 20);
    fx.FromLuaString("{ pos = { 0, 0, 500, 500 }, motion = { type = 1 }, velocity = { data = { 0, 10, 10 } } }");
    // The points given to Play outlive the new text. Only the descriptor's own pos changes, which
    // a later -1000 would refer to.
    EXPECT_EQ(fx.GetStartPoint(), hgeVector(10, 20));
    EXPECT_EQ(fx.GetEndPoint(), hgeVector(30, 20));
    EXPECT_EQ(fx.GetPosEnd(), hgeVector(500, 500));
    fx.Update(1);
    // One second at speed 10 from 10, 20 towards 30, 20: the new velocity runs along the old
    // points.
    ExpectAt(fx, 20, 20);

    // Code in the text runs with empty globals of its own: the engine's tables stay.
    fx.FromLuaString("{ pos = { (function() FX = nil; CONFIG = 1; return 7 end)(), 0, 0, 0 } }");
    // The 7 proves that the function ran, so the checks that follow show its assignments stayed in
    // the globals of the text.
    EXPECT_EQ(fx.GetPosStart(), hgeVector(7, 0));
    EXPECT_EQ(Lua::Instance().GetGlobal("FX").Type(), LUA_TTABLE);
    EXPECT_EQ(Lua::Instance().GetGlobal("CONFIG").Type(), LUA_TNIL);
    EXPECT_EQ(Lua::Instance().GetGlobal("FX")[0].Type(), LUA_TNIL);

    // A table without pos reads as such a descriptor does: zeros.
    fx.FromLuaString("{ lifetime = 5 }");
    EXPECT_EQ(fx.GetPosEnd(), hgeVector(0, 0));
}

// The text must be exactly one table expression. Among the refused ones are a statement or second
// value after the table, calls into libraries that the text can't reach, an unclosed table, plain
// values and the signature of a precompiled chunk.
TEST_F(FxTest, FromLuaStringRefusesAnythingButOneTable) {
    const char* texts[] = {
        "{ pos = { 1, 2, 3, 4 } }; FX = nil",
        "{ pos = { 1, 2, 3, 4 } }, { pos = { 5, 6, 7, 8 } }",
        "{ pos = { string.len('ab'), 0, 0, 0 } }",
        "{ pos = { os.exit(), 0, 0, 0 } }",
        "{ pos = { 1, 2, 3, 4 }",
        "5",
        "nil",
        "",
        "\x1bLua",
    };
    CFX fx("wander", 0, 0, -1000, -1000);
    const std::string before = fx.ToLuaString();
    for (const char* text : texts) {
        // Clearing the log for each text makes the count below belong to that text alone.
        Hge().ClearLog();
        fx.FromLuaString(text);
        // A refused text must leave the whole effect as it was, not just part of it.
        EXPECT_EQ(fx.ToLuaString(), before) << text;
        EXPECT_EQ(CountLog("can't do lua string"), 1) << text;
    }
    EXPECT_EQ(Lua::Instance().GetGlobal("FX").Type(), LUA_TTABLE);
}

}  // namespace
