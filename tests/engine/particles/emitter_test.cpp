/*
 * Builds particle emitters from Lua tables and checks two separate paths: ComputeEmission turns a
 * schedule and a time step into a particle count, and InitParticles fills a pool with places,
 * velocities and lives. The schedule's progress sits in an EmitterState outside the emitter, so
 * InitState has to run before the first count is asked for. Placement is tested by replaying
 * seeded random draws and by geometric bounds.
 */
#include "engine/particles/z_ps_emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/particles/z_factory_lua.h"
#include "tests/engine/particles/particles_fixture.h"

namespace {

using z_engine::EmitterFactory;
using z_engine::EmitterPtr;
using z_engine::EmitterState;
using z_engine::Particle;

class EmitterTest : public ztest::ParticleTest {
protected:
    EmitterPtr FromLua(const std::string& table) {
        RunLua("E = " + table);
        return EmitterFactory::Instance().CreateFromLua(Global("E"));
    }
    // Positions are returned by value because the pool, which InitParticles fills through
    // pointers, is gone once this returns.
    std::vector<hgeVector> Place(const EmitterPtr& e, int n) {
        Pool pool(n);
        e->InitParticles(pool.Data(), n);
        std::vector<hgeVector> out;
        for (const Particle& p : pool.records) out.push_back(p.position);
        return out;
    }
};

// A rate of 10 in steps of 0.25 s asks for 2.5 particles a frame. Whole particles are emitted and
// the fraction is carried, giving 2, 3, 2, 3: the 10 that rate times duration promises.
TEST_F(EmitterTest, TheScheduleRunsDelayBurstsPausesAndRepeatsFrameByFrame) {
    EmitterPtr e = FromLua(
        "{ type = 'point', position = {0, 0}, duration = 1, emission_rate = 10, start_time = 0.5,"
        "  idle_time = 0.5, repeat_count = 1 }");
    ASSERT_TRUE(e);
    struct Row {
        int emitted;
        float remaining, delay, idle;
        int repeats;
        float carry;
        bool active;
    };
    // Two frames use up the delay, four emit and two pause. The ninth only reloads burst and pause
    // and takes one off repeats, so a repeat costs an extra frame. Once repeats is 0, the end of
    // the burst makes the state inactive, though idle still counts down.
    const Row rows[] = {
        {0, 1, 0.25f, 0.5f, 1, 0, true},     {0, 1, 0, 0.5f, 1, 0, true},
        {2, 0.75f, 0, 0.5f, 1, 0.5f, true},  {3, 0.5f, 0, 0.5f, 1, 0, true},
        {2, 0.25f, 0, 0.5f, 1, 0.5f, true},  {3, 0, 0, 0.5f, 1, 0, true},
        {0, 0, 0, 0.25f, 1, 0, true},        {0, 0, 0, 0, 1, 0, true},
        {0, 1, 0, 0.5f, 0, 0, true},         {2, 0.75f, 0, 0.5f, 0, 0.5f, true},
        {3, 0.5f, 0, 0.5f, 0, 0, true},      {2, 0.25f, 0, 0.5f, 0, 0.5f, true},
        {3, 0, 0, 0.5f, 0, 0, false},        {0, 0, 0, 0.25f, 0, 0, false},
        {0, 0, 0, 0, 0, 0, false},
    };
    EmitterState s;
    e->InitState(s);
    EXPECT_TRUE(e->IsStateActive(s));  // waiting out the delay counts as active
    int frame = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(frame++);
        EXPECT_EQ(e->ComputeEmission(s, 0.25f), r.emitted);
        EXPECT_FLOAT_EQ(s.remaining, r.remaining);
        EXPECT_FLOAT_EQ(s.delay, r.delay);
        EXPECT_FLOAT_EQ(s.idle, r.idle);
        EXPECT_EQ(s.repeats, r.repeats);
        EXPECT_FLOAT_EQ(s.carry, r.carry);
        EXPECT_EQ(e->IsStateActive(s), r.active);
    }
}

