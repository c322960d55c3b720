/*
 * Loads the sounds described in the Lua table SOUNDS and plays them through one sound device.
 * Groups 0 and 1 hold samples and group 2 holds modules; 1 and 2 together are the music and share
 * volume and on/off switch. Init has to open the device and switch the groups on before anything
 * can play. Records are then loaded on demand and kept by name until Release. Starting and
 * stopping a sound sets the playing flag in its record, by which the music to replace is found,
 * and Update must run every frame to end temporary volume changes.
 */
#include "engine/core/z_sound.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"

namespace z_engine {

namespace SoundManager {

// The two defaults stand in for a negative fade time given by a caller; a fade of 0 means no fade.
int DefaultFadeInMs = 5000;
int DefaultFadeOutMs = 3000;
bool RestartPlayingMusic = false;

namespace {

using platform::SoundAttribute;

constexpr int kGroups = 3;
constexpr int kMaxSampleChannels = 3;
constexpr int kOutputFrequency = 44100;

// The initial values are the closed state: no device, no records and every group off. Release
// returns to it by assigning a fresh object.
struct SoundState {
    std::unique_ptr<platform::SoundDevice> device;
    bool enabled = false;
    int volume[kGroups] = {100, 100, 100};
    int pan[kGroups] = {0, 0, 0};
    int frequency[kGroups] = {kOutputFrequency, kOutputFrequency, kOutputFrequency};
    bool group_on[kGroups] = {false, false, false};
    // Ordered by name, so that "the last playing music" is the same on every run.
    std::map<std::string, SoundRecord> sounds;
    // Temporary volume changes that still have to be taken back. An entry refers to a channel, not
    // to a record.
    std::vector<VolumeSlide> slides;
};

SoundState& S() {
    static SoundState state;
    return state;
}

bool IsMusicGroup(int group) { return group == 1 || group == 2; }
bool ValidGroup(int group) { return group >= 0 && group < kGroups; }
float Unit(int percent) { return static_cast<float>(percent) / 100.0f; }

// What plays a sound: a module is its own channel, a sample plays on the channel of its last play.
platform::SoundHandle Playback(const SoundRecord& record) { return record.group == 2 ? record.music : record.channel; }

// Call it directly after the failed device call, while the device still exists, because the error
// code is read here.
void LogLoadFailure(const char* call, const std::string& name) {
    Z_LOGF(EngineLog::Error, boost::format("%1% failed, BASS errorcode is %2%. Sound [%3%] has not been loaded") %
                                 call % S().device->ErrorCode() % name);
}

void LogNotFound(const std::string& name) {
    Z_LOGF(EngineLog::Error, boost::format("sound not found [%1%]") % name);
}

// The name of the music record playing now (the last one in name order), empty when none.
std::string PlayingMusic() {
    std::string found;
    for (const auto& [name, record] : S().sounds)
        if (IsMusicGroup(record.group) && record.playing) found = name;
    return found;
}

}  // namespace

bool Init() {
    // A second Init starts from nothing: the old records hold handles of the old device and must
    // go with it.
    Release();
    SoundState& s = S();
    s.enabled = true;
    for (int g = 0; g < kGroups; ++g) {
        s.volume[g] = 100;
        s.pan[g] = 0;
        s.frequency[g] = kOutputFrequency;
    }
    // Both volumes must be in place before the loop at the end, because the first SetGroupVolume
    // call writes both back to the configuration and would otherwise store 100 as the music
    // volume.
    s.volume[0] = EngineConfig::sound_volume;
    s.volume[1] = EngineConfig::music_volume;

    s.device = platform::CreateSoundDevice();
    if (!s.device) {
        s.enabled = false;
        Z_LOG(EngineLog::Error, "BASS version 2.4 was not loaded. Incorrect BASS.DLL");
        return false;
    }
    platform::SoundDevice& device = *s.device;

    std::string device_name;
    for (int d = 0; device.GetDeviceName(d, device_name); ++d)
        Z_LOGF(EngineLog::Notice, boost::format("Sound device %1%: %2%") % d % device_name);

    if (!device.Init(-1, kOutputFrequency)) {
        Z_LOG(EngineLog::Notice, "BASS Init can not use default device");
        // Device 0 is tried when the default device cannot be opened, so the start fails here only
        // if both refuse.
        if (!device.Init(0, kOutputFrequency)) {
            s.enabled = false;
            Z_LOGF(EngineLog::Error, boost::format("BASS was not initialized, BASS errorcode is %1%") % device.ErrorCode());
            s.device.reset();
            return false;
        }
    }

    const int d = device.GetDevice();
    if (d == -1)
        Z_LOGF(EngineLog::Notice, boost::format("BASS_GetDevice status: %1%, errorcode: %2%") % d % device.ErrorCode());
    else if (device.GetDeviceName(d, device_name))
        Z_LOGF(EngineLog::Notice, boost::format("Using device %1%: %2%") % d % device_name);

    if (!device.Start()) {
        // From here on the device is initialised, so it has to be freed before the object is
        // dropped.
        device.Free();
        s.device.reset();
        s.enabled = false;
        Z_LOG(EngineLog::Error, "BASS_Start failed");
        return false;
    }

    for (int g = 0; g < kGroups; ++g) {
        // No record is loaded yet, so this only settles the stored numbers. The pass for group 1
        // copies the music volume to group 2, and the pass for group 2 then hands on that same
        // value.
        SetGroupVolume(g, s.volume[g]);
        EnableGroup(g);
    }
    return true;
}

// A descriptor lists file, group, loop flag and volume at indices 1 to 4. The result is also true
// for a sound that is already loaded; loading it again would replace the record and lose its
// handles.
bool Load(const std::string& name) {
    SoundState& s = S();
    if (!s.enabled || !s.device) return false;
    if (s.sounds.count(name)) {
        Z_LOGF(EngineLog::Notice, boost::format("sound [%1%] already loaded") % name);
        return true;
    }
    LuaRef table = Lua::Instance().GetGlobal("SOUNDS");
    LuaRef d = table.IsTable() ? table[name] : table;
    if (!d.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("No such sound desriptor [%1%]") % name);
        return false;
    }
    SoundRecord record;
    std::string file;
    ReadLuaString(file, d[1]);
    ReadLuaInt(record.group, d[2]);
    ReadLuaBool(record.loop, d[3]);
    ReadLuaInt(record.volume, d[4]);
    if (!ValidGroup(record.group)) return true;
    record.pan = s.pan[record.group];
    record.frequency = s.frequency[record.group];

