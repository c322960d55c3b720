/*
 * Keeps the books of a sound device without playing anything: samples and channels are map entries
 * that only remember their settings. Init must come before loading; SampleGetChannel then makes a
 * channel from a loaded sample, while MusicLoad returns a channel directly, and the Channel
 * methods act on either. Samples and channels draw handles from one counter whose first value is
 * 1, so 0 can mean failure and the two kinds do not share a handle. Ok and Fail record the result
 * for ErrorCode.
 */
#include "platform/headless/headless_sound.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <vector>

#include "platform/system/regular_file.h"

namespace platform {

namespace {

struct Sample {
    int max_channels = 1;
    float volume = 1;
    float pan = 0;
};

struct Channel {
    SoundHandle sample = 0;  // 0 for music
    bool playing = false;
    // Play order, not time: the channel with the lowest value is the first to be replaced.
    std::uint64_t started = 0;
    float volume = 1;
    float pan = 0;
    float frequency = 44100;
};

bool Readable(const std::string& file) {
    std::uint64_t size = 0;
    // The open only serves to learn the size, which must be from 1 byte to kMaxWholeFileBytes; the
    // contents are not read here.
    const int fd = platform::OpenRegularFile(file, size);  // a pipe is no sound file
    if (fd < 0) return false;
    ::close(fd);
    return size > 0 && size <= platform::kMaxWholeFileBytes;
}

class NullSoundDevice final : public SoundDevice {
public:
    bool GetDeviceName(int index, std::string& name) override {
        if (index != 0) return Fail(kSoundErrorDevice);
        name = "No sound output";
        return Ok();
    }
    bool Init(int device, int frequency) override {
        // A negative index is accepted and opens the same device 0.
        if (device > 0) return Fail(kSoundErrorDevice);
        open_ = true;
        frequency_ = frequency;
        return Ok();
    }
    int GetDevice() override { return open_ ? 0 : -1; }
    bool Start() override { return open_ ? Ok() : Fail(kSoundErrorInit); }
    bool Pause() override { return open_ ? Ok() : Fail(kSoundErrorInit); }
    void Free() override {
        // next_ is not reset, so handles from before do not name anything loaded later.
        open_ = false;
        samples_.clear();
        channels_.clear();
    }
    int ErrorCode() override { return error_; }