// A duration or repeat count of -1 has no end and must not count down, however many frames pass.
TEST_F(EmitterTest, EndlessBurstsAndEndlessRepeatsStayActive) {
    EmitterPtr endless = FromLua("{ type = 'point', position = {0, 0}, duration = -1, emission_rate = 30 }");
    EmitterState s;
    endless->InitState(s);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(endless->ComputeEmission(s, 0.1f), 3) << i;
    EXPECT_TRUE(endless->IsStateActive(s));

    EmitterPtr repeating = FromLua(
        "{ type = 'point', position = {0, 0}, duration = 0.5, emission_rate = 10, idle_time = 0.25,"
        "  repeat_count = -1 }");
    // The state still holds the endless schedule from above, which InitState has to replace
    // completely.
    repeating->InitState(s);
    int total = 0;
    for (int i = 0; i < 100; ++i) {
        total += repeating->ComputeEmission(s, 0.25f);
        EXPECT_TRUE(repeating->IsStateActive(s)) << i;
        EXPECT_EQ(s.repeats, -1);
    }
    // Bursts of two frames, a frame of pause and a frame that starts the next burst.
    EXPECT_EQ(total, 25 * 5);
}

// Stopping has to defeat both the endless burst and the endless repeats, or emission would resume.
// The 0.5 left from the first 2.5 stays in carry but yields nothing.
TEST_F(EmitterTest, StoppingEndsEveryScheduleButKeepsTheCarry) {
    EmitterPtr e = FromLua(
        "{ type = 'point', position = {0, 0}, duration = -1, emission_rate = 10, repeat_count = -1,"
        "  idle_time = 3, start_time = 0 }");
    EmitterState s;
    e->InitState(s);
    EXPECT_EQ(e->ComputeEmission(s, 0.25f), 2);
    e->StopState(s);
    EXPECT_FALSE(e->IsStateActive(s));
    EXPECT_FLOAT_EQ(s.carry, 0.5f);
    EXPECT_EQ(e->ComputeEmission(s, 0.25f), 0);
    EXPECT_FALSE(e->IsStateActive(s));
}

// Converting a float beyond the range of int is undefined in C++, so the count has to be bounded
// before it becomes an int: 1e30 per second over 0.1 s is 1e29. A negative rate gives 0, not a
// negative count.
TEST_F(EmitterTest, ANegativeOrEnormousRateNeverGivesACountOutOfRange) {
    EmitterPtr e = FromLua("{ type = 'point', position = {0, 0}, duration = -1, emission_rate = -25 }");
    EmitterState s;
    e->InitState(s);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(e->ComputeEmission(s, 0.1f), 0);
    e->emission_rate = 1e30f;
    const int n = e->ComputeEmission(s, 0.1f);
    EXPECT_GT(n, 500);
    EXPECT_LE(n, 1000000);
}

// An emitter created by name keeps its built-in values, while one read from Lua gets 0 for numbers
// its table leaves out. A descriptor that wants 5 s or 10 per second has to say so.
TEST_F(EmitterTest, ANewEmitterHasItsDefaultsButAbsentKeysLoadAsZero) {
    EmitterPtr fresh = EmitterFactory::Instance().Create("point");
    EXPECT_EQ(fresh->duration, 5.0f);
    EXPECT_EQ(fresh->emission_rate, 10.0f);
    EXPECT_EQ(fresh->time_to_live_min, 2.0f);
    EXPECT_EQ(fresh->velocity_max, 50.0f);
    EXPECT_EQ(fresh->spread, 6.28f);
    EXPECT_NE(fresh->spread, 6.2831853f);
    EXPECT_TRUE(fresh->GetSprite());

    EmitterPtr loaded = FromLua("{ type = 'point', position = {3, 4} }");
    EXPECT_EQ(loaded->position, hgeVector(3, 4));
    EXPECT_EQ(loaded->duration, 0.0f);
    EXPECT_EQ(loaded->emission_rate, 0.0f);
    EXPECT_EQ(loaded->spread, 0.0f);
    EXPECT_EQ(loaded->time_to_live_max, 0.0f);
    // A burst of no length emits nothing, ever.
    EmitterState s;
    loaded->InitState(s);
    EXPECT_FALSE(loaded->IsStateActive(s));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(loaded->ComputeEmission(s, 0.5f), 0);
}

// A lacks position, B has p1 but no p2, and C gives a string. Unlike a missing number, a missing
// point is an error and does not load as zero.
TEST_F(EmitterTest, APositionOrPointThatIsNoTableThrows) {
    RunLua("A = { type = 'point' } B = { type = 'line', position = {0, 0}, p1 = {1, 1} }"
           "C = { type = 'triangle', position = 'here' }");
    for (const char* name : {"A", "B", "C"})
        EXPECT_THROW(EmitterFactory::Instance().CreateFromLua(Global(name)), z_engine::Lua::Error) << name;
}

