// Random helpers of the game over the engine's generator, with the bounds the game relies on:
// upper bounds are exclusive, and degenerate ranges answer without drawing.
#pragma once

#include "platform/hge/hge_vector.h"

int RandomRange(int a, int b);  // [a, b - 1]; a when b - 1 <= a
bool RandomBool();
int RandomOffset(int n);   // [0, n - 2]; 0 when n <= 1
bool OneIn(int n);         // probability 1/n; true when n <= 1
bool ChanceOf(int a, int b);  // probability a/b; true when b <= 1
// A point of the span from (x1, y1) of the truncated, non-negative extents.
hgeVector RandomPointInRectSpan(float x1, float y1, float x2, float y2);
