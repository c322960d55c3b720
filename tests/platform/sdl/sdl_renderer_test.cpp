// Drawing through a real OpenGL context: blend modes, batching across textures, draw order and
// texture updates, checked on the pixels of a snapshot.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/sdl_gl.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/platform/sdl/sdl_window_fixture.h"

namespace {

// Sprites of several textures and blend modes overlapping down a diagonal, each drawn over the
// one before, and the colours the order gives. Textures: 0 none, 1 red, 2 green, 3 blue.
struct DiagonalSprite {
    float at;  // top-left corner on the diagonal; each sprite is 24 x 24
    int texture;
    DWORD color;
    int blend;
};
const DiagonalSprite kDiagonal[] = {
    {0, 1, 0xFFFFFFFF, BLEND_DEFAULT},
    {8, 2, 0xFFFFFFFF, BLEND_DEFAULT},
    {16, 3, 0xFF400000, BLEND_COLORADD | BLEND_ALPHABLEND},  // blue plus 0x40 red
    {24, 1, 0xFFFFFFFF, BLEND_COLORMUL | BLEND_ALPHAADD},     // adds red to what lies below
    {32, 2, 0xFFFFFFFF, BLEND_DEFAULT},
    {40, 0, 0xFFFFFF00, BLEND_DEFAULT},  // untextured yellow
};
const DWORD kDiagonalTexels[4] = {0, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
// Alpha blend, then one additive sprite, then alpha blend again.
constexpr int kDiagonalDrawCalls = 3;
const struct {
    int at;  // pixel (at, at)
    DWORD rgb;
} kDiagonalExpected[] = {
    {4, 0xFF0000}, {12, 0x00FF00}, {20, 0x4000FF}, {28, 0xFF00FF}, {36, 0x00FF00}, {44, 0xFFFF00}, {60, 0xFFFF00},
};

// Writes texels (rows of `width`) into a locked texture.
void Fill(HGE* hge, HTEXTURE tex, const std::vector<DWORD>& texels) {
    DWORD* p = hge->Texture_Lock(tex, false);
    ASSERT_NE(p, nullptr);
    std::copy(texels.begin(), texels.end(), p);
    hge->Texture_Unlock(tex);
}

}  // namespace

// Each quadrant of the canvas shows one blend mode; the expected colours follow from the
// documented formulas with the texel and vertex colours used.
TEST_F(SdlWindowTest, BlendModesComposeAsDocumented) {
    // Texels in memory order: (0,0) (1,0) (0,1) (1,1). Each quad samples one texel's centre.
    const HTEXTURE tex = hge_->Texture_Create(2, 2);
    ASSERT_NE(tex, 0u);
    Fill(hge_, tex, {0x80FF0000, 0xFF203040, 0xFF204060, 0xFF808080});

    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000);
    // Top left: half-transparent red alpha-blended over an opaque untextured blue.
    hgeQuad q = Rect(0, 0, 32, 32, 0xFF0000FF);
    hge_->Gfx_RenderQuad(&q);
    q = RectAt(0, 0, 32, 32, 0xFFFFFFFF, tex, BLEND_COLORMUL | BLEND_ALPHABLEND, 0.25f, 0.25f);
    hge_->Gfx_RenderQuad(&q);
    // Top right: additive, scaled by the source alpha (vertex alpha 0x80), over grey 0x40.
    q = Rect(32, 0, 64, 32, 0xFF404040);
    hge_->Gfx_RenderQuad(&q);
    q = RectAt(32, 0, 64, 32, 0x80FFFFFF, tex, BLEND_COLORMUL | BLEND_ALPHAADD, 0.75f, 0.25f);
    hge_->Gfx_RenderQuad(&q);
    // Bottom left: colour added to the texel, alphas multiplied (1 x 0x80), blended over black.
    q = RectAt(0, 32, 32, 64, 0x80101010, tex, BLEND_COLORADD | BLEND_ALPHABLEND, 0.25f, 0.75f);
    hge_->Gfx_RenderQuad(&q);
    // Bottom right: texel times vertex colour.
    q = RectAt(32, 32, 64, 64, 0xFF00FFFF, tex, BLEND_COLORMUL | BLEND_ALPHABLEND, 0.75f, 0.75f);
    hge_->Gfx_RenderQuad(&q);
    hge_->Gfx_EndScene();

