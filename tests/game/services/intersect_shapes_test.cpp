/*
 * Tests mouse and point hits against shapes that are loaded from Lua text and looked up by group
 * and name. Each shape may hold rectangles, circles and polygons, and a hit on one of them is
 * enough. A caller may place a shape elsewhere, which moves it so that its reference point lands
 * on the given position. The shapes are shared static data, loaded in SetUp and released in
 * TearDown.
 */
#include <gtest/gtest.h>

#include "engine/core/z_input.h"
#include "game/services/intersect_shapes.h"
#include "tests/support/engine_fixture.h"

namespace {

class HitShapeTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Rectangles are position, width and height, and a polygon begins with its vertex count,
        // followed by x, y pairs. The last two shapes claim more than they hold or have values of
        // the wrong type.
        IntersectShapes::LoadText(R"(
menu = {
  frame = { nr = 1, sx = 100, sy = 50, rect = { { 100, 50, 200, 100 } } },
  ring = { nc = 1, circ = { { 0, 0, 10 } } },
  square = { np = 1, polygon = { { 4, 0, 0, 10, 0, 10, 10, 0, 10 } } },
  ignored = { nr = 0, rect = { { 0, 0, 100, 100 } } },
  short = { nr = 3, nc = 2, np = 2, rect = { { 0, 0, 5, 5 } }, polygon = { { 400, 0, 0, 10, 0, 10, 10, 0, 10 } } },
  broken = { nr = 1, rect = 7, np = 1, polygon = { "x" } },
}
)");
    }
    void TearDown() override {
        IntersectShapes::Release();
        HeadlessTest::TearDown();
    }
    // Without x and y the shape is tested where the text puts it.
    static bool At(const char* shape, int px, int py, int x = IntersectShapes::kKeepPlace, int y = IntersectShapes::kKeepPlace) {
        return IntersectShapes::Test("menu", shape, px, py, x, y);
    }
};

TEST_F(HitShapeTest, ShapesArePlacedByTheirReferencePoint) {
    // The reference (100, 50) moves to (300, 400), so with its size of 200 by 100 the rectangle
    // ends at (500, 500), edge included.
    EXPECT_TRUE(At("frame", 500, 500, 300, 400));
    EXPECT_FALSE(At("frame", 501, 500, 300, 400));
    EXPECT_TRUE(At("frame", 300, 150, -10000, 400));  // either sentinel keeps the file's place
    EXPECT_TRUE(At("frame", 100, 50, 300, -10000));
    EXPECT_FALSE(At("frame", 500, 500, 300, -10000));
}

TEST_F(HitShapeTest, CirclesAndPolygons) {
    // 36 + 64 = 100 is not below 10 * 10, so the point on the circle is outside; 36 + 49 = 85 is
    // inside.
    EXPECT_FALSE(At("ring", 6, 8));
    EXPECT_TRUE(At("ring", 6, 7));
    EXPECT_TRUE(At("square", 5, 5));
    EXPECT_FALSE(At("square", 15, 5));
    // The point lies within the listed rectangle, but a count of 0 means that no rectangle is
    // looked at.
    EXPECT_FALSE(At("ignored", 5, 5));
}

TEST_F(HitShapeTest, BrokenShapesNeverReadPastTheirData) {
    EXPECT_TRUE(At("short", 1, 1));         // the rectangle that exists
    // At y = 9 the point is below the rectangle, which ends at 5, so the hit can come only from
    // the polygon.
    EXPECT_TRUE(At("short", 5, 9));         // a polygon of 400 vertices uses the first 100 only
    EXPECT_FALSE(At("short", 50, 50));
    EXPECT_FALSE(At("broken", 1, 1));
    EXPECT_FALSE(IntersectShapes::Test("nogroup", "frame", 0, 0, 0, 0));
    EXPECT_FALSE(IntersectShapes::Test("menu", "noshape", 0, 0, 0, 0));
    // Moving the shape by -2147483647 - 100 does not fit in an int; the expected answer is still a
    // plain miss.
    EXPECT_FALSE(At("frame", 0, 0, -2147483647, 2147483647));
}

TEST_F(HitShapeTest, HitUsesTheMouseAndTruncatesThePlacement) {
    ASSERT_TRUE(Hge().System_Initiate());
    InputState::SetMousePos(500.7f, 500.2f);
    // The mouse counts as (500, 500) and the placement as (300, 400), which puts the far corner
    // right under it. At 299 the right edge is 499 and the mouse misses.
    EXPECT_TRUE(IntersectShapes::HitF("menu", "frame", 300.9f, 400.9f));
    EXPECT_FALSE(IntersectShapes::Hit("menu", "frame", 299, 400));
}

}  // namespace
