#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_hge.h"

namespace {

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool ShowErrorBox(const std::string& caption, const std::string& text) {
    return HasDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) == 0;
}

void RaiseWindow(HWND window) {
    if (!window || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    auto* sdl_window = static_cast<SDL_Window*>(window);
    if (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(sdl_window);
    SDL_RaiseWindow(sdl_window);
}

const HgeBackend kSdlBackend{"sdl", &CreateSdlHge, &ShowErrorBox, &RaiseWindow, nullptr, nullptr, nullptr};

}  // namespace

const HgeBackend& SdlBackend() { return kSdlBackend; }
