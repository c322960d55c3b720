#include "platform/system/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

std::uint32_t Be16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] << 8 | p[1]); }
std::uint32_t Le16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[1] << 8 | p[0]); }
std::uint32_t Be32(const std::uint8_t* p) { return Be16(p) << 16 | Be16(p + 2); }
std::uint32_t Le32(const std::uint8_t* p) { return Le16(p + 2) << 16 | Le16(p); }

bool Fits(std::int64_t w, std::int64_t h, int& width, int& height) {
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The frame header of a JPEG: walks the markers up to the first start-of-frame.
bool JpegSize(const std::uint8_t* p, std::size_t size, int& width, int& height) {
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (p[at] != 0xFF) return false;
        const std::uint8_t marker = p[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const std::size_t length = Be16(p + at + 2);
        if (length < 2) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) return false;
            return Fits(Be16(p + at + 7), Be16(p + at + 5), width, height);
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool ReadImageSize(const void* data, std::size_t size, int& width, int& height) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (p == nullptr) return false;
    if (size >= 24 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(p + 12, "IHDR", 4) == 0)
        return Fits(Be32(p + 16), Be32(p + 20), width, height);
    if (size >= 4 && p[0] == 0xFF && p[1] == 0xD8) return JpegSize(p, size, width, height);
    if (size >= 26 && p[0] == 'B' && p[1] == 'M') {
        const std::uint32_t header = Le32(p + 14);
        if (header == 12) return Fits(Le16(p + 18), Le16(p + 20), width, height);
        const auto h = static_cast<std::int32_t>(Le32(p + 22));  // negative: rows top to bottom
        return Fits(static_cast<std::int32_t>(Le32(p + 18)), h < 0 ? -static_cast<std::int64_t>(h) : h, width,
                    height);
    }
    if (size >= 10 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0))
        return Fits(Le16(p + 6), Le16(p + 8), width, height);
    if (size >= 14 && std::memcmp(p, "qoif", 4) == 0) return Fits(Be32(p + 4), Be32(p + 8), width, height);
    // TGA has no signature: its image type and colour-map fields must make sense.
    if (size >= 18 && p[1] <= 1 && (p[2] == 1 || p[2] == 2 || p[2] == 3 || p[2] == 9 || p[2] == 10 || p[2] == 11) &&
        (p[16] == 8 || p[16] == 15 || p[16] == 16 || p[16] == 24 || p[16] == 32))
        return Fits(Le16(p + 12), Le16(p + 14), width, height);
    return false;
}

bool DecodeImage(const void* data, std::size_t size, DecodedImage& out, int max_side) {
    if (data == nullptr || size == 0 || size > 0x7FFFFFFF) return false;
    int width = 0;
    int height = 0;
    if (!ReadImageSize(data, size, width, height) || width > max_side || height > max_side ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 > kMaxImageBytes)
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return false;
    // ARGB8888 is the 0xAARRGGBB word in native order.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    out.texels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w)],
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool WritePng(const char* path, int width, int height, const std::uint32_t* texels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texels), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform
