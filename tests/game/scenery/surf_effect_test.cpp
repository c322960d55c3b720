// The surf effect (the capped families, the target number of live surfs, the common time, the
// areas and the parent FX that carries them) and the scrolling strip (its offset, wrapped however
// far a step takes it, and the two pieces it is drawn as).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/scenery/surf_effect.h"
#include "tests/game/scenery/effects_fixture.h"

namespace {

// 25 foam nodes named by their number; spray FX that live 100 ms, or never end; two parents that
// stand still at different places for 50 ms.
const char* const kSurfData = R"(
local data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES = {}
for i = 1, 25 do NODES["foam_" .. i] = { type = 0, id = "foam_" .. i, node_data = data } end
IMAGES = {
  strip = { tex = "sheet", x = 16, y = 32, w = 64, h = 100, hot_spot = { 0, 0 } },
  flat = { tex = "sheet", x = 16, y = 32, w = 64, h = 0, hot_spot = { 0, 0 } },
}
NODES.strip = { type = 1, image = "strip", node_data = data }
NODES.flat = { type = 1, image = "flat", node_data = data }
FX = {
  spray_1 = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
  spray_2 = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } },
  lasting_1 = { stopflags = 0, pos = { 0, 0, 0, 0 } },
  sway_1 = { stopflags = 1, lifetime = 50, pos = { 1000, 0, 0, 0 } },
  sway_2 = { stopflags = 1, lifetime = 50, pos = { 0, 1000, 0, 0 } },
}
)";

// A surf table: the keys given, the rest of a busy surf (target 200, a chance every tick).
std::string SurfTable(const std::string& keys) {
  return "{ node = 'foam', num_nodes = 2, fx = 'spray', num_fx = 2, min_surfs = 200, max_surfs = 200,"
         " min_surfs_time = 100000, max_surfs_time = 100000, min_surfs_ver = 1, max_surfs_ver = 1,"
         " min_surfs_ver_time = 100000, max_surfs_ver_time = 100000, num_every_time = 1,"
         " intersect_rect = { start = { 10, 20, 11, 21 }, endd = { 30, 40, 31, 41 } }, " + keys + " }";
}

class SurfEffectTest : public ztest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        RunLua(kSurfData);
    }
    // One frame; the surfs that started in it (their slots now hold new nodes).
    std::vector<int> Frame(int ms = 20) {
        z_engine::NodePtr before[SurfEffect::kSlots];
        for (int s = 0; s < SurfEffect::kSlots; ++s) before[s] = surf.Surf(s);
        Step(ms, [&] { surf.Render(); });
        std::vector<int> started;
        for (int s = 0; s < SurfEffect::kSlots; ++s)
            if (surf.IsUsed(s) && surf.Surf(s) != before[s]) started.push_back(s);
        return started;
    }
    SurfEffect surf;
};

TEST_F(SurfEffectTest, FamiliesOfMoreThan19UseOnlyTheFirst19Names) {
    surf.Load(Table(SurfTable("num_nodes = 25, num_every_time = 20")));  // the later keys win
    ASSERT_TRUE(surf.IsActive());
    EXPECT_EQ(surf.NodeFamilyCount(), 19);
    std::set<std::string> used;
    for (int frame = 0; frame < 60; ++frame)
        for (int s : Frame()) used.insert(surf.Surf(s)->GetId());
    EXPECT_EQ(used.size(), 19u);
    EXPECT_EQ(used.count("foam_19"), 1u);
    EXPECT_EQ(used.count("foam_20"), 0u);
    EXPECT_TRUE(LogText().empty()) << LogText();
}

TEST_F(SurfEffectTest, ACommonTimeStopsTheStartsForGoodWhileTheLiveSurfsGoOn) {
    surf.Load(Table(SurfTable("common_time = 5000, fx = 'lasting', num_fx = 1, min_surfs = 2000, max_surfs = 2000")));
    int last_start_ms = -1;
    for (int ms = 20; ms <= 8000; ms += 20)
        if (!Frame().empty()) last_start_ms = ms;
    EXPECT_GT(last_start_ms, 4900);
    EXPECT_LE(last_start_ms, 5000);
    EXPECT_GT(surf.LiveCount(), 0);
    // Without one, starts go on.
    SurfEffect endless;
    endless.Load(Table(SurfTable("common_time = 0")));
    int starts_late = 0;
    for (int ms = 20; ms <= 8000; ms += 20) {
        Step(20, [&] { endless.Render(); });
        if (ms > 6000) starts_late += endless.LiveCount() > 0 ? 1 : 0;
    }
    EXPECT_GT(starts_late, 0);
}

