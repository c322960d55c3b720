// Image decoding: every format comes out as the texels it was written with (PNG colour types and
// keys, TGA kinds, orders and packets, QOI chunks, a GIF frame on its screen, BMP, opaque unless
// its header gives an alpha mask, JPEG colour spaces and inks), a file cut short is refused as
// truncated (a PNG within a second wherever it is cut), and every refusal says why; one buffer
// decoded into again and again holds each image alone.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/image_decode.h"
#include "tests/support/image_files.h"

using ztest::Be16;
using ztest::Le16;

namespace {

platform::DecodedImage Decode(const std::string& bytes) {
    platform::DecodedImage image;
    platform::DecodeImage(bytes.data(), bytes.size(), image);
    return image;
}

std::string Hex(std::uint32_t v) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

// Compares texel by texel, each channel within the tolerance (0 for lossless formats).
void ExpectTexels(const platform::DecodedImage& image, int width, int height, const std::vector<std::uint32_t>& expected,
                  int tolerance = 0) {
    ASSERT_TRUE(image.error.empty()) << image.error;
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    ASSERT_EQ(image.texels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (const int shift : {24, 16, 8, 0}) {
            const int got = static_cast<int>(image.texels[i] >> shift & 0xFF);
            const int want = static_cast<int>(expected[i] >> shift & 0xFF);
            EXPECT_LE(std::abs(got - want), tolerance)
                << "texel " << i << " (" << i % static_cast<std::size_t>(width) << ", "
                << i / static_cast<std::size_t>(width) << "): " << Hex(image.texels[i]) << ", expected " << Hex(expected[i]);
        }
}

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (const int v : values) s += static_cast<char>(v);
    return s;
}

struct Case {
    const char* name;
    std::string bytes;
    int width;
    int height;
    std::vector<std::uint32_t> texels;
};

TEST(ImageDecodeTest, PngColourTypesAndColourKeysComeOutAsWritten) {
    const std::vector<ztest::PngChunk> ancillary = {
        {"gAMA", Bytes({0, 0, 0x3A, 0x98})},  // 0.15: never applied, the texels are the file's
        {"pHYs", Bytes({0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1})},
        {"tIME", Bytes({0x07, 0xE8, 1, 2, 3, 4, 5})},
        {"oFFs", Bytes({0, 0, 0, 1, 0, 0, 0, 2, 0})},
    };
    const Case cases[] = {
        {"rgba 8", ztest::MakePng(2, 1, 8, 6, Bytes({10, 20, 30, 40, 250, 240, 230, 255})), 2, 1,
         {0x280A141E, 0xFFFAF0E6}},
        {"rgba 8 after ancillary chunks", ztest::MakePng(2, 1, 8, 6, Bytes({10, 20, 30, 40, 250, 240, 230, 255}), ancillary),
         2, 1, {0x280A141E, 0xFFFAF0E6}},
        // A grey of 220 keyed transparent stays a grey of 220, and only that grey is transparent.
        {"grey 8 keyed", ztest::MakePng(3, 1, 8, 0, Bytes({220, 100, 221}), {{"tRNS", Be16(220)}}), 3, 1,
         {0x00DCDCDC, 0xFF646464, 0xFFDDDDDD}},
        // The key is 16 bits wide: a grey whose high byte alone matches it stays opaque.
        {"grey 16 keyed", ztest::MakePng(3, 1, 16, 0, Be16(0xDCDC) + Be16(0x6400) + Be16(0xDC00), {{"tRNS", Be16(0xDCDC)}}),
         3, 1, {0x00DCDCDC, 0xFF646464, 0xFFDCDCDC}},
        {"grey 2 keyed", ztest::MakePng(4, 1, 2, 0, Bytes({0x1B}), {{"tRNS", Be16(2)}}), 4, 1,
         {0xFF000000, 0xFF555555, 0x00AAAAAA, 0xFFFFFFFF}},
        {"rgb 16 keyed",
         ztest::MakePng(2, 1, 16, 2, Be16(0x1234) + Be16(0x5678) + Be16(0x9ABC) + Be16(0x1200) + Be16(0x5600) + Be16(0x9A00),
                        {{"tRNS", Be16(0x1234) + Be16(0x5678) + Be16(0x9ABC)}}),
         2, 1, {0x0012569A, 0xFF12569A}},
        {"palette with alpha",
         ztest::MakePng(3, 1, 8, 3, Bytes({0, 1, 2}),
                        {{"PLTE", Bytes({255, 0, 0, 0, 255, 0, 0, 0, 255})}, {"tRNS", Bytes({0x80, 0xFF})}}),
         3, 1, {0x80FF0000, 0xFF00FF00, 0xFF0000FF}},
        {"grey with alpha", ztest::MakePng(2, 1, 8, 4, Bytes({50, 0, 200, 128})), 2, 1, {0x00323232, 0x80C8C8C8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTexels(Decode(c.bytes), c.width, c.height, c.texels);
    }
}

std::string Bgr(std::uint32_t t) { return Bytes({static_cast<int>(t & 0xFF), static_cast<int>(t >> 8 & 0xFF), static_cast<int>(t >> 16 & 0xFF)}); }
std::string Bgra(std::uint32_t t) { return Bgr(t) + static_cast<char>(t >> 24); }

TEST(ImageDecodeTest, TgaOfEveryKindRowOrderAndPackingComesOutAsWritten) {
    // Shown as   A B C
    //            D E F
    const std::uint32_t A = 0xFF102030, B = 0x80405060, C = 0x00708090, D = 0xFFA0B0C0, E = 0x40D0E0F0, F = 0xFF000000;
    const auto opaque = [](std::vector<std::uint32_t> v) {
        for (std::uint32_t& t : v) t |= 0xFF000000;
        return v;
    };
    // Runs: X X X over X Y Z, so that a run crosses from one row into the next.
    const std::uint32_t X = 0xFF336699, Y = 0xFF996633, Z = 0x80123456;
    const auto grey = [](int g) { return 0xFF000000u | static_cast<std::uint32_t>(g * 0x010101); };
    const std::string map24 = Bgr(A) + Bgr(B) + Bgr(C);
    const Case cases[] = {
        {"raw 24, bottom row first", ztest::TgaHeader(0, 2, 0, 0, 0, 3, 2, 24, 0) + Bgr(D) + Bgr(E) + Bgr(F) + Bgr(A) + Bgr(B) + Bgr(C),
         3, 2, opaque({A, B, C, D, E, F})},
        {"raw 32, top row first", ztest::TgaHeader(0, 2, 0, 0, 0, 3, 2, 32, 0x28) + Bgra(A) + Bgra(B) + Bgra(C) + Bgra(D) + Bgra(E) + Bgra(F),
         3, 2, {A, B, C, D, E, F}},
        {"raw 32, right to left", ztest::TgaHeader(0, 2, 0, 0, 0, 3, 2, 32, 0x18) + Bgra(F) + Bgra(E) + Bgra(D) + Bgra(C) + Bgra(B) + Bgra(A),
         3, 2, {A, B, C, D, E, F}},
        {"16 bits with an alpha bit", ztest::TgaHeader(0, 2, 0, 0, 0, 2, 1, 16, 0x21) + Le16(0x8000 | 31 << 10) + Le16(31),
         2, 1, {0xFFFF0000, 0x000000FF}},
        {"run-length 24, top row first", ztest::TgaHeader(0, 10, 0, 0, 0, 3, 2, 24, 0x20) + Bytes({0x83}) + Bgr(X) + Bytes({0x01}) + Bgr(Y) + Bgr(Z),
         3, 2, opaque({X, X, X, X, Y, Z})},
        {"run-length 32, bottom row first", ztest::TgaHeader(0, 10, 0, 0, 0, 3, 2, 32, 0x08) + Bytes({0x02}) + Bgra(X) + Bgra(Y) + Bgra(Z) + Bytes({0x82}) + Bgra(X),
         3, 2, {X, X, X, X, Y, Z}},
        {"grey 8", ztest::TgaHeader(0, 3, 0, 0, 0, 3, 1, 8, 0x20) + Bytes({0, 128, 255}), 3, 1, {grey(0), grey(128), grey(255)}},
        {"run-length grey 8", ztest::TgaHeader(0, 11, 0, 0, 0, 3, 1, 8, 0x20) + Bytes({0x81, 40, 0x00, 200}), 3, 1,
         {grey(40), grey(40), grey(200)}},
        {"colour-mapped, map from entry 2", ztest::TgaHeader(1, 1, 2, 3, 24, 3, 2, 8, 0x20) + map24 + Bytes({2, 3, 4, 4, 3, 2}),
         3, 2, opaque({A, B, C, C, B, A})},
        {"run-length colour-mapped, 32-bit map", ztest::TgaHeader(1, 9, 0, 2, 32, 3, 1, 8, 0x20) + Bgra(B) + Bgra(E) + Bytes({0x81, 1, 0x00, 0}),
         3, 1, {E, E, B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTexels(Decode(c.bytes), c.width, c.height, c.texels);
    }
}

TEST(ImageDecodeTest, QoiChunksOfEveryKindAndTheFrameOfAGifOnItsScreen) {
    // QOI: RGBA, then a small difference, a luma difference, a run of two, a look-up of the first
    // pixel and an RGB chunk that keeps the alpha.
    const std::string chunks = Bytes({0xFF, 10, 20, 30, 200, 0x72, 0xAA, 0x5D, 0xC1, 0x2C, 0xFE, 1, 2, 3});
    ExpectTexels(Decode(ztest::MakeQoi(7, 1, 4, chunks)), 7, 1,
                 {0xC80A141E, 0xC80B121E, 0xC8121C2D, 0xC8121C2D, 0xC8121C2D, 0xC80A141E, 0xC8010203});

    // GIF: the first frame placed at its offset on the screen the header gives; what it leaves
    // uncovered, and its transparent colour, are transparent; a frame reaching past the screen is
    // cut at its edge.
    const std::vector<std::uint32_t> colours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x102030};
    ztest::GifFrame frame;
    frame.left = 1;
    frame.top = 1;
    frame.width = 2;
    frame.height = 2;
    frame.indexes = {0, 1, 2, 3};
    frame.transparent = 1;
    ExpectTexels(Decode(ztest::MakeGif(4, 3, colours, frame)), 4, 3,
                 {0, 0, 0, 0,
                  0, 0xFFFF0000, 0, 0,
                  0, 0xFF0000FF, 0xFFFFFFFF, 0});
    ExpectTexels(Decode(ztest::MakeGif(2, 2, colours, frame)), 2, 2, {0, 0, 0, 0xFFFF0000});
    // Interlaced rows are stored in passes: 0, then 4, then 2, then 1, 3, 5.
    ztest::GifFrame interlaced;
    interlaced.width = 1;
    interlaced.height = 6;
    interlaced.indexes = {0, 1, 2, 3, 4, 5};
    interlaced.interlaced = true;
    ExpectTexels(Decode(ztest::MakeGif(1, 6, colours, interlaced)), 1, 6,
                 {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF808080, 0xFF102030});
    // Many pixels: codes past several clear codes.
    ztest::GifFrame wide;
    wide.width = 40;
    wide.height = 20;
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 800; ++i) {
        wide.indexes.push_back(static_cast<std::uint8_t>(i * 7 % 6));
        expected.push_back(0xFF000000 | colours[static_cast<std::size_t>(i * 7 % 6)]);
    }
    ExpectTexels(Decode(ztest::MakeGif(40, 20, colours, wide)), 40, 20, expected);

    // BMP, read by SDL2_image.
    ExpectTexels(Decode(ztest::MakeBmp(2, 2, {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0})), 2, 2,
                 {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0});
}

std::string Le32(std::uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// A 32-bit BMP of the words given in file order (a negative height stores the top row first).
// The masks (red, green, blue, then alpha) sit in the info header from its byte 40 when it is
// larger than 40 bytes, and follow it otherwise.
std::string Bmp32(int width, int height, std::uint32_t compression, std::uint32_t info_size,
                  const std::vector<std::uint32_t>& masks, const std::vector<std::uint32_t>& words) {
    std::string info = Le32(info_size) + Le32(static_cast<std::uint32_t>(width)) +
                       Le32(static_cast<std::uint32_t>(height)) + Le16(1) + Le16(32) + Le32(compression) +
                       Le32(static_cast<std::uint32_t>(words.size() * 4)) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    for (const std::uint32_t mask : masks) info += Le32(mask);
    if (info.size() < info_size) info.resize(info_size, '\0');
    std::string pixels;
    for (const std::uint32_t word : words) pixels += Le32(word);
    const auto offset = static_cast<std::uint32_t>(14 + info.size());
    return "BM" + Le32(offset + static_cast<std::uint32_t>(pixels.size())) + Le32(0) + Le32(offset) + info + pixels;
}

TEST(ImageDecodeTest, BmpOfThirtyTwoBitsIsOpaqueUnlessItsHeaderGivesAnAlphaMask) {
    // Shown as   A B
    //            C D
    // with a fourth byte of 0, 0x80, 0xFF and 1: neither all 0 nor all 0xFF.
    const std::uint32_t A = 0x00102030, B = 0x80405060, C = 0xFF708090, D = 0x01A0B0C0;
    const auto opaque = [](std::vector<std::uint32_t> v) {
        for (std::uint32_t& t : v) t |= 0xFF000000;
        return v;
    };
    const auto rgba = [](std::uint32_t t) { return t << 8 | t >> 24; };
    const std::vector<std::uint32_t> argb_masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    const Case cases[] = {
        {"no masks, bottom row first", Bmp32(2, 2, 0, 40, {}, {C, D, A, B}), 2, 2, opaque({A, B, C, D})},
        {"no masks, top row first", Bmp32(2, -2, 0, 40, {}, {A, B, C, D}), 2, 2, opaque({A, B, C, D})},
        // Masks in the header count only with BI_BITFIELDS.
        {"no masks, a V5 header naming an alpha mask", Bmp32(2, 2, 0, 124, argb_masks, {C, D, A, B}), 2, 2,
         opaque({A, B, C, D})},
        {"three masks after a 40-byte header", Bmp32(2, 2, 3, 40, {0xFF0000, 0xFF00, 0xFF}, {C, D, A, B}), 2, 2,
         opaque({A, B, C, D})},
        {"a V4 header with an empty alpha mask", Bmp32(2, 2, 3, 108, {0xFF0000, 0xFF00, 0xFF, 0}, {C, D, A, B}), 2, 2,
         opaque({A, B, C, D})},
        {"a V4 header with an alpha mask", Bmp32(2, 2, 3, 108, argb_masks, {C, D, A, B}), 2, 2, {A, B, C, D}},
        {"a V5 header with masks in RGBA order",
         Bmp32(2, 2, 3, 124, {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}, {rgba(C), rgba(D), rgba(A), rgba(B)}),
         2, 2, {A, B, C, D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTexels(Decode(c.bytes), c.width, c.height, c.texels);
    }
}

TEST(ImageDecodeTest, JpegColourSpacesAndInksComeOutOpaqueInTheirColours) {
    // 16 x 16 in four blocks of one colour each.
    const auto blocks = [](int components, const std::vector<std::vector<std::uint8_t>>& colour) {
        std::vector<std::uint8_t> samples;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c = 0; c < components; ++c) samples.push_back(colour[static_cast<std::size_t>((y / 8) * 2 + x / 8)][static_cast<std::size_t>(c)]);
        return samples;
    };
    const auto expected = [](const std::vector<std::uint32_t>& colour) {
        std::vector<std::uint32_t> texels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) texels.push_back(colour[static_cast<std::size_t>((y / 8) * 2 + x / 8)]);
        return texels;
    };
    // Inks: red, green, a grey-blue of cyan under half black, and no ink at all.
    const std::vector<std::vector<std::uint8_t>> inks = {{0, 255, 255, 0}, {255, 0, 255, 0}, {64, 0, 0, 128}, {0, 0, 0, 0}};
    const std::vector<std::uint32_t> inked = {0xFFFF0000, 0xFF00FF00, 0xFF5F7F7F, 0xFFFFFFFF};
    struct JpegCase {
        const char* name;
        ztest::JpegKind kind;
        int components;
        std::vector<std::vector<std::uint8_t>> colour;
        std::vector<std::uint32_t> texels;
    };
    const JpegCase cases[] = {
        {"rgb", ztest::JpegKind::Rgb, 3, {{200, 30, 40}, {20, 180, 60}, {30, 40, 220}, {250, 250, 250}},
         {0xFFC81E28, 0xFF14B43C, 0xFF1E28DC, 0xFFFAFAFA}},
        {"grey", ztest::JpegKind::Grey, 1, {{30}, {90}, {160}, {240}}, {0xFF1E1E1E, 0xFF5A5A5A, 0xFFA0A0A0, 0xFFF0F0F0}},
        {"inks stored inverted under an Adobe marker", ztest::JpegKind::AdobeInks, 4, inks, inked},
        {"inks stored plain without a marker", ztest::JpegKind::PlainInks, 4, inks, inked},
        {"inks stored as YCCK", ztest::JpegKind::AdobeYcck, 4, inks, inked},
    };
    for (const JpegCase& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::DecodedImage image = Decode(ztest::MakeJpeg(16, 16, c.kind, blocks(c.components, c.colour)));
        ExpectTexels(image, 16, 16, expected(c.texels), 4);
        for (const std::uint32_t t : image.texels) ASSERT_EQ(t >> 24, 0xFFu) << "a JPEG is opaque";
    }
}

// Runs the decode on a thread of its own and waits for it a second at most: a decoder that
// never returns fails the test instead of hanging it (its thread is left behind).
bool DecodesWithinASecond(const std::string& bytes, platform::DecodedImage& image, bool& decoded) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool decoded = false;
        platform::DecodedImage image;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, bytes] {
        platform::DecodedImage result;
        const bool ok = platform::DecodeImage(bytes.data(), bytes.size(), result);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->image = std::move(result);
        shared->decoded = ok;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    if (!shared->done.wait_for(lock, std::chrono::seconds(1), [&] { return shared->finished; })) return false;
    image = shared->image;
    decoded = shared->decoded;
    return true;
}

TEST(ImageDecodeTest, APngCutAnywhereIsRefusedAsTruncatedWithinASecond) {
    // Ancillary chunks before the image data, where a cut once left the decoder warning of a
    // CRC error for ever.
    std::string rows;
    for (int i = 0; i < 4 * 3; ++i) rows += Bytes({i * 20, 255 - i * 20, 7 * i});
    const std::string png = ztest::MakePng(
        4, 3, 8, 2, rows,
        {{"gAMA", Bytes({0, 0, 0xB1, 0x8F})}, {"bKGD", Be16(1) + Be16(2) + Be16(3)}, {"oFFs", Bytes({0, 0, 0, 1, 0, 0, 0, 2, 0})},
         {"pHYs", Bytes({0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1})}, {"tIME", Bytes({0x07, 0xE8, 1, 2, 3, 4, 5})},
         {"tRNS", Be16(0) + Be16(255) + Be16(0)}});
    ASSERT_TRUE(Decode(png).error.empty());
    for (std::size_t cut = 0; cut < png.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(png.size()));
        platform::DecodedImage image;
        bool decoded = true;
        ASSERT_TRUE(DecodesWithinASecond(png.substr(0, cut), image, decoded)) << "the decoder did not return";
        EXPECT_FALSE(decoded);
        EXPECT_TRUE(image.texels.empty());
        // Before the signature is whole the data is no PNG yet.
        EXPECT_EQ(image.error, cut == 0 ? "truncated: no data" : cut < 8 ? "unsupported format" : "truncated");
    }
}

TEST(ImageDecodeTest, OtherFormatsCutShortAreRefusedAsTruncated) {
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < 32 * 32 * 3; ++i) samples.push_back(static_cast<std::uint8_t>(i * 37 % 251));
    const std::string jpeg = ztest::MakeJpeg(32, 32, ztest::JpegKind::Rgb, samples);
    const std::size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);

