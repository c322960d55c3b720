/*
 * Checks the affectors that push, turn, scale and colour particles, each built from a Lua table by
 * the factory. Some tests run a particle through its whole life with Life, which calls OnEmit once
 * and then Apply per frame, while others make a single call to look at one push or one draw of
 * start values. The rest cover the descriptor side: defaults and required keys, writing back to
 * Lua text, and parameters read and set by name as strings. Times in the tables are shares of a
 * particle's life, so expected values depend on life, window and frame length together.
 */
#include "engine/particles/z_ps_affector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/particles/z_factory_lua.h"
#include "tests/engine/particles/particles_fixture.h"

namespace {

using z_engine::AffectorFactory;
using z_engine::AffectorPtr;
using z_engine::Particle;

class AffectorTest : public ztest::ParticleTest {
protected:
    // The table goes through the global A, which the next call overwrites. Affectors made earlier
    // stay usable, and several tests hold more than one at a time.
    AffectorPtr FromLua(const std::string& table) {
        RunLua("A = " + table);
        return AffectorFactory::Instance().CreateFromLua(Global("A"));
    }
    // One particle through its life as the system runs it: emitted, then per frame the affector,
    // the move and the ageing. Returns the particle after each frame.
    std::vector<Particle> Life(const AffectorPtr& a, Particle p, float dt) {
        // Affectors take an array of particle pointers, so a single particle is passed as the
        // address of one pointer. It refers to the local copy p; the caller's particle stays
        // unchanged.
        Particle* ptr = &p;
        a->OnEmit(&ptr, 1);
        std::vector<Particle> frames;
        // Ends once the age has reached the life, so dt must be above 0. A life of 1 with dt 0.25
        // gives 4 frames, and frames[i] is the state after the Apply made at age i * dt.
        while (p.IsAlive()) {
            a->Apply(&ptr, 1, dt);
            p.position += p.velocity * dt;
            p.age += dt;
            frames.push_back(p);
        }
        return frames;
    }
    static Particle WithLife(float life) {
        Particle p;
        p.life = life;
        p.age = 0;
        return p;
    }
};

// The window is given in shares of the life: 0.5 to 1 on a life of 2 means ages 1 to 2. The push
// per frame is force * dt = 100 * 0.25 = 25.
TEST_F(AffectorTest, ALinearForceActsWithinItsWindowOfEachLife) {
    AffectorPtr whole = FromLua("{ type = 'linear_force', position = {0, 0}, force = {0, 100} }");
    std::vector<Particle> f = Life(whole, WithLife(1), 0.25f);
    ASSERT_EQ(f.size(), 4u);
    // 25 per frame, but not in the frame in which age + dt reaches the life.
    EXPECT_FLOAT_EQ(f[0].velocity.y, 25);
    EXPECT_FLOAT_EQ(f[2].velocity.y, 75);
    EXPECT_FLOAT_EQ(f[3].velocity.y, 75);
    EXPECT_EQ(f[3].velocity.x, 0);

    AffectorPtr late = FromLua(
        "{ type = 'linear_force', position = {0, 0}, force = {0, 100}, start_time = 0.5, end_time = 1 }");
    f = Life(late, WithLife(2), 0.25f);
    ASSERT_EQ(f.size(), 8u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f[i].velocity.y, 0) << i;  // ages 0 .. 0.75
    EXPECT_FLOAT_EQ(f[4].velocity.y, 25);                              // from age 1 on
    EXPECT_FLOAT_EQ(f[6].velocity.y, 75);
    // The last Apply comes at age 1.75, where 1.75 + 0.25 reaches the life, so the sum stays at
    // the three pushes from ages 1, 1.25 and 1.5.
    EXPECT_FLOAT_EQ(f[7].velocity.y, 75);
}

TEST_F(AffectorTest, RadialAndTangentialPushesGrowOrFadeWithDistance) {
    struct Case {
        const char* type;
        int radius_index;
        hgeVector at;
        hgeVector push;  // per frame of 0.5 s with force 100
    };
    // The push is force * dt = 50 times the distance raised to radius_index, along the line from
    // the affector for the radial kind. At (3, 4) with index 0 the direction is (0.6, 0.8), which
    // gives (30, 40). The tangential kind turns the direction by a quarter, from (x, y) to (-y,
    // x), so (0, 10) is pushed towards negative x.
    const Case cases[] = {
        {"radial_force", 1, {30, 0}, {50 * 30, 0}},
        {"radial_force", 1, {5, 0}, {50 * 10, 0}},  // distances under 10 count as 10
        {"radial_force", -1, {30, 0}, {50.0f / 30, 0}},
        {"radial_force", 2, {0, -20}, {0, -50 * 400}},
        {"radial_force", 0, {3, 4}, {30, 40}},
        {"radial_force", 3, {0, 0}, {0, 0}},  // at the affector's own position: no push
        {"tangential_force", 0, {10, 0}, {0, 50}},
        {"tangential_force", 0, {0, 10}, {-50, 0}},
        {"tangential_force", 1, {20, 0}, {0, 50 * 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.radius_index));
        AffectorPtr a = FromLua(std::string("{ type = '") + c.type +
                                "', position = {0, 0}, force = 100, radius_index = " +
                                std::to_string(c.radius_index) + " }");
        Particle p = WithLife(10);
        p.position = c.at;
        Particle* ptr = &p;
        a->Apply(&ptr, 1, 0.5f);
        // The expected values run from 0 to 20000, so the tolerance has a relative part for the
        // large ones and a small fixed part for the zeros.
        EXPECT_NEAR(p.velocity.x, c.push.x, std::fabs(c.push.x) * 1e-5f + 1e-5f);
        EXPECT_NEAR(p.velocity.y, c.push.y, std::fabs(c.push.y) * 1e-5f + 1e-5f);
    }
}

// Multiplying in a loop of two billion steps would stall the frame. The result is settled long
// before that: as a float, 30 to the power 27 is already infinite, and the negative index tends to
// 0. No time is asserted, so a return to the long loop would show as a very slow test.
TEST_F(AffectorTest, AnEnormousRadiusIndexEndsQuickly) {
    for (const char* index : {"2000000000", "-2000000000"}) {
        AffectorPtr a = FromLua(std::string("{ type = 'radial_force', position = {0, 0}, force = 100, radius_index = ") +
                                index + " }");
        Particle p = WithLife(10);
        p.position = hgeVector(30, 0);
        Particle* ptr = &p;
        a->Apply(&ptr, 1, 0.5f);
        EXPECT_TRUE(std::isinf(p.velocity.x) || p.velocity.x == 0) << index;
    }
}

TEST_F(AffectorTest, RotationScaleAndColourMoveFromStartToEndValues) {
    // Spin of 2 radians per second from emission.
    AffectorPtr rotation = FromLua(
        "{ type = 'rotation', position = {0, 0}, start_direction_min = 0, start_direction_max = 0,"
        "  end_direction = 6, end_direction_max = 6 }");
    std::vector<Particle> f = Life(rotation, WithLife(3), 0.5f);
    // The speed is the difference between end and start divided by the window in seconds: (6 - 0)
    // / 3 = 2. Each frame of 0.5 s turns by 1, so five frames give 5.
    EXPECT_FLOAT_EQ(f[0].spin, 2);
    EXPECT_FLOAT_EQ(f[0].angle, 1);
    EXPECT_FLOAT_EQ(f[4].angle, 5);

    // A window from half the life on: the scale stays 1 until age 1, then grows by 1 per second.
    AffectorPtr scale = FromLua(
        "{ type = 'scale', position = {0, 0}, start_time = 0.5, start_scale_min = 7, start_scale_max = 7,"
        "  end_scale = 2, end_scale_max = 2 }");
    // The start range of 7 must not show: with a window that opens after emission the particle
    // keeps its scale of 1. The window lasts 0.5 * 2 = 1 s, so the speed is (2 - 1) / 1 = 1.
    f = Life(scale, WithLife(2), 0.25f);
    ASSERT_EQ(f.size(), 8u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f[i].scale, 1) << i;
    EXPECT_FLOAT_EQ(f[3].scale_speed, 1);
    EXPECT_FLOAT_EQ(f[4].scale, 1.25f);
    EXPECT_FLOAT_EQ(f[6].scale, 1.75f);
    // The final frame does not step, so the scale stops one step short of its end value of 2.
    EXPECT_FLOAT_EQ(f[7].scale, 1.75f);

    // Fading to transparent white over a life of 1.
    AffectorPtr colour = FromLua(
        "{ type = 'color', position = {0, 0}, start_color_min = {255, 255, 255, 255},"
        "  start_color_max = {255, 255, 255, 255}, end_color = {0, 255, 255, 255} }");
    f = Life(colour, WithLife(1), 0.25f);
    // Tables list a colour as alpha, red, green, blue in 0..255, while the particle holds 0..1.
    // Alpha falls by 1 per second, 0.25 per frame, and ends at 0.25 because the last frame is left
    // out.
    EXPECT_FLOAT_EQ(f[0].color.a, 0.75f);
    EXPECT_FLOAT_EQ(f[2].color.a, 0.25f);
    EXPECT_FLOAT_EQ(f[3].color.a, 0.25f);
    EXPECT_EQ(f[3].color.r, 1);
    EXPECT_EQ(f[3].color.g, 1);
    EXPECT_EQ(f[3].color.b, 1);
    EXPECT_EQ(f[3].color_speed.r, 0);
}

TEST_F(AffectorTest, StartAndEndValuesAreDrawnPerParticleWithinTheirRanges) {
    AffectorPtr scale = FromLua(
        "{ type = 'scale', position = {0, 0}, start_scale_min = 2, start_scale_max = 3, end_scale = 0,"
        "  end_scale_max = 0 }");
    Pool pool(100);
    // The life has to be set before OnEmit, which divides by it to get the speed.
    for (Particle& p : pool.records) p.life = 2;
    scale->OnEmit(pool.Data(), pool.Size());
    for (const Particle& p : pool.records) {
        EXPECT_GE(p.scale, 2);
        EXPECT_LE(p.scale, 3);
        // The window is the whole life of 2 and the end scale is 0, so the speed is (0 - scale) /
        // 2; a particle that starts at 3 shrinks by 1.5 per second.
        EXPECT_FLOAT_EQ(p.scale_speed, -p.scale / 2);
    }
    // Differing neighbours show that the start value is drawn per particle and not once for the
    // batch.
    EXPECT_NE(pool.records[0].scale, pool.records[1].scale);
}

// A window of length 0 gives nothing to divide by, so the spin stays 0. The start angle of 1 is
// still applied on emission, and the end value of 9 has no effect.
TEST_F(AffectorTest, AnEmptyWindowNeverSteps) {
    AffectorPtr rotation = FromLua(
        "{ type = 'rotation', position = {0, 0}, start_time = 0, end_time = 0, start_direction_min = 1,"
        "  start_direction_max = 1, end_direction = 9 }");
    std::vector<Particle> f = Life(rotation, WithLife(1), 0.25f);
    EXPECT_EQ(f.back().spin, 0);
    EXPECT_EQ(f.back().angle, 1);
}

TEST_F(AffectorTest, OptionalKeysKeepTheirDefaultsAndOthersReadZero) {
    AffectorPtr rotation = FromLua(
        "{ type = 'rotation', position = {0, 0}, end_direction = 4, end_direction_max = 'x' }");
    // A value of the wrong type counts as absent: end_direction_max is a string here and takes
    // over end_direction, 4. A missing start_direction_max has no such partner and reads 0.
    auto& r = static_cast<z_engine::RotationAffector&>(*rotation);
    EXPECT_EQ(r.start_time, 0);
    EXPECT_EQ(r.end_time, 1);
    EXPECT_EQ(r.end_direction_max, 4);
    EXPECT_EQ(r.start_direction_max, 0);

    AffectorPtr scale = FromLua("{ type = 'scale', position = {0, 0}, end_scale = 3, end_time = 0.5 }");
    auto& s = static_cast<z_engine::ScaleAffector&>(*scale);
    EXPECT_EQ(s.start_scale_min, 0);  // not the class default
    EXPECT_EQ(s.end_scale_max, 3);
    EXPECT_EQ(s.end_time, 0.5f);

    AffectorPtr colour = FromLua(
        "{ type = 'color', position = {0, 0}, start_color_min = {1, 2, 3, 4}, start_color_max = {1, 2, 3, 4},"
        "  end_color = {255, 0, 51, 255}, end_color_max = 5 }");
    auto& c = static_cast<z_engine::ColorAffector&>(*colour);
    EXPECT_EQ(c.end_color_max, c.end_color);
    // The third entry of end_color is green: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(c.end_color.g, 0.2f);

    // B has no position, C no force and D neither start_color_max nor end_color. Leaving out one
    // of these is an error and gets no default.
    RunLua("B = { type = 'radial_force', force = 5 } C = { type = 'linear_force', position = {0, 0} }"
           "D = { type = 'color', position = {0, 0}, start_color_min = {1, 2, 3, 4} }");
    for (const char* name : {"B", "C", "D"})
        EXPECT_THROW(AffectorFactory::Instance().CreateFromLua(Global(name)), z_engine::Lua::Error) << name;
}

TEST_F(AffectorTest, EveryKindWritesLuaTextThatReadsBackTheSame) {
    const char* entries[] = {
        "{ type = 'linear_force', position = {1, 2}, force = {0, 100}, start_time = 0.25 }",
        "{ type = 'radial_force', position = {1, 2}, force = -30, radius_index = -2 }",
        "{ type = 'tangential_force', position = {0, 0}, force = 7, radius_index = 1, end_time = 0.5 }",
        "{ type = 'rotation', position = {0, 0}, start_direction_min = -1, start_direction_max = 1,"
        "  end_direction = 3, end_direction_max = 4 }",
        "{ type = 'scale', position = {0, 0}, start_scale_min = 1, start_scale_max = 2, end_scale = 0 }",
        "{ type = 'color', position = {0, 0}, start_color_min = {255, 255, 0, 0}, start_color_max = {255, 0, 255, 0},"
        "  end_color = {0, 0, 0, 255}, end_color_max = {10, 20, 30, 40} }",
    };
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        const std::string text = FromLua(entry)->ToLuaString();
        AffectorPtr back = FromLua(text);
        ASSERT_TRUE(back) << text;
        // Comparing two texts shows that writing and reading agree with each other, but not that
        // the first text is right; the literal strings below pin that down.
        EXPECT_EQ(back->ToLuaString(), text);
    }
    // The window is written even where the table left it out, as end_time shows, and numbers have
    // three decimals.
    EXPECT_EQ(FromLua(entries[0])->ToLuaString(),
              "{ type = \"linear_force\";position = { 1.000, 2.000 };start_time = 0.250;end_time = 1.000;"
              "force = { 0.000, 100.000 };}");
    EXPECT_NE(FromLua(entries[5])->ToLuaString().find("end_color_max = { 10, 20, 30, 40 };}"), std::string::npos);
}

