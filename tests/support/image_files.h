// Image files written by the tests themselves, of any size: the rows are deflated as they are
// made, so a huge image costs little memory and makes a small file (a solid one compresses about
// a thousand to one).
#pragma once

#include <cstdint>
#include <string>

namespace ztest {

// A PNG of one colour (0xAARRGGBB) in 8-bit RGBA.
std::string SolidPng(int width, int height, std::uint32_t argb);
// A black PNG of one bit per texel: the smallest file for its size, 1 GiB decoded at 16384 x 16384.
std::string BlackBitmapPng(int width, int height);

}  // namespace ztest
