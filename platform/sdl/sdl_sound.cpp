/*
 * Plays samples and tracker modules through SDL_mixer, with volume and pan computed here instead
 * of by the mixer. A sample is loaded, SampleGetChannel reserves a slot for it and ChannelPlay
 * starts that slot; a module serves as its own channel. Two threads meet here: the program's calls
 * change slots, modules and the pause flag, while SDL's audio thread comes in through
 * ApplyChannelGain for samples and MixMusic for modules, and one mutex guards what both touch.
 * Loading needs a successful Init first, and Free drops everything, so older handles then match
 * nothing.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <xmp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#include "platform/system/regular_file.h"

namespace platform {

namespace {

// A RIFF WAVE file with a chunk, up to its sound data, that claims more bytes than the file holds:
// the decoder would reserve the claimed size (up to 4 GiB) before finding the file short.
bool WaveClaimsMoreThanItHolds(const std::vector<char>& bytes) {
    // Little-endian 32 bits. The bytes go through unsigned char so that 0x80 and up do not
    // sign-extend, and the top one is widened before its shift so that it cannot land in the sign
    // bit of an int.
    const auto le32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) |
                                          static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                          static_cast<unsigned char>(bytes[at + 2]) << 16 |
                                          static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    // The loop condition keeps the subtraction below from wrapping. With a 16-byte first chunk at
    // 12, the next header is at 12 + 8 + 16 = 36.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t length = le32(at + 4);
        if (length > bytes.size() - at - 8) return true;
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) return false;
        // An odd-length chunk is followed by one padding byte: length 5 moves on by 14.
        at += 8 + length + (length & 1);
    }
    return false;
}

// A handle is the tag of its kind combined with a running number. The tag keeps it from being 0
// and lets the channel calls, which accept both modules and sample channels, tell the two apart.
constexpr SoundHandle kSampleTag = 0x10000000u;
constexpr SoundHandle kMusicTag = 0x20000000u;
constexpr SoundHandle kChannelTag = 0x40000000u;
constexpr SoundHandle kTagMask = 0x70000000u;
constexpr int kFirstChannels = 32;
constexpr int kBufferFrames = 1024;

// A value that moves in a straight line to its target, one output frame at a time.
struct Ramp {
    float value = 0;
    float target = 0;
    float step = 0;
    int remaining = 0;

    void Set(float v) {
        value = target = v;
        remaining = 0;
    }
    void Slide(float v, int frames) {
        if (frames <= 0) return Set(v);
        target = v;
        step = (v - value) / static_cast<float>(frames);
        remaining = frames;
    }
    // A slide from 0 to 1 over 4 frames has step 0.25 and yields 0.25, 0.5, 0.75 and then 1. The
    // last frame assigns the target instead of adding, so rounding errors do not remain and a fade
    // to silence ends at exactly 0, which MixMusic tests for.
    float Next() {
        if (remaining > 0 && --remaining == 0) value = target;
        else if (remaining > 0) value += step;
        return value;
    }
};

struct Gain {
    Ramp volume;
    Ramp pan;

    void Reset(float v, float p) {
        volume.Set(v);
        pan.Set(p);
    }
    // Scales interleaved stereo frames in place.
    void Apply(std::int16_t* frames, int count) {
        for (int i = 0; i < count; ++i) {
            const float v = volume.Next();
            const float p = pan.Next();
            // Pan lowers only the side it moves away from: at volume 0.5 and pan 0.5 the left gain
            // is 0.25 and the right stays 0.5.
            const float left = v * (p > 0 ? 1 - p : 1);
            const float right = v * (p < 0 ? 1 + p : 1);
            frames[2 * i] = Scale(frames[2 * i], left);
            frames[2 * i + 1] = Scale(frames[2 * i + 1], right);
        }
    }
    static std::int16_t Scale(std::int16_t s, float g) {
        return static_cast<std::int16_t>(std::lround(static_cast<float>(s) * g));
    }
};

std::int16_t AddClamped(std::int16_t a, std::int16_t b) {
    // The sum is an int, so it cannot wrap before the clamp: 30000 + 10000 gives 32767, not a
    // negative value.
    const int sum = a + b;
    return static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
}

struct Sample {
    Mix_Chunk* chunk = nullptr;
    std::map<int, Mix_Chunk*> resampled;  // by frequency
    int max_channels = 1;
    bool loop = false;
    float volume = 1;
    float pan = 0;
};

// The converter decodes into a buffer several times the frames it yields (room for every step of
// a conversion from a mono file at half the output rate); the chunk keeps it all unless cut back.
void KeepOnlyTheFrames(Mix_Chunk& chunk) {
    // Only a buffer the chunk owns may be reallocated. If shrinking fails, SDL_realloc leaves the
    // old block valid and the chunk keeps it.
    if (!chunk.allocated || chunk.alen == 0) return;
    if (void* tight = SDL_realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(tight);
}

class MixerSoundDevice;

// One mixer channel, at the same index in slots_. It is free when it is neither reserved, deferred
// nor playing in the mixer. The mixer is given its address as effect data, so a slot must not
// move.
struct Slot {
    MixerSoundDevice* device = nullptr;
    int index = 0;
    SoundHandle handle = 0;
    SoundHandle sample = 0;
    bool reserved = false;  // handed out, not yet played
    bool deferred = false;  // played while the output was paused: starts with the resume
    // Play order from next_play_, not a time; it holds the maximum until the first play after the
    // slot is handed out.
    std::uint64_t started = 0;
    float frequency = 0;
    Gain gain;  // shared with the audio thread
};

// Once in music_, an entry owns its player context until Free. The audio thread renders from it,
// so it is touched under the mutex or with the music hook removed.
struct Music {
    xmp_context context = nullptr;
    bool playing = false;
    float frequency = 0;
    Gain gain;
    std::vector<std::int16_t> buffer;
};

// A pipe in place of a sound file must not stall the game, nor a huge file take its memory.
bool ReadFile(const std::string& file, std::vector<char>& out) {
    std::string bytes;
    if (!platform::ReadRegularFile(file, platform::kMaxWholeFileBytes, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

class MixerSoundDevice final : public SoundDevice {
public:
    MixerSoundDevice() {
        for (int i = 0; i < kMaxChannels; ++i) {
            slots_[i].device = this;
            slots_[i].index = i;
        }
    }
    ~MixerSoundDevice() override { Free(); }
    MixerSoundDevice(const MixerSoundDevice&) = delete;
    MixerSoundDevice& operator=(const MixerSoundDevice&) = delete;

    bool GetDeviceName(int index, std::string& name) override {
        if (!EnsureAudio()) return false;
        const char* n = index >= 0 && index < SDL_GetNumAudioDevices(0) ? SDL_GetAudioDeviceName(index, 0) : nullptr;
        if (!n) return Fail(kSoundErrorDevice);
        name = n;
        return Ok();
    }

    bool Init(int device, int frequency) override {
        if (open_) Free();
        if (!EnsureAudio()) return Fail(kSoundErrorDriver);
        const char* name = nullptr;
        if (device >= 0) {
            name = device < SDL_GetNumAudioDevices(0) ? SDL_GetAudioDeviceName(device, 0) : nullptr;
            if (!name) return Fail(kSoundErrorDevice);
        }
        Mix_Init(MIX_INIT_OGG);
        // No changes are allowed, so SDL converts for the device and the mix stays 16-bit stereo,
        // 4 bytes a frame, which the callbacks and ChunkAt rely on.
        if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, 2, kBufferFrames, name, 0) != 0) {
            Mix_Quit();
            return Fail(kSoundErrorDriver);
        }
        int format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency_, reinterpret_cast<Uint16*>(&format), &channels);
        allocated_ = Mix_AllocateChannels(kFirstChannels);
        device_ = device >= 0 ? device : DefaultDeviceIndex();
        open_ = true;
        paused_ = false;
        // Hooked last: from here on the audio thread may call MixMusic, which reads paused_ and
        // music_.
        Mix_HookMusic(&MixerSoundDevice::MixMusic, this);
        return Ok();
    }

    int GetDevice() override { return open_ ? device_ : -1; }

    bool Start() override {
        if (!open_) return Fail(kSoundErrorInit);
        Mix_Resume(-1);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            paused_ = false;
        }
        for (int i = 0; i < allocated_; ++i) {
            Slot& slot = slots_[i];
            if (!slot.deferred) continue;
            slot.deferred = false;
            StartSlot(slot);
        }
        return Ok();
    }

    bool Pause() override {
        if (!open_) return Fail(kSoundErrorInit);
        // Mix_Pause holds the channels playing at this moment. The flag covers the rest: it
        // silences MixMusic and makes ChannelPlay defer new plays.
        Mix_Pause(-1);
        std::lock_guard<std::mutex> lock(mutex_);
        paused_ = true;
        return Ok();
    }

    void Free() override {
        // GetDeviceName may have started SDL audio without Init, so the hold is given back here
        // too.
        if (!open_) {
            ReleaseAudio();
            return;
        }
        // The hook goes first: once Mix_HookMusic returns, the audio thread no longer enters
        // MixMusic, so the modules can be destroyed without the mutex. The channels are likewise
        // halted before their chunks are freed.
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [handle, sample] : samples_) {
            Mix_FreeChunk(sample.chunk);
            for (auto& [rate, chunk] : sample.resampled) Mix_FreeChunk(chunk);
        }
        samples_.clear();
        for (auto& [handle, music] : music_) {
            xmp_end_player(music->context);
            xmp_release_module(music->context);
            xmp_free_context(music->context);
        }
        music_.clear();
        // With its handle zeroed a slot no longer matches in FindChannel. The handle counters run
        // on, so the next Init does not start handing out the same handles again.
        for (Slot& slot : slots_) {
            slot.handle = slot.sample = 0;
            slot.reserved = slot.deferred = false;
        }
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
        ReleaseAudio();
    }

    int ErrorCode() override { return error_; }

    SoundHandle SampleLoad(const std::string& file, int max_channels, bool loop) override {
        if (!open_) return Fail(kSoundErrorInit), 0;
        if (max_channels < 1) return Fail(kSoundErrorParam), 0;
        std::vector<char> bytes;
        if (!ReadFile(file, bytes)) return Fail(kSoundErrorFileOpen), 0;
        if (bytes.empty() || WaveClaimsMoreThanItHolds(bytes)) return Fail(kSoundErrorFormat), 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw) return Fail(kSoundErrorFileOpen), 0;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);  // decoded whole: the bytes may go
        if (!chunk) return Fail(kSoundErrorFormat), 0;
        KeepOnlyTheFrames(*chunk);
        const SoundHandle handle = kSampleTag | ++next_sample_;
        Sample& s = samples_[handle];
        s.chunk = chunk;
        s.max_channels = max_channels;
        s.loop = loop;
        Ok();
        return handle;
    }

    bool SampleGetDefaults(SoundHandle sample, float& volume, float& pan) override {
        const Sample* s = FindSample(sample);
        if (!s) return Fail(kSoundErrorHandle);
        volume = s->volume;
        pan = s->pan;
        return Ok();
    }

    bool SampleSetDefaults(SoundHandle sample, float volume, float pan) override {
        Sample* s = FindSample(sample);
        if (!s) return Fail(kSoundErrorHandle);
        s->volume = std::clamp(volume, 0.0f, 1.0f);
        s->pan = std::clamp(pan, -1.0f, 1.0f);
        return Ok();
    }

    SoundHandle SampleGetChannel(SoundHandle sample) override {
        Sample* s = FindSample(sample);
        if (!s) return Fail(kSoundErrorHandle), 0;
        // Reserved slots count toward the limit too. With max_channels 2 and channels whose
        // started values are 5 and 7, a third request halts the one with 5 and gives its slot a
        // new handle, so the old handle stops matching.
        int in_use = 0;
        Slot* oldest = nullptr;
        for (int i = 0; i < allocated_; ++i) {
            Slot& slot = slots_[i];
            if (slot.sample != sample || !InUse(slot)) continue;
            ++in_use;
            if (!oldest || slot.started < oldest->started) oldest = &slot;
        }
        Slot* slot = nullptr;
        if (in_use >= s->max_channels) {
            slot = oldest;
            Mix_HaltChannel(slot->index);
        } else {
            slot = FreeSlot();
            if (!slot) return Fail(kSoundErrorParam), 0;
        }
        slot->handle = kChannelTag | ((++next_channel_ & 0x3FFFFFu) << 8) | static_cast<SoundHandle>(slot->index);
        slot->sample = sample;
        slot->reserved = true;
        slot->deferred = false;
        // Ranks a reserved slot as the newest, so a takeover prefers one that has been played.
        slot->started = std::numeric_limits<std::uint64_t>::max();
        slot->frequency = static_cast<float>(frequency_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            slot->gain.Reset(s->volume, s->pan);
        }
        Ok();
        return slot->handle;
    }

    bool SampleStop(SoundHandle sample) override {
        if (!FindSample(sample)) return Fail(kSoundErrorHandle);
        for (int i = 0; i < allocated_; ++i) {
            if (slots_[i].sample != sample) continue;
            Mix_HaltChannel(i);
            // A slot reserved but not yet played is released as well; its handle still works until
            // the slot is handed out again.
            slots_[i].reserved = slots_[i].deferred = false;
        }
        return Ok();
    }

    SoundHandle MusicLoad(const std::string& file) override {
        if (!open_) return Fail(kSoundErrorInit), 0;
        std::vector<char> bytes;
        if (!ReadFile(file, bytes)) return Fail(kSoundErrorFileOpen), 0;
        xmp_context context = xmp_create_context();
        if (!context) return Fail(kSoundErrorFormat), 0;
        if (xmp_load_module_from_memory(context, bytes.data(), static_cast<long>(bytes.size())) != 0) {
            xmp_free_context(context);
            return Fail(kSoundErrorFormat), 0;
        }
        if (xmp_start_player(context, frequency_, 0) != 0) {
            xmp_release_module(context);
            xmp_free_context(context);
            return Fail(kSoundErrorFormat), 0;
        }
        auto music = std::make_unique<Music>();
        music->context = context;
        music->frequency = static_cast<float>(frequency_);
        music->gain.Reset(1, 0);
        const SoundHandle handle = kMusicTag | ++next_music_;
        // Only the insertion needs the lock: the module was prepared out of the audio thread's
        // sight, so loading does not hold up the output.
        std::lock_guard<std::mutex> lock(mutex_);
        music_[handle] = std::move(music);
        Ok();
        return handle;
    }

    bool ChannelPlay(SoundHandle channel, bool restart) override {
        if (Music* m = FindMusic(channel)) {
            std::lock_guard<std::mutex> lock(mutex_);
            // ChannelStop only clears playing, so without restart the module goes on from where it
            // stopped; ending and starting the player takes it back to the beginning.
            if (restart) {
                xmp_end_player(m->context);
                xmp_start_player(m->context, frequency_, 0);
            }
            m->playing = true;
            return Ok();
        }
        Slot* slot = FindChannel(channel);
        if (!slot) return Fail(kSoundErrorHandle);
        if (IsPlaying(*slot) && !restart) return Ok();
        // Any resampling is done before the halt, so a failure here leaves a running play
        // undisturbed, and StartSlot below finds the chunk ready.
        if (!ChunkAt(samples_[slot->sample], slot->frequency)) return Fail(kSoundErrorFormat);
        // While the output is paused the channel waits for the resume, as a paused one does.
        Mix_HaltChannel(slot->index);
        slot->deferred = paused_;
        if (!paused_ && !StartSlot(*slot)) return Fail(kSoundErrorStart);
        slot->reserved = false;
        slot->started = ++next_play_;
        return Ok();
    }

    bool ChannelStop(SoundHandle channel) override {
        if (Music* m = FindMusic(channel)) {
            std::lock_guard<std::mutex> lock(mutex_);
            m->playing = false;
            return Ok();
        }
        Slot* slot = FindChannel(channel);
        if (!slot) return Fail(kSoundErrorHandle);
        Mix_HaltChannel(slot->index);
        slot->reserved = slot->deferred = false;
        return Ok();
    }

    bool ChannelIsPlaying(SoundHandle channel) override {
        if (Music* m = FindMusic(channel)) {
            std::lock_guard<std::mutex> lock(mutex_);
            return m->playing;
        }
        const Slot* slot = FindChannel(channel);
        return slot && IsPlaying(*slot);
    }

    bool ChannelSetAttribute(SoundHandle channel, SoundAttribute attribute, float value) override {
        return ChannelSlideAttribute(channel, attribute, value, 0);
    }

    bool ChannelGetAttribute(SoundHandle channel, SoundAttribute attribute, float& value) override {
        Gain* gain = nullptr;
        float* frequency = nullptr;
        if (!Target(channel, gain, frequency)) return Fail(kSoundErrorHandle);
        std::lock_guard<std::mutex> lock(mutex_);
        switch (attribute) {
            case SoundAttribute::Volume: value = gain->volume.value; break;
            case SoundAttribute::Pan: value = gain->pan.value; break;
            case SoundAttribute::Frequency: value = *frequency; break;
        }
        return Ok();
    }

    bool ChannelSlideAttribute(SoundHandle channel, SoundAttribute attribute, float value, int ms) override {
        Gain* gain = nullptr;
        float* frequency = nullptr;
        if (!Target(channel, gain, frequency)) return Fail(kSoundErrorHandle);
        // The product is taken in 64 bits, since 60000 ms at 44100 Hz would pass the int range;
        // 500 ms gives 22050 frames. These are frames rendered for this channel, so a slide waits
        // while the channel is stopped or the output is paused.
        const int frames = ms > 0 ? static_cast<int>(static_cast<std::int64_t>(ms) * frequency_ / 1000) : 0;
        std::lock_guard<std::mutex> lock(mutex_);
        switch (attribute) {
            case SoundAttribute::Volume: gain->volume.Slide(std::clamp(value, 0.0f, 1.0f), frames); break;
            case SoundAttribute::Pan: gain->pan.Slide(std::clamp(value, -1.0f, 1.0f), frames); break;
            case SoundAttribute::Frequency:
                // Taken by the next play of the channel.
                if (value < 100 || value > 200000) return Fail(kSoundErrorParam);
                *frequency = value;
                break;
        }
        return Ok();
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

    bool EnsureAudio() {
        // SDL counts the starts of a subsystem; the flag makes repeated calls take one start,
        // matched by one quit in ReleaseAudio.
        if (audio_held_) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        audio_held_ = true;
        return true;
    }
    void ReleaseAudio() {
        if (!audio_held_) return;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_held_ = false;
    }

    static int DefaultDeviceIndex() {
        char* name = nullptr;
        SDL_AudioSpec format;
        if (SDL_GetDefaultAudioInfo(&name, &format, 0) != 0 || !name) return SDL_GetNumAudioDevices(0) > 0 ? 0 : -1;
        int found = -1;
        for (int i = 0; i < SDL_GetNumAudioDevices(0) && found < 0; ++i)
            if (const char* n = SDL_GetAudioDeviceName(i, 0); n && std::string(n) == name) found = i;
        SDL_free(name);
        return found;
    }

    Sample* FindSample(SoundHandle handle) {
        const auto it = samples_.find(handle);
        return it != samples_.end() ? &it->second : nullptr;
    }
    Music* FindMusic(SoundHandle handle) {
        if ((handle & kTagMask) != kMusicTag) return nullptr;
        const auto it = music_.find(handle);
        return it != music_.end() ? it->second.get() : nullptr;
    }
    Slot* FindChannel(SoundHandle handle) {
        if ((handle & kTagMask) != kChannelTag) return nullptr;
        // The low byte is the slot index, which fits since kMaxChannels is 256. The whole handle
        // must still match, as a slot taken over has a new one.
        const int index = static_cast<int>(handle & 0xFFu);
        return index < allocated_ && slots_[index].handle == handle ? &slots_[index] : nullptr;
    }
    // Points at the live fields, which the caller reads or changes under the mutex. The pointers
    // hold because slots_ is a fixed array and each Music has its own allocation.
    bool Target(SoundHandle channel, Gain*& gain, float*& frequency) {
        if (Music* m = FindMusic(channel)) {
            gain = &m->gain;
            frequency = &m->frequency;
            return true;
        }
        Slot* slot = FindChannel(channel);
        if (!slot) return false;
        gain = &slot->gain;
        frequency = &slot->frequency;
        return true;
    }

    // Played and not ended (a channel waiting for the resume counts).
    static bool IsPlaying(const Slot& slot) { return !slot.reserved && (slot.deferred || Mix_Playing(slot.index)); }
    static bool InUse(const Slot& slot) { return slot.reserved || IsPlaying(slot); }

    // Plays the slot's sample from its beginning with the slot's gain.
    bool StartSlot(Slot& slot) {
        Sample& s = samples_[slot.sample];
        Mix_Chunk* chunk = ChunkAt(s, slot.frequency);
        if (!chunk) return false;
        // The channel must be halted by now: Mix_PlayChannel on one still playing would end that
        // play and drop its effects, this one included. Clearing first keeps the gain from being
        // applied twice, and the mixer's own volume stays at full so that Gain alone sets the
        // level.
        Mix_UnregisterAllEffects(slot.index);
        Mix_Volume(slot.index, MIX_MAX_VOLUME);
        Mix_RegisterEffect(slot.index, &MixerSoundDevice::ApplyChannelGain, nullptr, &slot);
        return Mix_PlayChannel(slot.index, chunk, s.loop ? -1 : 0) >= 0;
    }

    // A channel that is neither playing nor handed out; more channels when all are busy.
    Slot* FreeSlot() {
        for (;;) {
            for (int i = 0; i < allocated_; ++i)
                if (!InUse(slots_[i])) return &slots_[i];
            if (allocated_ >= kMaxChannels) return nullptr;
            // 32 channels grow to 64, 128 and 256; the added ones are idle, so the next pass finds
            // one.
            allocated_ = Mix_AllocateChannels(std::min(kMaxChannels, allocated_ * 2));
        }
    }

    // The sample's frames as played at the frequency: the decoded chunk, or a copy resampled
    // (linear) so that it lasts output rate / frequency as long.
    Mix_Chunk* ChunkAt(Sample& s, float frequency) {
        const int rate = static_cast<int>(std::lround(frequency));
        if (rate == frequency_) return s.chunk;
        if (const auto it = s.resampled.find(rate); it != s.resampled.end()) return it->second;
        const auto* in = reinterpret_cast<const std::int16_t*>(s.chunk->abuf);
        const std::int64_t in_frames = s.chunk->alen / 4;
        // At 44100 Hz output and rate 22050, 1000 frames become 2000 and step is 0.5: output frame
        // 3 reads position 1.5, halfway between input frames 1 and 2. Higher rates shorten the
        // copy, and a sample too short to leave one frame yields null.
        const std::int64_t out_frames = in_frames * frequency_ / rate;
        if (out_frames <= 0) return nullptr;
        auto* out = static_cast<std::int16_t*>(SDL_malloc(static_cast<std::size_t>(out_frames) * 4));
        if (!out) return nullptr;
        const double step = static_cast<double>(rate) / frequency_;
        for (std::int64_t f = 0; f < out_frames; ++f) {
            const double pos = static_cast<double>(f) * step;
            // Both indexes stop at the last input frame, so the tail repeats it rather than
            // reading past the end.
            const std::int64_t i = std::min<std::int64_t>(static_cast<std::int64_t>(pos), in_frames - 1);
            const std::int64_t j = std::min<std::int64_t>(i + 1, in_frames - 1);
            const double t = pos - static_cast<double>(i);
            for (int c = 0; c < 2; ++c)
                out[2 * f + c] = static_cast<std::int16_t>(std::lround(in[2 * i + c] * (1 - t) + in[2 * j + c] * t));
        }
        // Mix_QuickLoad_RAW wraps the buffer without copying, so it must come from SDL_malloc and
        // is freed here only if no chunk takes it over.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(out_frames * 4));
        if (!chunk) {
            SDL_free(out);
            return nullptr;
        }
        chunk->allocated = 1;  // Mix_FreeChunk frees the frames too
        s.resampled[rate] = chunk;
        return chunk;
    }

    static void ApplyChannelGain(int, void* stream, int len, void* udata) {
        Slot* slot = static_cast<Slot*>(udata);
        std::lock_guard<std::mutex> lock(slot->device->mutex_);
        slot->gain.Apply(static_cast<std::int16_t*>(stream), len / 4);
    }

    // Runs on the audio thread for each output block and adds the modules onto the stream one
    // after another, clamping at each step. A silent module is picked up where it stood as soon as
    // its volume is set or slides up.
    static void MixMusic(void* udata, Uint8* stream, int len) {
        auto* self = static_cast<MixerSoundDevice*>(udata);
        std::lock_guard<std::mutex> lock(self->mutex_);
        if (self->paused_) return;
        auto* out = reinterpret_cast<std::int16_t*>(stream);
        const int frames = len / 4;
        for (auto& [handle, music] : self->music_) {
            if (!music->playing) continue;
            // A piece faded out runs on without being heard; it is not rendered meanwhile.
            if (music->gain.volume.value == 0 && music->gain.volume.remaining == 0) continue;
            music->buffer.resize(static_cast<std::size_t>(frames) * 2);
            // Loop count 0 turns off the loop check, so the module repeats; a nonzero result ends
            // it, and ChannelIsPlaying then reports false.
            if (xmp_play_buffer(music->context, music->buffer.data(), len, 0) != 0) {
                music->playing = false;
                continue;
            }
            music->gain.Apply(music->buffer.data(), frames);
            for (int i = 0; i < frames * 2; ++i) out[i] = AddClamped(out[i], music->buffer[i]);
        }
    }

    std::array<Slot, kMaxChannels> slots_;
    std::map<SoundHandle, Sample> samples_;
    std::map<SoundHandle, std::unique_ptr<Music>> music_;  // read by the audio thread
    // An audio callback runs under the mixer's own lock and then takes this one. Calling the mixer
    // while holding it would take the two in the opposite order and could deadlock, which is why
    // channels are halted, paused and resumed outside the lock.
    std::mutex mutex_;  // gains, music and the pause flag; never held across a call into the mixer
    int allocated_ = 0;
    int frequency_ = 44100;
    int device_ = -1;
    int error_ = kSoundOk;
    bool open_ = false;
    bool audio_held_ = false;
    bool paused_ = false;
    SoundHandle next_sample_ = 0;
    SoundHandle next_music_ = 0;
    SoundHandle next_channel_ = 0;
    std::uint64_t next_play_ = 0;
};

}  // namespace

// Opens nothing yet: SDL audio is first started by GetDeviceName or Init.
std::unique_ptr<SoundDevice> CreateSdlSoundDevice() { return std::make_unique<MixerSoundDevice>(); }

}  // namespace platform