TEST_F(SurfEffectTest, NoMoreThanTheTargetAreAliveAfterAnySpawningStep) {
    surf.Load(Table(SurfTable("min_surfs = 3, max_surfs = 3, num_every_time = 5, fx = 'lasting', num_fx = 1")));
    EXPECT_EQ(surf.Target(), 3);
    for (int frame = 0; frame < 50; ++frame) {
        Frame();
        EXPECT_LE(surf.LiveCount(), 3) << frame;
    }
    EXPECT_EQ(surf.LiveCount(), 3);
    // Every slot busy: a spawning step starts nothing.
    SurfEffect full;
    full.Load(Table(SurfTable("min_surfs = 500, max_surfs = 500, num_every_time = 40, fx = 'lasting', num_fx = 1")));
    for (int frame = 0; frame < 30; ++frame) Step(20, [&] { full.Render(); });
    EXPECT_EQ(full.LiveCount(), SurfEffect::kSlots);
}

struct AreaCase {
    const char* keys;
    hgeVector start, end;  // of every surf
};

class SurfAreaTest : public SurfEffectTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(SurfAreaTest, SurfsFlyFromTheStartAreaToTheEndArea) {
    surf.Load(Table(SurfTable(GetParam().keys)));
    ASSERT_TRUE(surf.IsActive());
    int seen = 0;
    for (int frame = 0; frame < 10; ++frame)
        for (int s : Frame()) {
            EXPECT_EQ(Start(surf.Surf(s)), GetParam().start);
            EXPECT_EQ(End(surf.Surf(s)), GetParam().end);
            ++seen;
        }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SurfAreaTest,
    ::testing::Values(AreaCase{"", {10, 20}, {30, 40}},
                      // Circles of radius 1 give their centre: the radius drawn is below it.
                      AreaCase{"intersect_rect = nil, intersect_col = { start = { 100, 200, 1 }, endd = { 300, 400, 1 } }", {100, 200}, {300, 400}},
                      // "intersect_rect" wins when both are there.
                      AreaCase{"intersect_col = { start = { 100, 200, 1 }, endd = { 300, 400, 1 } }", {10, 20}, {30, 40}}));

TEST_F(SurfEffectTest, EachParentFlightIsDrawnFromItsFamilyAndCarriesTheNewSurfs) {
    surf.Load(Table(SurfTable("is_parent = true, parent_name = 'sway', parent_num = 2")));
    int at_first = 0, at_second = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const std::vector<int> started = Frame();
        const hgeVector parent = surf.ParentFx().GetPosition();
        if (parent == hgeVector(1000, 0)) ++at_first;
        if (parent == hgeVector(0, 1000)) ++at_second;
        for (int s : started) {
            EXPECT_EQ(Start(surf.Surf(s)), hgeVector(10, 20) + parent);
            EXPECT_EQ(End(surf.Surf(s)), hgeVector(30, 40) + parent);
        }
    }
    EXPECT_EQ(at_first + at_second, 400);
    EXPECT_GT(at_first, 120);
    EXPECT_GT(at_second, 120);
}

struct HostileSurf {
    const char* table;
    const char* log;
};

class HostileSurfTest : public SurfEffectTest, public ::testing::WithParamInterface<HostileSurf> {};

TEST_P(HostileSurfTest, IsLoggedAndLeavesTheEffectInactive) {
    surf.Load(Table(GetParam().table));
    EXPECT_FALSE(surf.IsActive());
    EXPECT_EQ(CountLog(GetParam().log), 1) << LogText();
    EXPECT_EQ(Hge().LogLines().size(), 1u) << LogText();
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(Frame().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HostileSurfTest,
    ::testing::Values(HostileSurf{"{ node = 'foam', num_nodes = 2, intersect_rect = { endd = { 0, 0, 1, 1 } } }",
                                  "\"intersect_rect\" lacks its \"start\" or \"endd\" table"},
                      HostileSurf{"{ node = 'foam', num_nodes = 2, intersect_rect = 4 }", "\"intersect_rect\" lacks"},
                      HostileSurf{"{ node = 'foam', num_nodes = 2 }", "no \"intersect_rect\" and no readable \"intersect_col\""},
                      HostileSurf{"'surf'", "surf effect: the table is no table"}));

// ---- the scrolling strip

class ScrollStripTest : public ztest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        RunLua(kSurfData);
    }
    ScrollStrip strip;
};

