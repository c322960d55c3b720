// What the in-level panels share to build and move their nodes: a node by its descriptor name, and
// an effect played on a node between two points (a panel's slide between its hidden and shown
// places, a piece's first leg).
#pragma once

#include <string>

#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "platform/hge/hge_vector.h"

inline z_engine::NodePtr PanelNode(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

inline void PlayPanelFx(const z_engine::NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    node->StartFx(fx);
    if (const auto effect = node->GetFx()) effect->Play(from.x, from.y, to.x, to.y);
}
