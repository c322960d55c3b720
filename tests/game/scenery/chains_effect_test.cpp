// The chains effect: where each copy starts, the relaunch one length behind the partner, the
// world map's way of driving it with Update alone, and hostile tables.
#include <gtest/gtest.h>

#include <string>

#include "game/scenery/chains_effect.h"
#include "tests/game/scenery/effects_fixture.h"

namespace {

// The two effects share a motion and a velocity but end differently: a copy on "pass" is finished
// when it reaches its end x, while one on "second" is finished after its lifetime of 1000, ten
// steps of 100, wherever it is by then. Only the latter lets two copies that start apart finish in
// one frame.
const char* const kData = R"(
IMAGES = { pic = { tex = "sheet", x = 0, y = 0, w = 40, h = 20, hot_spot = { 20, 10 } } }
NODES = { pic = { type = 1, image = "pic", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }
FX = {
  pass = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } },
  second = { stopflags = 1, lifetime = 1000, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } },
}
)";

class ChainsEffectTest : public ztest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        RunLua(kData);
    }
    // A table of one chain with the given keys after node and FX.
    z_engine::LuaRef OneChain(const std::string& keys, const std::string& fx = "pass") {
        return Table("{ chains = { { node = 'pic', fx = '" + fx + "', " + keys + " } } }");
    }
    // gtest builds a new fixture object for each test, so no chain slots carry over from one test
    // or table row to the next.
    ChainsEffect chains;
};

struct StartCase {
    const char* keys;
    float ax, ay;          // A's start; a y of -1 means drawn from random_y {30, 60}
    float ax_max;          // A's x is drawn from [ax, ax_max] when above ax
    // B's start x, compared only when A's x is fixed. With a drawn A the row's value is ignored
    // and B is checked against the x that A got.
    float bx;
};

class ChainStartTest : public ChainsEffectTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ChainStartTest, CopiesStartWhereTheTableSaysAndPassToTheEndX) {
    const StartCase& c = GetParam();
    chains.Load(OneChain(c.keys));
    ASSERT_TRUE(chains.IsActive());
    ASSERT_EQ(chains.ChainCount(), 1);
    const hgeVector a = Start(chains.NodeA(0));
    const hgeVector b = Start(chains.NodeB(0));
    if (c.ax_max > c.ax) {
        EXPECT_GE(a.x, c.ax);
        EXPECT_LE(a.x, c.ax_max);
    } else {
        EXPECT_EQ(a.x, c.ax);
    }
    if (c.ay == -1) {
        EXPECT_GE(a.y, 30);
        // The top of random_y is excluded, as it is for the random x: { 30, 60 } gives 59 at most.
        EXPECT_LE(a.y, 59);
    } else {
        EXPECT_EQ(a.y, c.ay);
    }
    if (c.ax_max > c.ax) {
        EXPECT_EQ(b.x, a.x + 300);  // dir 1 of these cases
    } else {
        EXPECT_EQ(b.x, c.bx);
    }
    EXPECT_GE(b.y, 30);  // B's height is always drawn
    EXPECT_LE(b.y, 59);
    // Each pass is horizontal, to the end x.
    EXPECT_EQ(End(chains.NodeA(0)), hgeVector(1000, a.y));
    EXPECT_EQ(End(chains.NodeB(0)), hgeVector(1000, b.y));
    // Loading already puts the node at its start, before any frame has stepped it.
    EXPECT_EQ(chains.NodeA(0)->GetPosition(), a);
    EXPECT_TRUE(LogText().empty()) << LogText();
}

