// The sound output the engine's sound manager plays through: decoded samples played on channels,
// tracker-module music, per-channel volume and pan with timed slides, pause and resume of the
// whole output.
//
// Each backend library offers one: platform/sdl/sdl_sound.h (SDL2_mixer for samples, libxmp for
// modules) and platform/headless/headless_sound.h (no output, for tests and benchmarks). The
// program installs the one it runs on with SetSoundDeviceCreator, next to its platform backend;
// without a creator there is no sound device.
//
// Handles are never 0; a handle that no longer names anything (a channel taken over by a later
// play, a freed device) makes every call on it fail with kSoundErrorHandle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

using SoundHandle = std::uint32_t;

enum class SoundAttribute { Volume, Pan, Frequency };

// What ErrorCode reports after a failed call.
enum SoundError {
    kSoundOk = 0,
    kSoundErrorInit = 1,      // the output is not open
    kSoundErrorDriver = 2,    // no audio driver or device could be opened
    kSoundErrorDevice = 3,    // no such device index
    kSoundErrorFileOpen = 4,  // the file could not be read
    kSoundErrorFormat = 5,    // the file is no sound or module this backend decodes
    kSoundErrorHandle = 6,
    kSoundErrorParam = 7,
    kSoundErrorStart = 8,     // the output could not be started
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Output devices by index from 0; false past the last.
    virtual bool GetDeviceName(int index, std::string& name) = 0;
    // Opens the output: -1 the system's default device, otherwise a device index.
    virtual bool Init(int device, int frequency) = 0;
    // Index of the open device; -1 when it is not known (or nothing is open).
    virtual int GetDevice() = 0;
    // Starts or resumes the whole output.
    virtual bool Start() = 0;
    // Halts the whole output; channels keep their place and go on after Start, and a channel or
    // module played meanwhile is heard from Start on.
    virtual bool Pause() = 0;
    // Closes the output and frees every sample and module.
    virtual void Free() = 0;
    virtual int ErrorCode() = 0;

    // A decoded sound (WAV, OGG) played on up to max_channels channels at once; the play after
    // that takes over the channel that has played longest. Looping samples repeat until stopped.
    virtual SoundHandle SampleLoad(const std::string& file, int max_channels, bool loop) = 0;
    // Volume (0..1) and pan (-1 left .. 1 right) that new channels of the sample start with.
    virtual bool SampleGetDefaults(SoundHandle sample, float& volume, float& pan) = 0;
    virtual bool SampleSetDefaults(SoundHandle sample, float volume, float pan) = 0;
    // A channel of the sample, not yet playing, with the sample's defaults.
    virtual SoundHandle SampleGetChannel(SoundHandle sample) = 0;
    // Stops every channel of the sample.
    virtual bool SampleStop(SoundHandle sample) = 0;

    // A tracker module (MOD, XM, IT, S3M); it loops for ever. Its handle is its channel.
    virtual SoundHandle MusicLoad(const std::string& file) = 0;

    // Starts a channel; restart plays a playing channel from its beginning again.
    virtual bool ChannelPlay(SoundHandle channel, bool restart) = 0;
    virtual bool ChannelStop(SoundHandle channel) = 0;
    virtual bool ChannelIsPlaying(SoundHandle channel) = 0;
    // Volume 0..1, pan -1..1, frequency in Hz (the rate a sample's frames are played at).
    virtual bool ChannelSetAttribute(SoundHandle channel, SoundAttribute attribute, float value) = 0;
    virtual bool ChannelGetAttribute(SoundHandle channel, SoundAttribute attribute, float& value) = 0;
    // Moves volume or pan in a straight line to the value over ms of output; 0 ms sets it at
    // once. A new slide of the same attribute replaces a running one from where it stands.
    virtual bool ChannelSlideAttribute(SoundHandle channel, SoundAttribute attribute, float value, int ms) = 0;
};

using SoundDeviceCreator = std::function<std::unique_ptr<SoundDevice>()>;

void SetSoundDeviceCreator(SoundDeviceCreator creator);
// A new device from the installed creator; null when none is installed.
std::unique_ptr<SoundDevice> CreateSoundDevice();

}  // namespace platform
