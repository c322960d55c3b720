/*
 * Turns the bytes of one image into ARGB texels. ImageFormatOf picks the format from the leading
 * bytes, and the matching Decode function drives a library or a small reader, which gets its room
 * from AllocateTexels once the size is known and then fills it. Refusals go through RefuseImage,
 * which empties the image and leaves the reason. libpng and libjpeg report errors by longjmp, so
 * for them an outer function owns the buffers and the cleanup while an inner one holds the jump
 * target and the decoding steps.
 */
#include "platform/system/image_formats.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gif_lib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/system/memory_shortage.h"

namespace platform {

namespace {

// Each channel must lie in 0 to 255, or it spills into its neighbour. Argb(255, 16, 32, 48) is
// 0xFF102030.
std::uint32_t Argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return static_cast<std::uint32_t>(a << 24 | r << 16 | g << 8 | b);
}


// ---- PNG (libpng) ----

struct PngInput {
    const std::uint8_t* data;
    std::size_t size;
    // Bytes already handed out; it stays at or below size, so the subtraction in PngRead cannot
    // wrap.
    std::size_t at = 0;
    // Kept apart from the message so that DecodePng can report a short file under its own word.
    bool truncated = false;
    std::string message;
};

// The stream ends where the buffer does: a read past it stops the decoder at once (a reader that
// hands back nothing instead leaves libpng retrying the chunk for ever).
void PngRead(png_structp png, png_bytep to, png_size_t count) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    // Compares with what is left rather than adding to the position, so a huge count cannot
    // overflow. With 100 bytes and 90 read, a request for 20 is refused.
    if (count > in->size - in->at) {
        in->truncated = true;
        png_error(png, "truncated");
    }
    std::memcpy(to, in->data + in->at, count);
    in->at += count;
}

// Keeps the first message, the one nearest the cause. libpng does not allow an error handler to
// return, hence the jump back to ReadPng.
void PngError(png_structp png, png_const_charp message) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    if (in->message.empty()) in->message = message;
    png_longjmp(png, 1);
}

// A damaged ancillary chunk is skipped; the image is still whole.
void PngWarning(png_structp, png_const_charp) {}

// No object with a destructor lives in this frame: png_error leaves it by longjmp.
bool ReadPng(png_structp png, png_infop info, DecodedImage& out, std::vector<png_bytep>& rows) {
    // Returns 0 when the jump is set and a second time, with 1, when PngError jumps here; the
    // steps below are then abandoned wherever they were.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Palette, low-depth grey and a tRNS colour key become 8-bit channels with alpha; grey
    // becomes RGB; the bytes come out B, G, R, A, which is the ARGB word in memory.
    png_set_expand(png);
    // Keeps the high byte of each 16-bit sample.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Adds an opaque fourth byte to images without alpha; those that have alpha by now keep their
    // own.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image run the passes of an interlaced file itself. Like the other conversions
    // it must be set before the info is updated.
    png_set_interlace_handling(png);
    // Makes the info describe the converted rows, so the row size checked below is that of the
    // output.
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    // The row pointers below are spaced width texels apart; longer rows would run into the next
    // row and past the end of the last.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected row layout");
    // AllocateTexels has already filled out.error, which DecodePng returns in preference to this
    // message.
    if (!AllocateTexels(out, width, height)) png_error(png, "out of memory");
    // The vector belongs to DecodePng, since a jump out of this frame would skip its destructor.
    rows.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            reinterpret_cast<png_bytep>(&out.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)]);
    png_read_image(png, rows.data());
    // Up to IEND: a file cut after its image data is cut all the same.
    png_read_end(png, nullptr);
    return true;
}

// ---- JPEG (libjpeg) ----

struct JpegError {
    // Must stay the first member: the handlers get a pointer to the manager and cast it to the
    // whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated = false;
    char message[JMSG_LENGTH_MAX] = {};
};

// Stands in for libjpeg's own handler, which ends the process. The text is formatted before the
// jump, while the error's code and parameters are at hand.
void JpegExit(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// libjpeg pads a stream that ends early with an end-of-image marker and only warns; the warning
// is taken as the refusal it should be. Other warnings (stray bytes, a damaged segment) leave an
// image that is whole enough to show.
void JpegMessage(j_common_ptr info, int level) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    // Negative levels are warnings and the others trace messages; returning lets the decoder go
    // on.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        e->truncated = true;
        std::longjmp(e->jump, 1);
    }
}

