// Decodes an image file held in memory (PNG, JPEG, BMP, TGA and the other formats SDL2_image
// reads) into 32-bit ARGB texels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;  // 0xAARRGGBB, rows top to bottom
};

// False for an empty or undecodable buffer.
bool DecodeImage(const void* data, std::size_t size, DecodedImage& out);

// Writes texels as a PNG file.
bool WritePng(const char* path, int width, int height, const std::uint32_t* texels);

}  // namespace platform