    ztest::GifFrame frame;
    frame.width = frame.height = 16;
    for (int i = 0; i < 256; ++i) frame.indexes.push_back(static_cast<std::uint8_t>(i % 5));
    const std::string gif = ztest::MakeGif(16, 16, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0}, frame);
    const std::size_t gif_data = 13 + 768 + 10;  // header, table, frame descriptor

    std::vector<std::uint32_t> texels;
    for (std::uint32_t i = 0; i < 64; ++i) texels.push_back(0xFF000000 | i * 0x030507);
    const std::string qoi = ztest::MakeQoi(8, 8, 4, ztest::QoiRgbaChunks(texels));
    std::string raw;
    for (int i = 0; i < 16; ++i) raw += Bytes({i, 2 * i, 3 * i});
    const std::string tga = ztest::TgaHeader(0, 2, 0, 0, 0, 4, 4, 24, 0) + raw;
    const std::string rle = ztest::TgaHeader(0, 10, 0, 0, 0, 4, 4, 24, 0) + Bytes({0x87, 1, 2, 3, 0x87, 4, 5, 6});

    struct Cut {
        const char* name;
        std::string bytes;
        std::vector<std::size_t> at;
    };
    const Cut cuts[] = {
        {"jpeg", jpeg, {100, scan + 20, (scan + jpeg.size()) / 2, jpeg.size() - 3}},
        {"gif", gif, {100, gif_data + 3, gif_data + 100, gif.size() - 3}},
        {"qoi", qoi, {13, 20, qoi.size() / 2, qoi.size() - 10}},
        {"tga", tga, {19, 30, tga.size() - 1}},
        {"run-length tga", rle, {19, rle.size() - 4, rle.size() - 1}},
        {"bmp", ztest::MakeBmp(4, 4, texels), {30, 60, 54 + 20, 54 + 47}},
    };
    for (const Cut& c : cuts) {
        ASSERT_TRUE(Decode(c.bytes).error.empty()) << c.name << ": " << Decode(c.bytes).error;
        for (const std::size_t at : c.at) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(at) + " of " + std::to_string(c.bytes.size()));
            const platform::DecodedImage image = Decode(c.bytes.substr(0, at));
            EXPECT_EQ(image.error, "truncated");
            EXPECT_TRUE(image.texels.empty());
        }
    }
}

