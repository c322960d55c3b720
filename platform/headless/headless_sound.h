// PLATFORM: any; nothing is heard.
// LIMITATIONS: slides reach their value at once; a sample file is only checked for being
//   readable and not empty, never decoded.
// DEPENDENCIES: none.
//
// Keeps the state a real output would (channels per sample with the same take-over rule,
// volumes, playing and paused flags), so that the engine runs and can be tested without audio.
#pragma once

#include <memory>

#include "platform/sound/sound_device.h"

namespace platform {

std::unique_ptr<SoundDevice> CreateHeadlessSoundDevice();

}  // namespace platform
