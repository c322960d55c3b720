/*
 * Stores a hover shape and an on/off switch for (group, name) pairs, and owns the two Lua states
 * that the configuration files run into. The setters go through the Find that may add a pair; the
 * queries use the const Find and leave the set unchanged.
 */
#include "game/level/cover_popups.h"

#include <memory>

#include "game/services/shared_config_file.h"

CoverNodeManager InterfaceCoverSet;
CoverNodeManager HeroesCoverSet;

void CoverNodeManager::HideAll() {}

CoverNodeManager::Pair* CoverNodeManager::Find(const std::string& group, const std::string& name, bool add) {
    for (Pair& p : pairs_)
        if (p.group == group && p.name == name) return &p;
    // With 50 pairs stored a new one gets null, so the setters drop it silently; pairs already
    // stored can still be changed.
    if (!add || static_cast<int>(pairs_.size()) >= kMaxPopups) return nullptr;
    pairs_.push_back({group, name, std::string(), false});
    // The pointer leads into the vector, and a later push_back may move the elements: use it at
    // once and do not keep it.
    return &pairs_.back();
}

const CoverNodeManager::Pair* CoverNodeManager::Find(const std::string& group, const std::string& name) const {
    for (const Pair& p : pairs_)
        if (p.group == group && p.name == name) return &p;
    return nullptr;
}

void CoverNodeManager::SetShape(const std::string& group, const std::string& name, const std::string& shape) {
    if (Pair* p = Find(group, name, true)) p->shape = shape;
}

void CoverNodeManager::SetEnabled(const std::string& group, const std::string& name, bool on) {
    if (Pair* p = Find(group, name, true)) p->enabled = on;
}

// Reaches just the pairs stored so far; one named later starts disabled.
void CoverNodeManager::SetAllEnabled(bool on) {
    for (Pair& p : pairs_) p.enabled = on;
}

bool CoverNodeManager::IsEnabled(const std::string& group, const std::string& name) const {
    const Pair* p = Find(group, name);
    return p && p->enabled;
}

std::string CoverNodeManager::ShapeOf(const std::string& group, const std::string& name) const {
    const Pair* p = Find(group, name);
    return p ? p->shape : std::string();
}

namespace {

std::unique_ptr<z_engine::Lua> g_text_state;
std::unique_ptr<z_engine::Lua> g_node_state;

// Makes an empty state on first use, so callers get a valid reference even before loading or after
// release.
z_engine::Lua& Existing(std::unique_ptr<z_engine::Lua>& state) {
    if (!state) state = std::make_unique<z_engine::Lua>();
    return *state;
}

}  // namespace

void LoadCoverTextConfig() { g_text_state = RunSharedConfigFile("covertext.lua"); }
void LoadCoverNodeConfig() { g_node_state = RunSharedConfigFile("covernode.lua"); }

z_engine::Lua& CoverTextState() { return Existing(g_text_state); }
z_engine::Lua& CoverNodeState() { return Existing(g_node_state); }

void ReleaseCoverConfig() {
    g_text_state.reset();
    g_node_state.reset();
}
