#include "engine/fx/z_algorithm_registry.h"

#include "engine/fx/z_text_algorithm.h"

namespace z_engine {

AlgorithmRegistry<ITextAlgorithm>& TextAlgorithmRegistry() {
    static AlgorithmRegistry<ITextAlgorithm> registry;
    return registry;
}

AlgorithmRegistry<IDistortionAlgorithm>& DistortionAlgorithmRegistry() {
    static AlgorithmRegistry<IDistortionAlgorithm> registry;
    return registry;
}

void RegisterAlgorithms() {
    // The distortion algorithms' own registration ("flag", "twist", "rect", "wave") goes first.
    RegisterTextAlgorithms();
}

}  // namespace z_engine
