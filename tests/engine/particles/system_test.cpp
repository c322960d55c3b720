/*
 * Runs whole particle systems, from a Lua template to the drawn quads, on a headless platform.
 * System loads a template and starts it, Step advances the clock and updates, and Scene collects
 * what Render draws. The tests pin the order of work inside a frame, the sharing of a pool of 500
 * records between emitters, and how the owner's position, angle, scales and colour reach the
 * particles. Exact counts depend on steps and rates chosen so that their product is known.
 */
#include "engine/particles/z_ps_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/z_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "tests/engine/particles/particles_fixture.h"

namespace {

using z_engine::ParticleSystem;
using z_engine::ParticleSystemPtr;
using z_engine::ParticleSystemTemplate;
using z_engine::TemplatePtr;

class SystemTest : public ztest::ParticleTest {
protected:
    // A started system of the template given as a "PS" entry.
    ParticleSystemPtr System(const std::string& entry) {
        // PS is replaced and the loaded templates are cleared before loading, so a test can call
        // this repeatedly and still get its latest entry under the name t.
        RunLua("PS = { t = " + entry + " }");
        ParticleTemplateManager::Clear();
        ParticleTemplateManager::LoadTemplates();
        ParticleSystemPtr s = ParticleTemplateManager::CreateSystem("t");
        s->SetAngle(0);
        s->SetScaleX(1);
        s->SetScaleY(1);
        s->Start();
        return s;
    }
    // Update takes no time argument and reads the platform clock, so the clock has to move first.
    void Step(ParticleSystem& s, float dt) {
        Frame(dt);
        s.Update();
    }
    // Emits exactly n particles of a long life in its first frame of 0.1 s, then stops.
    static std::string Filler(int n) {
        // A rate of n x 10 over one 0.1 s frame gives n. The life of 100 s keeps those records
        // occupied for the whole test.
        return "{ type = 'point', position = {0, 0}, duration = 0.1, emission_rate = " + std::to_string(n * 10) +
               ", time_to_live_min = 100, time_to_live_max = 100 }";
    }
    // Asks for rate x 0.1 particles each frame from the second frame on.
    static std::string Asking(int rate, float x) {
        // The start time uses up the first frame, so a Filler beside it gets its records first.
        // The x coordinate marks which emitter a particle came from.
        return "{ type = 'point', position = {" + std::to_string(x) + ", 0}, duration = -1, start_time = 0.1,"
               " emission_rate = " + std::to_string(rate) + ", time_to_live_min = 100, time_to_live_max = 100 }";
    }
};

// The second emitter asks for 2.5 a frame. The fraction is carried to the third frame, where 3 are
// asked and the carry returns to 0: refused whole particles are lost, not saved for when records
// become free.
TEST_F(SystemTest, AFullPoolEmitsNothingButTheSchedulesStillAdvance) {
    ParticleSystemPtr s = System("{ emitters = { " + Filler(500) + ", " + Asking(25, 0) + " } }");
    Step(*s, 0.1f);
    ASSERT_EQ(s->GetParticleCount(), 500);
    Step(*s, 0.1f);
    EXPECT_EQ(s->GetParticleCount(), 500);
    EXPECT_FLOAT_EQ(s->GetEmitterState(1).carry, 0.5f);  // 2.5 asked, nothing granted
    Step(*s, 0.1f);
    EXPECT_EQ(s->GetParticleCount(), 500);
    EXPECT_NEAR(s->GetEmitterState(1).carry, 0, 1e-5);
}

// The emitters ask for 30 and 10 with 20 records free. Served in turn, the first would take them
// all; scaling by one ratio keeps their proportion.
TEST_F(SystemTest, RequestsBeyondTheFreeRecordsAreScaledForEveryEmitter) {
    ParticleSystemPtr s =
        System("{ emitters = { " + Filler(480) + ", " + Asking(300, 1) + ", " + Asking(100, 2) + " } }");
    Step(*s, 0.1f);
    ASSERT_EQ(s->GetParticleCount(), 480);
    Step(*s, 0.1f);
    ASSERT_EQ(s->GetParticleCount(), 500);
    // Ratio 20 / 40: 15 from the first asking emitter, then 5 from the second, in emission order.
    for (int i = 480; i < 495; ++i) EXPECT_EQ(s->GetParticle(i).position.x, 1 + 0.0f) << i;
    for (int i = 495; i < 500; ++i) EXPECT_EQ(s->GetParticle(i).position.x, 2 + 0.0f) << i;

    // One record is free and each emitter asks for 3, so each share is 0.5. The record stays
    // unused, as the rounding is not made up.
    ParticleSystemPtr tight = System("{ emitters = { " + Filler(499) + ", " + Asking(30, 1) + ", " + Asking(30, 2) + " } }");
    Step(*tight, 0.1f);
    Step(*tight, 0.1f);
    EXPECT_EQ(tight->GetParticleCount(), 499);  // ratio 1 / 6: both counts truncate to 0
}

// The force adds 100 x 0.5 to the speed of 10, and the move then covers 60 x 0.5 = 30; moving
// first would give 5. Dead particles are removed by the next update, not by the one in which they
// reach their life.
TEST_F(SystemTest, AParticleIsAffectedMovedAndAgedInItsFirstFrameAndDroppedAfterItsLife) {
    ParticleSystemPtr s = System(
        "{ emitters = { { type = 'point', position = {0, 0}, duration = 0.5, emission_rate = 2,"
        "  time_to_live_min = 0.5, time_to_live_max = 0.5, velocity_min = 10, velocity_max = 10, spread = 0 } },"
        "  affectors = { { type = 'linear_force', position = {0, 0}, force = {100, 0}, end_time = 2 } } }");
    Step(*s, 0.5f);
    ASSERT_EQ(s->GetParticleCount(), 1);
    const z_engine::Particle& p = s->GetParticle(0);
    EXPECT_EQ(p.age, 0.5f);
    EXPECT_FALSE(p.IsAlive());
    EXPECT_FLOAT_EQ(p.velocity.x, 60);  // pushed before it moved
    EXPECT_FLOAT_EQ(p.position.x, 30);
    // Dead at its life, but still drawn in this frame.
    EXPECT_EQ(Scene([&] { s->Render(100, 100, 0, 1, 1, 1, 1, 1, 1); }).size(), 1u);
    Step(*s, 0.5f);
    EXPECT_EQ(s->GetParticleCount(), 0);
}

// Removal has to close the gaps without reordering, as moving the last particle into a gap would.
// The random lives serve as identities. The second frame brings the age to 0.2 and the third drops
// those that ended by then.
TEST_F(SystemTest, DyingParticlesLeaveTheLiveInEmissionOrder) {
    // Lives alternate between short and long: the long ones stay in order once the short die.
    ParticleSystemPtr s = System(
        "{ emitters = { { type = 'line', position = {0, 0}, p1 = {0, 0}, p2 = {0, 0}, duration = 0.1,"
        "  emission_rate = 100, time_to_live_min = 0.05, time_to_live_max = 0.5 } } }");
    Step(*s, 0.1f);
    ASSERT_EQ(s->GetParticleCount(), 10);
    std::vector<float> long_lives;
    for (int i = 0; i < 10; ++i)
        if (s->GetParticle(i).life > 0.2f) long_lives.push_back(s->GetParticle(i).life);
    ASSERT_GT(long_lives.size(), 1u);
    ASSERT_LT(long_lives.size(), 10u);
    Step(*s, 0.1f);
    Step(*s, 0.1f);  // dropped at age 0.2
    ASSERT_EQ(s->GetParticleCount(), static_cast<int>(long_lives.size()));
    for (std::size_t i = 0; i < long_lives.size(); ++i) EXPECT_EQ(s->GetParticle(static_cast<int>(i)).life, long_lives[i]);
}

// Positions are relative to the system. When it moves by 10 a particle that stays behind has to
// become -10, so that it is still drawn at 0; one that moves along keeps 0 and is drawn at 10.
TEST_F(SystemTest, MovingTheSystemLeavesParticlesOnScreenUnlessTheyMoveWithIt) {
    static const char entry[] = "{ move_particles = %s, emitters = { { type = 'point', position = {0, 0}, duration = 0.1,"
                        " emission_rate = 10, velocity_min = 0, velocity_max = 0, time_to_live_min = 9,"
                        " time_to_live_max = 9 } } }";
    for (const char* move : {"false", "true"}) {
        char lua[512];
        std::snprintf(lua, sizeof lua, entry, move);
        ParticleSystemPtr s = System(lua);
        s->MoveTo(0, 0);
        Step(*s, 0.1f);
        ASSERT_EQ(s->GetParticleCount(), 1);
        s->MoveTo(10, 0);
        const std::vector<hgeQuad>& quads = Scene([&] { s->Render(10, 0, 0, 1, 1, 1, 1, 1, 1); });
        ASSERT_EQ(quads.size(), 1u);
        const bool moves = std::string(move) == "true";
        EXPECT_EQ(s->GetParticle(0).position.x, moves ? 0 : -10) << move;
        EXPECT_FLOAT_EQ(quads[0].v[0].x, moves ? 10 : 0) << move;  // the 1x1 sprite's corner
    }
}

// In both settings 0 ignores the owner, 1 changes the position once at emission, 2 changes only
// the sprite and 3 changes position and sprite when drawing. With type 3 and scale 2, the offset
// 10 becomes 20 and the width 2.
TEST_F(SystemTest, TheOwnersAngleAndScalesActAsTheTemplateSays) {
    static const char entry[] = "{ rotation_type = %d, scaling_type = %d, emitters = { { type = 'point', position = {10, 0},"
                        " duration = 0.1, emission_rate = 10, velocity_min = 0, velocity_max = 0,"
                        " time_to_live_min = 9, time_to_live_max = 9 } } }";
    struct Case {
        int rotation, scaling;
        float angle, hscale;
        hgeVector drawn;  // where the particle at relative (10, 0) appears from (100, 100)
        float sprite_rotation, sprite_width;
    };
    const float half_pi = 1.5707964f;
    const Case cases[] = {
        {0, 0, half_pi, 2, {110, 100}, 0, 1},
        {3, 0, half_pi, 1, {100, 110}, half_pi, 1},
        {2, 0, half_pi, 1, {110, 100}, half_pi, 1},
        {0, 2, 0, 2, {110, 100}, 0, 2},
        {0, 3, 0, 2, {120, 100}, 0, 2},
        {1, 0, half_pi, 1, {100, 110}, 0, 1},  // rotated once, at emission
        {0, 1, 0, 3, {130, 100}, 0, 1},        // scaled once, at emission
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << " scaling " << c.scaling);
        char lua[512];
        std::snprintf(lua, sizeof lua, entry, c.rotation, c.scaling);
        ParticleSystemPtr s = System(lua);
        // Type 1 reads the angle and scale at emission, so they have to be set before the step;
        // Render receives them again for types 2 and 3.
        s->SetAngle(c.angle);
        s->SetScaleX(c.hscale);
        s->MoveTo(100, 100);
        Step(*s, 0.1f);
        s->MoveTo(100, 100);
        const std::vector<hgeQuad>& q = Scene([&] { s->Render(100, 100, c.angle, c.hscale, 1, 1, 1, 1, 1); });
        ASSERT_EQ(q.size(), 1u);
        // Corner 0 of a 1x1 sprite with its hot spot at (0, 0) is the drawing point.
        EXPECT_NEAR(q[0].v[0].x, c.drawn.x, 1e-3);
        EXPECT_NEAR(q[0].v[0].y, c.drawn.y, 1e-3);
        // The edge from corner 0 to corner 1 gives the sprite's rotation by its direction and its
        // width by its length.
        const float dx = q[0].v[1].x - q[0].v[0].x, dy = q[0].v[1].y - q[0].v[0].y;
        EXPECT_NEAR(std::atan2(dy, dx), c.sprite_rotation, 1e-4);
        EXPECT_NEAR(std::hypot(dx, dy), c.sprite_width, 1e-4);
    }
}

