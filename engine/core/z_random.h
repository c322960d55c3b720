// The engine's random generator, frame time and small float math helpers.
#pragma once

#include <cstdint>

#include "platform/hge/hge_vector.h"

namespace EngineRandom {
// 0 seeds from the millisecond clock; any other value reproduces its sequence.
void Seed(std::uint32_t seed);
std::uint32_t GetSeed();
int NextInt(int a, int b);  // [a, b]; b < a gives a
int NextIndex(int n);       // [0, n - 1]
float NextFloat(float a, float b);
}  // namespace EngineRandom

namespace EngineTime {
float GetDelta();  // seconds of the last frame
float GetTime();   // seconds since start
int GetDeltaMs();  // truncated toward zero
int GetTimeMs();
}  // namespace EngineTime

namespace z_engine {

inline constexpr float kPi = 3.1415927f;

float Floor(float x);
float RoundHalfUp(float x);
int RoundToInt(float x);
float DegToRad(float degrees);
float RadToDeg(float radians);
float Lerp(float a, float b, float t);
float EaseInOut(float t, float a, float b);
float DistanceToSegment(const hgeVector& p, const hgeVector& s, const hgeVector& e);

}  // namespace z_engine
