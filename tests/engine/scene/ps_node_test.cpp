/*
 * Tests how a particle-system node starts, steps, draws, freezes, clones and dies, using templates
 * and node descriptors written as Lua tables. The fixture loads three templates into the shared
 * manager, builds a node from a one-entry NODES table and runs frames in a fixed order: clock,
 * Tick, UpdateTransform, Draw. A requested start stays pending until the next Draw, so a fresh
 * node shows its template's particles from the second frame at the earliest, and the frame counts
 * in the tests include that first one.
 */
#include "engine/scene/z_ps_node.h"

#include <gtest/gtest.h>

#include "engine/particles/z_factory_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/scene/z_node_factory.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

using z_engine::NodeFactory;
using z_engine::NodePtr;
using z_engine::PSNode;

class PSNodeTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        z_engine::RegisterEmitterTypes();
        z_engine::RegisterAffectorTypes();
        // "burst": one particle a frame of 0.1 s for 0.3 s, each living 0.5 s. "forever": endless.
        // "late": endless, but only after a delay of a second.
        RunLua("PS = {"
               " burst = { emitters = { { type = 'point', position = {0, 0}, duration = 0.3, emission_rate = 10,"
               "   time_to_live_min = 0.5, time_to_live_max = 0.5 } } },"
               " forever = { emitters = { { type = 'point', position = {0, 0}, duration = -1, emission_rate = 10,"
               "   time_to_live_min = 0.5, time_to_live_max = 0.5 } } },"
               " late = { emitters = { { type = 'point', position = {0, 0}, duration = -1, start_time = 1,"
               "   emission_rate = 10, time_to_live_min = 5, time_to_live_max = 5 } } } }");
        // Reads the PS table, so the table has to be in place first; a node's ps_file then finds
        // its template here by name.
        ParticleTemplateManager::LoadTemplates();
    }
    void TearDown() override {
        // The manager is static and the base TearDown clears NODES but not PS, so both are emptied
        // here; otherwise they could carry over into the next test.
        ParticleTemplateManager::Clear();
        RunLua("PS = nil");
        SceneTest::TearDown();
    }
    // Type 3 makes the factory build a PSNode; for another node type the cast would give null. The
    // text in extra is spliced in right after ps_file, so it must begin with a comma, as in ",
    // die_with_ps_stop = true". A second call replaces NODES and builds a separate node.
    boost::shared_ptr<PSNode> Node(const std::string& ps_file, const std::string& extra = "") {
        RunLua("NODES = { n = { type = 3, node_data = { x = 100, y = 50, hscale = 1, vscale = 1,"
               " color = {255, 255, 255, 255} }, ps_file = '" + ps_file + "'" + extra + " } }");
        NodePtr n = NodeFactory::Instance().GetNode("n");
        return boost::dynamic_pointer_cast<PSNode>(n);
    }
    // One frame as a screen runs it: step, place, draw. Returns the quads drawn.
    std::size_t Run(PSNode& n, float dt = 0.1f) {
        // The clock moves first because Tick takes its step from the current frame delta. Draw
        // comes last and carries out a pending start, so in a new node's first Run the Tick still
        // steps the unstarted system, and what that emitted is dropped.
        Frame(dt);
        n.Tick(false);
        n.UpdateTransform(false);
        return Scene([&] { n.Draw(false); }).size();
    }
};

TEST_F(PSNodeTest, ANodeIsBuiltFromItsDescriptorAndStartsItsSystemAtTheFirstRender) {
    boost::shared_ptr<PSNode> n = Node("late");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->GetType(), 3);
    ASSERT_TRUE(n->GetSystem());
    EXPECT_EQ(n->GetSystem()->GetTemplate(), ParticleTemplateManager::FindTemplate("late"));
    EXPECT_TRUE(n->IsStartPending());

    // Never drawn, never started: the system runs the unstarted five-second burst, without delay.
    Frame(0.1f);
    n->Tick(false);
    EXPECT_EQ(n->GetSystem()->GetParticleCount(), 1);
    EXPECT_TRUE(n->IsStartPending());

    // The first render starts the template's schedule: a second of delay, the old particles gone.
    n->UpdateTransform(false);
    EXPECT_EQ(Scene([&] { n->Draw(false); }).size(), 0u);
    EXPECT_FALSE(n->IsStartPending());
    // Ten frames of 0.1 s use up the one-second delay without a quad, and the eleventh emits the
    // first particle. Each lives 5 s, so none dies here and the count rises by one a frame.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Run(*n), 0u) << i;
    EXPECT_EQ(Run(*n), 0u);
    EXPECT_EQ(Run(*n), 1u);
    EXPECT_EQ(Run(*n), 2u);
}

TEST_F(PSNodeTest, ParticlesAreDrawnFromTheNodesAbsolutePosition) {
    boost::shared_ptr<PSNode> n = Node("forever");
    Run(*n);
    Run(*n);
    // The list still holds the second Run's scene. The start dropped the particle of the first
    // Run, which leaves exactly one.
    const std::vector<hgeQuad>& q = Hge().Quads();
    ASSERT_EQ(q.size(), 1u);
    // Emitted at the system position, then moved by its velocity for one frame.
    const z_engine::Particle& p = n->GetSystem()->GetParticle(0);
    // A particle's position is an offset from its system, so the node's (100, 50) has to be added
    // to get the screen position.
    EXPECT_FLOAT_EQ(q[0].v[0].x, 100 + p.position.x);
    EXPECT_FLOAT_EQ(q[0].v[0].y, 50 + p.position.y);
    EXPECT_EQ(n->GetSystem()->GetPosition(), hgeVector(100, 50));
}

