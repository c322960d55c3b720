/*
 * Pins down how the geometry helpers treat edges, limits and fractions, with exact integer cases.
 * Rectangle edges count as inside, while a point exactly on a circle does not. The float versions
 * truncate their input first, which can change the answer. Distances are capped on each axis, so
 * far points give a bounded result instead of an overflow. The random helpers are checked over
 * repeated draws from a fixed seed.
 */
#include <gtest/gtest.h>

#include "engine/core/z_random.h"
#include "game/services/geometry.h"

namespace {

TEST(GeometryTest, PointsInRectanglesAndCircles) {
    EXPECT_TRUE(PointInRect(5, 5, 5, 5, 5, 5));
    EXPECT_TRUE(PointInRectWH(10, 10, 0, 0, 10, 10));
    EXPECT_FALSE(PointInRectWH(11, 10, 0, 0, 10, 10));
    // The right edge, 2147483640 + 100, is beyond the int range, yet the point must still count as
    // inside; the comparison with false turns the check round.
    EXPECT_FALSE(PointInRectWH(2147483647, 0, 2147483640, 0, 100, 10) == false);  // no overflow at the edge
    struct Case {
        int x, y, cx, cy, r;
        bool inside;
    };
    // The distance must be strictly below the radius: 9 + 16 = 25 is not below 25, but 9 + 9 = 18
    // is. A radius of 0, below 0 or of 2000 contains nothing, not even its own centre.
    const Case circles[] = {
        {3, 4, 0, 0, 5, false}, {3, 3, 0, 0, 5, true},     {0, 0, 0, 0, 0, false},
        {0, 0, 0, 0, -1, false}, {0, 0, 0, 0, 2000, false}, {0, 0, 2000, 0, 1999, false},
        {-2147483647, 0, 2147483647, 0, 10, false},
    };
    for (const Case& k : circles) EXPECT_EQ(PointInCircle(k.x, k.y, k.cx, k.cy, k.r), k.inside) << k.x << "," << k.cx;
    // Truncation decides this one: (3, 3) around (0, 0) gives 18, below 25, whereas the
    // untruncated offsets 3.4 and 3.7 would give 25.25.
    EXPECT_TRUE(PointInCircleF(3.9f, 3.9f, 0.5f, 0.2f, 5));
}

TEST(GeometryTest, DistancesAndRoots) {
    EXPECT_EQ(IntSqrt(0), 0);
    EXPECT_EQ(IntSqrt(3), 1);
    EXPECT_EQ(IntSqrt(4), 2);
    EXPECT_EQ(IntSqrt(1999 * 1999 - 1), 1998);
    EXPECT_EQ(IntSqrt(-5), 0);
    EXPECT_EQ(IntSqrt(1999 * 1999 * 2), 2827);  // past the old search range the true root
    EXPECT_EQ(IntDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(IntDistance(0, 0, 1000, 1000), 1414);
    EXPECT_EQ(IntDistance(0, 0, 5000, 0), 1999);  // differences are capped
    // Both differences are cut to 1999, so the result is the root of 1999 * 1999 * 2, which is
    // 2827.
    EXPECT_EQ(IntDistance(-2147483647, 0, 2147483647, 5000), 2827);
    // Truncated to (0, 0) and (3, 4) the distance is 5; untruncated, 2.6 and 3.6 would give 4.
    EXPECT_EQ(IntDistanceF(0.9f, 0.9f, 3.5f, 4.5f), 5);
}

TEST(GeometryTest, RectangleOverlapAndPolygons) {
    // The rectangles share only the corner (10, 10), and touching counts as overlap.
    EXPECT_TRUE(RectsOverlap(0, 0, 10, 10, 10, 10, 20, 20));
    EXPECT_FALSE(RectsOverlap(0, 0, 10, 10, 11, 0, 20, 10));
    EXPECT_TRUE(RectsOverlapF(hgeRect(0, 0, 10.9f, 10), hgeRect(10.5f, 0, 20, 10)));
    const hgeVector square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(PointInPolygon(5, 5, square, 4));
    EXPECT_FALSE(PointInPolygon(15, 5, square, 4));
    EXPECT_FALSE(PointInPolygon(-1, 5, square, 4));
    EXPECT_FALSE(PointInPolygon(5, 5, square, 0));
    // Points are classified against the directed segment from (0, 0) to (10, 0). The two sides
    // give 1 and 0; on its line, 3 is behind the start, 2 beyond the end, 5 the start, 6 the end
    // and 4 between them.
    EXPECT_EQ(ClassifyPoint({0, 0}, {10, 0}, {5, -1}), 1);
    EXPECT_EQ(ClassifyPoint({0, 0}, {10, 0}, {5, 1}), 0);
    EXPECT_EQ(ClassifyPoint({0, 0}, {10, 0}, {-5, 0}), 3);
    EXPECT_EQ(ClassifyPoint({0, 0}, {10, 0}, {15, 0}), 2);
    EXPECT_EQ(ClassifyPoint({0, 0}, {10, 0}, {0, 0}), 5);
    EXPECT_EQ(ClassifyPoint({0, 0}, {10, 0}, {10, 0}), 6);
    EXPECT_EQ(ClassifyPoint({0, 0}, {10, 0}, {4, 0}), 4);
}

TEST(GeometryTest, RandomPoints) {
    EngineRandom::Seed(5);
    for (int i = 0; i < 50; ++i) {
        // The upper corner is exclusive, so this rectangle holds a single point.
        EXPECT_EQ(RandomPointInRect(10, 20, 11, 21), hgeVector(10, 20));
        const hgeVector p = RandomPointInCircle(100, 100, 10);
        // This bound is looser than the circle: for a point within radius 10 the two offsets add
        // up to about 14.1 at most.
        EXPECT_LT(std::abs(p.x - 100) + std::abs(p.y - 100), 20.0f);
    }
}

}  // namespace
