/*
 * Passes a non-null window to the installed backend's raise handler, when there is one.
 */
#include "platform/system/window_raise.h"

#include "platform/hge/hge_backend.h"

namespace platform {

void RaiseWindow(HWND window) {
    const HgeBackend* backend = InstalledHgeBackend();
    if (window && backend && backend->raise_window) backend->raise_window(window);
}

}  // namespace platform