// B's x follows from A's x and the length of 300. With A at 100, dir 1 gives 100 + 300 = 400 and
// dir 2 gives 100 - 300 = -200; a drawn x that falls back to start_x 1500 gives 1500 - 300 = 1200.
// The dir 5 row expects B at 0 and no log line.
INSTANTIATE_TEST_SUITE_P(
    Tables, ChainStartTest,
    ::testing::Values(
        StartCase{"dir = 1, start_x = 0, end_x = 1000, length = 300, random_y = { 30, 60 }, pos_first = { 100, 50 }", 100, 50, 0, 400},
        StartCase{"dir = 2, start_x = 0, end_x = 1000, length = 300, random_y = { 30, 60 }, pos_first = { 100, 50 }", 100, 50, 0, -200},
        StartCase{"dir = 5, start_x = 0, end_x = 1000, length = 300, random_y = { 30, 60 }, pos_first = { 100, 50 }", 100, 50, 0, 0},
        // Only a y below -10000 asks for a random start.
        StartCase{"dir = 2, start_x = 0, end_x = 1000, length = 300, random_y = { 30, 60 }, pos_first = { 100, -10000 }", 100, -10000, 0, -200},
        StartCase{"dir = 1, start_x = 0, end_x = 1000, length = 300, random_y = { 30, 60 }, pos_first = { 100, -20000 }", 0, -1, 999, 0},
        // The random x never reaches its top: a chain moving left, or one unit wide, starts at start x.
        StartCase{"dir = 2, start_x = 1500, end_x = 1000, length = 300, random_y = { 30, 60 }, pos_first = { 0, -20000 }", 1500, -1, 0, 1200},
        StartCase{"dir = 2, start_x = 999, end_x = 1000, length = 300, random_y = { 30, 60 }, pos_first = { 0, -20000 }", 999, -1, 0, 699}));

TEST_F(ChainsEffectTest, ACopyWhosePassEndsRestartsOneLengthBehindItsPartnerAtANewHeight) {
    chains.Load(OneChain("dir = 2, start_x = 0, end_x = 1000, length = 300, random_y = { 30, 600 }, pos_first = { 900, 50 }"));
    const z_engine::NodePtr a = chains.NodeA(0);
    const z_engine::NodePtr b = chains.NodeB(0);
    const float b_height = Start(b).y;
    // A has 100 units to go, from 900 to 1000, and finishes in the tenth step. Finishing any
    // earlier would let a later Render in this loop relaunch it, and the check for a finished
    // effect below would fail.
    for (int frame = 0; frame < 10; ++frame) Step(100, [&] { chains.Render(); });
    ASSERT_TRUE(a->GetFx()->IsFinished());
    EXPECT_EQ(a->GetPosition().x, 1000);
    // Taken before the next step because the relaunch measures from where the partner stood at the
    // end of the last frame, not from where it moves in the frame of the relaunch.
    const hgeVector partner = b->GetPosition();
    Step(100, [&] { chains.Render(); });
    EXPECT_EQ(chains.NodeA(0), a) << "the copy keeps its node";
    EXPECT_FALSE(a->GetFx()->IsFinished());
    EXPECT_EQ(Start(a).x, partner.x - 300);
    EXPECT_EQ(End(a), hgeVector(1000, Start(a).y));
    EXPECT_NE(Start(a).y, 50);
    EXPECT_EQ(b->GetPosition().y, b_height) << "the partner flies on unchanged";
    EXPECT_GT(b->GetPosition().x, partner.x);
}

TEST_F(ChainsEffectTest, TwoCopiesEndingInOneFrameEachRestartBehindTheOthersLastPlace) {
    // The world map's way: it calls Update alone and steps and draws the copies itself.
    chains.Load(OneChain("dir = 1, start_x = 0, end_x = 5000, length = 300, random_y = { 30, 60 }, pos_first = { 100, 50 }",
                         "second"));
    const z_engine::NodePtr a = chains.NodeA(0);
    const z_engine::NodePtr b = chains.NodeB(0);
    // Update comes before the nodes are stepped, so a copy that finishes in the tenth frame is
    // still finished after the loop and is relaunched only by the separate Update below. The
    // lambda holds the same two nodes throughout, which works because a relaunch keeps the node.
    auto host_frame = [&] {
        chains.Update();
        z_engine::UpdateAndDrawNode(a);
        z_engine::UpdateAndDrawNode(b);
    };
    for (int frame = 0; frame < 10; ++frame) Step(100, host_frame);
    ASSERT_TRUE(a->GetFx()->IsFinished());
    ASSERT_TRUE(b->GetFx()->IsFinished());
    // Both places must be read before the Update that relaunches the copies.
    const float a_last = a->GetPosition().x;
    const float b_last = b->GetPosition().x;
    chains.Update();
    EXPECT_EQ(Start(a).x, b_last + 300);
    // A is relaunched first, but its node keeps its old position until it is stepped. If B saw A's
    // new start instead, it would begin at b_last + 300 + 300, two lengths from its own last
    // place.
    EXPECT_EQ(Start(b).x, a_last + 300) << "A had not moved to its new start yet";
}

