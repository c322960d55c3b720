// The game's initialisation, run once after the engine has started and before the main loop:
// runs "z_game.lua" into the game data state, copies the fixed tables, the debug switches, the
// more-games links and the screen positions out of it, reads the options and profiles, sets the
// cursor, keys and volumes, computes the wide-screen offsets, writes the first gameplay-log line
// and opens the logo screen, which loads the rest over the following frames.
#pragma once

#include <ctime>
#include <string>

#include "game/services/game_links.h"

namespace z_engine {
class Lua;
}

// False when "z_game.lua" did not load (it failed to run, lacks a table the start copies, or its
// shells or main levels are not whole): the start is refused with a box saying so, before any save
// is read, and the loop must not run.
bool GameInit();

// The debug switches, fixed by the initialisation (all off until then).
struct GameDebugState {
    bool show_fps = false;
    bool name_card_empty = false;  // the name card's mode-3 switch
    int name_card_times[4] = {};
    bool cheats = false;   // never on in this build
    bool edition = false;  // the edition's extra levels and screens
};
extern GameDebugState GameDebug;

// The game's version text ("version" of the title file), shown by the world map too.
extern std::string GameVersion;

// The state "game_links.lua" runs into.
z_engine::Lua& GameLinks();
// Reads the rows from "a24_gamelinks" of the links state; with loaded false every row stays
// empty.
void ReadGameLinks(bool loaded);

// "\n==================== START GAME ( 2022 August 22 Monday 09:05:07 ) ver: 1.0 ====...\n"
std::string StartGameLine(const std::tm& local, const std::string& version);
