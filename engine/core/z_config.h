// Display and volume settings that survive between runs ("config.lua" in the user-data folder).
#pragma once

namespace EngineConfig {

extern int screen_width;
extern int screen_height;
extern int screen_bpp;
extern bool fullscreen;
extern bool custom_cursor;
extern int sound_volume;
extern int music_volume;
extern int fullscreen_width;   // -1 = the desktop's
extern int fullscreen_height;  // -1 = the desktop's
extern int current_width;
extern int current_height;

void SetDefaults();
// Reads "config.lua" through the user file system and writes nothing; a missing or broken file
// gives a warning and the fallback values.
void Load();
// Replaces "config.lua" whole, a broken file that Load read kept aside as "config.lua.bad"
// first; a failure is logged and the old file stays.
void Save();

}  // namespace EngineConfig
