/*
 * Answers hit tests, distances and random points, mostly in whole numbers: the F variants truncate
 * their floats with Trunc and pass them to the int versions. Circle tests and distances limit
 * coordinate differences to kLimit, while the polygon test stays in floats and builds on
 * EdgeCrossing, which in turn builds on ClassifyPoint.
 */
#include "game/services/geometry.h"

#include <cmath>
#include <cstdlib>

#include "game/services/game_random.h"

namespace {

constexpr int kLimit = 1999;

// Truncation toward zero that saturates instead of overflowing.
int Trunc(float v) {
    // Only NaN differs from itself; it becomes 0.
    if (!(v == v)) return 0;
    // This is the largest float below 2^31, so whatever reaches the cast fits an int.
    if (v >= 2147483520.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

long long Abs(long long v) { return v < 0 ? -v : v; }

}  // namespace

hgeRect WideViewRect;

bool PointInRect(int x, int y, int x1, int y1, int x2, int y2) { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }

// Both edges count: left 10 with width 5 accepts x from 10 to 15. The sums are widened so that
// they cannot overflow.
bool PointInRectWH(int x, int y, int left, int top, int width, int height) {
    return left <= x && static_cast<long long>(x) <= static_cast<long long>(left) + width && top <= y &&
           static_cast<long long>(y) <= static_cast<long long>(top) + height;
}

// The rim is outside: an offset of 3, 4 with radius 5 compares 25 < 25. A radius above 1999
// matches nothing.
bool PointInCircle(int x, int y, int cx, int cy, int r) {
    const long long dx = Abs(static_cast<long long>(x) - cx);
    const long long dy = Abs(static_cast<long long>(y) - cy);
    if (dx > kLimit || dy > kLimit || r < 0 || r > kLimit) return false;
    return dx * dx + dy * dy < static_cast<long long>(r) * r;
}

bool PointInCircleF(float x, float y, float cx, float cy, int r) { return PointInCircle(Trunc(x), Trunc(y), Trunc(cx), Trunc(cy), r); }

// The sign of the cross product picks side 0 or 1. On the line, 3 is behind o, 2 beyond d, 5 and 6
// the end points and 4 between them. From (0,0) to (10,0), point (3,5) gives 50, hence 0, and
// (12,0) gives 2.
int ClassifyPoint(const hgeVector& o, const hgeVector& d, const hgeVector& p) {
    const hgeVector a(d.x - o.x, d.y - o.y);
    const hgeVector b(p.x - o.x, p.y - o.y);
    const float s = a.x * b.y - b.x * a.y;
    if (s > 0) return 0;
    if (s < 0) return 1;
    if (a.x * b.x < 0 || a.y * b.y < 0) return 3;
    if (std::sqrt(a.x * a.x + a.y * a.y) < std::sqrt(b.x * b.x + b.y * b.y)) return 2;
    if (p.x == o.x && p.y == o.y) return 5;
    if (p.x == d.x && p.y == d.y) return 6;
    return 4;
}

// Returns 1 for a crossing, 2 for none, 0 for a point on the edge. The half-open y test keeps a
// vertex shared by two rising edges from counting twice.
int EdgeCrossing(const hgeVector& p, const hgeVector& o, const hgeVector& d) {
    switch (ClassifyPoint(o, d, p)) {
        case 0: return (o.y < p.y && p.y <= d.y) ? 1 : 2;
        case 1: return (d.y < p.y && p.y <= o.y) ? 1 : 2;
        case 2: case 3: return 2;
        default: return 0;
    }
}

bool PointInPolygon(float x, float y, const hgeVector* v, int count) {
    if (count <= 0 || v == nullptr) return false;
    const hgeVector p(x, y);
    int parity = 0;
    for (int i = 0; i < count; ++i) {
        // At i = 0 this is the last vertex, which closes the outline.
        const hgeVector& from = v[(i + count - 1) % count];
        if (EdgeCrossing(p, from, v[i]) == 1) parity ^= 1;
    }
    return parity == 1;
}

// Rectangles that merely touch overlap; each needs its smaller corner first.
bool RectsOverlap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
    return !(ax2 < bx1 || bx2 < ax1 || ay2 < by1 || by2 < ay1);
}

bool RectsOverlapF(const hgeRect& a, const hgeRect& b) {
    return RectsOverlap(Trunc(a.x1), Trunc(a.y1), Trunc(a.x2), Trunc(a.y2), Trunc(b.x1), Trunc(b.y1), Trunc(b.x2), Trunc(b.y2));
}

int IntSqrt(int a) {
    if (a <= 0) return 0;
    // The root of any non-negative int, not only below 1999 squared: distances of capped
    // coordinates reach 1999 * sqrt(2).
    long long i = static_cast<long long>(std::sqrt(static_cast<double>(a)));
    while (i * i > a) --i;
    while ((i + 1) * (i + 1) <= a) ++i;
    return static_cast<int>(i);
}

int IntDistance(int x1, int y1, int x2, int y2) {
    long long dx = Abs(static_cast<long long>(x1) - x2);
    long long dy = Abs(static_cast<long long>(y1) - y2);
    // With both capped the sum is at most 7992002, which fits an int; points 5000 apart along x
    // measure 1999.
    if (dx > kLimit) dx = kLimit;
    if (dy > kLimit) dy = kLimit;
    return IntSqrt(static_cast<int>(dx * dx + dy * dy));
}

int IntDistanceF(float x1, float y1, float x2, float y2) { return IntDistance(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)); }

hgeVector RandomPointInRect(float x1, float y1, float x2, float y2) {
    const int x = RandomRange(Trunc(x1), Trunc(x2));
    const int y = RandomRange(Trunc(y1), Trunc(y2));
    return hgeVector(static_cast<float>(x), static_cast<float>(y));
}

// Radius and angle are drawn evenly, so points gather towards the centre; the radius stays below
// r.
hgeVector RandomPointInCircle(int cx, int cy, int r) {
    const int radius = RandomRange(0, r);
    const int angle = RandomRange(0, 360);
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const float px = static_cast<float>(radius * std::cos(rad));
    const float py = static_cast<float>(radius * std::sin(rad));
    return hgeVector(px + static_cast<float>(cx), py + static_cast<float>(cy));
}
