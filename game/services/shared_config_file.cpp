/*
 * Runs a shared configuration file in a Lua state of its own. The folder comes from the engine's
 * common state; when reading it raises an error, the path is the bare file name.
 */
#include "game/services/shared_config_file.h"

std::string SharedConfigPath(const std::string& file_name) {
    std::string dir;
    try {
        dir = z_engine::Lua::Instance().GetGlobal("shared_config_dir").ToString();
    } catch (const z_engine::Lua::Error&) {
    }
    return dir + file_name;
}

std::unique_ptr<z_engine::Lua> RunSharedConfigFile(const std::string& file_name) {
    const std::string path = SharedConfigPath(file_name);
    try {
        auto state = std::make_unique<z_engine::Lua>();
        state->DoFile(path);
        return state;
    } catch (const z_engine::Lua::Error&) {
        return nullptr;
    }
}
