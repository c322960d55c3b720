// Builds motion modules from the "motion" table of an FX descriptor by its "type" number.
#pragma once

#include <functional>
#include <map>

#include "engine/fx/z_motion_module.h"

namespace z_engine {

class MotionModuleFactory {
public:
    // Built on first use with the four module types.
    static MotionModuleFactory& Instance();

    // Reads "type"; an unregistered type gives an empty handle. "data" goes to the module's Load.
    MotionModulePtr Create(const LuaRef& table) const;
    MotionModulePtr CreateDefault(int type) const;

    MotionModuleFactory(const MotionModuleFactory&) = delete;
    MotionModuleFactory& operator=(const MotionModuleFactory&) = delete;

private:
    MotionModuleFactory();

    std::map<int, std::function<MotionModulePtr(const LuaRef&)>> creators_;
    std::map<int, std::function<MotionModulePtr()>> default_creators_;
};

}  // namespace z_engine

using z_engine::MotionModuleFactory;
