// The clouds effect: the frame cut at the limit maximum and the hand-over at the border, a flight
// that ends early, the end point by move type, the start delay only added clouds drop, the
// drawing order by file entry, and hostile tables.
#include <gtest/gtest.h>

#include <string>

#include "game/scenery/clouds_effect.h"
#include "tests/game/scenery/effects_fixture.h"

namespace {

// Clouds 200x100 cut from (10, 20) of the sheet, their hot spot at their top left; three looks
// for the drawing order.
const char* const kCloudsData = R"(
IMAGES = {
  cloud = { tex = "sheet", x = 10, y = 20, w = 200, h = 100, hot_spot = { 0, 0 } },
  second = { tex = "sheet", x = 10, y = 200, w = 200, h = 100, hot_spot = { 0, 0 } },
  third = { tex = "sheet", x = 10, y = 400, w = 200, h = 100, hot_spot = { 0, 0 } },
}
local data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES = {
  cloud = { type = 1, image = "cloud", node_data = data },
  second = { type = 1, image = "second", node_data = data },
  third = { type = 1, image = "third", node_data = data },
  plain = { type = 0, node_data = data },
}
FX = {
  stay = { stopflags = 0, pos = { 0, 0, 0, 0 } },
  drift = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } } },
  brief = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
  waiting = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 100, 100 } },
              pause = { data = { 0, 0, 0, 5000, 0, 0, 5001, 1, 1 } } },
}
)";

const hgeRect kFar(5000, 5000, 5001, 5001);

class CloudsEffectTest : public ztest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        RunLua(kCloudsData);
    }
    // A cloud of the node at the point, flying by the FX towards the end area, its replacements
    // starting in the start area.
    int Add(const std::string& node, const std::string& fx, hgeVector at, const hgeRect& start = kFar,
            const hgeRect& end = kFar, int move_type = 1) {
        return clouds.AddCloud(node, fx, start, end, hgeRect(), false, at, move_type);
    }
    void Frame() { Step(16, [&] { clouds.Render(); }); }
    hgeRect FrameOf(int slot) const {
        float x, y, w, h;
        clouds.Node(slot)->sprite.GetTextureRect(&x, &y, &w, &h);
        return hgeRect(x, y, w, h);  // x, y, width, height
    }
    CloudsEffect clouds;
};

struct ClipCase {
    int direction;
    float x, y;  // the cloud's top left
    float w, h;  // its frame's width and height after one update
    bool hands_over;
};

class CloudClipTest : public CloudsEffectTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(CloudClipTest, TheFrameIsCutAtTheLimitMaximumAndTheBorderStartsAReplacement) {
    const ClipCase& c = GetParam();
    clouds.SetBorder(c.direction, 100, 1000);
    // Replacements start where they pass no border.
    ASSERT_EQ(Add("cloud", "stay", hgeVector(c.x, c.y), hgeRect(500, 500, 501, 501)), 0);
    clouds.Update();
    const hgeRect f = FrameOf(0);
    EXPECT_EQ(f.x1, 10);
    EXPECT_EQ(f.y1, 20);
    EXPECT_FLOAT_EQ(f.x2, c.w);
    EXPECT_FLOAT_EQ(f.y2, c.h);
    EXPECT_EQ(clouds.HasPassed(0), c.hands_over);
    EXPECT_EQ(clouds.UsedSlots(), c.hands_over ? 2 : 1);
    EXPECT_EQ(clouds.CloudCount(), 1) << "a replacement is not a new cloud";
}

INSTANTIATE_TEST_SUITE_P(
    Borders, CloudClipTest,
    ::testing::Values(ClipCase{2, 700, 0, 200, 100, false},   // right edge 900: whole
                      ClipCase{2, 900, 0, 100, 100, true},    // right edge 1100: half left, hand-over
                      ClipCase{2, 998.5f, 0, 1.5f, 100, true},
                      ClipCase{2, 999, 0, 1, 1, true},        // no more than 1 left: 1 x 1
                      ClipCase{2, 1300, 0, 1, 1, true},       // wholly beyond
                      ClipCase{1, 900, 0, 100, 100, false},   // cut at the maximum whatever the direction
                      ClipCase{1, 99, 0, 200, 100, true},     // left edge below the minimum
                      ClipCase{1, 100, 0, 200, 100, false},   // comparisons are strict
                      ClipCase{4, 0, 950, 200, 50, true},     // bottom 1050 past 1000
                      ClipCase{3, 0, 99, 200, 100, true},     // top above the minimum
                      ClipCase{7, 900, 950, 200, 100, false}));

