/*
 * Measures time by adding up frame milliseconds, for single countdowns and for one global pulse. A
 * countdown moves only when its owner calls Update, and the pulse only through TickClock::Frame,
 * whose result IsTick and TickOneIn read for the rest of the frame.
 */
#include "game/services/game_timer.h"

#include "engine/core/z_random.h"
#include "game/services/game_random.h"

void CountdownTimer::Start(int ms) {
    active_ = true;
    done_ = false;
    elapsed_ = 0;
    duration_ = ms;
}

void CountdownTimer::StartRandom(int min, int max) { Start(RandomRange(min, max)); }

void CountdownTimer::Restart() {
    active_ = true;
    done_ = false;
    elapsed_ = 0;
}

void CountdownTimer::SetDuration(int ms) {
    elapsed_ = 0;
    duration_ = ms;
}

void CountdownTimer::Finish() {
    active_ = false;
    done_ = true;
    elapsed_ = duration_;
}

bool CountdownTimer::Update() {
    if (!active_) return true;
    elapsed_ += EngineTime::GetDeltaMs();
    // The duration must be exceeded: 100 ms with 50 ms frames ends at 150, on the third Update.
    if (elapsed_ > duration_) {
        active_ = false;
        done_ = true;
        return true;
    }
    return false;
}

namespace TickClock {

namespace {
constexpr int kPeriodMs = 33;
int g_accumulator = 0;
bool g_tick = false;
}  // namespace

void Init() {
    g_accumulator = 0;
    g_tick = false;
}

void Exit() {}

void Frame() {
    g_accumulator += EngineTime::GetDeltaMs();
    // One pulse at most: a long frame leaves its remainder for the following frames.
    g_tick = g_accumulator >= kPeriodMs;
    // A 40 ms frame from zero gives a pulse and carries 7 ms over.
    if (g_tick) g_accumulator -= kPeriodMs;
}

bool IsTick() { return g_tick; }

}  // namespace TickClock

bool TickOneIn(int n, int k) {
    if (!TickClock::IsTick()) return false;
    if (n <= 1) return true;
    // With n above 1, k must lie in 0 to n - 1 or the draw cannot hit it.
    return EngineRandom::NextInt(0, n - 1) == k;
}