    const platform::DecodedImage shot = Shot();
    ASSERT_EQ(shot.width, kSize);
    ASSERT_EQ(shot.height, kSize);
    EXPECT_TRUE(RgbNear(Pixel(shot, 16, 16), 0x80007F));  // red * 0.5 + blue * 0.5
    EXPECT_TRUE(RgbNear(Pixel(shot, 48, 16), 0x505860));  // 0x40 + (20 30 40) * 0.5
    EXPECT_TRUE(RgbNear(Pixel(shot, 16, 48), 0x182838));  // (30 50 70) * 0.5
    EXPECT_TRUE(RgbNear(Pixel(shot, 48, 48), 0x008080));  // (80 80 80) * (00 FF FF)
    EXPECT_EQ(Pixel(shot, 0, 0) >> 24, 0xFFu) << "the snapshot is opaque";
}

TEST_F(SdlWindowTest, BatchingCountsDrawCalls) {
    // Three quads sharing texture and blend are one call; another blend opens a second.
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000);
    const DWORD colors[3] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int i = 0; i < 3; ++i) {
        hgeQuad q = Rect(static_cast<float>(i * 16), 0, static_cast<float>(i * 16 + 16), 64, colors[i]);
        hge_->Gfx_RenderQuad(&q);
    }
    hgeQuad add = Rect(48, 0, 64, 64, 0xFF808080, 0, BLEND_COLORMUL | BLEND_ALPHAADD);
    hge_->Gfx_RenderQuad(&add);
    hge_->Gfx_EndScene();
    EXPECT_EQ(sdl_->FrameStats().quads, 4);
    EXPECT_EQ(sdl_->FrameStats().draw_calls, 2);
    // Every quad of the shared call is drawn where it belongs.
    const platform::DecodedImage shot = Shot();
    EXPECT_TRUE(RgbNear(Pixel(shot, 8, 32), 0xFF0000));
    EXPECT_TRUE(RgbNear(Pixel(shot, 24, 32), 0x00FF00));
    EXPECT_TRUE(RgbNear(Pixel(shot, 40, 32), 0x0000FF));
    EXPECT_TRUE(RgbNear(Pixel(shot, 56, 32), 0x808080));

    const int units = sdl_->TexturesPerBatch();
    ASSERT_GE(units, 2);
    const HTEXTURE a = hge_->Texture_Create(1, 1), b = hge_->Texture_Create(1, 1);
    std::vector<HTEXTURE> many = {a, b};  // one texture more than a call can sample
    while (static_cast<int>(many.size()) <= units) many.push_back(hge_->Texture_Create(1, 1));
    struct Prim {
        HTEXTURE tex;
        int blend;
        bool triple = false;
    };
    struct Case {
        const char* name;
        std::vector<Prim> prims;
        bool zbuffer;
        int draw_calls, quads, triples;
    };
    std::vector<Prim> all_textures;
    for (HTEXTURE t : many) all_textures.push_back({t, BLEND_DEFAULT});
    const Case cases[] = {
        {"one texture", {{a, BLEND_DEFAULT}, {a, BLEND_DEFAULT}}, false, 1, 2, 0},
        {"triple joins the quads' batch", {{a, BLEND_DEFAULT}, {a, BLEND_DEFAULT, true}}, false, 1, 1, 1},
        {"textures back and forth share a call", {{a, BLEND_DEFAULT}, {b, BLEND_DEFAULT}, {a, BLEND_DEFAULT}},
         false, 1, 3, 0},
        {"untextured shares it too", {{0, BLEND_DEFAULT}, {a, BLEND_DEFAULT}, {0, BLEND_DEFAULT}}, false, 1, 3, 0},
        {"colour add is per vertex", {{a, BLEND_DEFAULT}, {b, BLEND_COLORADD | BLEND_ALPHABLEND}}, false, 1, 2, 0},
        {"alpha add against alpha blend", {{a, BLEND_DEFAULT}, {a, BLEND_COLORADD}, {a, BLEND_DEFAULT}}, false, 3,
         3, 0},
        {"more textures than units", all_textures, false, 2, units + 1, 0},
        {"depth writes split only with the z-buffer",
         {{a, BLEND_DEFAULT}, {a, BLEND_DEFAULT | BLEND_ZWRITE}, {a, BLEND_DEFAULT}}, false, 1, 3, 0},
        {"depth writes with the z-buffer", {{a, BLEND_DEFAULT}, {a, BLEND_DEFAULT | BLEND_ZWRITE}, {a, BLEND_DEFAULT}},
         true, 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hge_->System_SetState(HGE_ZBUFFER, c.zbuffer);
        for (int repeat = 0; repeat < 2; ++repeat) {
            ASSERT_TRUE(hge_->Gfx_BeginScene());
            for (const Prim& p : c.prims) {
                if (p.triple) {
                    hgeTriple t;
                    t.tex = p.tex;
                    t.blend = p.blend;
                    hge_->Gfx_RenderTriple(&t);
                } else {
                    hgeQuad q = Rect(0, 0, 8, 8, 0xFFFFFFFF, p.tex, p.blend);
                    hge_->Gfx_RenderQuad(&q);
                }
            }
            hge_->Gfx_EndScene();
            EXPECT_EQ(sdl_->FrameStats().draw_calls, c.draw_calls);
            EXPECT_EQ(sdl_->FrameStats().quads, c.quads);
            EXPECT_EQ(sdl_->FrameStats().triples, c.triples);
        }
        // Textures stay bound between scenes: the same scene again binds none, unless it needs
        // more than a call can sample.
        if (c.prims.size() <= static_cast<std::size_t>(units)) {
            EXPECT_EQ(sdl_->FrameStats().texture_switches, 0);
        }
    }
    hge_->System_SetState(HGE_ZBUFFER, false);
}

