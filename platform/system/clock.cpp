/*
 * Asks the installed backend for time and sleep when it supplies them, and otherwise the steady
 * clock and the calling thread's sleep.
 */
#include "platform/system/clock.h"

#include <chrono>
#include <thread>

#include "platform/hge/hge_backend.h"

namespace platform {

std::uint32_t SystemTimeGetTime() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits; unsigned differences stay right across one wrap, after about
    // 49.7 days.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemSleepMs(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::uint32_t TimeGetTime() {
    const HgeBackend* backend = InstalledHgeBackend();
    return backend && backend->time_ms ? backend->time_ms() : SystemTimeGetTime();
}

void SleepMs(std::uint32_t ms) {
    const HgeBackend* backend = InstalledHgeBackend();
    if (backend && backend->sleep_ms) return backend->sleep_ms(ms);
    SystemSleepMs(ms);
}

}  // namespace platform
