// The player's options, kept in "options.lua" in the user-data folder: read once at start,
// written once at exit.
#pragma once

struct GameOptionsState {
    int sound_volume = 50;
    int music_volume = 50;
    int ambient_volume = 50;
    float mouse_speed = 2.0f;
    bool system_cursor = true;
};

extern GameOptionsState GameOptions;

void SetOptionDefaults();
// Replaces "options.lua" whole; a failed write keeps the old file and is not reported.
void SaveOptions();
// Reading the file is not built yet: the options keep their values.
void LoadOptions();