// The blend mode is a key of the emitter, yet it has to reach the sprite found by name in IMAGES.
TEST_F(EmitterTest, TheSpriteAndBlendModeComeFromTheEntry) {
    RunLua("IMAGES = { spark = { tex = '', hot_spot = {4, 4}, w = 8, h = 8 } }");
    EmitterPtr e = FromLua("{ type = 'point', position = {0, 0}, sprite = 'spark', blend_mode = 3 }");
    ASSERT_TRUE(e->GetSprite());
    EXPECT_EQ(e->GetSprite()->GetWidth(), 8.0f);
    EXPECT_EQ(e->GetSprite()->GetBlendMode(), 3);
    EXPECT_NE(e->ToLuaString().find("blend_mode = 3;"), std::string::npos);
}

// The order and number of draws are part of the behaviour, since one extra or swapped draw changes
// what follows. Replaying three particles in a row also catches a surplus draw at the end of one,
// because the next would be out of step.
TEST_F(EmitterTest, EachParticleStartsWithItsDrawsInOrder) {
    // The draws of each shape, then life, speed and direction, replayed from the same seed.
    struct Case {
        const char* lua;
        std::function<hgeVector()> place;
    };
    using EngineRandom::NextFloat;
    const Case cases[] = {
        {"{ type = 'point', position = {5, 6} }", [] { return hgeVector(5, 6); }},
        {"{ type = 'rect', position = {5, 6}, width = 10, height = 20 }",
         [] {
             // Width and height are half extents, so 10 spans 20 units. Separate statements fix y
             // before x; C++ leaves the evaluation order of function arguments open.
             const float y = NextFloat(-20, 20);
             const float x = NextFloat(-10, 10);
             return hgeVector(5 + x, 6 + y);
         }},
        {"{ type = 'line', position = {0, 0}, p1 = {0, 0}, p2 = {10, 20} }",
         [] {
             const float t = NextFloat(0, 1);
             return hgeVector(0, 0) * t + hgeVector(10, 20) * (1 - t);
         }},
        {"{ type = 'rect_border', position = {0, 0}, width = 10, height = 20 }",
         [] {
             // Both coordinates are drawn before the side is chosen, even though one of them goes
             // unused.
             const float rx = NextFloat(-10, 10);
             const float ry = NextFloat(-20, 20);
             const hgeVector sides[] = {{-10, ry}, {10, ry}, {rx, -20}, {rx, 20}};
             return sides[EngineRandom::NextInt(0, 3)];
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lua);
        RunLua(std::string("E = ") + c.lua);
        RunLua("E.time_to_live_min = 1 E.time_to_live_max = 3 E.velocity_min = 10 E.velocity_max = 20"
               " E.direction = 1 E.spread = 2");
        EmitterPtr e = EmitterFactory::Instance().CreateFromLua(Global("E"));
        // Seeding follows creation, so the replay has to match the draws of InitParticles alone.
        EngineRandom::Seed(99);
        Pool pool(3);
        e->InitParticles(pool.Data(), 3);
        EngineRandom::Seed(99);
        for (const Particle& p : pool.records) {
            const hgeVector at = c.place();
            const float life = NextFloat(1, 3);
            const float speed = NextFloat(10, 20);
            // The spread of 2 is centred on the direction, so angles run from 0 to 2.
            const float a = NextFloat(-1, 1) + 1;
            EXPECT_EQ(p.position, at);
            EXPECT_EQ(p.life, life);
            EXPECT_FLOAT_EQ(p.velocity.x, speed * std::cos(a));
            EXPECT_FLOAT_EQ(p.velocity.y, speed * std::sin(a));
            EXPECT_EQ(p.age, 0.0f);
            EXPECT_EQ(p.scale, 1.0f);
            EXPECT_EQ(p.color, hgeColorRGB(1, 1, 1, 1));
            EXPECT_EQ(p.sprite, e->GetSprite());
        }
    }
}

// Triangle and polygon points are used as they stand: adding the position {99, 99} would throw the
// particles far outside the 10 unit shapes. Two vertices enclose nothing, so there the test
// accepts any place in the box around them.
TEST_F(EmitterTest, EveryShapePlacesItsParticlesWhereItSays) {
    struct Case {
        const char* lua;
        std::function<bool(const hgeVector&)> holds;
    };
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const Case cases[] = {
        {"{ type = 'rect', position = {50, 50}, width = 10, height = 0 }",
         [&](const hgeVector& p) { return p.y == 50 && p.x >= 40 && p.x <= 60; }},
        {"{ type = 'ellipse', position = {0, 0}, width = 10, height = 20 }",
         [](const hgeVector& p) { return (p.x / 10) * (p.x / 10) + (p.y / 20) * (p.y / 20) <= 1.0001f; }},
        {"{ type = 'ellipse_border', position = {1, 2}, width = 10, height = 20 }",
         [&](const hgeVector& p) {
             // Removing the centre and the half extents maps the border onto the unit circle.
             const float u = (p.x - 1) / 10, v = (p.y - 2) / 20;
             return near(u * u + v * v, 1);
         }},
        {"{ type = 'triangle', position = {99, 99}, p1 = {0, 0}, p2 = {10, 0}, p3 = {0, 10} }",
         [](const hgeVector& p) { return p.x >= 0 && p.y >= 0 && p.x + p.y <= 10.0001f; }},
        {"{ type = 'poly', position = {99, 99}, vertices = { {0, 0}, {10, 0}, {0, 10} } }",
         [](const hgeVector& p) { return p.x >= 0 && p.y >= 0 && p.x + p.y <= 10.0001f; }},
        {"{ type = 'poly', position = {0, 0}, vertices = { {0, 0}, {10, 20} } }",
         [](const hgeVector& p) { return p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 20; }},
        {"{ type = 'poly_border', position = {99, 99}, vertices = { {0, 0}, {10, 0}, {10, 10}, {0, 10} } }",
         [&](const hgeVector& p) {
             const bool on_x = (near(p.y, 0) || near(p.y, 10)) && p.x >= 0 && p.x <= 10;
             const bool on_y = (near(p.x, 0) || near(p.x, 10)) && p.y >= 0 && p.y <= 10;
             return on_x || on_y;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lua);
        for (const hgeVector& p : Place(FromLua(c.lua), 300)) ASSERT_TRUE(c.holds(p)) << p.x << ", " << p.y;
    }
}

// Sides here measure 200 and 2 units. A choice by length would put about 20 of 4000 particles on
// each short side (2 / 404), while an equal choice gives about 1000. The margin of 150 is over
// five standard deviations of about 27.
TEST_F(EmitterTest, ARectBorderPutsAQuarterOnEachSideWhateverItsLength) {
    int sides[4] = {};
    for (const hgeVector& p : Place(FromLua("{ type = 'rect_border', position = {0, 0}, width = 100, height = 1 }"), 4000)) {
        if (p.x == -100) ++sides[0];
        else if (p.x == 100) ++sides[1];
        else if (p.y == -1) ++sides[2];
        else if (p.y == 1) ++sides[3];
    }
    for (int n : sides) {
        EXPECT_GT(n, 850);
        EXPECT_LT(n, 1150);
    }
}

// A point inside the outline may never turn up here, so without a limit on the tries InitParticles
// could loop forever.
TEST_F(EmitterTest, APolygonWithoutAreaStillPlacesItsParticles) {
    // Three points on a line enclose nothing: the draws are bounded and the last one is taken.
    const std::vector<hgeVector> at =
        Place(FromLua("{ type = 'poly', position = {0, 0}, vertices = { {0, 0}, {5, 5}, {10, 10} } }"), 50);
    for (const hgeVector& p : at) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 10);
    }
    // No vertices: anywhere in the inverted box.
    for (const hgeVector& p : Place(FromLua("{ type = 'poly', position = {0, 0} }"), 50)) {
        EXPECT_LE(std::fabs(p.x), 100000);
        EXPECT_LE(std::fabs(p.y), 100000);
    }
}