// The picture shows exactly the submitted order, in half the calls.
TEST_F(SdlWindowTest, InterleavedTexturesAndBlendsKeepTheDrawOrder) {
    hge_->System_SetState(HGE_TEXTUREFILTER, false);
    const auto solid = [&](DWORD color) {
        const HTEXTURE t = hge_->Texture_Create(2, 2);
        Fill(hge_, t, std::vector<DWORD>(4, color));
        return t;
    };
    const HTEXTURE red = solid(kDiagonalTexels[1]), green = solid(kDiagonalTexels[2]),
                   blue = solid(kDiagonalTexels[3]);
    const HTEXTURE textures[4] = {0, red, green, blue};
    for (int scene = 0; scene < 2; ++scene) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        hge_->Gfx_Clear(0xFF000000);
        for (const DiagonalSprite& s : kDiagonal) {
            hgeQuad q = Rect(s.at, s.at, s.at + 24, s.at + 24, s.color, textures[s.texture], s.blend);
            hge_->Gfx_RenderQuad(&q);
        }
        hge_->Gfx_EndScene();
        EXPECT_EQ(sdl_->FrameStats().draw_calls, kDiagonalDrawCalls);
        const platform::DecodedImage shot = Shot();
        for (const auto& e : kDiagonalExpected) EXPECT_TRUE(RgbNear(Pixel(shot, e.at, e.at), e.rgb)) << "at " << e.at;
        EXPECT_TRUE(RgbNear(Pixel(shot, 52, 12), 0x000000));
    }

    // A texture changed within a scene: what was submitted before keeps the old texels.
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000);
    hgeQuad left = Rect(0, 0, 32, 64, 0xFFFFFFFF, red);
    hge_->Gfx_RenderQuad(&left);
    hgeQuad middle = Rect(16, 0, 48, 64, 0xFFFFFFFF, green);
    hge_->Gfx_RenderQuad(&middle);
    Fill(hge_, red, std::vector<DWORD>(4, 0xFF0000FF));
    hgeQuad right = Rect(40, 0, 64, 64, 0xFFFFFFFF, red);
    hge_->Gfx_RenderQuad(&right);
    hge_->Gfx_EndScene();
    const platform::DecodedImage shot = Shot();
    EXPECT_TRUE(RgbNear(Pixel(shot, 8, 8), 0xFF0000));
    EXPECT_TRUE(RgbNear(Pixel(shot, 24, 8), 0x00FF00));
    EXPECT_TRUE(RgbNear(Pixel(shot, 56, 8), 0x0000FF));
}

