#include "tests/support/image_files.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

namespace ztest {

namespace {

std::string Be32(std::uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }
std::string Le32(std::uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string Zlib(const std::string& data) {
    std::string z = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, data.size() - at);
        const bool last = at + n == data.size();
        z += static_cast<char>(last ? 1 : 0);
        z += Le16(static_cast<unsigned>(n)) + Le16(static_cast<unsigned>(~n & 0xFFFF));
        z += data.substr(at, n);
        at += n;
    } while (at < data.size());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char c : data) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return z + Be32(b << 16 | a);
}

}  // namespace

std::string Be16(unsigned v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
std::string Le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

std::string PngChunkBytes(const PngChunk& chunk) {
    return Be32(static_cast<std::uint32_t>(chunk.data.size())) + chunk.type + chunk.data + Be32(Crc32(chunk.type + chunk.data));
}

std::string MakePng(int width, int height, int depth, int colour_type, const std::string& rows,
                    const std::vector<PngChunk>& before_idat) {
    std::string header = Be32(static_cast<std::uint32_t>(width)) + Be32(static_cast<std::uint32_t>(height));
    header += static_cast<char>(depth);
    header += static_cast<char>(colour_type);
    header += std::string(3, '\0');  // deflate, adaptive filtering, not interlaced
    const std::size_t row_bytes = rows.size() / static_cast<std::size_t>(height);
    std::string filtered;
    for (int y = 0; y < height; ++y) filtered += '\0' + rows.substr(static_cast<std::size_t>(y) * row_bytes, row_bytes);
    std::string png = "\x89PNG\r\n\x1a\n" + PngChunkBytes({"IHDR", header});
    for (const PngChunk& c : before_idat) png += PngChunkBytes(c);
    return png + PngChunkBytes({"IDAT", Zlib(filtered)}) + PngChunkBytes({"IEND", ""});
}

std::string MakeGif(int screen_width, int screen_height, const std::vector<std::uint32_t>& colours,
                    const GifFrame& frame) {
    std::string gif = "GIF89a" + Le16(static_cast<unsigned>(screen_width)) + Le16(static_cast<unsigned>(screen_height));
    gif += "\xF7";  // a global table of 256 colours
    gif += std::string(2, '\0');
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t c = i < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(i)] : 0;
        gif += static_cast<char>(c >> 16 & 0xFF);
        gif += static_cast<char>(c >> 8 & 0xFF);
        gif += static_cast<char>(c & 0xFF);
    }
    if (frame.transparent >= 0) {
        gif += "\x21\xF9\x04\x01";
        gif += std::string(2, '\0');
        gif += static_cast<char>(frame.transparent);
        gif += '\0';
    }
    gif += '\x2C' + Le16(static_cast<unsigned>(frame.left)) + Le16(static_cast<unsigned>(frame.top)) +
           Le16(static_cast<unsigned>(frame.width)) + Le16(static_cast<unsigned>(frame.height));
    gif += static_cast<char>(frame.interlaced ? 0x40 : 0);

    std::vector<int> order;  // rows in the order they are stored
    if (frame.interlaced) {
        const int start[] = {0, 4, 2, 1};
        const int step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = start[pass]; row < frame.height; row += step[pass]) order.push_back(row);
    } else {
        for (int row = 0; row < frame.height; ++row) order.push_back(row);
    }
    // Codes of 9 bits: clear (256), then at most 250 pixels before the next clear keep the
    // decoder's table below 512 entries; end (257).
    std::string packed;
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](unsigned code) {
        bits |= code << count;
        count += 9;
        while (count >= 8) {
            packed += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    int since_clear = 250;
    for (const int row : order)
        for (int x = 0; x < frame.width; ++x) {
            if (since_clear == 250) {
                put(256);
                since_clear = 0;
            }
            put(frame.indexes[static_cast<std::size_t>(row * frame.width + x)]);
            ++since_clear;
        }
    put(257);
    if (count > 0) packed += static_cast<char>(bits & 0xFF);
    gif += '\x08';
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, packed.size() - at);
        gif += static_cast<char>(n);
        gif += packed.substr(at, n);
    }
    gif += '\0';
    return gif + ';';
}

std::string TgaHeader(int map_type, int type, int map_first, int map_length, int map_bits, int width, int height,
                      int depth, int descriptor) {
    std::string h(1, '\0');
    h += static_cast<char>(map_type);
    h += static_cast<char>(type);
    h += Le16(static_cast<unsigned>(map_first)) + Le16(static_cast<unsigned>(map_length));
    h += static_cast<char>(map_bits);
    h += std::string(4, '\0');  // origin
    h += Le16(static_cast<unsigned>(width)) + Le16(static_cast<unsigned>(height));
    h += static_cast<char>(depth);
    h += static_cast<char>(descriptor);
    return h;
}

