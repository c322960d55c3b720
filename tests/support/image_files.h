// Small image files written by the tests themselves, byte by byte where the format is simple
// enough (PNG chunks with stored deflate blocks, GIF, TGA, QOI, BMP) so that any colour type,
// depth, chunk order or frame placement can be had; JPEG through libjpeg's compressor. Huge PNGs
// of one colour are deflated row by row as they are made, so they cost little memory and make
// small files (a solid one compresses about a thousand to one).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ztest {

struct PngChunk {
    std::string type;  // four letters
    std::string data;
};

// A chunk as it stands in the file: length, type, data, CRC.
std::string PngChunkBytes(const PngChunk& chunk);
// Signature, IHDR (not interlaced), the chunks given, one IDAT holding the rows (each without its
// filter byte, filter 0 is added) and IEND.
std::string MakePng(int width, int height, int depth, int colour_type, const std::string& rows,
                    const std::vector<PngChunk>& before_idat = {});

// Big-endian and little-endian fields.
std::string Be16(unsigned v);
std::string Le16(unsigned v);

struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes;  // rows top to bottom, each of width
    int transparent = -1;               // a graphic control block names it when >= 0
    bool interlaced = false;            // rows stored in the four passes
};
// A GIF89a with a global table of the colours (0xRRGGBB, padded to 256) and one frame, its
// codes kept at 9 bits by a clear code every 250 pixels.
std::string MakeGif(int screen_width, int screen_height, const std::vector<std::uint32_t>& colours,
                    const GifFrame& frame);

// The 18 bytes of a TGA header without an image id.
std::string TgaHeader(int map_type, int type, int map_first, int map_length, int map_bits, int width, int height,
                      int depth, int descriptor);

// A QOI file: header, the chunks given, end marker.
std::string MakeQoi(int width, int height, int channels, const std::string& chunks);
// The texels (0xAARRGGBB) as one QOI_OP_RGBA chunk each.
std::string QoiRgbaChunks(const std::vector<std::uint32_t>& texels);

// A 24-bit BMP, rows bottom to top; the texels' alpha is dropped.
std::string MakeBmp(int width, int height, const std::vector<std::uint32_t>& texels);

enum class JpegKind { Rgb, Grey, AdobeInks, PlainInks, AdobeYcck };
// Quality 100 without chroma subsampling, so that an 8x8 block of one colour comes back within a
// step or two. Samples per pixel: 3 (R, G, B) for Rgb, 1 for Grey, 4 inks (C, M, Y, K as amounts
// of ink, 255 full) otherwise; the Adobe kinds store them inverted, as Adobe's programs do.
std::string MakeJpeg(int width, int height, JpegKind kind, const std::vector<std::uint8_t>& samples);

// A PNG of one colour (0xAARRGGBB) in 8-bit RGBA.
std::string SolidPng(int width, int height, std::uint32_t argb);
// A black PNG of one bit per texel: the smallest file for its size, 1 GiB decoded at 16384 x 16384.
std::string BlackBitmapPng(int width, int height);

}  // namespace ztest
