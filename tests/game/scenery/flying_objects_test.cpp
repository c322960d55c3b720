// The flying objects effect: the fixed first flight, lengths and angles, the launch chance on the
// tick pulse, the end of a flight that has left the wide view (and the seen flag that outlives
// an ended flight), and hostile tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/scenery/flying_objects.h"
#include "tests/game/scenery/effects_fixture.h"

namespace {

const char* const kFlyingData = R"(
local data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES = { bird = { type = 0, node_data = data } }
FX = {
  fly = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 1000, 1000 } } },
  brief = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 1000, 1000 } } },
}
)";

class FlyingObjectsTest : public ztest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        RunLua(kFlyingData);
    }
    // An effect of one bird with the given keys after node and FX.
    void LoadOne(const std::string& keys, const std::string& fx = "fly") {
        flying.Load(Table("{ el = { { node = 'bird', fx = '" + fx + "', " + keys + " } } }"));
        ASSERT_EQ(flying.ObjectCount(), 1);
    }
    void Frame(int ms = 16) { Step(ms, [&] { flying.Render(); }); }
    const z_engine::NodePtr& Bird() const { return flying.Node(0); }
    FlyingObjectsEffect flying;
};

TEST_F(FlyingObjectsTest, TheFirstFlightIsFlownOnceThenFlightsStartInTheStartArea) {
    LoadOne("start_area = { 10, 20, 11, 21 }, start_angle = { 90, 91 }, start_len = 300, ver_app = 0,"
            " first_app = { 100, 200, 0, 500 }");
    EXPECT_FALSE(flying.IsFlying(0));
    Frame();
    ASSERT_TRUE(flying.IsFlying(0));
    EXPECT_EQ(Start(Bird()), hgeVector(100, 200));
    EXPECT_EQ(End(Bird()), hgeVector(600, 200));
    // 500 at 1000 per second: done in half a second; the next flight starts a frame later.
    while (flying.IsFlying(0)) Frame(50);
    Frame(50);
    ASSERT_TRUE(flying.IsFlying(0)) << "ver_app 0 launches in the frame after the flight ended";
    EXPECT_EQ(Start(Bird()), hgeVector(10, 20));
    // {90, 91} is always 90 degrees: straight down.
    EXPECT_NEAR(End(Bird()).x, 10, 0.01);
    EXPECT_FLOAT_EQ(End(Bird()).y, 320);
}

struct FlightCase {
    const char* keys;
    hgeVector start, end;
};

class FlightTest : public FlyingObjectsTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTest, TheFlightGoesAlongItsAngleOverItsLength) {
    const FlightCase& c = GetParam();
    LoadOne(c.keys);
    Frame();
    ASSERT_TRUE(flying.IsFlying(0));
    EXPECT_EQ(Start(Bird()), c.start);
    EXPECT_NEAR(End(Bird()).x, c.end.x, 0.5);
    EXPECT_NEAR(End(Bird()).y, c.end.y, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FlightTest,
    ::testing::Values(
        // A length below 1 flies 10000.
        FlightCase{"start_area = { 5, 6, 6, 7 }, start_angle = { 0, 1 }, start_len = 0, ver_app = 0", {5, 6}, {10005, 6}},
        FlightCase{"start_area = { 5, 6, 6, 7 }, start_angle = { 180, 181 }, start_len = 0.5, ver_app = 0", {5, 6}, {-9995, 6}},
        FlightCase{"start_area = { 0, 0, 1, 1 }, start_angle = { 0, 1 }, ver_app = 0, first_app = { 50, 60, 90, 0 }", {50, 60}, {50, 10060}},
        // A first flight of other than four items is no first flight.
        FlightCase{"start_area = { 7, 8, 8, 9 }, start_angle = { 0, 1 }, start_len = 100, ver_app = 0, first_app = { 50, 60, 90 }", {7, 8}, {107, 8}},
        // Angles in whole degrees of the range, the top left out: 45 .. 45.
        FlightCase{"start_area = { 0, 0, 1, 1 }, start_angle = { 45, 46 }, start_len = 100, ver_app = 0", {0, 0}, {70.71f, 70.71f}}));

TEST_F(FlyingObjectsTest, AnObjectThatLeftTheViewEndsItsFlightAndAnObjectWithoutExtentFliesOn) {
    flying.Load(Table(R"({ el = {
      { node = 'bird', fx = 'fly', start_area = { 1100, 300, 1101, 301 }, start_angle = { 0, 1 }, start_len = 100000, ver_app = 1000000,
        screen_out = { -10, -10, 20, 20 } },
      { node = 'bird', fx = 'fly', start_area = { 1100, 300, 1101, 301 }, start_angle = { 0, 1 }, start_len = 100000, ver_app = 1000000 } } })"));
    // A chance of one in a million: the first tick launches neither.
    for (int frame = 0; frame < 3; ++frame) Frame(10);
    EXPECT_FALSE(flying.IsFlying(0));
    flying.Launch(0);
    flying.Launch(1);
    Frame(10);
    Frame(10);
    EXPECT_TRUE(flying.WasSeen(0));
    for (int frame = 0; frame < 12; ++frame) Frame(10);  // 140 px on: the box is past 1195
    EXPECT_FALSE(flying.IsFlying(0));
    EXPECT_FALSE(flying.WasSeen(0));
    EXPECT_TRUE(flying.IsFlying(1));
}