TEST_F(SdlWindowTest, LockUnlockChangesWhatIsDrawn) {
    hge_->System_SetState(HGE_TEXTUREFILTER, false);  // each texel a sharp 16 x 16 block
    const HTEXTURE tex = hge_->Texture_Create(4, 4);
    ASSERT_NE(tex, 0u);
    ASSERT_EQ(hge_->Texture_GetWidth(tex), 4);
    Fill(hge_, tex, std::vector<DWORD>(16, 0xFF00FF00));
    const auto draw = [&] {
        ASSERT_TRUE(hge_->Gfx_BeginScene());
        hgeQuad q = Rect(0, 0, 64, 64, 0xFFFFFFFF, tex);
        hge_->Gfx_RenderQuad(&q);
        hge_->Gfx_EndScene();
    };
    draw();
    platform::DecodedImage shot = Shot();
    EXPECT_TRUE(RgbNear(Pixel(shot, 40, 24), 0x00FF00));

    // A 1 x 2 rectangle at (2, 1): rows of the locked memory are the texture's width apart.
    DWORD* p = hge_->Texture_Lock(tex, false, 2, 1, 1, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(hge_->Texture_Lock(tex, false), nullptr) << "a locked texture can't be locked again";
    p[0] = 0xFFFF0000;
    p[4] = 0xFF0000FF;
    hge_->Texture_Unlock(tex);
    draw();
    shot = Shot();
    EXPECT_TRUE(RgbNear(Pixel(shot, 40, 24), 0xFF0000));
    EXPECT_TRUE(RgbNear(Pixel(shot, 40, 40), 0x0000FF));
    EXPECT_TRUE(RgbNear(Pixel(shot, 24, 24), 0x00FF00));
    EXPECT_TRUE(RgbNear(Pixel(shot, 40, 8), 0x00FF00));

    // A read-only lock sees the texels and uploads nothing.
    const DWORD* read = hge_->Texture_Lock(tex, true);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[1 * 4 + 2], 0xFFFF0000u);
    hge_->Texture_Unlock(tex);

    EXPECT_EQ(hge_->Texture_Lock(tex, false, 3, 3, 2, 2), nullptr) << "rectangle outside the texture";
    EXPECT_EQ(hge_->Texture_Lock(tex + 100, false), nullptr) << "unknown texture";
}

