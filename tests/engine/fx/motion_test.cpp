/*
 * Tests the four motion modules apart from any effect. Each is made by the factory from a Lua
 * table, placed with Init on a start and an end point and moved by Update with a step in seconds
 * and a speed in units per second. Position, angle, progress and IsMoving are then read back.
 * Where a module draws random values, the test seeds the shared generator and repeats the draws in
 * the same order to work out what to expect. The last test closes the circle from table to module
 * to text and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_motion_factory.h"

using z_engine::CFXMotionCurveBase;
using z_engine::MotionModulePtr;

namespace {

// Modules built by the factory from a "motion" table given as Lua text.
class MotionTest : public ::testing::Test {
protected:
    // Leaves the table in the global M and hands its value to the factory. The result is null for
    // an unknown type, and a Lua::Error passes through to the caller when a curve module gets data
    // that is no table.
    MotionModulePtr Create(const std::string& table) {
        EXPECT_EQ(lua.DoString("M = " + table), 0) << table;
        return MotionModuleFactory::Instance().Create(lua.GetGlobal("M"));
    }
    // Works only for modules built on the curve base, which are types 3 and 4 here; for others the
    // cast of the reference throws std::bad_cast. The points are returned as a copy, so a later
    // Init does not change them.
    static std::vector<hgeVector> Points(const MotionModulePtr& module) {
        return dynamic_cast<const CFXMotionCurveBase&>(*module).GetControlPoints();
    }
    // GoogleTest builds a new fixture for each test, so globals such as M and X do not carry over.
    z_engine::Lua lua;
};

// A tolerance of 0 demands equal coordinates, which the clone test uses.
void ExpectNear(const hgeVector& actual, const hgeVector& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

hgeVector At(const MotionModulePtr& m) { return {m->GetX(), m->GetY()}; }

// Both ways into the factory are checked, from a table and by number. An unknown or missing type
// gives null and no exception.
TEST_F(MotionTest, FactoryBuildsTheFourTypesAndNothingElse) {
    for (int type = 1; type <= 4; ++type) {
        const MotionModulePtr made = Create("{ type = " + std::to_string(type) + ", data = {} }");
        ASSERT_TRUE(made) << type;
        EXPECT_EQ(made->GetType(), type);
        const MotionModulePtr fresh = MotionModuleFactory::Instance().CreateDefault(type);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->GetType(), type);
    }
    EXPECT_FALSE(Create("{ type = 5, data = {} }"));
    EXPECT_FALSE(Create("{ data = {} }"));
    EXPECT_FALSE(MotionModuleFactory::Instance().CreateDefault(0));
    EXPECT_FALSE(MotionModuleFactory::Instance().CreateDefault(7));
    EXPECT_EQ(&MotionModuleFactory::Instance(), &MotionModuleFactory::Instance());
}

TEST_F(MotionTest, DataOfTheCurveModulesMustBeATable) {
    EXPECT_THROW(Create("{ type = 3, data = 5 }"), z_engine::Lua::Error);
    EXPECT_THROW(Create("{ type = 4 }"), z_engine::Lua::Error);
    // The straight line ignores its data; the heading without a table has no keys and points along +x.
    EXPECT_TRUE(Create("{ type = 1, data = 'anything' }"));
    const MotionModulePtr heading = Create("{ type = 2, data = 3 }");
    heading->Init(5, 5, 0, 0);
    heading->Update(1, 10);
    // Without keys the heading reads 0, so one second at speed 10 moves the point from 5 to 15 on
    // x.
    ExpectNear(At(heading), {15, 5});
}

TEST_F(MotionTest, DefaultModulesStandStillWithoutNaN) {
    for (int type = 1; type <= 4; ++type) {
        const MotionModulePtr m = MotionModuleFactory::Instance().CreateDefault(type);
        // Update without an Init before it has to be harmless, because a default module has no
        // points to work with yet.
        m->Update(1, 10);
        for (const float v : {m->GetX(), m->GetY(), m->GetAngle(), m->GetProgress()}) EXPECT_FALSE(std::isnan(v)) << type;
    }
}

// A line, a constant speed and the state expected after the given number of seconds.
struct LineCase {
    hgeVector start, end;
    float velocity, seconds;
    hgeVector position;
    // Covered part of the distance from start to end. It goes below 0 when the speed is negative.
    float progress;
    bool moving;
};

TEST_F(MotionTest, StraightLine) {
    const LineCase cases[] = {
        {{0, 0}, {100, 0}, 50, 1, {50, 0}, 0.5f, true},
        {{0, 0}, {100, 0}, 50, 3, {100, 0}, 1, false},
        {{10, 10}, {10, 50}, 10, 1, {10, 20}, 0.25f, true},
        {{0, 0}, {100, 0}, -10, 1, {-10, 0}, -0.1f, true},  // no lower bound
        {{7, 8}, {7, 8}, 50, 1, {7, 8}, 0, false},          // start equal to end
    };
    for (const LineCase& c : cases) {
        const MotionModulePtr m = Create("{ type = 1 }");
        m->Init(c.start.x, c.start.y, c.end.x, c.end.y);
        const int steps = 4;
        // The time is split into four steps. In the 3 s case each step is 37.5 units, so the third
        // would reach 112.5 and is held at 100, and the fourth must not move it further.
        for (int i = 0; i < steps; ++i) m->Update(c.seconds / steps, c.velocity);
        ExpectNear(At(m), c.position);
        EXPECT_NEAR(m->GetProgress(), c.progress, 1e-5f);
        EXPECT_EQ(m->IsMoving(), c.moving);
    }
    const MotionModulePtr m = Create("{ type = 1 }");
    m->Init(0, 0, 0, -10);
    // The line gives its angle in radians, here straight along negative y.
    EXPECT_NEAR(m->GetAngle(), -z_engine::kPi / 2, 1e-6f);
}

TEST_F(MotionTest, HeadingSteersThePointAndNeverArrives) {
    const MotionModulePtr m = Create("{ type = 2, data = { data = { 0, 90, 90 } } }");
    m->Init(10, 20, 999, 999);
    // The heading has no goal, so the end passed to Init plays no part, and IsMoving is false even
    // before the first update.
    EXPECT_FALSE(m->IsMoving());
    m->Update(0.5f, 40);
    m->Update(0.5f, 40);
    // Two steps of 0.5 s at speed 40 along 90 degrees add 40 to y and nothing to x.
    ExpectNear(At(m), {10, 60});
    EXPECT_FLOAT_EQ(m->GetAngle(), 90);  // degrees, as the curve gives them
    EXPECT_EQ(m->GetProgress(), 0);

    // Keyed on its own time in milliseconds whatever param the data gives: 0 deg, then 180 deg.
    const MotionModulePtr turn = Create("{ type = 2, data = { param = 1, data = { 0, 0, 0, 1000, 0, 0, 1001, 180, 180 } } }");
    turn->Init(0, 0, 0, 0);
    turn->Update(1, 10);
    ExpectNear(At(turn), {10, 0});
    turn->Update(1, 10);
    // After the second update the heading is 180 degrees and the point returns. Keyed on progress,
    // which stays 0 for this module, it would have gone on to 20.
    ExpectNear(At(turn), {0, 0});
    EXPECT_NE(turn->ToLuaString().find("param = 0;"), std::string::npos);
}

TEST_F(MotionTest, HeadingRedrawsItsValuesAtEveryInit) {
    EngineRandom::Seed(3);
    const MotionModulePtr m = Create("{ type = 2, data = { data = { 0, 0, 360 } } }");
    m->Init(0, 0, 0, 0);
    // A step of zero length samples the curve without moving the point.
    m->Update(0, 0);
    const float first = m->GetAngle();
    EngineRandom::Seed(3);
    // Loading the table draws once and Init draws again, so the first value has to be consumed
    // before the second can be compared.
    const float load_draw = EngineRandom::NextFloat(0, 360);
    const float init_draw = EngineRandom::NextFloat(0, 360);
    EXPECT_EQ(first, init_draw);
    // Makes sure the two draws differ; otherwise the check above could not tell them apart.
    EXPECT_NE(first, load_draw);
}

// The offsets as Lua text, the two end points and the full list of control points expected from
// them.
struct PresetCase {
    std::string path;
    hgeVector start, end;
    std::vector<hgeVector> points;
};

// The path begins with the start and the given offsets from it. Fillers towards the end follow,
// the first at three spacings beyond the last offset and the others one spacing apart, and the end
// closes the list. For 10, 0 the spacing is 10, so fillers run from 40 to 90 before the end at
// 100.
TEST_F(MotionTest, PresetPathControlPoints) {
    const PresetCase cases[] = {
        {"{ 10, 0 }", {0, 0}, {100, 0},
         {{0, 0}, {10, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}, {90, 0}, {100, 0}}},
        {"{}", {0, 0}, {100, 0}, {{0, 0}, {100, 0}}},
        {"nil", {5, 5}, {6, 6}, {{5, 5}, {6, 6}}},
        // The spacing is raised to 10; an odd last coordinate is ignored.
        {"{ 0, 2, 1 }", {0, 0}, {0, 50}, {{0, 0}, {0, 2}, {0, 32}, {0, 42}, {0, 50}}},
        // Spacing of the last offsets: 20, so fillers start 60 beyond the last offset.
        {"{ 0, 10, 0, 30 }", {100, 100}, {200, 130}, {{100, 100}, {100, 110}, {100, 130}, {160, 130}, {180, 130}, {200, 130}}},
        // End on the last offset: no filler and no division.
        {"{ 10, 0 }", {0, 0}, {10, 0}, {{0, 0}, {10, 0}, {10, 0}}},
    };
    for (const PresetCase& c : cases) {
        const MotionModulePtr m = Create("{ type = 3, data = { start_path = " + c.path + " } }");
        m->Init(c.start.x, c.start.y, c.end.x, c.end.y);
        const std::vector<hgeVector> points = Points(m);
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(points.size(), c.points.size()) << c.path;
        for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], c.points[i]);
    }
}

// A direction in degrees and the middle point it should give between 0, 0 and 100, 0.
struct RandomCase {
    float angle_dir;
    hgeVector middle;
};

// Equal radius bounds and a spread of 0 leave nothing to chance. The radius is a fraction of the
// distance, 0.5 of 100, and the direction is turned by half a circle: 180 becomes 360 and points
// along +x, 90 becomes 270 and points along negative y.
TEST_F(MotionTest, RandomMiddlePoint) {
    const RandomCase cases[] = {{180, {50, 0}}, {90, {0, -50}}, {270, {0, 50}}, {0, {-50, 0}}};
    for (const RandomCase& c : cases) {
        const MotionModulePtr m =
            Create("{ type = 4, data = { rmin = 0.5, rmax = 0.5, angle_spread = 0, angle_dir = " +
                   std::to_string(c.angle_dir) + " } }");
        m->Init(0, 0, 100, 0);
        const std::vector<hgeVector> points = Points(m);
        ASSERT_EQ(points.size(), 3u);
        ExpectNear(points[0], {0, 0});
        ExpectNear(points[1], c.middle);
        ExpectNear(points[2], {100, 0});
    }
    // Missing keys read 0, not the defaults: the middle point falls on the start.
    const MotionModulePtr bare = Create("{ type = 4, data = {} }");
    bare->Init(3, 4, 100, 0);
    ExpectNear(Points(bare)[1], {3, 4});
}

// Load draws a radius and an angle that Init then replaces, so the expected sequence has to skip
// one pair. Removing or reordering a draw would shift all later values.
TEST_F(MotionTest, RandomMiddlePointDrawsInLoadAndInEveryInit) {
    EngineRandom::Seed(2024);
    const MotionModulePtr m =
        Create("{ type = 4, data = { rmin = 0.2, rmax = 0.8, angle_dir = 90, angle_spread = 60 } }");
    m->Init(10, 10, 110, 10);
    const hgeVector first = Points(m)[1];
    m->Init(10, 10, 110, 10);
    const hgeVector second = Points(m)[1];

    EngineRandom::Seed(2024);
    EngineRandom::NextFloat(0.2f, 0.8f);  // the draws of Load
    // A spread of 60 around 90 degrees is 30 to either side, hence 60 to 120.
    EngineRandom::NextFloat(60, 120);
    for (const hgeVector& actual : {first, second}) {
        // The radius is drawn before the angle. Keeping the draws in separate statements fixes
        // that order.
        const float radius = EngineRandom::NextFloat(0.2f, 0.8f);
        const float angle = z_engine::kPi + z_engine::DegToRad(EngineRandom::NextFloat(60, 120));
        ExpectNear(actual, {10 + radius * 100 * std::cos(angle), 10 + radius * 100 * std::sin(angle)});
    }
    EXPECT_NE(first, second);
}

TEST_F(MotionTest, RandomModuleParametersByName) {
    const MotionModulePtr m = Create("{ type = 4, data = { rmin = 0.5, rmax = 0.5, angle_dir = 180, angle_spread = 0 } }");
    EXPECT_EQ(m->GetParamNames(), (std::vector<std::string>{"rmin", "rmax", "angle_dir", "angle_spread"}));
    EXPECT_EQ(m->GetParam("rmin"), "0.500000");
    EXPECT_EQ(m->GetParam("angle_dir"), "180.000000");
    EXPECT_EQ(m->GetParam(""), "");
    EXPECT_EQ(m->GetParam("RMin"), "");

    m->SetParam("rmin", "0.25");
    // The leading number counts and the rest is dropped, so this gives 0.25 and not an error.
    m->SetParam("rmax", "0.25abc");
    m->SetParam("angle_dir", "junk");  // not a number: kept
    m->SetParam("Angle_dir", "0");     // not a name: ignored
    EXPECT_EQ(m->GetParam("rmin"), "0.250000");
    EXPECT_EQ(m->GetParam("rmax"), "0.250000");
    EXPECT_EQ(m->GetParam("angle_dir"), "180.000000");

    m->Init(0, 0, 100, 0);  // the drawn radius follows the parameters only from Init on
    // Radius 0.25 of 100 along the kept direction of 180 degrees puts the point at 25, 0, so the
    // two refused values left no trace.
    ExpectNear(Points(m)[1], {25, 0});

    for (int type = 1; type <= 3; ++type) {
        const MotionModulePtr other = MotionModuleFactory::Instance().CreateDefault(type);
        EXPECT_TRUE(other->GetParamNames().empty());
        EXPECT_EQ(other->GetParam("rmin"), "");
    }
}

// The walk goes forward in small parts of the requested distance and stops once it is covered, so
// it may end slightly beyond. The path here is one straight segment of 100 units, which makes that
// overshoot visible in x.
TEST_F(MotionTest, CurveWalkAdvancesAboutTheDistanceAlongTheChords) {
    const MotionModulePtr m = Create("{ type = 3, data = {} }");
    m->Init(0, 0, 100, 0);
    EXPECT_TRUE(m->IsMoving());
    EXPECT_EQ(m->GetProgress(), 0);
    m->Update(1, 50);
    EXPECT_GE(m->GetX(), 50);
    EXPECT_LE(m->GetX(), 55);  // at most one step of a tenth beyond
    EXPECT_NEAR(m->GetProgress(), 0.5f, 0.05f);
    EXPECT_NEAR(m->GetAngle(), 0, 1e-5f);
    // No time and then a negative speed: neither may change the progress.
    m->Update(0, 50);
    m->Update(1, -50);
    EXPECT_NEAR(m->GetProgress(), 0.5f, 0.05f);  // nothing moves backwards or on the spot
    // Already at 50 or more, another 50 units reach the end. There the position is the end point
    // and progress is exactly 1.
    m->Update(1, 50);
    EXPECT_FALSE(m->IsMoving());
    EXPECT_EQ(m->GetProgress(), 1);
    ExpectNear(At(m), {100, 0});
    EXPECT_EQ(m->GetAngle(), 0);
}

TEST_F(MotionTest, CurveWalkPassesEverySegmentOnItsOwnPoints) {
    const MotionModulePtr m = Create("{ type = 3, data = { start_path = { 0, 20, 20, 20 } } }");
    m->Init(0, 0, 20, 40);
    const std::vector<hgeVector> points = Points(m);
    ASSERT_EQ(points.size(), 4u);
    float last_progress = 0;
    // The walk begins on the first point, so that one counts as passed from the outset.
    bool seen[4] = {true, false, false, false};
    while (m->IsMoving()) {
        // Each update asks for 0.1 units, well within the radius of 0.2 used below, so no point
        // can be stepped over unnoticed.
        m->Update(0.01f, 10);
        EXPECT_GE(m->GetProgress(), last_progress);
        last_progress = m->GetProgress();
        for (std::size_t k = 1; k < points.size(); ++k)
            if ((At(m) - points[k]).Length() < 0.2f) seen[k] = true;
    }
    for (const bool s : seen) EXPECT_TRUE(s);
}

TEST_F(MotionTest, CurveWalkOverZeroLengthSegmentsStaysFinite) {
    // A repeated point passes at once.
    const MotionModulePtr m = Create("{ type = 3, data = { start_path = { 0, 0 } } }");
    // The offset 0, 0 repeats the start, so the first of the two segments has no length. The walk
    // must reach the second within the same update.
    m->Init(0, 0, 10, 0);
    ASSERT_EQ(Points(m).size(), 3u);
    m->Update(0.1f, 5);
    EXPECT_GT(m->GetX(), 0);
    EXPECT_TRUE(m->IsMoving());

    // Every point on one spot: progress 0 until the first step ends the walk.
    const MotionModulePtr spot = Create("{ type = 4, data = { rmin = 1, rmax = 1 } }");
    // The radius is a fraction of the distance between start and end, which is 0, so all three
    // points coincide and the total length is 0 as well.
    spot->Init(5, 5, 5, 5);
    EXPECT_EQ(spot->GetProgress(), 0);
    EXPECT_FALSE(std::isnan(spot->GetAngle()));
    spot->Update(0.1f, 5);
    EXPECT_FALSE(spot->IsMoving());
    ExpectNear(At(spot), {5, 5});
    EXPECT_EQ(spot->GetProgress(), 1);
}

TEST_F(MotionTest, CurveWalkWithASpeedTooSmallToRegisterReturns) {
    const MotionModulePtr m = Create("{ type = 3, data = {} }");
    m->Init(0, 0, 100000, 0);
    // Brings the walk to about the middle of a segment of 100000 units, where the segment
    // parameter is near 0.5.
    m->Update(1, 50000);
    const float x = m->GetX();
    // The step is about 1e-10 of the segment, while floats near 0.5 lie about 6e-8 apart, so
    // adding it changes nothing. A walk that waited for the distance to add up would never return.
    m->Update(1, 1e-5f);  // a step below the float resolution of the segment parameter
    EXPECT_NEAR(m->GetX(), x, 1);
    EXPECT_TRUE(m->IsMoving());
}

// The middle point is random, so it can match in the clone only if it was copied; a fresh draw
// would show.
TEST_F(MotionTest, CloneCopiesTheWalkAndTheDrawnValues) {
    EngineRandom::Seed(8);
    const MotionModulePtr m = Create("{ type = 4, data = { rmin = 0.1, rmax = 0.9, angle_dir = 90, angle_spread = 90 } }");
    m->Init(0, 0, 200, 0);
    m->Update(1, 60);
    const MotionModulePtr copy = m->Clone();
    EXPECT_EQ(copy->GetType(), 4);
    EXPECT_EQ(Points(copy).size(), 3u);
    ExpectNear(Points(copy)[1], Points(m)[1], 0);
    ExpectNear(At(copy), At(m), 0);
    EXPECT_EQ(copy->GetProgress(), m->GetProgress());
    copy->Update(1, 60);
    // Moving the copy must leave the source where it was, so the two hold separate state.
    EXPECT_NE(At(copy), At(m));
}

TEST_F(MotionTest, ModulesWriteTablesTheFactoryReadsBack) {
    // A table for the factory and the exact text the module built from it must write.
    struct TextCase {
        std::string table;
        std::string text;
    };
    const TextCase cases[] = {
        {"{ type = 1, data = { 1, 2 } }", "{ type = 1; };"},
        {"{ type = 2, data = { type = 2, data = { 0, 45, 45 } } }",
         "{ type = 2; data = { type = 2;param = 0;period = 0.000;start_value = 0.000;"
         "data = { 0.000000, 45.000000, 45.000000, };};};"},
        {"{ type = 3, data = { start_path = { 10, -5.5, 3, 4 } } }",
         "{ type = 3; data = { start_path = { 10.000000, -5.500000, 3.000000, 4.000000, };}};"},
        {"{ type = 4, data = { rmin = 0.25, rmax = 0.75, angle_dir = 180, angle_spread = 30 } }",
         "{type = 4; data = { rmin = 0.250;rmax = 0.750;angle_dir = 180.000;angle_spread = 30.000; }};"},
    };
    for (const TextCase& c : cases) {
        const MotionModulePtr m = Create(c.table);
        EXPECT_EQ(m->ToLuaString(), c.text);
        // The text ends with the separator of the effect's field list.
        ASSERT_EQ(lua.DoString("X = { motion = " + m->ToLuaString() + " }"), 0);
        // Reads the module from a field of a larger table, the way a motion table stands inside an
        // effect descriptor.
        const MotionModulePtr back = MotionModuleFactory::Instance().Create(lua.GetGlobal("X")["motion"]);
        ASSERT_TRUE(back);
        // Writing the module read back must give the same text. Type 4 writes three decimals and
        // type 3 six, and the values in the cases fit into them without loss.
        EXPECT_EQ(back->ToLuaString(), c.text);
    }
}

}  // namespace
