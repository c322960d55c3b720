// The window size the game runs at, chosen once against the desktop's work area before the
// engine starts, and the desktop size the wide-screen layout and the extras pictures read.
#pragma once

struct GameScreenState {
    int window_width = 0;
    int window_height = 0;
    int desktop_width = 0;
    int desktop_height = 0;
    bool wide_ready = false;  // the wide-screen offsets exist
    int fullscreen_offset = 0;
    int window_offset = 0;
};

extern GameScreenState GameScreen;

struct ScreenSizeChoice {
    int width;
    int height;
    bool fits;
};

// The first of the wide sizes that fits the work area, else 1024x768, else 800x600; a portrait
// work area takes 1024x768. Equal counts as fitting.
ScreenSizeChoice ChooseScreenSize(int work_width, int work_height);

// Reads the desktop, chooses the size and stores both in GameScreen and in the engine's
// configuration. A desktop that cannot be read counts as 1024x768.
void SetUpScreenSize();
