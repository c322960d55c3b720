// Two decorations of the scenery loaded from a Lua table and drawn by their own Render:
// SurfEffect keeps a varying number of short-lived pieces (surfs) appearing between a start area
// and an end area, each a node picked from a numbered family playing an FX picked from another,
// optionally carried along by a moving parent FX; how many there are and how often new ones come
// are drawn again at random intervals. ScrollStrip scrolls one sprite endlessly inside its own
// frame, drawn as two complementary pieces so that the picture wraps around.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "platform/hge/hge_rect.h"
#include "platform/hge/hge_vector.h"

class SurfEffect {
public:
    static constexpr int kSlots = 200;
    static constexpr int kFamily = 19;  // at most this many node and FX names

    // The counts, ranges and times of a table, as Setup takes them.
    struct Settings {
        std::string node;  // base NODES name: node_1 .. node_<num_nodes>
        int num_nodes = 0;
        std::string fx;  // base FX name: fx_1 .. fx_<num_fx>
        int num_fx = 0;
        int min_surfs = 0, max_surfs = 0;
        int min_surfs_time = 0, max_surfs_time = 0;
        int min_surfs_ver = 0, max_surfs_ver = 0;
        int min_surfs_ver_time = 0, max_surfs_ver_time = 0;
        int num_every_time = 0;
        int common_time = 0;  // ms; above 0, surfs start only this long after setup
    };

    // Reads the table, calls Setup, then sets the areas ("intersect_rect" with "start" and "endd",
    // else "intersect_col" likewise) and, with "is_parent", the parent. A table that is no table or
    // whose areas cannot be read is logged and leaves the effect inactive.
    void Load(const LuaRef& table);
    // Caps the family counts, names the families, frees every slot, draws the first target, chance
    // and intervals, and leaves the effect inactive with no parent.
    void Setup(const Settings& s);
    void SetIntersectRect(const hgeRect& start, const hgeRect& end);
    void SetIntersectCircle(int sx, int sy, int sr, int ex, int ey, int er);
    // The parent FX is drawn afresh from name_1 .. name_<count> each time one ends.
    void SetParent(const std::string& name, int count);
    void Update();
    // When active: Update, then every live surf.
    void Render();

    bool IsActive() const { return active_; }
    int LiveCount() const { return live_; }
    int Target() const { return target_; }
    int Chance() const { return chance_; }
    int NodeFamilyCount() const { return node_count_; }
    int FxFamilyCount() const { return fx_count_; }
    const z_engine::NodePtr& Surf(int slot) const { return slot_[slot].node; }
    bool IsUsed(int slot) const { return slot_[slot].used; }
    const z_engine::CFX& ParentFx() const { return parent_fx_; }

private:
    void Spawn();
    hgeVector StartPoint() const;
    hgeVector EndPoint() const;

    struct Slot {
        bool used = false;
        z_engine::NodePtr node;
    };

    bool active_ = false;
    bool parent_on_ = false;
    Settings settings_;
    int node_count_ = 0;
    int fx_count_ = 0;
    std::string node_names_[kFamily];  // base_1 .. base_<count>
    std::string fx_names_[kFamily];
    int target_ = 0, target_interval_ = 0, target_elapsed_ = 0;
    int chance_ = 0, chance_interval_ = 0, chance_elapsed_ = 0;
    int common_elapsed_ = 0;
    int live_ = 0;
    bool circles_ = false;
    hgeRect start_rect_;
    hgeRect end_rect_;
    int start_circle_[3] = {};
    int end_circle_[3] = {};
    Slot slot_[kSlots];
    z_engine::CFX parent_fx_;
    std::string parent_name_;
    int parent_count_ = 0;
};

class ScrollStrip {
public:
    // Directions: the way the picture moves.
    enum Direction { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };

    // "node" (a sprite node), "start_pos" {x, y}, "vel" (distance per 10 ms), "dir" 1..4. A table
    // that is no table or lacks "start_pos" is logged and leaves the strip inactive.
    void Load(const LuaRef& table);
    // A node that is no sprite node leaves the strip inactive, after the factory's log line.
    void Init(const std::string& node, const hgeVector& position, float speed, int direction);
    // Moves the offset one speed per whole 10 ms, wrapped into the frame however far it went.
    void Step();
    // When active: Step, then the two pieces.
    void Render();

    bool IsActive() const { return active_; }
    float Offset() const { return offset_; }
    const boost::shared_ptr<z_engine::SpriteNode>& Node() const { return node_; }

private:
    bool Vertical() const { return direction_ == kUp || direction_ == kDown; }
    void DrawPiece(float fx, float fy, float fw, float fh, float x, float y);

    bool active_ = false;
    int elapsed_ = 0;
    boost::shared_ptr<z_engine::SpriteNode> node_;
    int direction_ = 0;
    float x_ = 0, y_ = 0;
    float speed_ = 0;
    float offset_ = 0;
    float fx_ = 0, fy_ = 0, fw_ = 0, fh_ = 0;
};
