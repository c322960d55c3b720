// Named hit areas from "intersects.lua": groups of shapes built from rectangles, circles and
// polygons, tested against the mouse, optionally moved so that the shape's reference point stands
// on a given place (-10000 in either coordinate keeps the file's place).
#pragma once

#include <string>

namespace IntersectShapes {

inline constexpr int kKeepPlace = -10000;
inline constexpr int kMaxPolygonVertices = 100;

// Runs "intersects.lua" from the folder "shared_config_dir" into the shapes' own state.
void Load();
// Runs a text as the shapes' file (the shapes' state is made anew).
void LoadText(const std::string& text);
bool Hit(const std::string& group, const std::string& shape, int x, int y);
bool HitF(const std::string& group, const std::string& shape, float x, float y);
bool Test(const std::string& group, const std::string& shape, int px, int py, int x, int y);
// Drops the shapes' state.
void Release();

}  // namespace IntersectShapes
