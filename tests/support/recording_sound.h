// A sound device for tests: the headless one, with every call that changes what is heard written
// down as a short line ("slide vol 0.4 500"), and switches that make single calls fail.
#pragma once

#include <boost/format.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_sound.h"

namespace ztest {

// What a RecordingDevice was asked, and what it is told to refuse.
struct RecordingScript {
    // Each line is added before the call goes on to the headless device, so a refused or failing
    // call is listed too. The list grows until the test clears it.
    std::vector<std::string> calls;
    // Refuses device -1 alone: a second try that names a device by its index still goes through.
    bool fail_default_init = false;
    // Refuses any device, and makes ErrorCode answer 2.
    bool fail_every_init = false;
    bool fail_start = false;
    bool unknown_device = false;
    bool fail_get_defaults = false;
    bool fail_set_defaults = false;
    // Written by the device, not a switch: Pause sets it and Start clears it, whatever result they
    // then return.
    bool paused = false;
    // Run when the device is freed (the engine's sound shutdown), to look at the state then.
    std::function<void()> on_free;
};

class RecordingDevice final : public platform::SoundDevice {
public:
    using Script = RecordingScript;
    // Static, so a test can set the switches before a device is made and read the calls after it
    // is gone. All devices share it, so a test has to reset it to start afresh.
    static inline Script script;

    bool GetDeviceName(int index, std::string& name) override { return inner_->GetDeviceName(index, name); }
    // The headless device is never handed -1: the default becomes index 0. With fail_default_init
    // set, Init(-1, 44100) is refused while Init(0, 44100) is passed on.
    bool Init(int device, int frequency) override {
        if (script.fail_every_init || (device == -1 && script.fail_default_init)) return false;
        return inner_->Init(device == -1 ? 0 : device, frequency);
    }
    int GetDevice() override { return script.unknown_device ? -1 : inner_->GetDevice(); }
    // With fail_start set the headless device is not started at all.
    bool Start() override {
        script.paused = false;
        return !script.fail_start && inner_->Start();
    }
    bool Pause() override {
        script.paused = true;
        return inner_->Pause();
    }
    // The hook runs first, while the headless device has not been freed yet.
    void Free() override {
        if (script.on_free) script.on_free();
        inner_->Free();
    }
    int ErrorCode() override { return script.fail_every_init ? 2 : inner_->ErrorCode(); }
    // The loop flag prints as 1 or 0, as in "load a.ogg 4 1".
    platform::SoundHandle SampleLoad(const std::string& file, int max_channels, bool loop) override {
        Record(boost::format("load %1% %2% %3%") % file % max_channels % loop);
        return inner_->SampleLoad(file, max_channels, loop);
    }
    // A refusal leaves volume and pan as the caller set them.
    bool SampleGetDefaults(platform::SoundHandle sample, float& volume, float& pan) override {
        return !script.fail_get_defaults && inner_->SampleGetDefaults(sample, volume, pan);
    }
    bool SampleSetDefaults(platform::SoundHandle sample, float volume, float pan) override {
        Record(boost::format("defaults %1% %2%") % volume % pan);
        return !script.fail_set_defaults && inner_->SampleSetDefaults(sample, volume, pan);
    }
    platform::SoundHandle SampleGetChannel(platform::SoundHandle sample) override { return inner_->SampleGetChannel(sample); }
    bool SampleStop(platform::SoundHandle sample) override {
        Record(boost::format("sample stop"));
        return inner_->SampleStop(sample);
    }
    platform::SoundHandle MusicLoad(const std::string& file) override { return inner_->MusicLoad(file); }
    bool ChannelPlay(platform::SoundHandle channel, bool restart) override {
        Record(boost::format("play %1%") % (restart ? "restart" : "keep"));
        return inner_->ChannelPlay(channel, restart);
    }
    bool ChannelStop(platform::SoundHandle channel) override {
        Record(boost::format("stop"));
        return inner_->ChannelStop(channel);
    }
    bool ChannelIsPlaying(platform::SoundHandle channel) override { return inner_->ChannelIsPlaying(channel); }
    bool ChannelSetAttribute(platform::SoundHandle channel, platform::SoundAttribute a, float value) override {
        Record(boost::format("set %1% %2%") % Name(a) % value);
        return inner_->ChannelSetAttribute(channel, a, value);
    }
    bool ChannelGetAttribute(platform::SoundHandle channel, platform::SoundAttribute a, float& value) override {
        return inner_->ChannelGetAttribute(channel, a, value);
    }
    // The line holds the attribute, the value to reach and the milliseconds, in that order.
    bool ChannelSlideAttribute(platform::SoundHandle channel, platform::SoundAttribute a, float value, int ms) override {
        Record(boost::format("slide %1% %2% %3%") % Name(a) % value % ms);
        return inner_->ChannelSlideAttribute(channel, a, value, ms);
    }

private:
    // Whatever is neither volume nor pan is written as "freq".
    static const char* Name(platform::SoundAttribute a) {
        return a == platform::SoundAttribute::Volume ? "vol" : a == platform::SoundAttribute::Pan ? "pan" : "freq";
    }
    // The format must have all its arguments by now, or str() throws.
    static void Record(const boost::format& f) { script.calls.push_back(f.str()); }

    std::unique_ptr<platform::SoundDevice> inner_ = platform::CreateHeadlessSoundDevice();
};


}  // namespace ztest