// libjpeg's own version prints to stderr.
void JpegSilent(j_common_ptr) {}

// Multiplies two channels as fractions of 255, rounding to the nearest: 100 and 180 give 71, where
// plain division gives 70. A factor of 255 leaves the other unchanged.
unsigned Mul255(unsigned a, unsigned b) { return (a * b + 127) / 255; }

// No object with a destructor lives in this frame: errors leave it by longjmp.
bool ReadJpeg(jpeg_decompress_struct& info, JpegError& error, const std::uint8_t* p, std::size_t size,
              DecodedImage& out, std::vector<JSAMPLE>& row) {
    // Set before the decompressor is created, because creating it can already raise an error.
    if (setjmp(error.jump)) return false;
    jpeg_create_decompress(&info);
    // The source borrows the bytes, so they must outlive the decoding.
    jpeg_mem_src(&info, p, static_cast<unsigned long>(size));
    // TRUE makes a file that holds only tables, with no image, an error.
    jpeg_read_header(&info, TRUE);
    const J_COLOR_SPACE space = info.jpeg_color_space;
    // Four inks come out as CMYK (libjpeg turns YCCK into it) and are mixed here; the inks of a
    // file with an Adobe marker are stored inverted, as Adobe's programs write them.
    const bool inks = space == JCS_CMYK || space == JCS_YCCK;
    // Must be chosen between reading the header and starting the decompression. Grey stays at one
    // sample per pixel and is spread over three channels below.
    info.out_color_space = inks ? JCS_CMYK : space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    const int components = info.output_components;
    const bool inverted = info.saw_Adobe_marker != 0;
    // ERREXIT only leaves the frame here; the reason AllocateTexels wrote is the one DecodeJpeg
    // returns.
    if (!AllocateTexels(out, width, height)) ERREXIT(&info, JERR_OUT_OF_MEMORY);
    // One scanline of samples, owned by DecodeJpeg because a jump skips destructors in this frame.
    row.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height) {
        // Read before the call below, which advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        // A call that yields no line would otherwise keep this loop going without progress.
        if (jpeg_read_scanlines(&info, rows, 1) != 1) ERREXIT(&info, JERR_INPUT_EOF);
        std::uint32_t* to = &out.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        for (int x = 0; x < width; ++x) {
            const JSAMPLE* s = &row[static_cast<std::size_t>(x) * static_cast<std::size_t>(components)];
            if (components == 1) {
                to[x] = Argb(255, s[0], s[0], s[0]);
            } else if (inks) {
                // What is left of white under each ink, times what is left under the black.
                const auto left = [inverted](JSAMPLE ink) { return inverted ? ink : 255u - ink; };
                const unsigned k = left(s[3]);
                // For inverted inks 255, 128, 0 with a black of 128, the red, green and blue come
                // out as 128, 64 and 0.
                to[x] = Argb(255, Mul255(left(s[0]), k), Mul255(left(s[1]), k), Mul255(left(s[2]), k));
            } else {
                to[x] = Argb(255, s[0], s[1], s[2]);
            }
        }
    }
    // The image is whole; a missing end-of-image marker after it is no loss.
    return true;
}

// ---- GIF (giflib) ----

struct GifInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool truncated = false;
};

// A short count makes giflib fail with an error of its own; the flag records that the data ran
// out. The position stays within size, as only the bytes left are taken.
int GifRead(GifFileType* gif, GifByteType* to, int count) {
    auto* in = static_cast<GifInput*>(gif->UserData);
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    const std::size_t n = std::min(wanted, in->size - in->at);
    if (n < wanted) in->truncated = true;
    std::memcpy(to, in->data + in->at, n);
    in->at += n;
    return static_cast<int>(n);
}

// Running out of data outranks giflib's code, which only reports the consequence. GifErrorString
// gives null for a code it does not know.
std::string GifFailure(const GifInput& in, int code) {
    if (in.truncated) return "truncated";
    const char* text = GifErrorString(code);
    return std::string("decoder error: ") + (text ? text : "GIF");
}

