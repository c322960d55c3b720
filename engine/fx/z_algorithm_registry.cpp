/*
 * Keeps the text registry as a function-local static, so it exists whenever start-up code first
 * asks to fill it.
 */
#include "engine/fx/z_algorithm_registry.h"

#include "engine/fx/z_distortion.h"
#include "engine/fx/z_text_algorithm.h"

namespace z_engine {

AlgorithmRegistry<ITextAlgorithm>& TextAlgorithmRegistry() {
    static AlgorithmRegistry<ITextAlgorithm> registry;
    return registry;
}

void RegisterAlgorithms() {
    RegisterDistortionAlgorithms();
    RegisterTextAlgorithms();
}

}  // namespace z_engine
