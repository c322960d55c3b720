// The small node steps the minigame units share: build by name, play an effect, place, attach,
// draw, and an effect sound at once. Each tolerates an empty node.
#pragma once

#include <string>

#include "engine/core/z_sound.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "platform/hge/hge_vector.h"

namespace minigame {

inline z_engine::NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

inline void StartFx(const z_engine::NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

inline void Place(const z_engine::NodePtr& node, const hgeVector& at) {
    if (node) node->SetPosition(at.x, at.y, true);
}

inline void AddChild(const z_engine::NodePtr& parent, const z_engine::NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

inline void Draw(const z_engine::NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

inline void PlaySound(const std::string& name) { z_engine::SoundManager::Play(name, -1000); }

}  // namespace minigame
