/*
 * Keeps up to ten decorative objects, each either idle or in flight. Loading packs the accepted
 * table entries into an array and builds their nodes; after that a frame needs just the render
 * call, which ends and launches flights before it draws. A launch works out a start and an end
 * point and leaves the movement to the object's FX, so the end of a flight is found by asking that
 * FX or by watching the node's position.
 */
#include "game/scenery/flying_objects.h"

#include <cmath>

#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/services/game_random.h"
#include "game/services/game_timer.h"
#include "game/services/geometry.h"

namespace {

// Degrees to radians as the flights have always been turned (a hair above pi / 180).
constexpr float kDegree = 0.017453333f;
// A flight length below 1 means "until it is out of sight".
constexpr float kLongFlight = 10000.0f;

float FlightLength(float length) { return length < 1 ? kLongFlight : length; }

// An optional table of exactly four numbers.
bool Quad(const LuaRef& ref, float out[4]) {
    if (!ref.IsTable() || ref.Length() != 4) return false;
    for (int k = 0; k < 4; ++k) out[k] = ref[k + 1].ToFloat();
    return true;
}

}  // namespace

void FlyingObjectsEffect::Load(const LuaRef& table) {
    count_ = 0;
    if (!table.IsTable()) {
        Z_LOG(EngineLog::Error, "flying objects effect: the table is no table; no objects");
        active_ = false;
        return;
    }
    active_ = true;
    try {
        const LuaRef el = table["el"];
        if (el.IsNil()) return;
        if (!el.IsTable()) {
            Z_LOG(EngineLog::Error, "flying objects effect: \"el\" is no table; no objects");
            return;
        }
        int n = el.Length();
        if (n > kObjects) {
            Z_LOG(EngineLog::Error, "flying objects effect: more than ten objects; the rest are ignored");
            n = kObjects;
        }
        for (int i = 1; i <= n; ++i) {
            // The slot advances only when the entry is accepted, so the next entry overwrites a
            // rejected one: of three entries with a bad second, the first and third land in 0 and
            // 1. The fresh Object also clears the flight flags of an earlier load.
            Object& o = object_[count_];
            o = Object{};
            if (ReadObject(el[i], o)) ++count_;
        }
    } catch (const z_engine::Lua::Error&) {
        // Objects accepted before the error stay counted and will fly; the entry being read does
        // not.
        Z_LOG(EngineLog::Error, "flying objects effect: the table cannot be read");
    }
}

bool FlyingObjectsEffect::ReadObject(const LuaRef& e, Object& o) {
    if (!e.IsTable()) {
        Z_LOG(EngineLog::Error, "flying objects effect: an entry is no table; left out");
        return false;
    }
    const LuaRef area = e["start_area"];
    const LuaRef angle = e["start_angle"];
    if (!area.IsTable() || !angle.IsTable()) {
        Z_LOG(EngineLog::Error, "flying objects effect [" + e["node"].ToString() +
                                    "]: \"start_area\" or \"start_angle\" is no table; left out");
        return false;
    }
    o.node_name = e["node"].ToString();
    o.fx_name = e["fx"].ToString();
    o.x1 = area[1].ToFloat();
    o.y1 = area[2].ToFloat();
    o.x2 = area[3].ToFloat();
    o.y2 = area[4].ToFloat();
    o.angle1 = angle[1].ToFloat();
    o.angle2 = angle[2].ToFloat();
    o.length = FlightLength(e["start_len"].ToFloat());
    o.ver_app = e["ver_app"].ToInt();
    float q[4];
    o.has_extent = Quad(e["screen_out"], q);
    // The table gives a corner and a size, the rectangle takes two corners: {-50, -20, 100, 40}
    // becomes -50, -20 to 50, 20.
    if (o.has_extent) o.extent = hgeRect(q[0], q[1], q[0] + q[2], q[1] + q[3]);
    o.has_first = Quad(e["first_app"], q);
    if (o.has_first) {
        o.first_x = q[0];
        o.first_y = q[1];
        o.first_angle = q[2];
        o.first_length = FlightLength(q[3]);
    }
    o.node = z_engine::NodeFactory::Instance().GetNode(o.node_name);
    return true;
}

void FlyingObjectsEffect::Launch(int i) {
    Object& o = object_[i];
    float x, y, degrees, length;
    if (o.has_first) {
        o.has_first = false;  // the first flight is flown once
        x = o.first_x;
        y = o.first_y;
        degrees = o.first_angle;
        length = o.first_length;
    } else {
        const hgeVector p = RandomPointInRect(o.x1, o.y1, o.x2, o.y2);
        x = p.x;
        y = p.y;
        degrees = static_cast<float>(RandomRange(z_engine::TruncateToInt(o.angle1), z_engine::TruncateToInt(o.angle2)));
        length = o.length;
    }
    // Angle 0 points right and, as y grows downwards in HGE, 90 points down: from (100, 200) over
    // a length of 300 the flight ends at (100, 500).
    const float a = degrees * kDegree;
    o.node->StartFx(o.fx_name);
    o.node->GetFx()->Play(x, y, x + std::cos(a) * length, y + std::sin(a) * length);
    o.flying = true;
}

void FlyingObjectsEffect::Update() {
    for (int i = 0; i < count_; ++i) {
        Object& o = object_[i];
        if (o.flying) {
            if (o.node->GetFx()->IsFinished()) o.flying = false;
            if (o.has_extent) {
                const hgeVector p = o.node->GetPosition();
                // With the node at (300, 100), an extent of -50, -20 to 50, 20 covers 250, 80 to
                // 350, 120.
                const hgeRect box(o.extent.x1 + p.x, o.extent.y1 + p.y, o.extent.x2 + p.x, o.extent.y2 + p.y);
                if (RectsOverlapF(box, WideViewRect)) {
                    o.seen = true;
                } else if (o.seen) {
                    // Left the view. The flag outlives a flight whose FX ended in view, so a next
                    // flight that starts out of sight ends at its first frame.
                    o.flying = false;
                    o.seen = false;
                }
            }
        } else if (o.has_first || o.ver_app == 0 || TickOneIn(o.ver_app, 0)) {
            // A pending first flight or a ver_app of 0 needs no chance. A flight ended above is
            // relaunched in the next call at the earliest, as this is the other branch of the
            // flight check.
            Launch(i);
        }
    }
}

void FlyingObjectsEffect::Render() {
    if (!active_) return;
    // This already advances the flights, so another Update in the same frame would give idle
    // objects a second chance to launch.
    Update();
    for (int i = 0; i < count_; ++i)
        if (object_[i].flying) z_engine::UpdateAndDrawNode(object_[i].node);
}