    platform::SoundDevice& device = *s.device;
    if (record.group == 2) {
        record.music = device.MusicLoad(file);
        if (!record.music) {
            LogLoadFailure("BASS_MusicLoad", name);
            return false;
        }
    } else {
        record.sample = device.SampleLoad(file, kMaxSampleChannels, record.loop);
        if (!record.sample) {
            LogLoadFailure("BASS_SampleLoad", name);
            return false;
        }
        float volume = 0;
        float pan = 0;
        // The setter takes volume and pan together, so the current volume is read first and handed
        // back unchanged with the new pan.
        if (!device.SampleGetDefaults(record.sample, volume, pan)) {
            LogLoadFailure("BASS_SampleGetInfo", name);
            return false;
        }
        if (!device.SampleSetDefaults(record.sample, volume, Unit(record.pan))) {
            LogLoadFailure("BASS_SampleSetInfo", name);
            return false;
        }
    }
    // The record must be stored before ApplyVolume runs: that function looks the name up with
    // loading allowed, and without an entry it would call Load again without end.
    s.sounds[name] = record;
    ApplyVolume(name, s.volume[record.group]);
    return true;
}

void LoadGroup(int group) {
    LuaRef table = Lua::Instance().GetGlobal("SOUNDS");
    for (const std::string& name : table.Keys()) {
        LuaRef d = table[name];
        if (!d.IsTable()) continue;
        const int g = d[2].ToInt();
        // Asking for either music group loads both, so samples and modules used as music arrive
        // together.
        if (g == group || (IsMusicGroup(group) && IsMusicGroup(g))) Load(name);
    }
}

// With load set, a missing sound is loaded first. The map is searched again afterwards because
// Load can return true without storing a record, as it does for a group outside 0 to 2. The
// pointer stays valid while other sounds are added, since map nodes do not move, but not past
// Release.
SoundRecord* Find(const std::string& name, bool load) {
    auto& sounds = S().sounds;
    auto it = sounds.find(name);
    if (it == sounds.end() && load && Load(name)) it = sounds.find(name);
    return it != sounds.end() ? &it->second : nullptr;
}

// The new volume is stored, passed to the loaded sounds of the group and written back to the
// configuration, from which the next Init takes it. ApplyVolume finds each of these names already
// loaded, so the map does not grow during the loop.
void SetGroupVolume(int group, int percent) {
    SoundState& s = S();
    if (!ValidGroup(group)) return;
    const int p = std::clamp(percent, 0, 100);
    s.volume[group] = p;
    if (group == 1) s.volume[2] = p;
    if (group == 2) s.volume[1] = p;
    for (const auto& [name, record] : s.sounds)
        if (record.group == group || (IsMusicGroup(group) && IsMusicGroup(record.group))) ApplyVolume(name, p);
    EngineConfig::sound_volume = s.volume[0];
    EngineConfig::music_volume = s.volume[1];
}

int GetGroupVolume(int group) { return ValidGroup(group) ? S().volume[group] : 0; }

// Scales by the record's own volume: 50 percent on a record with volume 80 gives 40, and 80
// percent on one with volume 150 gives 120, which is cut to 100. Without a record the percentage
// is only clamped.
int ScaleVolume(int percent, const SoundRecord* record) {
    const int p = std::clamp(percent, 0, 100);
    return record ? std::clamp(p * record->volume / 100, 0, 100) : p;
}

void ApplyVolume(const std::string& name, int percent) {
    SoundRecord* r = Find(name, true);
    if (!r || !S().device) return;
    platform::SoundDevice& device = *S().device;
    const float e = Unit(ScaleVolume(percent, r));
    if (r->group == 2) {
        device.ChannelSetAttribute(r->music, SoundAttribute::Volume, e);
        return;
    }
    float volume = 0;
    float pan = 0;
    // Channels already playing keep their volume; music follows at once.
    const bool set = device.SampleGetDefaults(r->sample, volume, pan) && device.SampleSetDefaults(r->sample, e, pan);
    if (set && r->group == 1 && r->playing) device.ChannelSetAttribute(r->channel, SoundAttribute::Volume, e);
}

void Play(const std::string& name, int fade) {
    SoundRecord* r = Find(name, true);
    if (!r) return LogNotFound(name);
    SoundState& s = S();
    if (!s.group_on[r->group]) return;
    platform::SoundDevice& device = *s.device;
    const float e = Unit(ScaleVolume(s.volume[r->group], r));
    // Keeps the caller's own fade before the default replaces it. With fade -1 an effect slides to
    // its volume in 0 ms, while music takes DefaultFadeInMs.
    const int slide = fade >= 0 ? fade : 0;
    if (fade < 0) fade = DefaultFadeInMs;

    if (r->group == 2) {
        // A module reuses one channel, which an earlier fade-out may have left at volume 0, so the
        // volume is set on every play. A fade-in starts from 0.
        device.ChannelSetAttribute(r->music, SoundAttribute::Volume, fade > 0 ? 0.0f : e);
        device.ChannelPlay(r->music, true);
        if (fade > 0) device.ChannelSlideAttribute(r->music, SoundAttribute::Volume, e, fade);
    } else {
        const platform::SoundHandle channel = device.SampleGetChannel(r->sample);
        const bool effect = r->group == 0;
        if (fade > 0) device.ChannelSetAttribute(channel, SoundAttribute::Volume, 0);
        device.ChannelPlay(channel, !effect);
        if (fade > 0) device.ChannelSlideAttribute(channel, SoundAttribute::Volume, e, effect ? slide : fade);
        // A later play may get another channel. Stop, IsPlaying and the slides work on the one
        // remembered here.
        r->channel = channel;
    }
    // Means started and not yet stopped through Stop. It is not cleared when a sound runs out by
    // itself, which is why IsPlaying asks the device.
    r->playing = true;
}

// The value -1000 asks for the default of a parameter: volume 100, pan 0 or the output frequency.
// The group volume is not applied, only the record's own: volume 50 on a record with volume 80
// plays at 40 percent. Modules are not played this way.
void PlayEx(const std::string& name, int volume, int pan, int frequency) {
    SoundRecord* r = Find(name, true);
    if (!r) return LogNotFound(name);
    if (volume == -1000) volume = 100;
    if (pan == -1000) pan = 0;
    if (frequency == -1000) frequency = kOutputFrequency;
    SoundState& s = S();
    if (r->group == 2 || !s.group_on[r->group]) return;
    platform::SoundDevice& device = *s.device;
    const int v = volume * r->volume / 100;
    const platform::SoundHandle channel = device.SampleGetChannel(r->sample);
    device.ChannelSetAttribute(channel, SoundAttribute::Volume, Unit(v));
    device.ChannelSetAttribute(channel, SoundAttribute::Pan, static_cast<float>(pan));
    device.ChannelSetAttribute(channel, SoundAttribute::Frequency, static_cast<float>(frequency));
    device.ChannelPlay(channel, false);
    r->channel = channel;
    r->playing = true;
}

bool IsPlaying(const std::string& name) {
    // Looks up without loading, so a query never brings a sound into memory.
    SoundRecord* r = Find(name, false);
    if (!r) {
        LogNotFound(name);
        return false;
    }
    if (!S().group_on[r->group]) return false;
    return S().device->ChannelIsPlaying(Playback(*r));
}

// Lets one music track replace another. A track already marked as playing goes on untouched unless
// RestartPlayingMusic is set, which restarts it without fades. Effects are ignored.
void PlayMusic(const std::string& name, int fade_out, int fade_in) {
    SoundRecord* r = Find(name, true);
    if (!r) return LogNotFound(name);
    if (r->group == 0 || !S().group_on[r->group]) return;
    if (r->playing) {
        if (RestartPlayingMusic) {
            Stop(name, 0);
            Play(name, 0);
        }
        return;
    }
    const std::string old = PlayingMusic();
    // The old track cannot be the requested one, since that case returned above. Its fade-out is
    // only started here, so it overlaps with the fade-in of the new track.
    if (!old.empty()) Stop(old, fade_out);
    Play(name, fade_in);
}

void Stop(const std::string& name, int fade) {
    SoundRecord* r = Find(name, true);
    if (!r || !r->playing) return;
    platform::SoundDevice& device = *S().device;
    if (fade < 0) fade = DefaultFadeOutMs;
    if (fade > 0) {
        // A temporary change still waiting on this channel would let Update raise the volume again
        // during or after the fade-out.
        CancelSlides(*r);
        device.ChannelSlideAttribute(Playback(*r), SoundAttribute::Volume, 0, fade);
    } else if (r->group == 2) {
        device.ChannelStop(r->music);
    } else {
        device.SampleStop(r->sample);
    }
    // Cleared at once and not at the end of the fade, so a new track can start meanwhile without
    // finding this one as the playing music.
    r->playing = false;
}

void StopMusic(int fade_out) {
    const std::string name = PlayingMusic();
    if (!name.empty()) Stop(name, fade_out);
}

// The percentage is scaled by the record's volume but not by the group volume. The slide goes
// straight to the device and is not queued, so nothing brings the volume back.
void SlideVolume(const std::string& name, int percent, int ms) {
    SoundRecord* r = Find(name, true);
    if (!r) return;
    S().device->ChannelSlideAttribute(Playback(*r), SoundAttribute::Volume, Unit(ScaleVolume(percent, r)), ms);
}

void SlideVolumeTemporarily(const std::string& name, int percent, int slide_ms, int hold_ms) {
    SoundRecord* r = Find(name, true);
    if (!r) return;
    SoundState& s = S();
    VolumeSlide slide;
    // Channel and return volume are fixed at this moment. A later play on another channel or a new
    // group volume does not alter the waiting entry.
    slide.channel = Playback(*r);
    slide.return_volume = ScaleVolume(s.volume[r->group], r);
    slide.target_volume = ScaleVolume(percent, r);
    slide.slide_ms = slide_ms;
    slide.hold_ms = hold_ms;
    s.slides.push_back(slide);
    s.device->ChannelSlideAttribute(slide.channel, SoundAttribute::Volume, Unit(slide.target_volume), slide_ms);
}

void CancelSlides(const SoundRecord& record) {
    auto& slides = S().slides;
    slides.erase(std::remove_if(slides.begin(), slides.end(),
                                [&](const VolumeSlide& v) { return v.channel == Playback(record); }),
                 slides.end());
}

void CancelSlides(const std::string& name) {
    if (const SoundRecord* r = Find(name, true)) CancelSlides(*r);
}

void Update() {
    SoundState& s = S();
    if (s.slides.empty()) return;
    const int delta = EngineTime::GetDeltaMs();
    for (VolumeSlide& v : s.slides) {
        v.elapsed_ms += delta;
        // With slide_ms 500 and hold_ms 2000 the way back starts once 2500 ms have passed and
        // takes another 500 ms.
        if (v.elapsed_ms >= v.slide_ms + v.hold_ms && s.device)
            s.device->ChannelSlideAttribute(v.channel, SoundAttribute::Volume, Unit(v.return_volume), v.slide_ms);
    }
    // Uses the same test as the loop above, so an entry is removed in the very call that started
    // its return and cannot start it twice.
    s.slides.erase(std::remove_if(s.slides.begin(), s.slides.end(),
                                  [](const VolumeSlide& v) { return v.elapsed_ms >= v.slide_ms + v.hold_ms; }),
                   s.slides.end());
}

// Pauses the device as a whole and leaves the playing flags alone, so the records need no repair
// after ResumeAll.
void PauseAll() {
    if (S().enabled && S().device) S().device->Pause();
}

void ResumeAll() {
    if (S().enabled && S().device) S().device->Start();
}

void EnableGroup(int group) {
    if (!ValidGroup(group)) return;
    S().group_on[group] = true;
    if (IsMusicGroup(group)) S().group_on[1] = S().group_on[2] = true;
}

// Blocks later plays and makes IsPlaying answer false, but does not stop channels that are already
// sounding.
void DisableGroup(int group) {
    if (!ValidGroup(group)) return;
    S().group_on[group] = false;
    if (IsMusicGroup(group)) S().group_on[1] = S().group_on[2] = false;
}

bool IsEnabled() { return S().enabled; }

// The pointer is borrowed and ends with the next Release or Init; it is null while no device is
// open.
platform::SoundDevice* Device() { return S().device.get(); }

void Release() {
    SoundState& s = S();
    // Free has to come before the assignment, which destroys the device object along with all
    // records, slides and group settings.
    if (s.device) s.device->Free();
    s = SoundState{};
}

}  // namespace SoundManager

}  // namespace z_engine