struct HostileCase {
    const char* table;
    bool active;
    // Slots read, at most five, including the chains that were left out; loops over the slots must
    // therefore ask IsStarted for each.
    int count;
    int started;  // chains started
    // One line for each chain left out and one for a list longer than five. The row with 1 and
    // five empty tables reads five slots, starts none and logs 5 + 1 = 6 lines, yet the effect
    // still counts as active.
    int log_lines;
};

class HostileChainsTest : public ChainsEffectTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileChainsTest, IsLoggedAndCappedWithoutAnError) {
    const HostileCase& c = GetParam();
    chains.Load(Table(c.table));
    EXPECT_EQ(chains.IsActive(), c.active);
    EXPECT_EQ(chains.ChainCount(), c.count);
    int started = 0;
    for (int i = 0; i < chains.ChainCount(); ++i) {
        started += chains.IsStarted(i) ? 1 : 0;
        // A host hangs the copies in its own scene: a chain left out offers none.
        if (!chains.IsStarted(i)) {
            EXPECT_FALSE(chains.NodeA(i) || chains.NodeB(i)) << i;
        }
    }
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(CountLog("chains effect"), c.log_lines) << LogText();
    // Nothing is checked after these frames: they run Render over slots that have no nodes, which
    // it has to skip.
    for (int frame = 0; frame < 30; ++frame) Step(100, [&] { chains.Render(); });
}

// A macro rather than a constant, since only string literals join with their neighbours into one
// table text.
#define CHAIN "{ node = 'pic', fx = 'pass', dir = 2, start_x = 0, end_x = 300, length = 200, random_y = { 0, 10 }, pos_first = { 0, 0 } }"

INSTANTIATE_TEST_SUITE_P(
    Tables, HostileChainsTest,
    ::testing::Values(HostileCase{"{ chains = { 7, " CHAIN " } }", true, 2, 1, 1},
                      HostileCase{"{ chains = { { node = 'pic', fx = 'pass', pos_first = { 0, 0 } }, " CHAIN " } }", true, 2, 1, 1},
                      HostileCase{"{ chains = { " CHAIN ", " CHAIN ", " CHAIN ", " CHAIN ", " CHAIN ", " CHAIN " } }", true, 5, 5, 1},
                      HostileCase{"{ chains = { 1, {}, {}, {}, {}, {} } }", true, 5, 0, 6},
                      HostileCase{"{ chains = 'none' }", false, 0, 0, 1},
                      HostileCase{"12", false, 0, 0, 1},
                      HostileCase{"{}", false, 0, 0, 1}));

#undef CHAIN

TEST_F(ChainsEffectTest, ASecondLoadOverwritesTheSlotsItReads) {
    chains.Load(Table("{ chains = { { node = 'pic', fx = 'pass', dir = 1, end_x = 900, length = 10, random_y = { 0, 1 }, pos_first = { 1, 2 } },"
                      " { node = 'pic', fx = 'pass', dir = 1, end_x = 900, length = 10, random_y = { 0, 1 }, pos_first = { 3, 4 } } } }"));
    const z_engine::NodePtr second = chains.NodeA(1);
    chains.Load(Table("{ chains = { { node = 'pic', fx = 'pass', dir = 1, end_x = 900, length = 10, random_y = { 0, 1 }, pos_first = { 5, 6 } } } }"));
    EXPECT_EQ(chains.ChainCount(), 1);
    EXPECT_EQ(Start(chains.NodeA(0)), hgeVector(5, 6));
    // A shorter second load leaves the later slots as they were, so NodeA(1) still returns the old
    // node. ChainCount, not the presence of a node, tells which slots are in use.
    EXPECT_EQ(chains.NodeA(1), second);
    // Only the chain read is drawn: its two copies.
    const std::vector<hgeQuad>& quads = Scene([&] { chains.Render(); });
    EXPECT_EQ(quads.size(), 2u);
}

}  // namespace