// Walks the records to the first image, noting the transparent colour on the way, then paints that
// frame on a canvas the size of the logical screen. Later frames are not read.
bool ReadGifFrame(GifFileType* gif, GifInput& in, DecodedImage& out, int max_side) {
    // Indexes run from 0 to 255, so -1 matches none of them.
    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return RefuseImage(out, GifFailure(in, gif->Error));
        if (type == TERMINATE_RECORD_TYPE) return RefuseImage(out, "decoder error: the GIF holds no image");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return RefuseImage(out, GifFailure(in, gif->Error));
            // The graphic control block before the frame names its transparent colour.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) transparent = (block[1] & 1) ? block[4] : -1;
            // The remaining sub-blocks must be read through, up to the null that ends them, before
            // the next record can be found.
            while (block)
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return RefuseImage(out, GifFailure(in, gif->Error));
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR) return RefuseImage(out, GifFailure(in, gif->Error));
        const GifImageDesc& frame = gif->Image;
        // A frame's own colour table takes precedence over the file's shared one.
        const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
        if (!map || !map->Colors) return RefuseImage(out, "decoder error: the GIF has no colour table");
        // The width sizes the line buffer below, and neither side is covered by the check of the
        // logical screen.
        if (frame.Width <= 0 || frame.Height <= 0 || frame.Width > max_side || frame.Height > max_side)
            return RefuseImage(out, "decoder error: the GIF's first frame has no usable size");
        // The canvas is the logical screen, the size the header gave; what the frame leaves
        // uncovered is transparent.
        if (!AllocateTexels(out, gif->SWidth, gif->SHeight)) return false;
        // The room comes uninitialised, and a small frame or a transparent index leaves texels
        // unwritten.
        std::fill(out.texels.begin(), out.texels.end(), 0u);
        std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
        // Interlaced rows arrive in four passes. For a height of 10 they are 0, 8, then 4, then 2,
        // 6, then 1, 3, 5, 7, 9.
        static const int kPassStart[] = {0, 4, 2, 1};
        static const int kPassStep[] = {8, 8, 4, 2};
        const int passes = frame.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const int first = frame.Interlace ? kPassStart[pass] : 0;
            const int step = frame.Interlace ? kPassStep[pass] : 1;
            for (int row = first; row < frame.Height; row += step) {
                // The line is read even when it falls off the canvas, because the compressed
                // stream can only be followed in order.
                if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
                    return RefuseImage(out, GifFailure(in, gif->Error));
                const int y = frame.Top + row;
                if (y < 0 || y >= out.height) continue;
                for (int x = 0; x < frame.Width; ++x) {
                    const int at = frame.Left + x;
                    const int index = line[static_cast<std::size_t>(x)];
                    // The frame may stick out of the canvas on either side, so each column is
                    // checked.
                    if (at < 0 || at >= out.width || index == transparent) continue;
                    std::uint32_t texel = Argb(255, 0, 0, 0);  // an index past the table
                    if (index < map->ColorCount) {
                        const GifColorType& c = map->Colors[index];
                        texel = Argb(255, c.Red, c.Green, c.Blue);
                    }
                    out.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                               static_cast<std::size_t>(at)] = texel;
                }
            }
        }
        return true;
    }
}

// ---- TGA ----

class TgaReader {
public:
    // Borrows the bytes, which must outlive the reader.
    TgaReader(const std::uint8_t* p, std::size_t size) : p_(p), size_(size) {}

