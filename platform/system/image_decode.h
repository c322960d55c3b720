// Decodes an image file held in memory (PNG, JPEG, BMP, GIF, TGA, QOI: the formats whose size can
// be read from the header before decoding) into 32-bit ARGB texels.
//
// PNG, JPEG and GIF go through their own libraries' readers (libpng, libjpeg, giflib), which see
// a file that ends early and let us stop there; TGA and QOI through small readers of our own; BMP
// through SDL2_image. A file that ends before its image does is refused, never padded out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace platform {

// Room for texels that is not cleared first (a decoder writes every texel it keeps): what a
// backend hands its driver, filled by the decoder straight away. Room of 2 MiB and more is asked
// for in huge pages where the system gives them: written for the first time, fresh memory takes a
// page fault for every 4 KiB otherwise, a good part of a screen's loading.
class TexelBuffer {
public:
    TexelBuffer() = default;
    // A copy holds texels of its own (std::bad_alloc when their memory cannot be had); what is
    // moved from is left empty.
    TexelBuffer(const TexelBuffer& other);
    TexelBuffer& operator=(const TexelBuffer& other);
    TexelBuffer(TexelBuffer&& other) noexcept
        : texels_(std::move(other.texels_)), size_(std::exchange(other.size_, 0)) {}
    TexelBuffer& operator=(TexelBuffer&& other) noexcept {
        texels_ = std::move(other.texels_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    // Uninitialised room for count texels, in place of any held before; false (and nothing held)
    // when the memory cannot be had.
    bool Allocate(std::size_t count);
    void Clear() {
        texels_.reset();
        size_ = 0;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint32_t* data() { return texels_.get(); }
    const std::uint32_t* data() const { return texels_.get(); }
    std::uint32_t& operator[](std::size_t i) { return texels_[i]; }
    std::uint32_t operator[](std::size_t i) const { return texels_[i]; }
    std::uint32_t* begin() { return data(); }
    std::uint32_t* end() { return data() + size_; }
    const std::uint32_t* begin() const { return data(); }
    const std::uint32_t* end() const { return data() + size_; }

private:
    struct Free {
        void operator()(std::uint32_t* p) const;
    };
    std::unique_ptr<std::uint32_t[], Free> texels_;
    std::size_t size_ = 0;
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    TexelBuffer texels;  // 0xAARRGGBB, rows top to bottom
    // Why the data was refused, beginning with "too large" (also when the memory for the texels
    // cannot be had), "truncated", "unsupported format" or "decoder error"; empty after a decode
    // that succeeded.
    std::string error;
};

// The largest image side any backend takes when it knows no smaller one (a driver's maximum
// texture size is usually 8192 or 16384).
constexpr int kMaxImageSide = 16384;
// The most bytes an image may take decoded (4 per texel). A small file can claim a huge image within
// the side cap (16384 x 16384 is 1 GiB); this is 8192 x 8192, a driver's usual texture maximum, far
// above the game's largest picture (a 1366 x 768 screen, 4 MiB).
constexpr std::size_t kMaxImageBytes = 256u * 1024u * 1024u;

// Reads the width and height from the header of a PNG, JPEG, BMP, GIF, TGA or QOI image without
// decoding it (for a GIF, its logical screen). False when the format is none of these or the
// header is cut short.
bool ReadImageSize(const void* data, std::size_t size, int& width, int& height);

// False, with the reason in out.error, for an empty, cut short or undecodable buffer, and, before
// anything is decoded, for an image whose header gives no size, a side larger than max_side or
// more than kMaxImageBytes decoded: a small file can claim a huge image. Memory that cannot be
// had while decoding is a refusal like these: nothing is thrown.
bool DecodeImage(const void* data, std::size_t size, DecodedImage& out, int max_side = kMaxImageSide);

// Writes texels as a PNG file.
bool WritePng(const char* path, int width, int height, const std::uint32_t* texels);

}  // namespace platform