TEST_F(SdlWindowTest, ImageFromMemoryDrawsUpright) {
    hge_->System_SetState(HGE_TEXTUREFILTER, false);
    const std::string path = TempFile("image.png");
    const DWORD texels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};  // 2 x 2, top row first
    ASSERT_TRUE(platform::WritePng(path.c_str(), 2, 2, texels));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    EXPECT_EQ(hge_->Texture_LoadFromMemory("not an image", 12), 0u);
    const HTEXTURE tex = hge_->Texture_LoadFromMemory(bytes.data(), bytes.size());
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(hge_->Texture_GetWidth(tex), 2);
    EXPECT_EQ(hge_->Texture_GetHeight(tex), 2);

    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hgeQuad q = Rect(0, 0, 64, 64, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
    hge_->Gfx_EndScene();
    const platform::DecodedImage shot = Shot();
    EXPECT_TRUE(RgbNear(Pixel(shot, 16, 16), 0xFF0000));
    EXPECT_TRUE(RgbNear(Pixel(shot, 48, 16), 0x00FF00));
    EXPECT_TRUE(RgbNear(Pixel(shot, 16, 48), 0x0000FF));
    EXPECT_TRUE(RgbNear(Pixel(shot, 48, 48), 0xFFFFFF));
    // Only the driver keeps the texels; a lock reads them back as decoded.
    const DWORD* back = hge_->Texture_Lock(tex, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::vector<DWORD>(back, back + 4), std::vector<DWORD>(texels, texels + 4));
    hge_->Texture_Unlock(tex);

    hge_->Texture_Free(tex);
    EXPECT_EQ(hge_->Texture_GetWidth(tex), 0);
}

// Where the driver allows indexing the samplers, the renderer indexes them; other drivers get one
// branch per unit. Both draw the same picture (this renderer shares the window's context and is
// the last to draw in it).
TEST_F(SdlWindowTest, BothWaysOfPickingTheTextureUnitDrawTheSame) {
    sdl_backend::GlApi gl;
    std::string missing;
    ASSERT_TRUE(gl.Load(missing)) << missing;
    for (const auto pick : {sdl_backend::GlRenderer::UnitPick::kBest, sdl_backend::GlRenderer::UnitPick::kBranches}) {
        SCOPED_TRACE(static_cast<int>(pick));
        sdl_backend::GlRenderer renderer(gl, pick);
        std::string why;
        ASSERT_TRUE(renderer.Init(kSize, kSize, why)) << why;
        renderer.SetLinearFilter(false);
        unsigned textures[4] = {0, 0, 0, 0};
        for (int t = 1; t < 4; ++t) {
            const std::vector<DWORD> texels(4, kDiagonalTexels[t]);
            textures[t] = renderer.CreateTexture(2, 2, texels.data());
        }
        renderer.BeginScene(false, kSize, kSize);
        renderer.Clear(0xFF000000);
        for (const DiagonalSprite& s : kDiagonal) {
            const hgeQuad q = Rect(s.at, s.at, s.at + 24, s.at + 24, s.color, 0, s.blend);
            renderer.Draw(q.v, 4, textures[s.texture], s.blend);
        }
        const sdl_backend::Pixels pixels = renderer.ReadCanvas();
        renderer.EndScene();
        EXPECT_EQ(renderer.LastSceneStats().draw_calls, kDiagonalDrawCalls);
        ASSERT_EQ(pixels.width, kSize);
        ASSERT_EQ(pixels.texels.size(), static_cast<std::size_t>(kSize * kSize));
        for (const auto& e : kDiagonalExpected) {
            EXPECT_TRUE(RgbNear(pixels.texels[static_cast<std::size_t>(e.at * kSize + e.at)], e.rgb)) << "at " << e.at;
        }
        for (int t = 1; t < 4; ++t) renderer.DeleteTexture(textures[t]);
    }
}

