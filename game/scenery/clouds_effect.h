// A sky of drifting sprite clouds. Each cloud flies by its FX from a start point to a random end
// point towards one side (the border direction); when its leading edge passes the border limit it
// hands over to a fresh copy started in its start area and flies on until its FX ends. The part
// of a cloud beyond the limit maximum is cut off by shrinking its sprite's frame, so clouds come
// out of, or vanish into, a line.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/core/z_lua.h"
#include "engine/scene/z_sprite_node.h"
#include "platform/hge/hge_rect.h"
#include "platform/hge/hge_vector.h"

// The sprite node described by "NODES"[name]; empty, after the factory's log line, when the
// descriptor is missing or of another type, since a frame can only be cut on a sprite.
boost::shared_ptr<z_engine::SpriteNode> LoadSceneSprite(const std::string& name);

class CloudsEffect {
public:
    static constexpr int kSlots = 30;

    // Border directions: the side the clouds hand over at.
    enum Direction { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };

    // "dir_border", "limit_border_min", "limit_border_max", then "num_clouds" entries of "clouds".
    // An entry that is no table, lacks an area or point table it needs, or names no sprite node,
    // is logged and left out; entries past the 30 slots are logged once and dropped. A table that
    // is no table leaves the effect inactive.
    void Load(const LuaRef& table);
    // Frees every slot, forgets the clouds and makes the effect active.
    void SetBorder(int direction, int limit_min, int limit_max);
    // Places one cloud in the first free slot; its slot, or -1 when every slot is taken or the node
    // is no sprite node. The flight starts at once, whatever start delay its FX has.
    int AddCloud(const std::string& node, const std::string& fx, const hgeRect& start_area, const hgeRect& end_area,
                 const hgeRect& full_area, bool random_appear, const hgeVector& start, int move_type);
    // Clips each cloud at the limit and starts the hand-overs; frees the slots whose flight ended.
    void Update();
    // When active: Update, then the clouds in file order, each with its replacements.
    void Render();

    bool IsActive() const { return active_; }
    int CloudCount() const { return count_; }
    int UsedSlots() const;
    bool IsUsed(int slot) const { return slot_[slot].used; }
    bool HasPassed(int slot) const { return slot_[slot].passed; }
    int CloudNumber(int slot) const { return slot_[slot].number; }
    const boost::shared_ptr<z_engine::SpriteNode>& Node(int slot) const { return slot_[slot].node; }

private:
    struct Cloud {
        bool used = false;
        std::string node_name;
        std::string fx_name;
        boost::shared_ptr<z_engine::SpriteNode> node;
        float fx = 0, fy = 0, fw = 0, fh = 0;  // the sprite's full frame
        float hot_x = 0, hot_y = 0, width = 0, height = 0;
        int move_type = 0;
        hgeRect start_area;
        hgeRect end_area;
        bool passed = false;
        int number = 0;
    };

    bool ReadCloud(const LuaRef& entry);
    int FreeSlot() const;
    // The flight's end for a start point, by the cloud's move type.
    static hgeVector EndPoint(const Cloud& c, const hgeVector& start);
    void Clip(Cloud& c, float right, float bottom) const;
    bool PassesBorder(float left, float top, float right, float bottom) const;
    void Replace(const Cloud& from);

    bool active_ = false;
    int direction_ = 0;
    int limit_min_ = 0;
    int limit_max_ = 0;
    int count_ = 0;
    Cloud slot_[kSlots];
};