TEST(ImageDecodeTest, EveryRefusalSaysWhy) {
    std::string huge = ztest::MakePng(2, 2, 8, 6, std::string(16, '\x7F'));
    huge.replace(16, 8, Bytes({0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20}));  // 20000 x 20000
    std::string bad_crc = ztest::MakePng(2, 2, 8, 6, std::string(16, '\x7F'));
    bad_crc[bad_crc.size() - 13] ^= 0x55;  // the last byte of the IDAT chunk's CRC
    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"empty", "", "truncated: no data"},
        {"no image at all", "this is no image at all", "unsupported format"},
        {"a header claiming a huge image", huge, "too large: 20000 x 20000, more than 16384 a side"},
        {"a header of no size", ztest::MakeQoi(0, 5, 4, ""), "decoder error: the header gives no image size"},
        {"a damaged chunk", bad_crc, "decoder error: IDAT: CRC error"},
        {"a QOI of five channels", ztest::MakeQoi(1, 1, 5, Bytes({0xFE, 1, 2, 3})), "decoder error: a QOI header out of range"},
        {"a TGA index past its map", ztest::TgaHeader(1, 1, 0, 1, 24, 1, 1, 8, 0) + Bytes({1, 2, 3, 7}),
         "decoder error: a TGA colour index past its map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::DecodedImage image;
        image.error = "left from before";
        EXPECT_FALSE(platform::DecodeImage(c.bytes.data(), c.bytes.size(), image));
        EXPECT_EQ(image.error, c.error);
        EXPECT_EQ(image.width, 0);
    }
    platform::DecodedImage image;
    image.error = "left from before";
    const std::string fine = ztest::MakePng(1, 1, 8, 6, std::string(4, '\x7F'));
    EXPECT_TRUE(platform::DecodeImage(fine.data(), fine.size(), image));
    EXPECT_TRUE(image.error.empty());
}

