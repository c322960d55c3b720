// PLATFORM: X11 through the Xlib that SDL's x11 video driver has loaded.
// LIMITATIONS: the game ends with what was last saved: nothing is written once the display is
//   gone, since the connection may be lost in the middle of any drawing call or event read.
// DEPENDENCIES: Xlib (libX11.so.6), looked up at run time; nothing is done where it is not loaded.
//
// A display that goes away (its server ended, its connection cut) ends the game at once with a
// line on stderr, in place of Xlib's handler, whose exit() runs the exit handlers in the middle of
// a frame: static destructors then stop decode workers and free state that the frame still uses.
#pragma once

namespace sdl_backend {
void EndTheGameWhenTheDisplayGoes();
}
