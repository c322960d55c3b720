/*
 * Guards the decoders: the format and size are read from the header and checked against the caps
 * before a decoder may allocate texels for them. DecodeImage then hands the bytes to the decoder
 * of that format and compares the size it produced with the size that was checked. TexelBuffer
 * owns the uninitialised texels that come out, and WritePng goes the other way, from texels to a
 * file.
 */
#include "platform/system/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "platform/system/image_formats.h"

namespace platform {

// Lets go of the old room before asking for the new, so both are not held at once.
bool TexelBuffer::Allocate(std::size_t count) {
    Clear();
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t bytes = count * sizeof(std::uint32_t);
    void* room = nullptr;
    if (bytes >= kHugePage) {
        // aligned_alloc wants a size that is a multiple of the alignment, so 3 MiB becomes 4 MiB;
        // size_ still records only the texels asked for.
        const std::size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        room = std::aligned_alloc(kHugePage, whole);
#ifdef MADV_HUGEPAGE
        if (room) madvise(room, whole, MADV_HUGEPAGE);  // advice only: refused, the room stays as it is
#endif
    } else {
        // malloc(0) may return null, which would read as a failure below.
        room = std::malloc(bytes > 0 ? bytes : 1);
    }
    if (!room) return false;
    texels_.reset(static_cast<std::uint32_t*>(room));
    size_ = count;
    return true;
}

// Both malloc and aligned_alloc room goes back through free; the default delete[] of unique_ptr
// would not match either.
void TexelBuffer::Free::operator()(std::uint32_t* p) const { std::free(p); }

TexelBuffer::TexelBuffer(const TexelBuffer& other) { *this = other; }

TexelBuffer& TexelBuffer::operator=(const TexelBuffer& other) {
    if (this == &other) return *this;
    // An empty source has no texels to copy from, so it is settled before the allocation.
    if (other.empty()) {
        Clear();
        return *this;
    }
    // Allocate has already dropped the old texels, so after the throw this buffer is empty rather
    // than unchanged.
    if (!Allocate(other.size_)) throw std::bad_alloc();
    std::memcpy(texels_.get(), other.texels_.get(), size_ * sizeof(std::uint32_t));
    return *this;
}

namespace {

// Takes 64 bits so that an unsigned header field such as 0x80000000 arrives as a large number and
// is refused, not as a negative int. The outputs are untouched on refusal.
bool Fits(std::int64_t w, std::int64_t h, int& width, int& height) {
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The frame header of a JPEG: walks the markers up to the first start-of-frame. Without one,
// cut tells whether the data ended before it.
bool JpegSize(const std::uint8_t* p, std::size_t size, int& width, int& height, bool* cut = nullptr) {
    // Skips the two bytes of the start-of-image marker, which ImageFormatOf has matched.
    std::size_t at = 2;
    if (cut) *cut = false;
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
        // C4, C8 and CC lie in the start-of-frame range but are no frame headers: they hold
        // Huffman tables, an extension and arithmetic coding conditions.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The height is at offset 5 and the width at 7, two bytes each, so nine bytes from the
            // marker must be present.
            if (at + 9 > size) break;
            return Fits(Be16(p + at + 7), Be16(p + at + 5), width, height);
        }
        // The length counts its own two bytes but not the marker's two: a segment of length 16
        // moves on by 18.
        at += 2 + length;
    }
    if (cut) *cut = true;
    return false;
}

// Whether a header that gave no size stopped before its size fields.
bool HeaderCut(ImageFormat format, const std::uint8_t* p, std::size_t size) {
    switch (format) {
        case ImageFormat::Png: return size < 24;
        case ImageFormat::Jpeg: {
            int w = 0;
            int h = 0;
            bool cut = false;
            JpegSize(p, size, w, h, &cut);
            return cut;
        }
        case ImageFormat::Bmp: return size < 26;
        case ImageFormat::Gif: return size < 10;
        case ImageFormat::Qoi: return size < 14;
        case ImageFormat::Tga:
        case ImageFormat::Unknown: break;
    }
    return false;
}

}  // namespace