std::string MakeQoi(int width, int height, int channels, const std::string& chunks) {
    std::string q = "qoif" + Be32(static_cast<std::uint32_t>(width)) + Be32(static_cast<std::uint32_t>(height));
    q += static_cast<char>(channels);
    q += '\0';
    return q + chunks + std::string(7, '\0') + '\x01';
}

std::string QoiRgbaChunks(const std::vector<std::uint32_t>& texels) {
    std::string chunks;
    for (const std::uint32_t t : texels) {
        chunks += '\xFF';
        for (const int shift : {16, 8, 0, 24}) chunks += static_cast<char>(t >> shift & 0xFF);
    }
    return chunks;
}

std::string MakeBmp(int width, int height, const std::vector<std::uint32_t>& texels) {
    const int stride = (width * 3 + 3) / 4 * 4;
    const auto data = static_cast<std::uint32_t>(stride * height);
    std::string b = "BM" + Le32(54 + data) + Le32(0) + Le32(54);
    b += Le32(40) + Le32(static_cast<std::uint32_t>(width)) + Le32(static_cast<std::uint32_t>(height));
    b += Le16(1) + Le16(24) + Le32(0) + Le32(data) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t t = texels[static_cast<std::size_t>(y * width + x)];
            for (const int shift : {0, 8, 16}) row += static_cast<char>(t >> shift & 0xFF);
        }
        row.resize(static_cast<std::size_t>(stride), '\0');
        b += row;
    }
    return b;
}

std::string MakeJpeg(int width, int height, JpegKind kind, const std::vector<std::uint8_t>& samples) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    const bool inks = kind != JpegKind::Rgb && kind != JpegKind::Grey;
    info.input_components = kind == JpegKind::Rgb ? 3 : kind == JpegKind::Grey ? 1 : 4;
    info.in_color_space = kind == JpegKind::Rgb ? JCS_RGB : kind == JpegKind::Grey ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&info);
    if (kind == JpegKind::AdobeYcck) jpeg_set_colorspace(&info, JCS_YCCK);
    if (kind == JpegKind::PlainInks) info.write_Adobe_marker = FALSE;
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    const std::size_t row_size = static_cast<std::size_t>(width) * static_cast<std::size_t>(info.input_components);
    std::vector<std::uint8_t> row(row_size);
    while (info.next_scanline < info.image_height) {
        const std::size_t at = info.next_scanline * row_size;
        for (std::size_t i = 0; i < row_size; ++i) {
            const std::uint8_t s = samples[at + i];
            row[i] = inks && kind != JpegKind::PlainInks ? static_cast<std::uint8_t>(255 - s) : s;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

namespace {

// The file of an image whose every row is `row` (its filter byte included), deflated as it is made.
std::string RepeatedRowPng(int width, int height, int bit_depth, int colour_type, const std::vector<unsigned char>& row) {
    std::string header = Be32(static_cast<std::uint32_t>(width)) + Be32(static_cast<std::uint32_t>(height));
    header += {static_cast<char>(bit_depth), static_cast<char>(colour_type), 0, 0, 0};
    std::string data;
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::vector<unsigned char> out(1 << 16);
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = const_cast<Bytef*>(last ? nullptr : row.data());
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return "\x89PNG\r\n\x1a\n" + PngChunkBytes({"IHDR", header}) + PngChunkBytes({"IDAT", data}) +
           PngChunkBytes({"IEND", ""});
}

}  // namespace

std::string SolidPng(int width, int height, std::uint32_t argb) {
    std::vector<unsigned char> row(1 + static_cast<std::size_t>(width) * 4);
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
        row[1 + x * 4] = static_cast<unsigned char>(argb >> 16);
        row[2 + x * 4] = static_cast<unsigned char>(argb >> 8);
        row[3 + x * 4] = static_cast<unsigned char>(argb);
        row[4 + x * 4] = static_cast<unsigned char>(argb >> 24);
    }
    return RepeatedRowPng(width, height, 8, 6, row);
}

std::string BlackBitmapPng(int width, int height) {
    return RepeatedRowPng(width, height, 1, 0, std::vector<unsigned char>(1 + (static_cast<std::size_t>(width) + 7) / 8));
}

}  // namespace ztest
