// The game data state: the Lua state "z_game.lua" runs into at start-up, read by every game part
// for its tables.
#pragma once

#include <string>

#include "engine/core/z_lua.h"

z_engine::Lua& GameData();

// The path of a level file: the folder "dir_leveldata" of the engine's configuration names (with
// its own trailing separator), the file name and ".lua".
std::string LevelFilePath(const std::string& file_name);
