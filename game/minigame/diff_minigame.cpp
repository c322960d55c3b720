/*
 * Holds the little state this minigame kind has: Solve passes straight to the frame's StartFinish,
 * and Complete raises finishing for 1000 ms, which Update lowers again.
 */
#include "game/minigame/diff_minigame.h"

#include "engine/core/z_lua.h"
#include "engine/resources/z_resource_manager.h"
#include "game/minigame/minigame_frame.h"
#include "game/save/game_data.h"

DiffMinigame PDiff;

namespace {
constexpr int kFinishingMs = 1000;
}  // namespace

void DiffMinigame::Start(const std::string& minigame) {
    active = true;
    name = minigame;
    finishing = false;
    const z_engine::LuaRef own = GameData().GetGlobal(name);
    // A name without a table in the game data gives an empty prefix instead of an indexing error.
    prefix = own.IsTable() ? own["prist_name"].ToString() : std::string();
}

void DiffMinigame::Stop() {
    z_engine::ResourceManager::UnloadGroup("510");
    active = false;
}

void DiffMinigame::Update() {
    if (finishing && finishing_timer.Update()) finishing = false;
}

void DiffMinigame::Solve() {
    if (active) P_Main.StartFinish();
}

void DiffMinigame::Complete() {
    if (!active) return;
    finishing = true;
    finishing_timer.Start(kFinishingMs);
}