    // Reads header, colour map and pixels in one pass, with at_ as the cursor; each read is
    // preceded by a test of the bytes left.
    bool Decode(DecodedImage& out) {
        if (size_ < 18) return RefuseImage(out, "truncated");
        const int id_length = p_[0];
        const int map_type = p_[1];
        const int type = p_[2];
        const int map_first = static_cast<int>(Le16(p_ + 3));
        const int map_length = static_cast<int>(Le16(p_ + 5));
        const int map_bits = p_[7];
        const int width = static_cast<int>(Le16(p_ + 12));
        const int height = static_cast<int>(Le16(p_ + 14));
        depth_ = p_[16];
        const int descriptor = p_[17];
        alpha_bits_ = descriptor & 0x0F;
        // Type 10 gives 2, true colour, with packets; ImageFormatOf lets through only 1 to 3 and 9
        // to 11.
        kind_ = type & 7;  // 1 colour-mapped, 2 true colour, 3 grey; 8 more for run-length packets
        const bool rle = type >= 9;
        const bool depth_ok = kind_ == 1   ? depth_ == 8 || depth_ == 16
                              : kind_ == 2 ? depth_ == 15 || depth_ == 16 || depth_ == 24 || depth_ == 32
                                           : depth_ == 8 || depth_ == 16;
        // The top two descriptor bits ask for interleaved rows, an order that place below does not
        // produce.
        if (!depth_ok || (kind_ == 1 && map_type != 1) || (descriptor & 0xC0) != 0)
            return RefuseImage(out, "decoder error: a TGA kind not read here");
        // The identification text may claim more bytes than the file has; Has allows for a cursor
        // past the end.
        at_ = 18 + static_cast<std::size_t>(id_length);
        // A true-colour or grey image may carry a map too, and it has to be read past to reach the
        // pixels.
        if (map_type == 1) {
            if (map_bits != 15 && map_bits != 16 && map_bits != 24 && map_bits != 32)
                return RefuseImage(out, "decoder error: a TGA colour map of " + std::to_string(map_bits) + " bits");
            // Rounds up to whole bytes, so a 15-bit entry takes two.
            const int entry = (map_bits + 7) / 8;
            map_.resize(static_cast<std::size_t>(map_length));
            for (std::uint32_t& c : map_) {
                if (!Has(static_cast<std::size_t>(entry))) return RefuseImage(out, "truncated");
                c = TrueColour(p_ + at_, map_bits);
                at_ += static_cast<std::size_t>(entry);
            }
        }
        map_first_ = map_first;
        bytes_ = (depth_ + 7) / 8;

        // Pixels come in file order: rows from the bottom unless the origin bit says top, each
        // from the left unless it says right.
        const bool right_to_left = (descriptor & 0x10) != 0;
        const bool top_down = (descriptor & 0x20) != 0;
        // Maps the i-th pixel stored to its index in the top-down output. In a 4 x 3 image stored
        // from the bottom left, pixel 0 lands at index 8, the start of the last row.
        const auto place = [&](std::size_t i) {
            const std::size_t w = static_cast<std::size_t>(width);
            const std::size_t row = i / w;
            const std::size_t col = i % w;
            const std::size_t y = top_down ? row : static_cast<std::size_t>(height) - 1 - row;
            const std::size_t x = right_to_left ? w - 1 - col : col;
            return y * w + x;
        };
        if (!AllocateTexels(out, width, height)) return false;
        const std::size_t count = out.texels.size();
        for (std::size_t i = 0; i < count;) {
            std::size_t run = 1;
            bool repeat = false;
            if (rle) {
                if (!Has(1)) return RefuseImage(out, "truncated");
                const std::uint8_t packet = p_[at_++];
                // The low seven bits hold the count less one: 0x83 repeats one pixel four times,
                // 0x03 is followed by four pixels of its own.
                run = static_cast<std::size_t>(packet & 0x7F) + 1;
                repeat = (packet & 0x80) != 0;
            }
            // A packet may claim more pixels than the image has left; the excess would be written
            // out of bounds.
            run = std::min(run, count - i);
            std::uint32_t texel = 0;
            for (std::size_t k = 0; k < run; ++k) {
                // A repeated packet stores one pixel, kept in texel for the rest of the run. Files
                // without packets pass here with runs of one.
                if (k == 0 || !repeat) {
                    if (!Has(static_cast<std::size_t>(bytes_))) return RefuseImage(out, "truncated");
                    if (!Pixel(texel)) return RefuseImage(out, "decoder error: a TGA colour index past its map");
                    at_ += static_cast<std::size_t>(bytes_);
                }
                out.texels[place(i + k)] = texel;
            }
            i += run;
        }
        return true;
    }

private:
    // The clamp keeps the subtraction from wrapping: with 20 bytes and the cursor at 40, nothing
    // is left.
    bool Has(std::size_t n) const { return n <= size_ - std::min(at_, size_); }

