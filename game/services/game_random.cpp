/*
 * Turns the engine's inclusive draws into the game's exclusive ranges, settling degenerate ranges
 * before the generator is called.
 */
#include "game/services/game_random.h"

#include <cstdlib>

#include "engine/core/z_random.h"

int RandomRange(int a, int b) {
    // Widened so that b - 1 cannot overflow for the smallest int.
    if (static_cast<long long>(a) < static_cast<long long>(b) - 1) return EngineRandom::NextInt(a, b - 1);
    return a;
}

bool RandomBool() { return EngineRandom::NextInt(0, 1) == 0; }

int RandomOffset(int n) {
    if (n > 1) return EngineRandom::NextIndex(n - 1);
    return 0;
}

bool OneIn(int n) {
    if (n <= 1) return true;
    return EngineRandom::NextInt(0, n - 1) == 0;
}

bool ChanceOf(int a, int b) {
    if (b <= 1) return true;
    // With a = 1 and b = 4 the draw is 0 to 3 and only 0 succeeds.
    return EngineRandom::NextInt(0, b - 1) < a;
}

// The span runs upward from x1 even when x2 is smaller: 100 and 40 give 100 to 159.
hgeVector RandomPointInRectSpan(float x1, float y1, float x2, float y2) {
    const int w = std::abs(static_cast<int>(x2 - x1));
    const int h = std::abs(static_cast<int>(y2 - y1));
    return hgeVector(x1 + static_cast<float>(RandomRange(0, w)), y1 + static_cast<float>(RandomRange(0, h)));
}
