// Whether the game may run in a window: the size chosen at start fits the desktop's work area.
// When it does not, the game stays full screen and the options window cannot leave it.
#pragma once

extern bool WindowedModeAvailable;
