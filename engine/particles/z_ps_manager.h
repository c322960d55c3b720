// The particle templates of the Lua table "PS", loaded once during start-up and cleared at
// shutdown, and the running systems made from them by name.
#pragma once

#include <string>

#include "engine/particles/z_ps_system.h"
#include "engine/particles/z_ps_template.h"

namespace ParticleTemplateManager {

// Every entry of "PS", in Lua's order; a name already stored keeps its first template (warned).
// An entry that cannot be read is logged and left out.
void LoadTemplates();
void Clear();
// A new system bound to the named template (shared, not copied); an unknown name binds the
// default template, which emits nothing, with a warning.
z_engine::ParticleSystemPtr CreateSystem(const std::string& name);
z_engine::TemplatePtr FindTemplate(const std::string& name);
// False (warned) when the name is stored already.
bool AddTemplate(const std::string& name, const z_engine::TemplatePtr& t);
// A new template read from PS[name]; throws Lua::Error when the entry is malformed.
z_engine::TemplatePtr LoadTemplate(const std::string& name);
z_engine::TemplatePtr CreateDefaultTemplate();
int GetTemplateCount();

}  // namespace ParticleTemplateManager
