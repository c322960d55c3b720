// PLATFORM: SDL2 video (X11 or Wayland).
// LIMITATIONS: the work area is the display's usable bounds; the height of a window's title bar
//   is not known before the window exists and is not taken off.
// DEPENDENCIES: SDL2.
//
// Reads the primary display's size and usable area for platform::SetDesktopQuery.
#pragma once

#include "platform/system/desktop.h"

namespace sdl_backend {
bool ReadDesktop(platform::DesktopMetrics& out);
}