    // 15 and 16 bits are 5:5:5 with, at 16 bits and one alpha bit declared, that bit as alpha.
    std::uint32_t TrueColour(const std::uint8_t* s, int bits) const {
        if (bits == 15 || bits == 16) {
            const std::uint32_t v = Le16(s);
            // Repeats the top three bits at the bottom so that the range is filled: 31 becomes 255
            // and 16 becomes 132.
            const auto five = [](std::uint32_t c) { return (c << 3) | (c >> 2); };
            const unsigned alpha = bits == 16 && alpha_bits_ == 1 ? ((v & 0x8000) ? 255 : 0) : 255;
            return Argb(alpha, five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
        }
        // The channels are stored blue first, with alpha last when there are 32 bits.
        return Argb(bits == 32 ? s[3] : 255, s[2], s[1], s[0]);
    }

    // Converts the pixel at the cursor without moving it; the caller has made sure of bytes_ bytes
    // and advances afterwards. False means an index outside the map.
    bool Pixel(std::uint32_t& texel) const {
        const std::uint8_t* s = p_ + at_;
        if (kind_ == 1) {
            // Stored indexes count from the map's first entry number: with a first entry of 16, a
            // stored 18 picks map_[2].
            const int index = (depth_ == 16 ? static_cast<int>(Le16(s)) : s[0]) - map_first_;
            if (index < 0 || index >= static_cast<int>(map_.size())) return false;
            texel = map_[static_cast<std::size_t>(index)];
        } else if (kind_ == 2) {
            texel = TrueColour(s, depth_);
        } else {
            // At 16 bits the second byte of a grey pixel is its alpha.
            texel = Argb(depth_ == 16 ? s[1] : 255, s[0], s[0], s[0]);
        }
        return true;
    }

    const std::uint8_t* p_;
    std::size_t size_;
    std::size_t at_ = 0;
    int depth_ = 0;
    int bytes_ = 0;
    int kind_ = 0;
    int alpha_bits_ = 0;
    int map_first_ = 0;
    // The colour map, already converted to ARGB, so that indexed pixels are plain lookups.
    std::vector<std::uint32_t> map_;
};

// ---- BMP (SDL2_image) ----

// Only a BI_BITFIELDS header long enough to hold a fourth mask gives a BMP alpha. Without one the
// fourth byte of a 32-bit texel is padding, which SDL takes for alpha unless every one is 0.
bool BmpHasAlphaMask(const std::uint8_t* p, std::size_t size) {
    constexpr std::uint32_t kBitfields = 3;
    // The basic header takes 40 bytes and four masks of four bytes make 56. The size test covers
    // the compression field, which ends at byte 34.
    return size >= 34 && Le32(p + 14) >= 56 && Le32(p + 30) == kBitfields;
}

}  // namespace

ImageFormat ImageFormatOf(const std::uint8_t* p, std::size_t size) {
    // Each test checks the length before it reads, and the true signatures come before TGA, which
    // is only a judgement of plausible fields.
    if (p == nullptr) return ImageFormat::Unknown;
    if (size >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) return ImageFormat::Png;
    if (size >= 2 && p[0] == 0xFF && p[1] == 0xD8) return ImageFormat::Jpeg;
    if (size >= 2 && p[0] == 'B' && p[1] == 'M') return ImageFormat::Bmp;
    if (size >= 6 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0)) return ImageFormat::Gif;
    if (size >= 4 && std::memcmp(p, "qoif", 4) == 0) return ImageFormat::Qoi;
    // TGA has no signature: its image type and colour-map fields must make sense.
    if (size >= 18 && p[1] <= 1 && (p[2] == 1 || p[2] == 2 || p[2] == 3 || p[2] == 9 || p[2] == 10 || p[2] == 11) &&
        (p[16] == 8 || p[16] == 15 || p[16] == 16 || p[16] == 24 || p[16] == 32))
        return ImageFormat::Tga;
    return ImageFormat::Unknown;
}

// Drops texels already written, so a partly decoded image does not get out. Returning false lets
// callers refuse and leave in one statement.
bool RefuseImage(DecodedImage& out, std::string why) {
    out.width = out.height = 0;
    out.texels.Clear();
    out.error = std::move(why);
    return false;
}

