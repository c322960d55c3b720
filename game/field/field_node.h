// The game's own node kind, registered with the node factory as type 100. Its field behaviour is
// not built yet: it behaves as a plain node.
#pragma once

#include "engine/scene/z_node.h"

class RiviRUvidazeDaza : public z_engine::BasicNode {
public:
    static constexpr int kTypeId = 100;
    RiviRUvidazeDaza() = default;
    int GetType() const override { return kTypeId; }
    z_engine::NodePtr Clone() const override;

protected:
    RiviRUvidazeDaza(const RiviRUvidazeDaza&) = default;
};

// The node factory's creator for type 100: a new node, no descriptor.
z_engine::NodePtr CreateRiviRUvidazeDaza();