// A distance of 15 passes edge 0 and leaves 5 on the edge from (10, 0) to (10, 10). That midpoint
// looks the same from either end, so only PointAt(0) reveals the direction of the walk.
TEST_F(EmitterTest, APolygonOutlineIsWalkedByLength) {
    z_engine::PolyBorderEmitter e;
    e.SetVertices({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(e.GetPerimeter(), 40.0f);
    EXPECT_EQ(e.PointAt(15), hgeVector(10, 5));
    EXPECT_EQ(e.PointAt(0), hgeVector(10, 0));  // d 0 of edge 0 is its far end
    z_engine::PolyBorderEmitter empty;
    EXPECT_EQ(empty.PointAt(3), hgeVector(0, 0));
}

// An odd number of crossings means inside. Going right from (5, 20) in the U meets edges at x =
// 10, 20 and 30, while from (15, 20) it meets only those at 20 and 30. A single vertex encloses
// nothing, not even itself.
TEST_F(EmitterTest, PointInPolygonCountsCrossings) {
    const std::vector<hgeVector> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(z_engine::PointInPolygon(square, {5, 5}));
    EXPECT_FALSE(z_engine::PointInPolygon(square, {15, 5}));
    EXPECT_FALSE(z_engine::PointInPolygon(square, {5, -1}));
    // A concave notch is outside.
    const std::vector<hgeVector> u = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    EXPECT_TRUE(z_engine::PointInPolygon(u, {5, 20}));
    EXPECT_FALSE(z_engine::PointInPolygon(u, {15, 20}));
    EXPECT_FALSE(z_engine::PointInPolygon({{0, 0}}, {0, 0}));
}

// The life bounds are reversed, and lives must still fall between 1 and 3. Spread 0 and equal
// speeds fix the velocity, but the cosine of a rounded pi / 2 is not exactly 0, hence the
// tolerance on x.
TEST_F(EmitterTest, DirectionSpreadAndLifeRanges) {
    EmitterPtr e = FromLua(
        "{ type = 'point', position = {0, 0}, spread = 0, direction = math.pi / 2, velocity_min = 40,"
        "  velocity_max = 40, time_to_live_min = 3, time_to_live_max = 1 }");
    Pool pool(200);
    e->InitParticles(pool.Data(), 200);
    for (const Particle& p : pool.records) {
        EXPECT_NEAR(p.velocity.x, 0, 1e-4);
        EXPECT_FLOAT_EQ(p.velocity.y, 40);
        EXPECT_GE(p.life, 1);
        EXPECT_LE(p.life, 3);
    }
}

// Values travel as text with six decimals. A name the shape lacks, such as x3 on a line, is
// tolerated by GetParam and SetParam alike; GetParamNames lists the ones that count.
TEST_F(EmitterTest, LinesAndTrianglesExposeTheirPointsByName) {
    EmitterPtr line = FromLua("{ type = 'line', position = {0, 0}, p1 = {1, 2}, p2 = {3, 4} }");
    EXPECT_EQ(line->GetParamNames(), (std::vector<std::string>{"x1", "y1", "x2", "y2"}));
    EXPECT_EQ(line->GetParam("y2"), "4.000000");
    line->SetParam("x1", "7.5");
    EXPECT_EQ(line->GetParam("x1"), "7.500000");
    EXPECT_EQ(line->GetParam("x3"), "");
    line->SetParam("x3", "1");

    EmitterPtr tri = FromLua("{ type = 'triangle', position = {0, 0}, p1 = {1, 2}, p2 = {3, 4}, p3 = {5, 6} }");
    EXPECT_EQ(tri->GetParamNames().size(), 6u);
    tri->SetParam("y3", "-1");
    EXPECT_EQ(tri->GetParam("y3"), "-1.000000");
    EXPECT_EQ(tri->GetParam("x1"), "1.000000");

    EmitterPtr rect = FromLua("{ type = 'rect', position = {0, 0} }");
    EXPECT_TRUE(rect->GetParamNames().empty());
    EXPECT_EQ(rect->GetParam("x1"), "");
}

// The output has to be a valid table that names its type, so that the factory can load it again.
// Fractions are rounded to three decimals and vertices to six, so the round trip is judged on the
// text, not on the fields.
TEST_F(EmitterTest, AnEmitterWritesItselfAsLuaText) {
    EmitterPtr e = FromLua(
        "{ type = 'poly', position = {1, 2}, duration = -1, repeat_count = 2, emission_rate = 10,"
        "  spread = 6.28, vertices = { {0, 0}, {10, 0.5} } }");
    const std::string text = e->ToLuaString();
    EXPECT_EQ(text.rfind("{ type = \"poly\";position = { 1.000, 2.000 };width = 0.000;", 0), 0u) << text;
    EXPECT_NE(text.find("duration = -1.000;"), std::string::npos);
    EXPECT_NE(text.find("repeat_count = 2;"), std::string::npos);
    EXPECT_NE(text.find("spread = 6.280;blend_mode = 0; vertices = { { 0.000000, 0.000000 }, "
                        "{ 10.000000, 0.500000 }, };}"),
              std::string::npos)
        << text;
    EmitterPtr back = FromLua(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToLuaString(), text);
}

}  // namespace
