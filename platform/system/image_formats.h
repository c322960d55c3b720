// The readers behind DecodeImage, one per format. Each fills the image (its width and height are
// those of the header) or refuses the data with a reason in out.error; none reads past the end of
// the buffer or waits for more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/system/image_decode.h"

namespace platform {

// Fields of image headers, big- and little-endian.
inline std::uint32_t Be16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] << 8 | p[1]); }
inline std::uint32_t Le16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[1] << 8 | p[0]); }
inline std::uint32_t Be32(const std::uint8_t* p) { return Be16(p) << 16 | Be16(p + 2); }
inline std::uint32_t Le32(const std::uint8_t* p) { return Le16(p + 2) << 16 | Le16(p); }

enum class ImageFormat { Unknown, Png, Jpeg, Bmp, Gif, Qoi, Tga };

// By the signature; TGA, which has none, by its header fields making sense.
ImageFormat ImageFormatOf(const std::uint8_t* p, std::size_t size);

// Clears the image and keeps the reason; false.
bool RefuseImage(DecodedImage& out, std::string why);
// The reason given when the memory of an image's texels cannot be had.
std::string OutOfMemory(int width, int height);
// Sets the image's size and gives it room for its texels, not yet written; false, with the image
// refused, when the room cannot be had.
bool AllocateTexels(DecodedImage& out, int width, int height);

bool DecodePng(const std::uint8_t* p, std::size_t size, DecodedImage& out);
bool DecodeJpeg(const std::uint8_t* p, std::size_t size, DecodedImage& out);
// The first frame placed on the logical screen; a frame larger than max_side a side is refused.
bool DecodeGif(const std::uint8_t* p, std::size_t size, DecodedImage& out, int max_side);
bool DecodeTga(const std::uint8_t* p, std::size_t size, DecodedImage& out);
bool DecodeQoi(const std::uint8_t* p, std::size_t size, DecodedImage& out);
bool DecodeBmp(const std::uint8_t* p, std::size_t size, DecodedImage& out);

}  // namespace platform
