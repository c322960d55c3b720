// PLATFORM: any SDL2 audio driver (SDL_AUDIODRIVER=disk writes the mix to SDL_DISKAUDIOFILE,
//   dummy discards it).
// LIMITATIONS: 16-bit stereo output; at most kMaxChannels sample channels at once; a frequency
//   other than the output rate plays a resampled copy of the sample (made once per rate).
// DEPENDENCIES: SDL2, SDL2_mixer (samples on its channels), libxmp (tracker modules, mixed
//   through Mix_HookMusic so that several play at once with a linear volume).
//
// Volume and pan are applied by a mixer effect on each channel and in the music hook, frame by
// frame of output, so slides follow the output's own clock, not the program's frames.
#pragma once

#include <memory>

#include "platform/sound/sound_device.h"

namespace platform {

inline constexpr int kMaxChannels = 256;

// One device at a time: SDL2_mixer's output is process-wide.
std::unique_ptr<SoundDevice> CreateSdlSoundDevice();

}  // namespace platform
