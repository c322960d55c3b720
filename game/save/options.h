// The player's options, kept in "options.lua" in the user-data folder: read once at start,
// written once at exit.
#pragma once

#include <string>

struct GameOptionsState {
    int sound_volume = 50;
    int music_volume = 50;
    int ambient_volume = 50;
    float mouse_speed = 2.0f;
    bool system_cursor = true;
};

extern GameOptionsState GameOptions;

void SetOptionDefaults();
// Replaces "options.lua" whole (atomically, the previous copy kept as a backup).
void SaveOptions();
// Reads "options.lua" over the current values; a key that is missing, of the wrong type or out of
// range is ignored. A file that does not load is set aside and changes nothing.
void LoadOptions();
// The text SaveOptions writes.
std::string OptionsText();
