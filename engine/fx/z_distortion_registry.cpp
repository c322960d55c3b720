/*
 * One process-wide instance, built on first use, maps names to creators; Create looks a name up
 * without inserting it, so an unknown one leaves the map unchanged.
 */
#include "engine/fx/z_distortion_registry.h"

namespace z_engine {

DistortionAlgorithmRegistry& DistortionAlgorithmRegistry::Instance() {
    static DistortionAlgorithmRegistry instance;
    return instance;
}

bool DistortionAlgorithmRegistry::Register(const std::string& name, const Creator& creator) {
    return creators_.emplace(name, creator).second;
}

IDistortionAlgorithm* DistortionAlgorithmRegistry::Create(const std::string& name) const {
    const auto it = creators_.find(name);
    return it == creators_.end() ? nullptr : it->second();
}

}  // namespace z_engine