TEST_F(PSNodeTest, AKilledNodeThatLivesUntilItsParticlesDieKeepsDrawingThem) {
    boost::shared_ptr<PSNode> n = Node("forever", ", live_until_all_particles_die = true");
    // At one particle a frame, each living 0.5 s, eight frames are enough to reach the steady
    // count of about five.
    for (int i = 0; i < 8; ++i) Run(*n);
    const int live = n->GetSystem()->GetParticleCount();
    ASSERT_GT(live, 2);
    n->Kill();
    EXPECT_TRUE(n->IsAlive());
    EXPECT_FALSE(n->GetSystem()->IsEmitting());
    int frames = 0;
    // The cap of 50 frames ends the loop even if the node never dies. Quads are compared with
    // particles only while the node lives, as the frame of its death need not draw.
    while (n->IsAlive() && frames < 50) {
        const std::size_t drawn = Run(*n);
        if (n->IsAlive()) {
            EXPECT_EQ(drawn, static_cast<std::size_t>(n->GetSystem()->GetParticleCount()));
        }
        ++frames;
    }
    EXPECT_FALSE(n->IsAlive());
    EXPECT_GT(frames, 2);
    EXPECT_LT(frames, 10);

    boost::shared_ptr<PSNode> plain = Node("forever");
    Run(*plain);
    // Without live_until_all_particles_die, Kill takes effect at once, with no further frame.
    plain->Kill();
    EXPECT_FALSE(plain->IsAlive());
}

TEST_F(PSNodeTest, ANodeDiesWithItsSystemOnlyWhenEmissionEndsAndTheLastParticleIsGone) {
    boost::shared_ptr<PSNode> finite = Node("burst", ", die_with_ps_stop = true");
    int frames = 0;
    while (finite->IsAlive() && frames < 100) {
        Run(*finite);
        ++frames;
    }
    // Three frames of emission, then the last particle's half second.
    EXPECT_GE(frames, 8);
    EXPECT_LE(frames, 10);

    boost::shared_ptr<PSNode> endless = Node("forever", ", die_with_ps_stop = true");
    // 200 frames are 20 s, or forty particle lifetimes: particles dying do not end the node while
    // emission goes on.
    for (int i = 0; i < 200; ++i) Run(*endless);
    EXPECT_TRUE(endless->IsAlive());
}

TEST_F(PSNodeTest, StoppingBeforeTheNextRenderCancelsAStart) {
    boost::shared_ptr<PSNode> n = Node("forever");
    Run(*n);
    Run(*n);
    n->Stop(false);
    // Start only marks the start as pending, and the second Stop withdraws it. Had the mark
    // survived, the Draw inside the next Run would set the system emitting again.
    n->Start();
    EXPECT_TRUE(n->IsStartPending());
    n->Stop(false);
    EXPECT_FALSE(n->IsStartPending());
    Run(*n);
    EXPECT_FALSE(n->GetSystem()->IsEmitting());
    // Without a system, Start does nothing.
    PSNode empty;
    empty.Start();
    EXPECT_FALSE(empty.IsStartPending());
    empty.Stop(true);
    Frame(0.1f);
    empty.Tick(false);
    EXPECT_TRUE(Scene([&] { empty.Draw(false); }).empty());
}

TEST_F(PSNodeTest, AnInactiveNodeKeepsItsParticlesFrozenButDrawsThem) {
    boost::shared_ptr<PSNode> n = Node("forever");
    for (int i = 0; i < 3; ++i) Run(*n);
    n->SetActive(false);
    const int live = n->GetSystem()->GetParticleCount();
    const hgeVector at = n->GetSystem()->GetParticle(0).position;
    // Ten frames are one second, twice a particle's life. A system that was still stepped would
    // have emitted more and replaced particle 0, so both the count and the position would differ.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Run(*n), static_cast<std::size_t>(live));
    EXPECT_EQ(n->GetSystem()->GetParticle(0).position, at);
}

TEST_F(PSNodeTest, ACloneRunsItsOwnCopyOfTheSystem) {
    boost::shared_ptr<PSNode> n = Node("forever", ", die_with_ps_stop = true");
    for (int i = 0; i < 3; ++i) Run(*n);
    boost::shared_ptr<PSNode> copy = boost::dynamic_pointer_cast<PSNode>(n->Clone());
    ASSERT_TRUE(copy);
    ASSERT_NE(copy->GetSystem(), n->GetSystem());
    EXPECT_EQ(copy->GetSystem()->GetParticleCount(), n->GetSystem()->GetParticleCount());
    // Emptying the copy leaves the source's particles alone, so the two share no particle storage.
    // With emission over and nothing alive, the copy's next Run meets the condition of
    // die_with_ps_stop.
    copy->Stop(true);
    EXPECT_EQ(copy->GetSystem()->GetParticleCount(), 0);
    EXPECT_GT(n->GetSystem()->GetParticleCount(), 0);
    Run(*copy);
    EXPECT_FALSE(copy->IsAlive());  // it kept die_with_ps_stop
    EXPECT_TRUE(n->IsAlive());
}

TEST_F(PSNodeTest, AnUnknownTemplateGivesASystemThatEmitsNothing) {
    boost::shared_ptr<PSNode> n = Node("nothing_here");
    ASSERT_TRUE(n->GetSystem());
    EXPECT_EQ(CountLog("particle system template [nothing_here] not exist. using default"), 1);
    // A system with nothing to emit does not end its node here, because die_with_ps_stop is not
    // set.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Run(*n), 0u);
    EXPECT_TRUE(n->IsAlive());
}

}  // namespace
