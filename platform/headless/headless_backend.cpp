#include "platform/headless/headless_backend.h"

#include "platform/headless/headless_hge.h"
#include "platform/system/clock.h"

namespace {

HGE* Create() { return new HeadlessHge(); }

std::uint32_t TimeMs() {
    const HeadlessHge* hge = GetHeadlessHge();
    return hge ? hge->ClockMs() : platform::SystemTimeGetTime();
}

void SleepMs(std::uint32_t ms) {
    if (HeadlessHge* hge = GetHeadlessHge()) return hge->AdvanceClock(ms);
    platform::SystemSleepMs(ms);
}

const HgeBackend kHeadlessBackend{"headless", &Create, nullptr, nullptr, &TimeMs, &SleepMs};

}  // namespace

const HgeBackend& HeadlessBackend() { return kHeadlessBackend; }
