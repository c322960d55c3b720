#include "engine/particles/z_ps_manager.h"

#include <map>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"

namespace ParticleTemplateManager {

using z_engine::Lua;
using z_engine::TemplatePtr;

namespace {

struct State {
    std::map<std::string, TemplatePtr> templates;
    TemplatePtr default_template;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

TemplatePtr CreateDefaultTemplate() { return TemplatePtr(new z_engine::ParticleSystemTemplate()); }

TemplatePtr LoadTemplate(const std::string& name) {
    TemplatePtr t = CreateDefaultTemplate();
    const LuaRef ps = Lua::Instance().GetGlobal("PS");
    t->Load(ps[name]);
    return t;
}

bool AddTemplate(const std::string& name, const TemplatePtr& t) {
    if (!S().templates.emplace(name, t).second) {
        // Log readers know these messages by a fixed unit and line, whatever the file layout.
        EngineLog::LogFormat(EngineLog::Warning, "z_ps_manager", 80,
                             boost::format("particle system template [%1%] already exist") % name);
        return false;
    }
    return true;
}

void LoadTemplates() {
    S().default_template = CreateDefaultTemplate();
    const std::vector<std::string> names = Lua::Instance().GetGlobal("PS").Keys();
    for (const std::string& name : names) {
        // One malformed effect must not end the loading sequence or take the others with it.
        try {
            AddTemplate(name, LoadTemplate(name));
        } catch (const Lua::Error&) {
            Z_LOGF(EngineLog::Error, boost::format("particle system template [%1%] is malformed; not loaded") % name);
        }
    }
}

void Clear() {
    S().templates.clear();
    S().default_template.reset();
}

TemplatePtr FindTemplate(const std::string& name) {
    const auto it = S().templates.find(name);
    if (it != S().templates.end()) return it->second;
    EngineLog::LogFormat(EngineLog::Warning, "z_ps_manager", 98,
                         boost::format("particle system template [%1%] not exist. using default") % name);
    // Before the first load or after Clear there is no default yet: a system still needs one.
    return S().default_template ? S().default_template : CreateDefaultTemplate();
}

z_engine::ParticleSystemPtr CreateSystem(const std::string& name) {
    z_engine::ParticleSystemPtr system(new z_engine::ParticleSystem());
    system->SetTemplate(FindTemplate(name));
    return system;
}

int GetTemplateCount() { return static_cast<int>(S().templates.size()); }

}  // namespace ParticleTemplateManager
