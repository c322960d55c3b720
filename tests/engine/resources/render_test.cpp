// Sprites drawn through the real window offscreen: the default texture and a decoded PNG in every
// blend mode, read back from a snapshot and compared with what the blend rules give.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/z_lua.h"
#include "engine/frame/z_core.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_sprite.h"
#include "engine/resources/z_texture.h"
#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/window_fixture.h"

namespace RM = z_engine::ResourceManager;
using z_engine::Sprite;
using z_engine::TexturePtr;

namespace {

constexpr int kSize = 64;
constexpr DWORD kBackground = 0xFF404040;
constexpr DWORD kTexel = 0x80C86400;   // half-transparent orange, the PNG's every texel
constexpr DWORD kVertex = 0xFF285078;  // the vertex colour of the blend-mode rows
constexpr int kTolerance = 3;          // 8-bit rounding of the GPU's arithmetic

struct Rgb {
    double r, g, b;
};

// The layer's blend rules: bit 1 adds the vertex colour to the texel (alphas still multiply),
// else multiplies; bit 2 blends by source alpha over the target, else adds source times alpha.
Rgb Expected(DWORD texel, DWORD vertex, DWORD target, int blend) {
    auto ch = [](DWORD c, int shift) { return static_cast<double>((c >> shift) & 0xFF) / 255.0; };
    const double alpha = ch(texel, 24) * ch(vertex, 24);
    double out[3];
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        const double src = (blend & BLEND_COLORADD) ? std::min(1.0, ch(texel, shift) + ch(vertex, shift))
                                                    : ch(texel, shift) * ch(vertex, shift);
        const double dst = ch(target, shift);
        out[i] = std::min(1.0, src * alpha + dst * ((blend & BLEND_ALPHABLEND) ? 1.0 - alpha : 1.0)) * 255.0;
    }
    return {out[0], out[1], out[2]};
}

class RenderTest : public ztest::WindowTest {
protected:
    void SetUp() override { OpenWindow(kSize, kSize); }

    void TearDown() override {
        CloseWindow();
    }

    ztest::TempDir dir_;
};

#define EXPECT_PIXEL(pixels, x, y, rgb)                                                                 \
    do {                                                                                              \
        const DWORD px = (pixels)[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)]; \
        EXPECT_NEAR(GETR(px), (rgb).r, kTolerance) << "red at " << (x) << "," << (y);                 \
        EXPECT_NEAR(GETG(px), (rgb).g, kTolerance) << "green at " << (x) << "," << (y);               \
        EXPECT_NEAR(GETB(px), (rgb).b, kTolerance) << "blue at " << (x) << "," << (y);                \
    } while (0)

TEST_F(RenderTest, DefaultTextureAndDecodedPngInEveryBlendMode) {
    const std::vector<std::uint32_t> texels(8 * 8, kTexel);
    const std::string png = (dir_.Path() / "orange.png").string();
    ASSERT_TRUE(platform::WritePng(png.c_str(), 8, 8, texels.data()));
    ASSERT_EQ(z_engine::Lua::Instance().DoString("TEXTURES = { orange = { file = '" + png + "', group = 'r' } }"),
              0);
    z_engine::InitTextures();
    RM::LoadGroup("r");
    const TexturePtr def = boost::dynamic_pointer_cast<z_engine::Texture>(RM::Find("texture.default"));
    const TexturePtr orange = boost::dynamic_pointer_cast<z_engine::Texture>(RM::Find("orange"));
    ASSERT_TRUE(def && def->GetHandle() != 0);
    ASSERT_TRUE(orange && orange->GetHandle() != 0);
    EXPECT_EQ(orange->GetImageWidth(), 8);

    Sprite plain_default(def, 0, 0, 32, 32);
    Sprite plain_png(orange, 0, 0, 8, 8);
    Sprite mode_default(def, 0, 0, 8, 16);
    Sprite mode_png(orange, 0, 0, 8, 8);
    mode_default.SetColor(kVertex);
    mode_png.SetColor(kVertex);

    ASSERT_TRUE(hge_->Gfx_BeginScene(0));
    hge_->Gfx_Clear(kBackground);
    // Top: both textures plainly (white vertices, alpha blending).
    plain_default.Render(0, 0);
    plain_png.RenderStretch(32, 0, 64, 32);
    // Then one column per blend value 0..7: the default texture, then the PNG.
    for (int blend = 0; blend < 8; ++blend) {
        const auto x = static_cast<float>(blend * 8);
        mode_default.SetBlendMode(blend);
        mode_default.Render(x, 32);
        mode_png.SetBlendMode(blend);
        mode_png.RenderStretch(x, 48, x + 8, 64);
    }
    hge_->Gfx_EndScene();

    int w = 0, h = 0;
    const std::vector<std::uint32_t> pixels = Snapshot(w, h);
    ASSERT_EQ(w, kSize);
    ASSERT_EQ(h, kSize);

    // The 2x2 default texture: red, green / blue, white, top row first.
    EXPECT_PIXEL(pixels, 8, 8, (Rgb{255, 0, 0}));
    EXPECT_PIXEL(pixels, 24, 8, (Rgb{0, 255, 0}));
    EXPECT_PIXEL(pixels, 8, 24, (Rgb{0, 0, 255}));
    EXPECT_PIXEL(pixels, 24, 24, (Rgb{255, 255, 255}));
    EXPECT_PIXEL(pixels, 48, 16, Expected(kTexel, 0xFFFFFFFF, kBackground, BLEND_DEFAULT));

    static constexpr DWORD kDefaultTexels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int blend = 0; blend < 8; ++blend) {
        SCOPED_TRACE("blend " + std::to_string(blend));
        const int x = blend * 8;
        // An 8x16 quad: 4x8 per texel of the default texture.
        EXPECT_PIXEL(pixels, x + 2, 36, Expected(kDefaultTexels[0], kVertex, kBackground, blend));
        EXPECT_PIXEL(pixels, x + 6, 36, Expected(kDefaultTexels[1], kVertex, kBackground, blend));
        EXPECT_PIXEL(pixels, x + 2, 44, Expected(kDefaultTexels[2], kVertex, kBackground, blend));
        EXPECT_PIXEL(pixels, x + 6, 44, Expected(kDefaultTexels[3], kVertex, kBackground, blend));
        EXPECT_PIXEL(pixels, x + 4, 56, Expected(kTexel, kVertex, kBackground, blend));
    }
}

}  // namespace
