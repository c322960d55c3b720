// Start-up files of the shared configuration folder ("intersects.lua", "covertext.lua",
// "covernode.lua"): the global "shared_config_dir" of the shared engine state names the folder,
// and each file runs once into a data state of its own that its reader keeps for the whole run.
#pragma once

#include <memory>
#include <string>

#include "engine/core/z_lua.h"

// The folder name read as text, followed directly by the file name. A folder name that is neither
// a string nor a number reads as empty, so the bare file name is looked up in the working folder.
std::string SharedConfigPath(const std::string& file_name);

// A fresh state with the file run into it. A missing or broken file is logged by the state and
// leaves it as the file left it; the caller goes on. Null only when no state can be made.
std::unique_ptr<z_engine::Lua> RunSharedConfigFile(const std::string& file_name);