// Colour components run alpha, red, green, blue. Equal start and end colours rule out any fading
// with age. The owner's alpha of 0.5 makes 127.5, which is cut to 0x7F.
TEST_F(SystemTest, ParticleColoursAreTintedByTheOwner) {
    ParticleSystemPtr s = System(
        "{ emitters = { { type = 'point', position = {0, 0}, duration = 0.1, emission_rate = 10,"
        "  time_to_live_min = 9, time_to_live_max = 9 } },"
        "  affectors = { { type = 'color', position = {0, 0}, start_color_min = {255, 255, 128, 0},"
        "  start_color_max = {255, 255, 128, 0}, end_color = {255, 255, 128, 0} } } }");
    Step(*s, 0.1f);
    const std::vector<hgeQuad>& q = Scene([&] { s->Render(0, 0, 0, 1, 1, 1, 1, 1, 0.5f); });
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].v[0].col, 0x7FFF8000u);
    EXPECT_EQ(q[0].v[3].col, 0x7FFF8000u);
}

// Stop(false) ends only the emission, while Stop(true) also empties the system without waiting for
// an update. The position is copied first, since the record changes in the next step.
TEST_F(SystemTest, StoppingEndsEmissionAtOnceAndClearDropsTheParticles) {
    ParticleSystemPtr s = System(
        "{ emitters = { { type = 'point', position = {0, 0}, duration = -1, repeat_count = -1, emission_rate = 20,"
        "  velocity_min = 10, velocity_max = 10, time_to_live_min = 9, time_to_live_max = 9 } } }");
    Step(*s, 0.1f);
    EXPECT_TRUE(s->IsEmitting());
    s->Stop(false);
    EXPECT_FALSE(s->IsEmitting());
    const hgeVector before = s->GetParticle(0).position;
    Step(*s, 0.1f);
    EXPECT_EQ(s->GetParticleCount(), 2);
    EXPECT_NE(s->GetParticle(0).position, before);  // live particles keep flying
    s->Stop(true);
    EXPECT_EQ(s->GetParticleCount(), 0);
}