// One buffer decoded into again and again: each image comes out whole and alone, whatever was
// decoded before it, and a refusal in between leaves nothing behind.
TEST(ImageDecodeTest, ABufferDecodedIntoAgainHoldsEachImageAlone) {
    std::string big_texels;
    for (int i = 0; i < 12; ++i) big_texels += Bytes({200, 100, 50, 255});
    const std::string big = ztest::MakePng(4, 3, 8, 6, big_texels);
    const std::string small = ztest::MakePng(2, 1, 8, 6, Bytes({10, 20, 30, 40, 250, 240, 230, 255}));
    const std::string cut = small.substr(0, small.size() / 2);
    platform::DecodedImage image;
    const auto decode = [&](const std::string& bytes) { return platform::DecodeImage(bytes.data(), bytes.size(), image); };
    const auto texels = [&] { return std::vector<std::uint32_t>(image.texels.begin(), image.texels.end()); };

    ASSERT_TRUE(decode(big));
    EXPECT_EQ(texels(), std::vector<std::uint32_t>(12, 0xFFC86432u));
    ASSERT_TRUE(decode(small));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(texels(), (std::vector<std::uint32_t>{0x280A141Eu, 0xFFFAF0E6u}));
    EXPECT_FALSE(decode(cut));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.texels.empty());
    ASSERT_TRUE(decode(big));
    EXPECT_EQ(texels(), std::vector<std::uint32_t>(12, 0xFFC86432u));
}

// A decoded picture copied holds texels of its own; one moved from is left empty, not holding a
// size without texels.
TEST(ImageDecodeTest, ACopiedImageOwnsItsTexelsAndAMovedOneLeavesNothingBehind) {
    const std::string png = ztest::MakePng(2, 1, 8, 6, Bytes({10, 20, 30, 40, 250, 240, 230, 255}));
    platform::DecodedImage image;
    ASSERT_TRUE(platform::DecodeImage(png.data(), png.size(), image));
    platform::DecodedImage copy = image;
    copy.texels[0] = 0;
    EXPECT_EQ(image.texels[0], 0x280A141Eu);
    EXPECT_NE(copy.texels.data(), image.texels.data());
    copy = platform::DecodedImage{};
    EXPECT_TRUE(copy.texels.empty());

    const platform::DecodedImage moved = std::move(image);
    ASSERT_EQ(moved.texels.size(), 2u);
    EXPECT_EQ(moved.texels[1], 0xFFFAF0E6u);
    EXPECT_TRUE(image.texels.empty());
    EXPECT_EQ(image.texels.begin(), image.texels.end());
}

}  // namespace
