// The game data tables copied once at start-up out of "z_game.lua" (run into the game data
// state): the shells, the three level groups and the world map's objects. A table or entry the
// data lacks is logged and leaves its records at their start values.
#pragma once

namespace z_engine {
class Lua;
}

void LoadShellTable(z_engine::Lua& data);
void LoadLevelTables(z_engine::Lua& data);
void LoadMapFeatures(z_engine::Lua& data);
// All three, in the order shells, main levels, extra groups, edition levels, map features.
void LoadGameTables(z_engine::Lua& data);