bool ReadImageSize(const void* data, std::size_t size, int& width, int& height) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    switch (ImageFormatOf(p, size)) {
        case ImageFormat::Png:
            // IHDR must be the first chunk: its name follows the 8-byte signature and a 4-byte
            // length, and the sides follow the name.
            return size >= 24 && std::memcmp(p + 12, "IHDR", 4) == 0 && Fits(Be32(p + 16), Be32(p + 20), width, height);
        case ImageFormat::Jpeg: return JpegSize(p, size, width, height);
        case ImageFormat::Bmp: {
            if (size < 26) return false;
            const std::uint32_t header = Le32(p + 14);
            if (header == 12) return Fits(Le16(p + 18), Le16(p + 20), width, height);
            // Negated in 64 bits, because -2147483648 has no positive int; Fits then refuses the
            // result.
            const auto h = static_cast<std::int32_t>(Le32(p + 22));  // negative: rows top to bottom
            return Fits(static_cast<std::int32_t>(Le32(p + 18)), h < 0 ? -static_cast<std::int64_t>(h) : h, width,
                        height);
        }
        case ImageFormat::Gif: return size >= 10 && Fits(Le16(p + 6), Le16(p + 8), width, height);
        case ImageFormat::Qoi: return size >= 14 && Fits(Be32(p + 4), Be32(p + 8), width, height);
        case ImageFormat::Tga: return Fits(Le16(p + 12), Le16(p + 14), width, height);
        case ImageFormat::Unknown: break;
    }
    return false;
}

bool DecodeImage(const void* data, std::size_t size, DecodedImage& out, int max_side) {
    // DecodePng and DecodeJpeg take a filled error for a refusal already made, so text from an
    // earlier use of out would hide the real reason.
    out.error.clear();
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (p == nullptr || size == 0) return RefuseImage(out, "truncated: no data");
    // DecodeBmp passes the size to SDL as an int.
    if (size > 0x7FFFFFFF) return RefuseImage(out, "too large: " + std::to_string(size) + " bytes");
    const ImageFormat format = ImageFormatOf(p, size);
    if (format == ImageFormat::Unknown) return RefuseImage(out, "unsupported format");
    int width = 0;
    int height = 0;
    if (!ReadImageSize(data, size, width, height))
        return RefuseImage(out, HeaderCut(format, p, size) ? "truncated" : "decoder error: the header gives no image size");
    if (width > max_side || height > max_side)
        return RefuseImage(out, "too large: " + std::to_string(width) + " x " + std::to_string(height) +
                                    ", more than " + std::to_string(max_side) + " a side");
    // Two sides of 2^31 - 1 still give a product below 2^64. 16384 x 4096 is exactly 256 MiB and
    // passes; one row more is refused.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 > kMaxImageBytes)
        return RefuseImage(out, "too large: " + std::to_string(width) + " x " + std::to_string(height) +
                                    ", more than " + std::to_string(kMaxImageBytes >> 20) + " MiB decoded");
    bool decoded = false;
    try {
        switch (format) {
            case ImageFormat::Png: decoded = DecodePng(p, size, out); break;
            case ImageFormat::Jpeg: decoded = DecodeJpeg(p, size, out); break;
            case ImageFormat::Bmp: decoded = DecodeBmp(p, size, out); break;
            // A GIF frame has a size apart from the logical screen checked above, so its decoder
            // needs the cap too.
            case ImageFormat::Gif: decoded = DecodeGif(p, size, out, max_side); break;
            case ImageFormat::Qoi: decoded = DecodeQoi(p, size, out); break;
            case ImageFormat::Tga: decoded = DecodeTga(p, size, out); break;
            case ImageFormat::Unknown: break;
        }
    } catch (const std::bad_alloc&) {
        // A reader's own small buffers (a row, a colour map); the texels are refused before this.
        return RefuseImage(out, OutOfMemory(width, height));
    }
    // The decoder has left its reason in out.error.
    if (!decoded) return false;
    // The size checked above is the size decoded.
    if (out.width != width || out.height != height)
        return RefuseImage(out, "decoder error: the image is not the size its header gives");
    return true;
}

bool WritePng(const char* path, int width, int height, const std::uint32_t* texels) {
    // The surface borrows the caller's texels with rows packed at four bytes each; freeing it
    // leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texels), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform
