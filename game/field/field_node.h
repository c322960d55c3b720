// The game's own node kind, registered with the node factory as type 100: a main animation and
// part nodes that follow it frame by frame, each part stepping through its own list of points
// (the bomb's burning fuse and its sparks). It ticks and draws its parts itself; they are not
// in its child list.
#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"

class RiviRUvidazeDaza : public z_engine::BasicNode {
public:
    // The factory's number for the kind. Its type query is the base's, which answers 0.
    static constexpr int kTypeId = 100;

    struct FramePart {
        z_engine::NodePtr node;
        std::vector<hgeVector> displacement;
    };

    RiviRUvidazeDaza() = default;
    ~RiviRUvidazeDaza() override;

    // A fresh node holding deep copies of the animation and the parts.
    z_engine::NodePtr Clone() const override;
    // "bomb_node": the NODES name of the main animation; "framedata": the parts, each
    // { node = NODES name, displacement = { { x, y }, ... } }.
    void Load(const z_engine::LuaRef& descriptor) override;
    // Ticks the animation, then places every part at its point for the animation's frame.
    void Update() override;
    void Render() override;

    boost::shared_ptr<z_engine::AnimNode> bomb_node;
    std::vector<FramePart> frames;
};

// The node factory's creator for type 100: a new node, no descriptor.
z_engine::NodePtr CreateRiviRUvidazeDaza();