TEST_F(CloudsEffectTest, ACloudHandsOverOnceAndItsSlotIsFreedWhenItsFlightEnds) {
    clouds.SetBorder(CloudsEffect::kLeft, 100, 5000);
    Add("cloud", "drift", hgeVector(120, 50), hgeRect(900, 300, 901, 301), hgeRect(-150, 0, -149, 1));
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(clouds.UsedSlots(), 1);
    for (int frame = 0; frame < 10; ++frame) Frame();  // 320 ms: the left edge is below 100
    ASSERT_TRUE(clouds.HasPassed(0));
    ASSERT_EQ(clouds.UsedSlots(), 2);
    EXPECT_EQ(clouds.Node(1)->GetFx()->GetStartPoint(), hgeVector(900, 300));
    EXPECT_EQ(clouds.Node(1)->GetFx()->GetEndPoint(), hgeVector(-150, 300)) << "move type 1 keeps the start's y";
    for (int frame = 0; frame < 150; ++frame) Frame();  // past -150: the first flight ends
    EXPECT_FALSE(clouds.IsUsed(0));
    EXPECT_TRUE(clouds.IsUsed(1));
    EXPECT_EQ(clouds.UsedSlots(), 1) << "no second hand-over";
}

TEST_F(CloudsEffectTest, AFlightThatEndsBeforeTheBorderHandsOverThenFreesItsSlot) {
    clouds.SetBorder(CloudsEffect::kRight, 100, 1000);
    Add("cloud", "brief", hgeVector(300, 50), hgeRect(-400, 60, -399, 61));
    for (int frame = 0; frame < 8; ++frame) Frame();  // ends on the 7th frame's step, seen on the 8th
    EXPECT_FALSE(clouds.IsUsed(0));
    ASSERT_TRUE(clouds.IsUsed(1));
    EXPECT_EQ(clouds.CloudNumber(1), 0);
    EXPECT_EQ(clouds.Node(1)->GetFx()->GetStartPoint(), hgeVector(-400, 60));
    // Every slot taken when all end together: the first finds no free slot and its line ends; each
    // later one hands over into the slot freed before it.
    CloudsEffect full;
    const hgeRect inside(500, 500, 501, 501);
    full.SetBorder(CloudsEffect::kRight, 100, 1000);
    for (int i = 0; i < CloudsEffect::kSlots; ++i) full.AddCloud("cloud", "brief", inside, kFar, hgeRect(), false, hgeVector(0, 0), 1);
    EXPECT_EQ(full.AddCloud("cloud", "brief", inside, kFar, hgeRect(), false, hgeVector(0, 0), 1), -1);
    EXPECT_EQ(CountLog("CloudsEffect::AddCloud: full"), 1);
    for (int frame = 0; frame < 8; ++frame) Step(16, [&] { full.Render(); });
    EXPECT_EQ(full.UsedSlots(), CloudsEffect::kSlots - 1);
    EXPECT_FALSE(full.IsUsed(CloudsEffect::kSlots - 1));
}

struct MoveCase {
    int move_type;
    bool keeps_x, keeps_y;
};

class CloudMoveTest : public CloudsEffectTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CloudMoveTest, TheEndPointIsDrawnFromTheEndAreaByMoveType) {
    const MoveCase& c = GetParam();
    clouds.SetBorder(CloudsEffect::kRight, -10000, 10000);
    const hgeRect end(500, 600, 700, 800);
    for (int i = 0; i < 20; ++i) {
        const int slot = Add("cloud", "stay", hgeVector(50, 60), kFar, end, c.move_type);
        const hgeVector e = clouds.Node(slot)->GetFx()->GetEndPoint();
        EXPECT_TRUE(c.keeps_x ? e.x == 50 : e.x >= 500 && e.x < 700) << e.x;
        EXPECT_TRUE(c.keeps_y ? e.y == 60 : e.y >= 600 && e.y < 800) << e.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, CloudMoveTest,
                         ::testing::Values(MoveCase{0, false, false}, MoveCase{1, false, true}, MoveCase{2, true, false},
                                           MoveCase{9, false, false}));

TEST_F(CloudsEffectTest, OnlyCloudsAddedAtLoadRunFromTheirFirstFrame) {
    clouds.SetBorder(CloudsEffect::kRight, -10000, 400);
    Add("cloud", "waiting", hgeVector(195, 0), hgeRect(-600, 0, -599, 1), hgeRect(3000, 0, 3001, 1));
    Frame();
    EXPECT_GT(clouds.Node(0)->GetPosition().x, 195) << "the descriptor's pause is lifted";
    for (int frame = 0; frame < 8; ++frame) Frame();  // the right edge passes 400
    ASSERT_EQ(clouds.UsedSlots(), 2);
    EXPECT_EQ(clouds.Node(1)->GetPosition().x, -600) << "a replacement keeps the pause";
}

TEST_F(CloudsEffectTest, CloudsAreDrawnInFileOrderEachWithItsReplacements) {
    clouds.Load(Table(R"({ dir_border = 2, limit_border_min = 0, limit_border_max = 1000, num_clouds = 3, clouds = {
      { node = "cloud", fx = "stay", rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 0, 0, 1, 1 }, is_random_appear = false,
        pos_start = { 950, 0 }, move_type = 1 },
      { node = "second", fx = "stay", rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 0, 0, 1, 1 }, is_random_appear = false,
        pos_start = { 0, 0 }, move_type = 1 },
      { node = "third", fx = "stay", rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 0, 0, 1, 1 },
        rect_full_area = { 100, 200, 300, 400 }, is_random_appear = true, move_type = 1 } } })"));
    ASSERT_EQ(clouds.CloudCount(), 3);
    const hgeVector third = clouds.Node(2)->GetFx()->GetStartPoint();
    EXPECT_TRUE(third.x >= 100 && third.x < 300 && third.y >= 200 && third.y < 400) << "a random start in the full area";
    const std::vector<hgeQuad>& quads = Scene([&] { clouds.Render(); });
    ASSERT_EQ(clouds.CloudNumber(3), 0) << "the first cloud handed over into slot 3";
    ASSERT_EQ(quads.size(), 4u);
    // The texture rows tell the looks apart: the first cloud and its replacement, then the others.
    const float rows[] = {20, 20, 200, 400};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(quads[i].v[0].ty * 512.0f, rows[i]) << i;
    EXPECT_TRUE(LogText().empty()) << LogText();
}

