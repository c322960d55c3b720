/*
 * Keeps loadable assets by name and moves them between unloaded and loaded. A type's creator has
 * to be registered before Create can build from it; the result is stored unloaded, and later calls
 * reach it by name or by walking the registry for a group. Resource guards each transition, so
 * loading a loaded resource or unloading an unloaded one does nothing.
 */
#include "engine/resources/z_resource_manager.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/resources/z_resource_manager_state.h"
#include "engine/resources/z_texture_preload.h"

namespace z_engine {

void Resource::Load() {
    if (loaded_ == 0 && Create()) loaded_ = 1;
}

void Resource::Unload() {
    if (loaded_ == 1) {
        Release();
        loaded_ = 0;
    }
}

// The old data is gone before the new is created, so when Create fails here the resource ends
// unloaded, and a further Reload does nothing until a Load succeeds.
void Resource::Reload() {
    if (loaded_ == 1) {
        Unload();
        Load();
    }
}

namespace ResourceManager {

Registry& Reg() {
    static Registry registry;
    return registry;
}

void RegisterType(const std::string& type, const Creator& creator) {
    if (!Reg().types.emplace(type, creator).second)
        Z_LOGF(EngineLog::Error, boost::format("resource type already registered : %1%") % type);
}

ResourcePtr Create(const std::string& type, const std::string& name, const std::string& group) {
    Registry& reg = Reg();
    if (reg.resources.count(name) != 0) {
        Z_LOGF(EngineLog::Error, boost::format("can't create resouce. already exist : %1%") % name);
        return ResourcePtr();
    }
    auto creator = reg.types.find(type);
    // A creator registered as an empty function counts as unknown; calling it would throw.
    if (creator == reg.types.end() || !creator->second) {
        Z_LOGF(EngineLog::Error, boost::format("can't create resouce. unkonwn type : %1%") % type);
        return ResourcePtr();
    }
    ResourcePtr resource = creator->second(name, group);
    // A null result is not stored, which lets the group loops dereference entries unchecked.
    if (resource) reg.resources[name] = resource;
    return resource;
}

ResourcePtr Find(const std::string& name) {
    const Registry& reg = Reg();
    auto it = reg.resources.find(name);
    if (it == reg.resources.end()) {
        Z_LOGF(EngineLog::Error, boost::format("can't find resouce : %1%") % name);
        return ResourcePtr();
    }
    return it->second;
}

void Load(const std::string& name) {
    if (ResourcePtr resource = Find(name))
        resource->Load();
    else
        Z_LOGF(EngineLog::Error, boost::format("can't load resouce : %1%") % name);
}

void Unload(const std::string& name) {
    if (ResourcePtr resource = Find(name))
        resource->Unload();
    else
        Z_LOGF(EngineLog::Error, boost::format("can't unload resouce : %1%") % name);
}

void LoadGroup(const std::string& group) {
    for (auto& entry : Reg().resources)
        if (entry.second->GetGroup() == group) entry.second->Load();
}

void UnloadGroup(const std::string& group) {
    for (auto& entry : Reg().resources)
        if (entry.second->GetGroup() == group) entry.second->Unload();
}

void UnloadAll() {
    // Nothing loads ahead into the resources forgotten here.
    TexturePreload::Reset();
    Registry& reg = Reg();
    // Dropping the registry's reference alone would not free the data of a resource still held
    // elsewhere.
    for (auto& entry : reg.resources) entry.second->Unload();
    reg.resources.clear();
}

}  // namespace ResourceManager

}  // namespace z_engine
