/*
 * Holds the shared game data state, built on first use, and builds level file paths.
 */
#include "game/save/game_data.h"

z_engine::Lua& GameData() {
    static z_engine::Lua state;
    return state;
}

std::string LevelFilePath(const std::string& file_name) {
    std::string dir;
    // On a Lua error the path has no folder.
    try {
        dir = z_engine::Lua::Instance().GetGlobal("dir_leveldata").ToString();
    } catch (const z_engine::Lua::Error&) {
    }
    return dir + file_name + ".lua";
}