TEST_F(FlyingObjectsTest, TheSeenFlagOutlivesAFlightThatEndedInViewSoANextFlightFromOutsideEndsAtOnce) {
    // The first flight (100 ms) ends in view; every later one starts far left of the view.
    LoadOne("start_area = { -3000, 300, -2999, 301 }, start_angle = { 0, 1 }, start_len = 5000, ver_app = 0,"
            " screen_out = { -10, -10, 20, 20 }, first_app = { 500, 300, 0, 5000 }", "brief");
    Frame();
    for (int frame = 0; frame < 7 && flying.IsFlying(0); ++frame) Frame();
    ASSERT_FALSE(flying.IsFlying(0));
    EXPECT_TRUE(flying.WasSeen(0)) << "an FX that ends does not clear it";
    Frame();
    ASSERT_TRUE(flying.IsFlying(0)) << "relaunched outside the view";
    Frame();
    EXPECT_FALSE(flying.IsFlying(0)) << "left the view after being seen: ended at its first frame";
    EXPECT_FALSE(flying.WasSeen(0));
    Frame();
    ASSERT_TRUE(flying.IsFlying(0));
    Frame();
    EXPECT_TRUE(flying.IsFlying(0)) << "this one flies on towards the view";
}

TEST_F(FlyingObjectsTest, AnIdleObjectLaunchesOnlyWhenTheTickPulseComesAndTheDrawHits) {
    LoadOne("start_area = { 0, 0, 1, 1 }, start_angle = { 0, 1 }, start_len = 100, ver_app = 1");
    // 10 ms frames: the pulse first rises once 33 ms have gathered, in the fourth frame.
    for (int frame = 1; frame <= 3; ++frame) {
        Frame(10);
        EXPECT_FALSE(flying.IsFlying(0)) << frame;
    }
    Frame(10);
    EXPECT_TRUE(flying.IsFlying(0));
    // Drawn: only objects in flight, and they move.
    const std::vector<hgeQuad>& quads = Scene([&] { flying.Render(); });
    EXPECT_TRUE(quads.empty()) << "a plain node draws nothing, but must not crash";
    EXPECT_GT(Bird()->GetPosition().x, 0);
}

struct HostileFlight {
    const char* table;
    bool active;
    int count;
    const char* log;
};

class HostileFlyingTest : public FlyingObjectsTest, public ::testing::WithParamInterface<HostileFlight> {};

TEST_P(HostileFlyingTest, IsLoggedAndCappedWithoutAnError) {
    const HostileFlight& c = GetParam();
    flying.Load(Table(c.table));
    EXPECT_EQ(flying.IsActive(), c.active);
    EXPECT_EQ(flying.ObjectCount(), c.count);
    EXPECT_EQ(static_cast<int>(Hge().LogLines().size()), *c.log ? 1 : 0) << LogText();
    if (*c.log) {
        EXPECT_EQ(CountLog(c.log), 1) << LogText();
    }
    for (int frame = 0; frame < 20; ++frame) Frame();
}

#define BIRD "{ node = 'bird', fx = 'fly', start_area = { 0, 0, 10, 10 }, start_angle = { 0, 10 }, ver_app = 0 }"

INSTANTIATE_TEST_SUITE_P(
    Tables, HostileFlyingTest,
    ::testing::Values(
        HostileFlight{"{ el = (function() local t = {} for i = 1, 12 do t[i] = " BIRD " end return t end)() }", true, 10,
                    "more than ten objects"},
        HostileFlight{"{ el = { 3, " BIRD " } }", true, 1, "an entry is no table"},
        HostileFlight{"{ el = { { node = 'bird', fx = 'fly', start_angle = { 0, 1 } }, " BIRD " } }", true, 1,
                    "\"start_area\" or \"start_angle\" is no table"},
        HostileFlight{"{ el = { { node = 'bird', fx = 'fly', start_area = { 0, 0, 1, 1 }, start_angle = 90 } } }", true, 0,
                    "\"start_area\" or \"start_angle\" is no table"},
        HostileFlight{"{ el = 'birds' }", true, 0, "\"el\" is no table"},
        HostileFlight{"{}", true, 0, ""},
        HostileFlight{"false", false, 0, "the table is no table"}));

#undef BIRD

}  // namespace