    SoundHandle SampleLoad(const std::string& file, int max_channels, bool) override {
        // The comma operator lets Fail set the error while the method returns handle 0.
        if (!open_) return Fail(kSoundErrorInit), 0;
        if (max_channels < 1) return Fail(kSoundErrorParam), 0;
        if (!Readable(file)) return Fail(kSoundErrorFileOpen), 0;
        const SoundHandle h = ++next_;
        samples_[h].max_channels = max_channels;
        Ok();
        return h;
    }
    bool SampleGetDefaults(SoundHandle sample, float& volume, float& pan) override {
        const auto it = samples_.find(sample);
        if (it == samples_.end()) return Fail(kSoundErrorHandle);
        volume = it->second.volume;
        pan = it->second.pan;
        return Ok();
    }
    // Affects channels made afterwards: SampleGetChannel copies the defaults, and existing
    // channels keep their own values.
    bool SampleSetDefaults(SoundHandle sample, float volume, float pan) override {
        const auto it = samples_.find(sample);
        if (it == samples_.end()) return Fail(kSoundErrorHandle);
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
        it->second.pan = std::clamp(pan, -1.0f, 1.0f);
        return Ok();
    }
    SoundHandle SampleGetChannel(SoundHandle sample) override {
        const auto s = samples_.find(sample);
        if (s == samples_.end()) return Fail(kSoundErrorHandle), 0;
        std::vector<SoundHandle> own;
        for (const auto& [h, c] : channels_)
            if (c.sample == sample) own.push_back(h);
        // Stopped channels count too, since they stay in the map. With a limit of 2 and channels
        // started as plays 5 and 8, the one from play 5 is erased and its handle stops working.
        if (static_cast<int>(own.size()) >= s->second.max_channels) {
            const auto oldest = std::min_element(own.begin(), own.end(), [this](SoundHandle a, SoundHandle b) {
                return channels_[a].started < channels_[b].started;
            });
            channels_.erase(*oldest);
        }
        const SoundHandle h = ++next_;
        Channel& c = channels_[h];
        c.sample = sample;
        // The highest value makes a channel not yet played the last choice for replacement;
        // ChannelPlay gives it a real number.
        c.started = UINT64_MAX;
        c.volume = s->second.volume;
        c.pan = s->second.pan;
        c.frequency = static_cast<float>(frequency_);
        Ok();
        return h;
    }
    bool SampleStop(SoundHandle sample) override {
        if (!samples_.count(sample)) return Fail(kSoundErrorHandle);
        // The channels are kept, so they can be played again.
        for (auto& [h, c] : channels_)
            if (c.sample == sample) c.playing = false;
        return Ok();
    }
    SoundHandle MusicLoad(const std::string& file) override {
        if (!open_) return Fail(kSoundErrorInit), 0;
        if (!Readable(file)) return Fail(kSoundErrorFileOpen), 0;
        const SoundHandle h = ++next_;
        // Indexing the map creates the channel. Its sample stays 0, a handle no sample gets, so
        // sample limits and SampleStop pass it by.
        channels_[h];
        Ok();
        return h;
    }
    bool ChannelPlay(SoundHandle channel, bool) override {
        Channel* c = Find(channel);
        if (!c) return Fail(kSoundErrorHandle);
        c->playing = true;
        // Playing again makes the channel the newest. Nothing here ends a sound by itself: it
        // counts as playing until stopped, replaced or freed.
        c->started = ++plays_;
        return Ok();
    }
    bool ChannelStop(SoundHandle channel) override {
        Channel* c = Find(channel);
        if (!c) return Fail(kSoundErrorHandle);
        c->playing = false;
        return Ok();
    }
    bool ChannelIsPlaying(SoundHandle channel) override {
        const Channel* c = Find(channel);
        // Leaves the last error as it was, even for an unknown handle.
        return c && c->playing;
    }
    bool ChannelSetAttribute(SoundHandle channel, SoundAttribute attribute, float value) override {
        Channel* c = Find(channel);
        if (!c) return Fail(kSoundErrorHandle);
        // Volume and pan are clamped, so a volume of 1.5 is stored as 1; frequency is stored as
        // given.
        switch (attribute) {
            case SoundAttribute::Volume: c->volume = std::clamp(value, 0.0f, 1.0f); break;
            case SoundAttribute::Pan: c->pan = std::clamp(value, -1.0f, 1.0f); break;
            case SoundAttribute::Frequency: c->frequency = value; break;
        }
        return Ok();
    }
    bool ChannelGetAttribute(SoundHandle channel, SoundAttribute attribute, float& value) override {
        const Channel* c = Find(channel);
        if (!c) return Fail(kSoundErrorHandle);
        switch (attribute) {
            case SoundAttribute::Volume: value = c->volume; break;
            case SoundAttribute::Pan: value = c->pan; break;
            case SoundAttribute::Frequency: value = c->frequency; break;
        }
        return Ok();
    }
    bool ChannelSlideAttribute(SoundHandle channel, SoundAttribute attribute, float value, int) override {
        // The slide's length is ignored: the end value is in place at once.
        return ChannelSetAttribute(channel, attribute, value);
    }

private:
    bool Ok() {
        error_ = kSoundOk;
        return true;
    }
    bool Fail(int code) {
        error_ = code;
        return false;
    }
    Channel* Find(SoundHandle h) {
        const auto it = channels_.find(h);
        return open_ && it != channels_.end() ? &it->second : nullptr;
    }

    std::map<SoundHandle, Sample> samples_;
    std::map<SoundHandle, Channel> channels_;
    int frequency_ = 44100;
    int error_ = kSoundOk;
    bool open_ = false;
    SoundHandle next_ = 0;
    std::uint64_t plays_ = 0;
};

}  // namespace

std::unique_ptr<SoundDevice> CreateHeadlessSoundDevice() { return std::make_unique<NullSoundDevice>(); }

}  // namespace platform
