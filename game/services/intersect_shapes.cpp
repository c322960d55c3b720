/*
 * Answers whether a point lies on a named shape read from a Lua table. The shapes' state is made
 * by a load call or, empty, at the first test, and stays until it is released or replaced. Hit and
 * HitF supply the mouse and hand on to Test, which finds the shape under its group, works out how
 * far to move it, and tries rectangles, circles and polygons until one contains the point. A
 * missing group, shape or part counts as a miss.
 */
#include "game/services/intersect_shapes.h"

#include <memory>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "game/services/geometry.h"
#include "game/services/shared_config_file.h"

namespace {

std::unique_ptr<z_engine::Lua> g_state;

z_engine::Lua& State() {
    // Load may leave the pointer null, and a test may come before any load; the empty state keeps
    // Test from following a null pointer.
    if (!g_state) g_state = std::make_unique<z_engine::Lua>();
    return *g_state;
}

int Trunc(float v) {
    // NaN does not equal itself. Casting it, or a float outside int's range, to int is undefined,
    // so these cases are caught first.
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Saturating sum: the file's numbers may be anything.
int Add(long long a, long long b) {
    const long long s = a + b;
    return s > 2147483647LL ? 2147483647 : s < -2147483647LL - 1 ? -2147483647 - 1 : static_cast<int>(s);
}

// A shape's part i when the array has it; a missing one never hits.
bool Entry(const LuaRef& array, int i, LuaRef& out) {
    if (!array.IsTable()) return false;
    out = array[i];
    return out.IsTable();
}

}  // namespace

namespace IntersectShapes {

void Load() { g_state = RunSharedConfigFile("intersects.lua"); }

void LoadText(const std::string& text) {
    g_state = std::make_unique<z_engine::Lua>();
    g_state->DoString(text);
}

void Release() { g_state.reset(); }

bool Hit(const std::string& group, const std::string& shape, int x, int y) {
    const hgeVector m = InputState::GetMousePos();
    return Test(group, shape, Trunc(m.x), Trunc(m.y), x, y);
}

bool HitF(const std::string& group, const std::string& shape, float x, float y) { return Hit(group, shape, Trunc(x), Trunc(y)); }

bool Test(const std::string& group, const std::string& shape_name, int px, int py, int x, int y) {
    try {
        const LuaRef g = State().GetGlobal(group);
        if (!g.IsTable()) return false;
        const LuaRef shape = g[shape_name];
        if (!shape.IsTable()) return false;
        const int nr = shape["nr"].ToInt();
        const int nc = shape["nc"].ToInt();
        const int np = shape["np"].ToInt();
        int dx = 0;
        int dy = 0;
        // One kept coordinate keeps both. Otherwise the move is the wanted place less the
        // reference point: with sx 100 and x 130, dx is 30 and a rectangle at left 110 is tested
        // at 140.
        if (x != kKeepPlace && y != kKeepPlace) {
            dx = Add(x, -static_cast<long long>(shape["sx"].ToInt()));
            dy = Add(y, -static_cast<long long>(shape["sy"].ToInt()));
        }
        LuaRef e = shape;
        const LuaRef rects = shape["rect"];
        for (int i = 1; i <= nr; ++i) {
            if (!Entry(rects, i, e)) continue;
            if (PointInRectWH(px, py, Add(e[1].ToInt(), dx), Add(e[2].ToInt(), dy), e[3].ToInt(), e[4].ToInt())) return true;
        }
        const LuaRef circles = shape["circ"];
        for (int i = 1; i <= nc; ++i) {
            if (!Entry(circles, i, e)) continue;
            if (PointInCircle(px, py, Add(e[1].ToInt(), dx), Add(e[2].ToInt(), dy), e[3].ToInt())) return true;
        }
        const LuaRef polygons = shape["polygon"];
        hgeVector vertices[kMaxPolygonVertices];
        for (int i = 1; i <= np; ++i) {
            if (!Entry(polygons, i, e)) continue;
            int n = e[1].ToInt();
            if (n > kMaxPolygonVertices) n = kMaxPolygonVertices;
            // Item 1 is the vertex count and the pairs follow: vertex 0 reads items 2 and 3,
            // vertex 1 items 4 and 5.
            for (int k = 0; k < n; ++k)
                vertices[k] = hgeVector(static_cast<float>(Add(e[2 + 2 * k].ToInt(), dx)), static_cast<float>(Add(e[3 + 2 * k].ToInt(), dy)));
            if (PointInPolygon(static_cast<float>(px), static_cast<float>(py), vertices, n)) return true;
        }
    } catch (const z_engine::Lua::Error&) {
    }
    return false;
}

}  // namespace IntersectShapes
