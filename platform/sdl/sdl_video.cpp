#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sdl_backend {

namespace {

// SDL falls back to its offscreen driver when no display answers: that is a failure to reach the
// display unless the environment asked for that driver.
bool OnAnUnaskedWindowlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !(asked && std::strstr(asked, driver));
}

// Only a display that is named can answer a later try.
bool ADisplayIsNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

}  // namespace

bool StartVideo(std::string& why) {
    // A display that closes the connection while Xlib writes to it must come back as a failed
    // start (or, later, as the display lost), not end the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const int tries = ADisplayIsNamed() ? kVideoStartTries : 1;
    Uint32 pause_ms = 100;
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why = SDL_GetError();
        } else if (OnAnUnaskedWindowlessDriver()) {
            why = "no display to open a window on";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        } else {
            return true;
        }
        if (attempt >= tries) return false;
        std::fprintf(stderr, "The display did not answer (%s): trying again\n", why.c_str());
        SDL_Delay(pause_ms);
        pause_ms *= 2;
    }
}

}  // namespace sdl_backend
