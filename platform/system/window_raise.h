// Bringing the program's window to the front, through the installed backend (the SDL2 one
// raises its window; the headless one has none).
#pragma once

#include "platform/hge/hge_types.h"

namespace platform {

// Un-minimises the window and brings it to the front. Does nothing without a real window.
void RaiseWindow(HWND window);

}  // namespace platform
