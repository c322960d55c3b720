/*
 * Keeps one creator in a function-local static, built on first use, so installing it works even
 * during another file's static initialisation.
 */
#include "platform/sound/sound_device.h"

#include <utility>

namespace platform {

namespace {
SoundDeviceCreator& Creator() {
    static SoundDeviceCreator creator;
    return creator;
}
}  // namespace

void SetSoundDeviceCreator(SoundDeviceCreator creator) { Creator() = std::move(creator); }

std::unique_ptr<SoundDevice> CreateSoundDevice() {
    return Creator() ? Creator()() : std::unique_ptr<SoundDevice>();
}

}  // namespace platform
