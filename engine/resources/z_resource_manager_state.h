// The resource manager's process-wide registry. Private to the manager: z_resource_manager.cpp
// keeps it, and the tests' reset (tests/support/engine_reset.cpp) empties it; no other unit
// includes this.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/resources/z_resource_manager.h"

namespace z_engine::ResourceManager {

struct Registry {
    std::unordered_map<std::string, Creator> types;
    std::unordered_map<std::string, ResourcePtr> resources;
};

Registry& Reg();

}  // namespace z_engine::ResourceManager