// Also records the shortage, so it is for use only when memory has actually run out.
std::string OutOfMemory(int width, int height) {
    NotePictureShortOfMemory();
    return "too large: no memory for " + std::to_string(width) + " x " + std::to_string(height);
}

// The size is set only once the room exists; on failure RefuseImage leaves both sides at 0.
bool AllocateTexels(DecodedImage& out, int width, int height) {
    if (!out.texels.Allocate(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)))
        return RefuseImage(out, OutOfMemory(width, height));
    out.width = width;
    out.height = height;
    return true;
}


bool DecodePng(const std::uint8_t* p, std::size_t size, DecodedImage& out) {
    PngInput in{p, size, 0, false, {}};
    // The same PngInput serves as the error pointer here and as the read pointer below, so both
    // callbacks share its state.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, &PngError, &PngWarning);
    if (!png) return RefuseImage(out, "decoder error: out of memory");
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    bool ok = false;
    bool no_memory = false;
    if (info) {
        png_set_read_fn(png, &in, &PngRead);
        try {
            ok = ReadPng(png, info, out, rows);
        } catch (const std::bad_alloc&) {  // the rows' pointers
            no_memory = true;
        }
    }
    // Reached after success, a jump or an exception alike, since ReadPng keeps all three from
    // passing beyond this function.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (ok) return true;
    // The message is built from the sides before RefuseImage sets them to 0.
    if (no_memory) return RefuseImage(out, OutOfMemory(out.width, out.height));
    if (!out.error.empty()) return false;  // refused before the decoder was left
    if (in.truncated) return RefuseImage(out, "truncated");
    return RefuseImage(out, "decoder error: " + (in.message.empty() ? std::string("PNG") : in.message));
}

bool DecodeJpeg(const std::uint8_t* p, std::size_t size, DecodedImage& out) {
    // Zeroed so that the destroy call below finds no memory manager, and does nothing, if creation
    // fails early.
    jpeg_decompress_struct info{};
    JpegError error;
    // Fills in the standard handlers first; the three replaced afterwards would be overwritten in
    // the other order.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = &JpegExit;
    error.manager.emit_message = &JpegMessage;
    error.manager.output_message = &JpegSilent;
    std::vector<JSAMPLE> row;
    bool ok = false;
    bool no_memory = false;
    try {
        ok = ReadJpeg(info, error, p, size, out, row);
    } catch (const std::bad_alloc&) {  // the row of samples
        no_memory = true;
    }
    jpeg_destroy_decompress(&info);
    if (ok) return true;
    if (no_memory) return RefuseImage(out, OutOfMemory(out.width, out.height));
    if (!out.error.empty()) return false;  // refused before the decoder was left
    if (error.truncated) return RefuseImage(out, "truncated");
    return RefuseImage(out, std::string("decoder error: ") + error.message);
}

bool DecodeGif(const std::uint8_t* p, std::size_t size, DecodedImage& out, int max_side) {
    GifInput in{p, size, 0, false};
    int code = 0;
    // Opening already reads the header, so data that ends there shows up as a null result with the
    // flag set.
    GifFileType* gif = DGifOpen(&in, &GifRead, &code);
    if (!gif) return RefuseImage(out, GifFailure(in, code));
    bool ok = false;
    try {
        ok = ReadGifFrame(gif, in, out, max_side);
    } catch (const std::bad_alloc&) {  // a line of indexes
        ok = RefuseImage(out, OutOfMemory(out.width, out.height));
    }
    // Runs for refusals and exceptions as well; its own result does not change the outcome.
    DGifCloseFile(gif, &code);
    return ok;
}

bool DecodeTga(const std::uint8_t* p, std::size_t size, DecodedImage& out) { return TgaReader(p, size).Decode(out); }

