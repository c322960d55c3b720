#include "game/save/game_data.h"

z_engine::Lua& GameData() {
    static z_engine::Lua state;
    return state;
}
