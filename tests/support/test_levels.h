// The earlier test levels (test_level, test_specials, test_heroes, test_battle) are on no list of
// the campaign, and the debug start opens a listed level only. The data lists a level the debug
// start names when it is read; a run that names one later, once the lists are copied, puts it in
// place of the first main level.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"

namespace ztest {

inline void StartTestLevel(const std::string& name) {
    GameData().DoString("debug.play_level = '" + name + "'");
    LevelRecord r;
    r.name = name;
    try {
        r.type = GameData().GetGlobal("levels_mode")[name]["name"].ToString();
    } catch (const z_engine::Lua::Error&) {
        r.type.clear();
    }
    r.is_board = r.type != "p_ispy" && r.type != "p_diff";
    main_levels[0] = r;
}

}  // namespace ztest