bool DecodeQoi(const std::uint8_t* p, std::size_t size, DecodedImage& out) {
    if (size < 14) return RefuseImage(out, "truncated");
    const int width = static_cast<int>(Be32(p + 4));
    const int height = static_cast<int>(Be32(p + 8));
    // The channel count must be 3 or 4 and the colour space 0 or 1; neither changes how the
    // operations are read.
    if ((p[12] != 3 && p[12] != 4) || p[13] > 1) return RefuseImage(out, "decoder error: a QOI header out of range");
    if (!AllocateTexels(out, width, height)) return false;
    std::uint8_t seen[64][4] = {};
    std::uint8_t px[4] = {0, 0, 0, 255};  // r, g, b, a
    std::size_t at = 14;
    int run = 0;
    // The loop is driven by the texels, so a run longer than the image is cut off and the end
    // marker is not needed.
    for (std::uint32_t& texel : out.texels) {
        if (run > 0) {
            --run;
        } else {
            if (at >= size) return RefuseImage(out, "truncated");
            const std::uint8_t op = p[at++];
            // These two come first because they share their top bits with the runs of the last
            // branch.
            if (op == 0xFE || op == 0xFF) {
                // The three-byte form leaves the alpha of the previous pixel in place.
                const std::size_t n = op == 0xFE ? 3 : 4;
                if (size - at < n) return RefuseImage(out, "truncated");
                std::memcpy(px, p + at, n);
                at += n;
            } else if ((op & 0xC0) == 0x00) {
                std::memcpy(px, seen[op], 4);
            } else if ((op & 0xC0) == 0x40) {
                // Each two-bit field is a difference from -2 to 1: op 0x79 adds 1 to red, 0 to
                // green and -1 to blue. The cast wraps, so 255 plus 1 is 0.
                px[0] = static_cast<std::uint8_t>(px[0] + ((op >> 4) & 3) - 2);
                px[1] = static_cast<std::uint8_t>(px[1] + ((op >> 2) & 3) - 2);
                px[2] = static_cast<std::uint8_t>(px[2] + (op & 3) - 2);
            } else if ((op & 0xC0) == 0x80) {
                if (at >= size) return RefuseImage(out, "truncated");
                const int next = p[at++];
                const int green = (op & 0x3F) - 32;
                // Red and blue are coded relative to green: op 0xA5 followed by 0x9A adds 6 to
                // red, 5 to green and 7 to blue.
                px[0] = static_cast<std::uint8_t>(px[0] + green - 8 + ((next >> 4) & 0x0F));
                px[1] = static_cast<std::uint8_t>(px[1] + green);
                px[2] = static_cast<std::uint8_t>(px[2] + green - 8 + (next & 0x0F));
            } else {
                // Counts the texels after this one: 0xC5 gives 5, six equal texels in all.
                run = op & 0x3F;
            }
            // The slot comes from the colour itself, as the encoder computes it too; opaque black
            // goes to slot 53.
            std::memcpy(seen[(px[0] * 3 + px[1] * 5 + px[2] * 7 + px[3] * 11) % 64], px, 4);
        }
        texel = Argb(px[3], px[0], px[1], px[2]);
    }
    return true;
}

bool DecodeBmp(const std::uint8_t* p, std::size_t size, DecodedImage& out) {
    SDL_RWops* rw = SDL_RWFromConstMem(p, static_cast<int>(size));
    if (!rw) return RefuseImage(out, "decoder error: out of memory");
    SDL_Surface* loaded = IMG_LoadBMP_RW(rw);
    // The loader leaves the stream open, so it is closed here whether or not the load succeeded.
    SDL_RWclose(rw);
    if (!loaded) {
        // SDL's own words for a read past the end of the data.
        const std::string why = SDL_GetError();
        return RefuseImage(out, why == "Error reading from datastream" ? "truncated" : "decoder error: " + why);
    }
    // ARGB8888 is the 0xAARRGGBB word in native order.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return RefuseImage(out, std::string("decoder error: ") + SDL_GetError());
    if (!AllocateTexels(out, argb->w, argb->h)) {
        SDL_FreeSurface(argb);
        return false;
    }
    SDL_LockSurface(argb);
    // Copied row by row because a surface's pitch may be wider than its texels.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w)],
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // Without a declared alpha mask the top byte means nothing, so the image is made opaque.
    if (!BmpHasAlphaMask(p, size))
        for (std::uint32_t& texel : out.texels) texel |= 0xFF000000u;
    return true;
}

}  // namespace platform
