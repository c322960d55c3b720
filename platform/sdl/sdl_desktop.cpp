#include "platform/sdl/sdl_desktop.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/sdl/sdl_video.h"

namespace sdl_backend {

bool ReadDesktop(platform::DesktopMetrics& out) {
    // Left started: the window's start counts the subsystem once more, and stopping it in between
    // makes the video driver unload and load again for nothing.
    if (std::string why; !StartVideo(why)) {
        std::fprintf(stderr, "Can't read the desktop's size: %s\n", why.c_str());
        return false;
    }
    SDL_DisplayMode mode;
    SDL_Rect usable;
    const bool ok = SDL_GetDesktopDisplayMode(0, &mode) == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    if (ok) {
        out.desktop_width = mode.w;
        out.desktop_height = mode.h;
        out.work_width = usable.w;
        out.work_height = usable.h;
    }
    return ok;
}

}  // namespace sdl_backend
