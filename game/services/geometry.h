// Plane questions in screen pixels: points in rectangles, circles and polygons, overlapping
// rectangles, integer distances and random points. The integer circle and distance functions work
// on differences and radii of 0..1999, as the screens need.
#pragma once

#include "platform/hge/hge_rect.h"
#include "platform/hge/hge_vector.h"

// The design area a wide screen can show, (-171, 0) to (1195, 768): the 1024x768 design with the
// widest margins. Set once at start-up; decorations that fly out of sight test against it.
extern hgeRect WideViewRect;

bool PointInRect(int x, int y, int x1, int y1, int x2, int y2);
bool PointInRectWH(int x, int y, int left, int top, int width, int height);
bool PointInCircle(int x, int y, int cx, int cy, int r);
bool PointInCircleF(float x, float y, float cx, float cy, int r);
// 0 left, 1 right, 2 beyond, 3 behind, 4 between, 5 origin, 6 destination.
int ClassifyPoint(const hgeVector& origin, const hgeVector& destination, const hgeVector& p);
// 0 touching, 1 crossing, 2 inessential.
int EdgeCrossing(const hgeVector& p, const hgeVector& origin, const hgeVector& destination);
bool PointInPolygon(float x, float y, const hgeVector* vertices, int count);
bool RectsOverlap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);
bool RectsOverlapF(const hgeRect& a, const hgeRect& b);
int IntDistance(int x1, int y1, int x2, int y2);
int IntDistanceF(float x1, float y1, float x2, float y2);
// The integer part of the square root of any int; a negative argument gives 0.
int IntSqrt(int a);
hgeVector RandomPointInRect(float x1, float y1, float x2, float y2);
hgeVector RandomPointInCircle(int cx, int cy, int r);