TEST_F(AffectorTest, ParametersByName) {
    AffectorPtr linear = FromLua("{ type = 'linear_force', position = {0, 0}, force = {0, 100} }");
    // Neither name is a field: both are derived from the force vector. (0, 100) has the angle pi /
    // 2 = 1.570796 and the length 100.
    EXPECT_EQ(linear->GetParamNames(), (std::vector<std::string>{"direction", "power"}));
    EXPECT_EQ(linear->GetParam("direction"), "1.570796");
    EXPECT_EQ(linear->GetParam("power"), "100.000000");
    // Setting one part keeps the other: power 50 leaves the direction and gives (0, 50), then
    // direction 0 turns that to (50, 0).
    linear->SetParam("power", "50");
    linear->SetParam("direction", "0");
    EXPECT_EQ(linear->GetParam("power"), "50.000000");
    EXPECT_FLOAT_EQ(static_cast<z_engine::LinearForceAffector&>(*linear).force.x, 50);

    AffectorPtr radial = FromLua("{ type = 'tangential_force', position = {0, 0}, force = 3, radius_index = 2 }");
    EXPECT_EQ(radial->GetParam("radius_index"), "2");
    radial->SetParam("force", "-4.5");
    EXPECT_EQ(radial->GetParam("force"), "-4.500000");

    AffectorPtr colour = AffectorFactory::Instance().Create("color");
    const std::vector<std::string> names = colour->GetParamNames();
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "start_color_min_a");
    EXPECT_EQ(names.back(), "end_color_max_b");
    // A different value goes into each of the 16 parameters and all are written before the first
    // is read, so two names that reach the same channel would show up.
    for (std::size_t i = 0; i < names.size(); ++i) colour->SetParam(names[i], std::to_string(i / 20.0));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(colour->GetParam(names[i]), StringConvert::FloatToString(static_cast<float>(i / 20.0))) << names[i];
    // Four channels per colour put end_color at indices 8 to 11 in the order a, r, g, b, so its
    // red is index 9 and gets 9 / 20 = 0.45.
    EXPECT_EQ(static_cast<z_engine::ColorAffector&>(*colour).end_color.r, 0.45f);

    for (const AffectorPtr& a : {linear, radial, colour}) {
        // Names outside the parameter list read as an empty string and are ignored when set. That
        // holds for start_time too, although it is a field of the affector.
        EXPECT_EQ(a->GetParam("position"), "");
        a->SetParam("start_time", "0.5");
        EXPECT_EQ(a->start_time, 0);
    }
}

}  // namespace
