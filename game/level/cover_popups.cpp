#include "game/level/cover_popups.h"

#include <memory>

#include "game/services/shared_config_file.h"

CoverNodeManager InterfaceCoverSet;
CoverNodeManager HeroesCoverSet;

void CoverNodeManager::HideAll() {}

namespace {

std::unique_ptr<z_engine::Lua> g_text_state;
std::unique_ptr<z_engine::Lua> g_node_state;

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
