// The shipped game data as the benchmarks start from it: the engine's and the game's tables read
// from the program folder, a fresh profile on difficulty 1 with the clock on, and the windows'
// registry ready.
#pragma once

#include <filesystem>

#include "engine/core/z_lua.h"
#include "engine/resources/z_texture.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/profile_reset.h"
#include "game/services/window_registry.h"

inline void LoadBenchGameData() {
    std::filesystem::current_path(ZE_BENCH_DATA_DIR);  // texture and level files are named from here
    z_engine::Lua::Instance().DoFile("z_engine.lua");
    z_engine::LoadTextureDescriptors();
    GameData().DoFile("z_game.lua");
    LoadGameTables(GameData());
    ResetProfileState();
    PlayerProfile.dif = 1;
    PlayerProfile.is_time = true;
    WindowRegistry::Init();
}