// Start resets the count and fills the pool from its first record again. An age of 0.1 instead of
// 0.2 proves that the reused record was set up afresh.
TEST_F(SystemTest, StartingAgainHidesTheOldParticlesAndReusesTheirRecords) {
    ParticleSystemPtr s = System(
        "{ emitters = { { type = 'point', position = {0, 0}, duration = 0.2, emission_rate = 10,"
        "  time_to_live_min = 9, time_to_live_max = 9 } } }");
    Step(*s, 0.1f);
    const z_engine::Particle* first = &s->GetParticle(0);
    s->Start();
    EXPECT_EQ(s->GetParticleCount(), 0);
    EXPECT_TRUE(Scene([&] { s->Render(0, 0, 0, 1, 1, 1, 1, 1, 1); }).empty());
    Step(*s, 0.1f);
    ASSERT_EQ(s->GetParticleCount(), 1);
    EXPECT_EQ(&s->GetParticle(0), first);
    EXPECT_EQ(s->GetParticle(0).age, 0.1f);
}

// The System helper is not used because it calls Start. With the template's delay of 3 s this step
// would emit nothing; instead 10 x 0.5 gives 5 and leaves 4.5 of the 5 s.
TEST_F(SystemTest, BeforeItsFirstStartASystemEmitsAFiveSecondBurst) {
    RunLua("PS = { t = { emitters = { { type = 'point', position = {0, 0}, duration = 1, start_time = 3,"
           " emission_rate = 10, time_to_live_min = 9, time_to_live_max = 9 } } } }");
    ParticleTemplateManager::LoadTemplates();
    ParticleSystemPtr s = ParticleTemplateManager::CreateSystem("t");
    EXPECT_TRUE(s->IsEmitting());
    Step(*s, 0.5f);
    EXPECT_EQ(s->GetParticleCount(), 5);  // no delay: the template's schedule is not in use yet
    EXPECT_FLOAT_EQ(s->GetEmitterState(0).remaining, 4.5f);
}

