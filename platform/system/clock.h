// Millisecond clock and sleep. A backend with a clock of its own (the headless one) replaces
// both so that timed code runs deterministically.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

std::uint32_t TimeGetTime();  // milliseconds since an arbitrary start, wraps at 2^32
void SleepMs(std::uint32_t ms);

// Empty functions restore the real clock.
void SetClockOverride(std::function<std::uint32_t()> now, std::function<void(std::uint32_t)> sleep);

}  // namespace platform
