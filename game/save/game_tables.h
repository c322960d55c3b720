// The game data tables copied once at start-up out of "z_game.lua" (run into the game data
// state): the shells, the three level groups and the world map's objects. A table or entry the
// data lacks is logged and leaves its records at their start values.
#pragma once

namespace z_engine {
class Lua;
}

// The shells and the level groups tell whether they came whole: a profile's shells, its main
// levels and its level number are read against them, so a start must not read one without them
// (no list of shells, no main level, or a main level that is no table).
bool LoadShellTable(z_engine::Lua& data);
bool LoadLevelTables(z_engine::Lua& data);
void LoadMapFeatures(z_engine::Lua& data);
// All three, in the order shells, main levels, extra groups, edition levels, map features; true
// when the shells and the main levels came whole.
bool LoadGameTables(z_engine::Lua& data);
