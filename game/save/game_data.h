// The game data state: the Lua state "z_game.lua" runs into at start-up, read by every game part
// for its tables.
#pragma once

#include "engine/core/z_lua.h"

z_engine::Lua& GameData();
