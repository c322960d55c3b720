// PLATFORM: SDL2 video (X11 or Wayland).
// DEPENDENCIES: SDL2.
//
// The start of SDL's video subsystem that both the desktop's query and the window's start use.
#pragma once

#include <string>

namespace sdl_backend {

// A display that fails one connection may well serve the next (a busy server, a desktop still
// coming up): a start that failed, or that SDL let fall to its windowless driver unasked, is
// tried again a moment later, up to this many times in all, before the display is given up.
constexpr int kVideoStartTries = 5;

// Starts the video subsystem once more (each success is one start for SDL_QuitSubSystem); on
// failure nothing is left started and `why` says what the last try met.
bool StartVideo(std::string& why);

}  // namespace sdl_backend
