// A real 64 x 64 window of the SDL backend for tests, always on SDL's offscreen driver: the
// tests feed the event queue themselves, and no real pointer or window manager may add to it.
// Tests are skipped when no window can be opened.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/hge/hge.h"
#include "platform/sdl/sdl_hge.h"
#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"

class SdlWindowTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir_ = std::filesystem::temp_directory_path() /
               ("ze_sdl_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        sdl_ = static_cast<SdlHge*>(CreateSdlHge());
        hge_ = sdl_;
        hge_->System_SetState(HGE_WINDOWED, true);
        hge_->System_SetState(HGE_SCREENWIDTH, kSize);
        hge_->System_SetState(HGE_SCREENHEIGHT, kSize);
        hge_->System_SetState(HGE_TITLE, "sdl backend test");
        if (!Initiate()) GTEST_SKIP() << "no window: " << hge_->System_GetErrorMessage();
    }

    // System_Initiate, then the libraries loaded by then are kept (see PinLoadedLibraries).
    bool Initiate() {
        if (!hge_->System_Initiate()) return false;
        ztest::PinLoadedLibraries();
        return true;
    }

    void TearDown() override {
        ztest::PinLoadedLibraries();  // and those the drawing loaded since
        if (hge_) hge_->Release();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::string TempFile(const std::string& name) const { return (dir_ / name).string(); }

    // Snapshots the canvas and decodes the PNG written.
    platform::DecodedImage Shot() {
        const std::string path = TempFile("shot_" + std::to_string(shots_++) + ".png");
        hge_->System_Snapshot(path.c_str());
        platform::DecodedImage image;
        EXPECT_TRUE(DecodeFile(path, image)) << path;
        return image;
    }

    static bool DecodeFile(const std::string& path, platform::DecodedImage& image) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return platform::DecodeImage(bytes.data(), bytes.size(), image);
    }

    static DWORD Pixel(const platform::DecodedImage& image, int x, int y) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
        return image.texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(x)];
    }

    // Colour channels within +-2 of the expected value.
    static ::testing::AssertionResult RgbNear(DWORD actual, DWORD expected) {
        for (int shift : {16, 8, 0}) {
            const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
            if (std::abs(a - e) > 2) {
                char text[64];
                std::snprintf(text, sizeof text, "got %06X, expected %06X", actual & 0xFFFFFF, expected & 0xFFFFFF);
                return ::testing::AssertionFailure() << text;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // An axis-aligned quad over the whole texture.
    static hgeQuad Rect(float x0, float y0, float x1, float y1, DWORD color, HTEXTURE tex = 0,
                        int blend = BLEND_DEFAULT) {
        hgeQuad q;
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            q.v[i].x = xs[i];
            q.v[i].y = ys[i];
            q.v[i].col = color;
            q.v[i].tx = us[i];
            q.v[i].ty = vs[i];
        }
        q.tex = tex;
        q.blend = blend;
        return q;
    }
    // The same, every vertex sampling the one texture coordinate (u, v).
    static hgeQuad RectAt(float x0, float y0, float x1, float y1, DWORD color, HTEXTURE tex, int blend, float u,
                          float v) {
        hgeQuad q = Rect(x0, y0, x1, y1, color, tex, blend);
        for (hgeVertex& vertex : q.v) {
            vertex.tx = u;
            vertex.ty = v;
        }
        return q;
    }

    HGE* hge_ = nullptr;     // the interface as the engine sees it
    SdlHge* sdl_ = nullptr;  // the same object, for its counters
    std::filesystem::path dir_;
    int shots_ = 0;
};
