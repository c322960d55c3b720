// The distortion algorithm registry: names mapped to creators, filled once at engine start.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace z_engine {

class IDistortionAlgorithm;

class DistortionAlgorithmRegistry {
public:
    using Creator = std::function<IDistortionAlgorithm*()>;

    static DistortionAlgorithmRegistry& Instance();

    // Adds the pair unless the name is taken (the first creator stays); true when added.
    bool Register(const std::string& name, const Creator& creator);
    // A new object of the class registered under the name (the caller owns it), or null.
    IDistortionAlgorithm* Create(const std::string& name) const;

private:
    DistortionAlgorithmRegistry() = default;
    std::unordered_map<std::string, Creator> creators_;
};

}  // namespace z_engine
