/*
 * Builds motion modules from a type number, either loaded from a Lua table or left at their member
 * defaults. The constructor fills two maps with one creator each per type, and the lookups
 * afterwards only read them. Neither path calls Init, so the caller has to place the module before
 * moving it.
 */
#include "engine/fx/z_motion_factory.h"

#include <boost/make_shared.hpp>

#include "engine/core/z_lua.h"

namespace z_engine {

namespace {

template <class Module>
void Register(int type, std::map<int, std::function<MotionModulePtr(const LuaRef&)>>& creators,
              std::map<int, std::function<MotionModulePtr()>>& default_creators) {
    // The creators capture nothing and make a new module per call, so no two effects share walk
    // state through the factory.
    creators[type] = [](const LuaRef& data) -> MotionModulePtr {
        auto module = boost::make_shared<Module>();
        module->Load(data);
        return module;
    };
    default_creators[type] = []() -> MotionModulePtr { return boost::make_shared<Module>(); };
}

}  // namespace

MotionModuleFactory::MotionModuleFactory() {
    Register<CFXRectilinearMotion>(1, creators_, default_creators_);
    Register<CFXDirdefinedMotion>(2, creators_, default_creators_);
    Register<CFXMotionCurvePreset>(3, creators_, default_creators_);
    Register<CFXMotionCurveRandom>(4, creators_, default_creators_);
}

MotionModuleFactory& MotionModuleFactory::Instance() {
    static MotionModuleFactory instance;
    return instance;
}

MotionModulePtr MotionModuleFactory::Create(const LuaRef& table) const {
    const auto it = creators_.find(table["type"].ToInt());
    // The type is checked first, so "data" is read only for a registered type.
    if (it == creators_.end()) return MotionModulePtr();
    return it->second(table["data"]);
}

MotionModulePtr MotionModuleFactory::CreateDefault(int type) const {
    const auto it = default_creators_.find(type);
    return it == default_creators_.end() ? MotionModulePtr() : it->second();
}

}  // namespace z_engine
