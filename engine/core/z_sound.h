// Every sound of the program: short effects, music stored as samples, and tracker-module music,
// named in the table "SOUNDS" and loaded the first time they are asked for. Three groups carry
// the volumes (0 effects; 1 and 2, the two kinds of music, share one volume and one switch); the
// configuration's sound and music volumes follow the group volumes. Music switches fade the old
// piece out while the new one fades in; a sound can be turned down for a while and brought back
// (the game ducks music this way); focus loss pauses the whole output.
//
// Failures are logged and the game goes on silent: without a sound device every play request
// reports "sound not found [name]".
#pragma once

#include <string>

#include "platform/sound/sound_device.h"

namespace z_engine {

struct SoundRecord {
    int group = 0;
    int volume = 100;  // the sound's own percent
    int pan = 0;
    int frequency = 44100;
    platform::SoundHandle sample = 0;   // groups 0 and 1
    platform::SoundHandle music = 0;    // group 2
    platform::SoundHandle channel = 0;  // of the last play of a sample
    bool loop = false;
    // Set by every play, cleared by Stop; a sound that ends by itself keeps it.
    bool playing = false;
};

struct VolumeSlide {
    platform::SoundHandle channel = 0;  // a sample's channel or a module
    int return_volume = 0;  // percent
    int target_volume = 0;  // percent
    int slide_ms = 0;
    int hold_ms = 0;
    int elapsed_ms = 0;
};

namespace SoundManager {

// Public settings; the game sets its own during its initialisation.
extern int DefaultFadeInMs;      // 5000
extern int DefaultFadeOutMs;     // 3000
extern bool RestartPlayingMusic;  // false

// Opens the installed sound device; false (logged) leaves sound disabled.
bool Init();
// Loads one "SOUNDS" entry; true also for an entry of no known group (nothing is loaded then).
bool Load(const std::string& name);
// Every "SOUNDS" entry of the group; 1 or 2 loads both music groups.
void LoadGroup(int group);
// The record, loading the sound first when load is set; null when there is none.
SoundRecord* Find(const std::string& name, bool load);

// Clamped to 0..100 and applied to every loaded sound of the group (1 and 2 together); the
// configuration's volumes follow.
void SetGroupVolume(int group, int percent);
int GetGroupVolume(int group);
// Gives the sound the volume it has in a group at percent.
void ApplyVolume(const std::string& name, int percent);
// percent (clamped 0..100) times the record's own volume / 100, clamped; without a record the
// clamped percent.
int ScaleVolume(int percent, const SoundRecord* record);

// A negative fade starts an effect at once and fades music in over DefaultFadeInMs.
void Play(const std::string& name, int fade_in_ms);
// An effect or music sample with its own volume percent, pan (-1..1) and frequency; -1000 in any
// argument is its default (100, 0, 44100). The group volume plays no part.
void PlayEx(const std::string& name, int volume, int pan, int frequency);
bool IsPlaying(const std::string& name);
// Switches the music: the playing piece fades out while the named one fades in. The piece
// already playing restarts at once when RestartPlayingMusic is set, else nothing happens.
void PlayMusic(const std::string& name, int fade_out_ms, int fade_in_ms);
// A negative fade is DefaultFadeOutMs; 0 stops at once. A faded sound runs on silent.
void Stop(const std::string& name, int fade_out_ms);
void StopMusic(int fade_out_ms);
// Slides the channel of the sample's last play, or the module, to the sound's volume at percent.
void SlideVolume(const std::string& name, int percent, int ms);
// Slides to percent over slide_ms, holds, and from slide_ms + hold_ms on slides back to the
// sound's normal volume over slide_ms (the way back is started by Update). A sample's last play or
// a module alike: the game ducks its music this way.
void SlideVolumeTemporarily(const std::string& name, int percent, int slide_ms, int hold_ms);
void CancelSlides(const SoundRecord& record);
void CancelSlides(const std::string& name);
// Once per frame: starts the slides back that are due.
void Update();

// The whole output halts; what is played meanwhile is heard from the resume on.
void PauseAll();
void ResumeAll();
void EnableGroup(int group);
void DisableGroup(int group);
bool IsEnabled();
// The open device, null when sound is disabled.
platform::SoundDevice* Device();

// Closes the output and forgets every sound (engine shutdown).
void Release();

}  // namespace SoundManager

}  // namespace z_engine
