#include "platform/sdl/sdl_display_lost.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

namespace sdl_backend {

namespace {

constexpr char kDisplayLost[] = "Lost the connection to the display: the game ends.\n";

// Must not return (Xlib would exit() after it); only what is safe at any point of the frame.
int DisplayLost(Display*) {
    const ssize_t written = ::write(STDERR_FILENO, kDisplayLost, sizeof kDisplayLost - 1);
    (void)written;
    ::_exit(1);
}

}  // namespace

void EndTheGameWhenTheDisplayGoes() {
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(xlib, "XSetIOErrorHandler"))) set(&DisplayLost);
    ::dlclose(xlib);  // the reference taken here only: the video driver's keeps Xlib loaded
}

}  // namespace sdl_backend