// The copy needs particle records of its own, or clearing it would disturb the source. Stepping it
// moves the shared clock, but the source stands still because only its own Update advances it.
TEST_F(SystemTest, ACopyShowsTheSameParticlesAndRunsOnItsOwn) {
    ParticleSystemPtr s = System(
        "{ emitters = { { type = 'ellipse', position = {0, 0}, width = 50, height = 50, duration = -1,"
        "  emission_rate = 100, time_to_live_min = 0.2, time_to_live_max = 2 } } }");
    for (int i = 0; i < 5; ++i) Step(*s, 0.1f);
    ParticleSystem copy(*s);
    ASSERT_EQ(copy.GetParticleCount(), s->GetParticleCount());
    for (int i = 0; i < copy.GetParticleCount(); ++i) {
        EXPECT_EQ(copy.GetParticle(i).position, s->GetParticle(i).position);
        EXPECT_NE(&copy.GetParticle(i), &s->GetParticle(i));
    }
    copy.SetAngle(0);
    copy.SetScaleX(1);
    copy.SetScaleY(1);
    const hgeVector before = s->GetParticle(0).position;
    copy.Stop(true);
    Step(copy, 0.1f);
    EXPECT_EQ(copy.GetParticleCount(), 0);
    EXPECT_EQ(s->GetParticle(0).position, before);
    EXPECT_TRUE(s->IsEmitting());
}

// Each frame asks for 200, so the third is held to the 100 records left. Quads are batched while
// texture and blend mode stay the same; rotation and scale alter only the corners and must not
// split the batch.
TEST_F(SystemTest, AWholeSystemIsOneDrawCall) {
    RunLua("TEXTURES = {} IMAGES = { dot = { tex = '', hot_spot = {2, 2}, w = 4, h = 4 } }");
    ParticleSystemPtr s = System(
        "{ emitters = { { type = 'rect', position = {0, 0}, width = 100, height = 100, duration = -1,"
        "  emission_rate = 2000, time_to_live_min = 5, time_to_live_max = 5, sprite = 'dot', blend_mode = 1 } },"
        "  affectors = { { type = 'rotation', position = {0, 0} }, { type = 'scale', position = {0, 0} } } }");
    for (int i = 0; i < 3; ++i) Step(*s, 0.1f);
    ASSERT_EQ(s->GetParticleCount(), 500);
    EXPECT_EQ(Scene([&] { s->Render(400, 300, 0.3f, 1, 1, 1, 1, 1, 1); }).size(), 500u);
    EXPECT_EQ(Hge().FrameStats().draw_calls, 1);
}

}  // namespace
