// Factories that build emitters and affectors from the "type" name of a Lua entry. Each is a
// singleton filled once at engine start (RegisterEmitterTypes, RegisterAffectorTypes).
#pragma once

#include <string>
#include <unordered_map>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "engine/core/z_lua.h"

namespace z_engine {

class ParticleEmitter;
class ParticleAffector;

// Logs "Factory::Create : unknown product type [type]".
void LogUnknownProductType(const std::string& type);

template <class Product>
class Factory {
public:
    typedef boost::shared_ptr<Product> ProductPtr;
    typedef boost::function<Product*()> Creator;

    // A second registration of a name replaces the first.
    void Register(const std::string& name, const Creator& creator) { creators_[name] = creator; }
    bool IsRegistered(const std::string& name) const { return creators_.count(name) != 0; }

    // A new product; a name not registered is logged and gives the default product (empty).
    ProductPtr Create(const std::string& name) const {
        const auto it = creators_.find(name);
        if (it != creators_.end()) return ProductPtr(it->second());
        LogUnknownProductType(name);
        return default_product_;
    }

    // Create by the entry's "type", then the product's own loader on the entry. Empty for an
    // unregistered type, which is not loaded. Lua::Error from the loader passes through.
    ProductPtr CreateFromLua(const LuaRef& entry) const {
        std::string type;
        ReadLuaString(type, entry["type"]);
        ProductPtr product = Create(type);
        if (product) product->Load(entry);
        return product;
    }

protected:
    Factory() = default;

private:
    std::unordered_map<std::string, Creator> creators_;
    ProductPtr default_product_;
};

class EmitterFactory : public Factory<ParticleEmitter> {
public:
    static EmitterFactory& Instance();
};

class AffectorFactory : public Factory<ParticleAffector> {
public:
    static AffectorFactory& Instance();
};

// The nine emitter shapes and the six affector kinds, by their type names.
void RegisterEmitterTypes();
void RegisterAffectorTypes();

}  // namespace z_engine
