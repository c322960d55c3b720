/*
 * Draws random numbers from one shared 32-bit seed, reads frame time from the platform interface
 * and offers small float helpers. Each draw advances the seed by one step, so a sequence repeats
 * only with the same seed and the same number and order of draws. The time functions give 0 while
 * no interface is set.
 */
#include "engine/core/z_random.h"

#include <cmath>

#include "engine/core/z_platform.h"
#include "platform/system/clock.h"

namespace EngineRandom {

namespace {
std::uint32_t g_seed = 0;

std::uint32_t Step() {
    g_seed = g_seed * 214013u + 2531011u;
    return g_seed;
}
}  // namespace

void Seed(std::uint32_t seed) { g_seed = seed != 0 ? seed : platform::TimeGetTime(); }

std::uint32_t GetSeed() { return g_seed; }

int NextInt(int a, int b) {
    // The step comes before the range test, so an empty range uses up a draw too and later numbers
    // stay in place.
    const std::uint32_t s = Step();
    if (b < a) return a;  // an empty range has no member but its start
    const std::uint32_t r = (s >> 15) ^ s;
    // Unsigned arithmetic wraps instead of overflowing: a = -2 and b = 3 give count 6, and adding
    // an offset of 0 to 5 wraps back into the range.
    const std::uint32_t count = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1u;
    const std::uint32_t offset = count == 0 ? r : r % count;  // count 0: the whole int range
    return static_cast<int>(static_cast<std::uint32_t>(a) + offset);
}

int NextIndex(int n) { return NextInt(0, n - 1); }

float NextFloat(float a, float b) {
    const std::uint32_t k = Step() >> 16;
    constexpr float c = 1.0f / 65535.0f;
    return static_cast<float>(a + static_cast<double>(k) * c * (static_cast<double>(b) - a));
}

}  // namespace EngineRandom

namespace EngineTime {

float GetDelta() {
    HGE* hge = GetHGE();
    return hge ? hge->Timer_GetDelta() : 0.0f;
}

float GetTime() {
    HGE* hge = GetHGE();
    return hge ? hge->Timer_GetTime() : 0.0f;
}

int GetDeltaMs() { return static_cast<int>(GetDelta() * 1000.0f); }
int GetTimeMs() { return static_cast<int>(GetTime() * 1000.0f); }

}  // namespace EngineTime

namespace z_engine {

float Floor(float x) { return std::floor(x); }

float RoundHalfUp(float x) {
    const float f = Floor(x);
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    return (x - f >= 0.5f) ? f + 1.0f : f;
}

int RoundToInt(float x) { return static_cast<int>(RoundHalfUp(x)); }

float DegToRad(float degrees) { return static_cast<float>(static_cast<double>(degrees) * kPi / 180.0); }
float RadToDeg(float radians) { return static_cast<float>(static_cast<double>(radians) * 180.0 / kPi); }

float Lerp(float a, float b, float t) { return (1.0f - t) * a + t * b; }

float EaseInOut(float t, float a, float b) {
    const float d = a + b;
    if (d == 0.0f) return t;
    // Shares that add up to more than 1 are scaled to fit: 1.5 and 0.5 become 0.75 and 0.25.
    if (d > 1.0f) {
        a /= d;
        b /= d;
    }
    // The slope of the middle part, chosen so that the pieces meet: with a = b = 0.25 it is 2/3,
    // and at t = 0.25 both formulas give 1/6.
    const float g = 1.0f / (2.0f - a - b);
    if (t < a) return a > 0.0f ? t * t * (g / a) : 0.0f;  // t below 0 with no ease-in share
    if (t < 1.0f - b) return g * (2.0f * t - a);
    if (b == 0.0f) return 1.0f;  // t reached the end with no ease-out share
    const float u = 1.0f - t;
    return 1.0f - u * u * (g / b);
}

float DistanceToSegment(const hgeVector& p, const hgeVector& s, const hgeVector& e) {
    const hgeVector v = e - s;
    const hgeVector w = p - s;
    const float c1 = v.Dot(w);
    // Also catches a segment of length zero, where c1 is 0, before the division by c2.
    if (c1 <= 0.0f) return (p - s).Length();
    const float c2 = v.Dot(v);
    if (c1 >= c2) return (p - e).Length();
    const hgeVector foot = s + v * (c1 / c2);
    return (p - foot).Length();
}

}  // namespace z_engine
