// The rectangle a drawn quad covers on the screen, and whether it is drawn fully opaque, for tests
// that read the headless backend's recorded draws: what overlaps what, and what holds a point.
#pragma once

#include <algorithm>
#include <iterator>

#include "platform/hge/hge_types.h"

namespace ztest {

struct Box {
    float x1, y1, x2, y2;
    bool Overlaps(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    bool Holds(float x, float y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

inline Box BoxOf(const hgeQuad& q) {
    return {std::min({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x}), std::min({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y}),
            std::max({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x}), std::max({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y})};
}

inline bool Solid(const hgeQuad& q) {
    return std::all_of(std::begin(q.v), std::end(q.v), [](const hgeVertex& v) { return GETA(v.col) == 255; });
}

}  // namespace ztest
