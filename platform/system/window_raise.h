// PLATFORM: SDL2 windows; the headless backend has no window to raise.
// DEPENDENCIES: SDL2.
#pragma once

#include "platform/hge/hge_types.h"

namespace platform {

// Un-minimises the window and brings it to the front. Does nothing without a real window.
void RaiseWindow(HWND window);

}  // namespace platform
