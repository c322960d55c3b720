#include "platform/system/window_raise.h"

#include <SDL.h>

#include "platform/hge/hge.h"

namespace platform {

void RaiseWindow(HWND window) {
    // Only the SDL backend's handle is an SDL_Window.
    if (!window || GetHgeBackend() != HgeBackend::Sdl || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    auto* sdl_window = static_cast<SDL_Window*>(window);
    if (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(sdl_window);
    SDL_RaiseWindow(sdl_window);
}

}  // namespace platform