TEST_F(ScrollStripTest, TheOffsetMovesPerTenMillisecondsAndThePictureIsDrawnInTwoComplementaryPieces) {
    strip.Load(Table("{ node = 'strip', start_pos = { 200, 300 }, vel = 3, dir = 4 }"));
    ASSERT_TRUE(strip.IsActive());
    for (int frame = 0; frame < 19; ++frame) Step(17, [&] { strip.Render(); });  // 323 ms
    EXPECT_FLOAT_EQ(strip.Offset(), 96);
    FrameMs(17);  // 340 ms: 34 steps, 102 wrapped to 2
    const std::vector<hgeQuad>& quads = Scene([&] { strip.Render(); });
    EXPECT_FLOAT_EQ(strip.Offset(), 2);
    ASSERT_EQ(quads.size(), 2u);
    // The top 98 rows of the picture 2 below the position, its bottom 2 rows at the position.
    const float rows[2][4] = {{302, 400, 32, 130}, {300, 302, 130, 132}};  // screen top, bottom; texture top, bottom
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(quads[i].v[0].x, 200);
        EXPECT_FLOAT_EQ(quads[i].v[2].x, 264);
        EXPECT_FLOAT_EQ(quads[i].v[0].y, rows[i][0]) << i;
        EXPECT_FLOAT_EQ(quads[i].v[2].y, rows[i][1]) << i;
        EXPECT_FLOAT_EQ(quads[i].v[0].ty * 512, rows[i][2]) << i;
        EXPECT_FLOAT_EQ(quads[i].v[2].ty * 512, rows[i][3]) << i;
    }
}

struct WrapCase {
    const char* node;
    int dir;
    float speed;
    int ms;
    float offset;
    int pieces;
};

class StripWrapTest : public ScrollStripTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(StripWrapTest, TheOffsetStaysInsideTheFrameHoweverFarAStepGoes) {
    const WrapCase& c = GetParam();
    strip.Init(c.node, hgeVector(0, 0), c.speed, c.dir);
    FrameMs(c.ms);
    const std::vector<hgeQuad>& quads = Scene([&] { strip.Render(); });
    EXPECT_FLOAT_EQ(strip.Offset(), c.offset);
    EXPECT_EQ(static_cast<int>(quads.size()), c.pieces);
    float covered = 0;  // along the scrolling direction, the two pieces make up the whole picture
    for (const hgeQuad& q : quads) covered += c.dir >= 3 ? q.v[2].y - q.v[0].y : q.v[2].x - q.v[0].x;
    if (c.pieces > 0) {
        EXPECT_FLOAT_EQ(covered, c.dir >= 3 ? 100 : 64);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StripWrapTest,
    ::testing::Values(WrapCase{"strip", 4, 3, 10, 3, 2},
                      WrapCase{"strip", 4, 250, 10, 50, 2},       // more than a frame in one step
                      WrapCase{"strip", 4, 100, 10, 0, 1},        // exactly a frame: back at the start
                      WrapCase{"strip", 3, 3, 10, 97, 2},
                      WrapCase{"strip", 3, 250, 20, 100, 1},      // whole frames back land on the frame's end
                      WrapCase{"strip", 3, 30, 35, 10, 2},        // three steps; 5 ms wait
                      WrapCase{"strip", 2, 70, 10, 6, 2},         // width 64
                      WrapCase{"strip", 1, 70, 10, 58, 2},
                      WrapCase{"strip", 1, -10, 10, 10, 2},       // a negative speed scrolls the other way
                      WrapCase{"flat", 4, 3, 100, 0, 0}));        // a frame of no height draws nothing

TEST_F(ScrollStripTest, ANodeThatIsNoSpriteLeavesTheStripInactive) {
    strip.Load(Table("{ node = 'foam_1', start_pos = { 0, 0 }, vel = 1, dir = 1 }"));
    EXPECT_FALSE(strip.IsActive());
    EXPECT_EQ(CountLog("node [foam_1] has type 0, required type 1"), 1);
    strip.Load(Table("{ node = 'strip', vel = 1, dir = 1 }"));
    EXPECT_FALSE(strip.IsActive());
    EXPECT_EQ(CountLog("\"start_pos\" is no table"), 1);
    const std::vector<hgeQuad>& quads = Scene([&] { strip.Render(); });
    EXPECT_TRUE(quads.empty());
}

}  // namespace
