#include "platform/system/clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
std::function<std::uint32_t()> g_now;
std::function<void(std::uint32_t)> g_sleep;
}  // namespace

std::uint32_t TimeGetTime() {
    if (g_now) return g_now();
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepMs(std::uint32_t ms) {
    if (g_sleep) return g_sleep(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetClockOverride(std::function<std::uint32_t()> now, std::function<void(std::uint32_t)> sleep) {
    g_now = std::move(now);
    g_sleep = std::move(sleep);
}

}  // namespace platform