// A canvas of another shape than the window sits in the largest centred rectangle of its own
// shape; the borders are black whatever the window held, and clearing the canvas leaves them so.
TEST_F(SdlWindowTest, LetterboxBordersStayBlackAroundTheScaledCanvas) {
    sdl_backend::GlApi gl;
    std::string missing;
    ASSERT_TRUE(gl.Load(missing)) << missing;
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearColor(1, 1, 1, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);

    sdl_backend::GlRenderer renderer(gl);  // 32 x 16 in the 64 x 64 window: rows 16 to 47
    std::string why;
    ASSERT_TRUE(renderer.Init(32, 16, why)) << why;
    renderer.SetLinearFilter(false);
    renderer.BeginScene(false, kSize, kSize);
    renderer.Clear(0xFF00FF00);
    hgeQuad q = Rect(0, 0, 16, 16, 0xFFFF0000);
    renderer.Draw(q.v, 4, 0, BLEND_DEFAULT);
    q = Rect(16, 8, 32, 16, 0xFF0000FF);
    renderer.Draw(q.v, 4, 0, BLEND_DEFAULT);
    const sdl_backend::Pixels canvas = renderer.ReadCanvas();
    std::vector<DWORD> window(kSize * kSize);  // rows bottom-up
    gl.ReadPixels(0, 0, kSize, kSize, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, window.data());
    renderer.EndScene();

    const auto at = [&](int x, int y) { return window[static_cast<std::size_t>((kSize - 1 - y) * kSize + x)]; };
    const struct {
        int x, y;
        DWORD rgb;
    } expected[] = {
        {10, 5, 0x000000},  {60, 15, 0x000000}, {10, 48, 0x000000}, {50, 60, 0x000000},  // borders
        {10, 20, 0xFF0000}, {40, 20, 0x00FF00}, {40, 44, 0x0000FF}, {10, 44, 0xFF0000},
    };
    for (const auto& e : expected) EXPECT_TRUE(RgbNear(at(e.x, e.y), e.rgb)) << e.x << ", " << e.y;

    // The snapshot is the canvas at its own size.
    ASSERT_EQ(canvas.width, 32);
    ASSERT_EQ(canvas.height, 16);
    EXPECT_TRUE(RgbNear(canvas.texels[4 * 32 + 4], 0xFF0000));
    EXPECT_TRUE(RgbNear(canvas.texels[4 * 32 + 24], 0x00FF00));
    EXPECT_TRUE(RgbNear(canvas.texels[12 * 32 + 24], 0x0000FF));
}

