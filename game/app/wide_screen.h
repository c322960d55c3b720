// The wide-screen layout: the game draws and reads the mouse in units of the 1024x768 design,
// which the platform scales to fit the window (in full screen, the desktop) and centres, so that
// a wider one shows a margin of the offset's width on each side (-offset .. 1024 + offset); the
// anchored positions (game/services/wide_layout) follow the current offset.
#pragma once

#include "game/services/wide_layout.h"

// Makes the platform take every position in design units, placed as above.
void UseDesignLayout();

// The offset, in design units, that centres the 1024x768 design on a screen of the size: 0 for
// 4:3 and narrower and whenever the desktop is portrait.
int WideScreenOffset(int width, int height, int desktop_width, int desktop_height);

// Makes the full-screen (true) or the window offset current, moves every anchored position from
// its base and lets every open screen lay itself out anew.
void ApplyWideScreenOffset(bool full_screen);
