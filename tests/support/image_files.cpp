#include "tests/support/image_files.h"

#include <zlib.h>

#include <vector>

namespace ztest {

namespace {

void Be32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    Be32(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    Be32(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                               static_cast<uInt>(body.size()))));
}

// The file of an image whose every row is `row` (its filter byte included).
std::string Png(int width, int height, int bit_depth, int colour_type, const std::vector<unsigned char>& row) {
    std::string header;
    Be32(header, static_cast<std::uint32_t>(width));
    Be32(header, static_cast<std::uint32_t>(height));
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
    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", data);
    Chunk(png, "IEND", "");
    return png;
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
    return Png(width, height, 8, 6, row);
}

std::string BlackBitmapPng(int width, int height) {
    return Png(width, height, 1, 0, std::vector<unsigned char>(1 + (static_cast<std::size_t>(width) + 7) / 8));
}

}  // namespace ztest