// Blending switched off for opaque primitives and large ones batched on their own texture leave
// every pixel as the plain path (all blended, batched across textures) draws it. The canvas is
// 512 x 512 drawn into the 64 x 64 window, so that quads count as large while the pixels compared
// are the window's own.
TEST_F(SdlWindowTest, PixelShortcutsDrawExactlyThePlainPicture) {
    sdl_backend::GlApi gl;
    std::string missing;
    ASSERT_TRUE(gl.Load(missing)) << missing;
    constexpr int kCanvas = 512;
    using Shortcuts = sdl_backend::GlRenderer::PixelShortcuts;
    // A gradient with a texel in every corner of the colour cube, sampled between texels.
    std::vector<DWORD> gradient(16 * 16);
    for (int i = 0; i < 256; ++i) gradient[static_cast<std::size_t>(i)] = ARGB(255, i, (i * 7) & 255, 255 - i);
    std::vector<DWORD> holed = gradient;
    holed[5 * 16 + 5] = 0x00000000;  // one clear texel is enough to need blending
    const std::vector<DWORD> cover_patch = {0xFF123456, 0x80FFFFFF};  // opaque, then half transparent

    struct Prim {
        float x0, y0, x1, y1;
        DWORD color;
        int texture;  // 0 none, 1 gradient, 2 holed, 3 gradient made transparent in the scene
        int blend;
        bool turned = false;
    };
    const Prim scene[] = {
        {0, 0, 512, 512, 0xFFFFFFFF, 1, BLEND_DEFAULT},                        // opaque background
        {20, 20, 40, 40, 0xFFFF8000, 2, BLEND_DEFAULT},                        // small sprites of
        {30, 30, 50, 50, 0xC0FFFFFF, 1, BLEND_DEFAULT},                        // several textures
        {40, 40, 60, 60, 0xFFFFFFFF, 0, BLEND_DEFAULT},                        // in one batch
        {0, 100, 512, 380, 0x80FFFFFF, 1, BLEND_DEFAULT},                      // half-transparent strip
        {60, 60, 460, 460, 0xFFFFFFFF, 2, BLEND_DEFAULT},                      // large, a clear texel
        {50, 50, 70, 70, 0xFF80FF80, 1, BLEND_DEFAULT},                        // small after large
        {0, 200, 512, 300, 0xFF204060, 1, BLEND_COLORADD | BLEND_ALPHABLEND},  // opaque, colour added
        {100, 0, 400, 512, 0xFFFFFFFF, 1, BLEND_COLORMUL | BLEND_ALPHAADD},    // opaque yet additive
        {80, 80, 480, 480, 0xFFFFFFFF, 1, BLEND_DEFAULT, true},                // turned, opaque
        {90, 90, 110, 110, 0xFF00FFFF, 0, BLEND_DEFAULT},
        {0, 300, 512, 512, 0xFFFFFFFF, 3, BLEND_DEFAULT},                      // made transparent below
        {300, 300, 512, 512, 0xFF808080, 0, BLEND_DEFAULT},                    // large untextured
        {310, 310, 330, 330, 0xFF0000FF, 2, BLEND_DEFAULT},
    };
    std::vector<DWORD> pictures[2];
    int draw_calls[2] = {0, 0};
    for (const Shortcuts shortcuts : {Shortcuts::kOff, Shortcuts::kOn}) {
        const int index = shortcuts == Shortcuts::kOn;
        SCOPED_TRACE(index);
        sdl_backend::GlRenderer renderer(gl, sdl_backend::GlRenderer::UnitPick::kBest, shortcuts);
        std::string why;
        ASSERT_TRUE(renderer.Init(kCanvas, kCanvas, why)) << why;
        const unsigned textures[4] = {0, renderer.CreateTexture(16, 16, gradient.data()),
                                      renderer.CreateTexture(16, 16, holed.data()),
                                      renderer.CreateTexture(16, 16, gradient.data())};
        EXPECT_EQ(renderer.TextureOpaque(textures[1]), true);
        EXPECT_EQ(renderer.TextureOpaque(textures[2]), false);
        renderer.BeginScene(false, kSize, kSize);
        renderer.Clear(0xFF102030);
        for (const Prim& p : scene) {
            if (&p == &scene[11]) renderer.UploadTexture(textures[3], 3, 3, 2, 1, 2, cover_patch.data());
            hgeQuad q = Rect(p.x0, p.y0, p.x1, p.y1, p.color, 0, p.blend);
            for (hgeVertex& v : q.v) {
                v.tx = 0.1f + v.tx * 0.8f;  // between texels: filtering mixes them
                v.ty = 0.1f + v.ty * 0.8f;
                if (p.turned) {  // half a radian about the middle
                    const float dx = v.x - 280, dy = v.y - 280;
                    v.x = 280 + dx * std::cos(0.5f) - dy * std::sin(0.5f);
                    v.y = 280 + dx * std::sin(0.5f) + dy * std::cos(0.5f);
                }
            }
            renderer.Draw(q.v, 4, textures[p.texture], p.blend);
        }
        EXPECT_FALSE(renderer.TextureOpaque(textures[3])) << "a clear texel uploaded into an opaque texture";
        const sdl_backend::Pixels pixels = renderer.ReadCanvas();
        renderer.EndScene();
        draw_calls[index] = renderer.LastSceneStats().draw_calls;
        pictures[index].resize(static_cast<std::size_t>(kSize) * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pictures[index][static_cast<std::size_t>(y * kSize + x)] =
                    pixels.texels[static_cast<std::size_t>(y * 8 * kCanvas + x * 8)];
        for (int t = 1; t < 4; ++t) renderer.DeleteTexture(textures[t]);
    }
    int differing = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i) differing += pictures[0][i] != pictures[1][i];
    EXPECT_EQ(differing, 0) << "pixels the shortcuts changed";
    EXPECT_GT(draw_calls[1], draw_calls[0]) << "large quads were drawn in batches of their own";
}
