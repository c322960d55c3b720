// Preloaded into the game by the real-window tests: every frame is held to at least
// ZE_SLOW_FRAME_MS milliseconds (a monitor's pace, or a few frames a second as on a busy machine),
// or a fifteenth of a second when that is not set, before the driver presents it. The game itself
// knows nothing of it.
#include <dlfcn.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>

namespace {

std::int64_t FrameNs() {
    const char* ms = std::getenv("ZE_SLOW_FRAME_MS");
    const long value = ms ? std::strtol(ms, nullptr, 10) : 0;
    return value > 0 && value <= 5000 ? value * 1000000LL : 1000000000LL / 15;
}

std::int64_t Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const std::int64_t frame_ns = FrameNs();
    static std::int64_t last = 0;
    const std::int64_t due = last + frame_ns;
    for (std::int64_t now = Now(); last != 0 && now < due; now = Now()) {
        const timespec rest{static_cast<time_t>((due - now) / 1000000000LL), static_cast<long>((due - now) % 1000000000LL)};
        nanosleep(&rest, nullptr);
    }
    last = Now();
    if (real) real(window);
}
