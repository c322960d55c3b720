// Loadable assets shared by intrusive reference count, and the manager that keeps them by name
// and loads or unloads them a group at a time.
#pragma once

#include <cstdint>
#include <string>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "engine/core/z_lua.h"

namespace z_engine {

// Plain integer count: everything runs on one thread.
class RefCounted {
public:
    RefCounted() = default;
    // A copy is a new object: it starts without references.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

    std::int32_t GetRefCount() const { return refs_; }

private:
    friend void intrusive_ptr_add_ref(RefCounted* p) { ++p->refs_; }
    friend void intrusive_ptr_release(RefCounted* p) {
        if (--p->refs_ == 0) delete p;
    }

    std::int32_t refs_ = 0;
};

class Resource : public RefCounted {
public:
    Resource(const std::string& name, const std::string& group) : name_(name), group_(group) {}
    // A resource owns data it frees itself; two owners of one handle would free it twice.
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // Creates the data when not loaded; a failed Create leaves it unloaded, to be tried again.
    virtual void Load();
    virtual void Unload();
    // Only a loaded resource is reloaded.
    virtual void Reload();
    virtual bool LoadDescriptor(const LuaRef& descriptor) = 0;

    bool IsLoaded() const { return loaded_ != 0; }
    const std::string& GetName() const { return name_; }
    const std::string& GetGroup() const { return group_; }
    const std::wstring& GetFile() const { return file_; }

protected:
    virtual bool Create() = 0;
    virtual void Release() = 0;

    int loaded_ = 0;
    std::string name_;
    std::string group_;
    std::wstring file_;
};

using ResourcePtr = boost::intrusive_ptr<Resource>;

namespace ResourceManager {

using Creator = boost::function<ResourcePtr(const std::string& name, const std::string& group)>;

// The first creator of a type stays; a second registration is logged.
void RegisterType(const std::string& type, const Creator& creator);
// A new, unloaded resource; empty (and logged) when the name exists or the type is unknown.
ResourcePtr Create(const std::string& type, const std::string& name, const std::string& group);
ResourcePtr Find(const std::string& name);  // empty and logged when missing
void Load(const std::string& name);
void Unload(const std::string& name);
void LoadGroup(const std::string& group);
void UnloadGroup(const std::string& group);
// Unloads everything and forgets every resource; ones still referenced elsewhere live on unloaded.
void UnloadAll();

}  // namespace ResourceManager

}  // namespace z_engine
