// Millisecond clock and sleep. A backend with a clock of its own (the headless one) provides
// both through its table (platform/hge/hge_backend.h), so that timed code runs deterministically.
#pragma once

#include <cstdint>

namespace platform {

std::uint32_t TimeGetTime();  // milliseconds since an arbitrary start, wraps at 2^32
void SleepMs(std::uint32_t ms);

// The system's own clock and sleep, whatever the backend.
std::uint32_t SystemTimeGetTime();
void SystemSleepMs(std::uint32_t ms);

}  // namespace platform
