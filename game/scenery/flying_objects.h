// Decorative objects launched now and then across a background (eagles, wisps of cloud): each
// idle object is launched from a random point of its start area, in a random direction of its
// angle range, over a fixed length, by its FX. A flight ends when the FX ends or, for an object
// with an extent, once it has been inside the wide view and has left it. An object may have a
// fixed first flight, used once.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "engine/scene/z_node.h"
#include "platform/hge/hge_rect.h"

class FlyingObjectsEffect {
public:
    static constexpr int kObjects = 10;

    // Reads the entries of "el" in order, the first ten (more are logged and ignored); an entry
    // that is no table or whose "start_area" or "start_angle" is no table is logged and left out.
    // Builds each object's node and leaves every object idle.
    void Load(const LuaRef& table);
    void Launch(int i);
    // Ends the flights that are over and launches the idle objects whose chance comes.
    void Update();
    // When active: Update, then the objects in flight in index order.
    void Render();

    bool IsActive() const { return active_; }
    int ObjectCount() const { return count_; }
    bool IsFlying(int i) const { return object_[i].flying; }
    bool WasSeen(int i) const { return object_[i].seen; }
    const z_engine::NodePtr& Node(int i) const { return object_[i].node; }

private:
    struct Object {
        std::string node_name;
        std::string fx_name;
        z_engine::NodePtr node;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // start area
        float angle1 = 0, angle2 = 0;          // degrees
        float length = 0;
        bool has_extent = false;
        hgeRect extent;  // around the object's position
        int ver_app = 0;
        bool has_first = false;
        float first_x = 0, first_y = 0, first_angle = 0, first_length = 0;
        bool flying = false;
        bool seen = false;
    };

    bool ReadObject(const LuaRef& entry, Object& o);

    bool active_ = false;
    int count_ = 0;
    Object object_[kObjects];
};
