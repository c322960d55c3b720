#include "engine/core/z_config.h"

namespace EngineConfig {

int screen_width = 1024;
int screen_height = 768;
int screen_bpp = 32;
bool fullscreen = true;
bool custom_cursor = false;
int sound_volume = 50;
int music_volume = 50;
int fullscreen_width = -1;
int fullscreen_height = -1;
int current_width = 1024;
int current_height = 768;

void SetDefaults() {
    screen_width = 1024;
    screen_height = 768;
    screen_bpp = 32;
    fullscreen = true;
    custom_cursor = false;
    sound_volume = 50;
    music_volume = 50;
    fullscreen_width = -1;
    fullscreen_height = -1;
    current_width = screen_width;
    current_height = screen_height;
}

void Load() {}
void Save() {}

}  // namespace EngineConfig