struct HostileClouds {
    const char* clouds;  // the "clouds" value
    int num_clouds;
    int count;
    const char* log;  // a text of the one log line, or empty for none
};

class HostileCloudsTest : public CloudsEffectTest, public ::testing::WithParamInterface<HostileClouds> {};

TEST_P(HostileCloudsTest, IsLoggedAndCappedWithoutAnError) {
    const HostileClouds& c = GetParam();
    clouds.Load(Table("{ dir_border = 2, limit_border_min = 0, limit_border_max = 1000, num_clouds = " +
                      std::to_string(c.num_clouds) + ", clouds = " + c.clouds + " }"));
    EXPECT_TRUE(clouds.IsActive());
    EXPECT_EQ(clouds.CloudCount(), c.count);
    EXPECT_EQ(clouds.UsedSlots(), c.count);
    if (*c.log) {
        EXPECT_EQ(CountLog(c.log), 1) << LogText();
    }
    EXPECT_EQ(static_cast<int>(Hge().LogLines().size()), *c.log ? 1 : 0) << LogText();
    for (int frame = 0; frame < 20; ++frame) Frame();
}

#define CLOUD(node) "{ node = '" node "', fx = 'stay', rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 0, 0, 1, 1 }, pos_start = { 0, 0 } }"

INSTANTIATE_TEST_SUITE_P(
    Tables, HostileCloudsTest,
    ::testing::Values(
        HostileClouds{"(function() local t = {} for i = 1, 40 do t[i] = " CLOUD("cloud") " end return t end)()", 40, 30,
                    "more than 30 clouds"},
        HostileClouds{"{ " CLOUD("plain") ", " CLOUD("cloud") " }", 2, 1, "node [plain] has type 0, required type 1"},
        HostileClouds{"{ " CLOUD("nothing") ", " CLOUD("cloud") " }", 2, 1, "node [nothing] not found"},
        HostileClouds{"{ 5, " CLOUD("cloud") " }", 2, 1, "a cloud entry is no table"},
        HostileClouds{"{ { node = 'cloud', fx = 'stay', rect_start_area = { 0, 0, 1, 1 }, pos_start = { 0, 0 } } }", 1, 0,
                    "an area or its start point is no table"},
        HostileClouds{"{ { node = 'cloud', fx = 'stay', rect_start_area = { 0, 0, 1, 1 }, rect_end_area = { 0, 0, 1, 1 },"
                    " is_random_appear = true } }", 1, 0, "an area or its start point is no table"},
        HostileClouds{"{ " CLOUD("cloud") " }", 3, 1, "is more than the clouds listed"},
        HostileClouds{"7", 2, 0, "\"clouds\" is no table"},
        HostileClouds{"7", 0, 0, ""}));

#undef CLOUD

TEST_F(CloudsEffectTest, ATableThatIsNoTableLeavesTheEffectInactive) {
    clouds.Load(Table("'sky'"));
    EXPECT_FALSE(clouds.IsActive());
    EXPECT_EQ(CountLog("clouds effect"), 1);
    const std::vector<hgeQuad>& quads = Scene([&] { clouds.Render(); });
    EXPECT_TRUE(quads.empty());
}

}  // namespace
