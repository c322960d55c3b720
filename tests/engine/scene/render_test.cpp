// Distortion and lightning nodes drawn through the real window offscreen: the pixels of a
// distorted image leave the places the undistorted image covers, and a bolt lights the line
// between its two points. A line of text in a shipped font shows its glyphs where the layout
// puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/frame/z_core.h"
#include "engine/fx/z_distortion.h"
#include "engine/resources/z_fnt.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_distortion_node.h"
#include "engine/scene/z_lightning_node.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr int kSize = 64;
constexpr DWORD kBackground = 0xFF202020;

// The default texture (2 x 2: red, green / blue, white) spread over a 3 x 3 mesh scaled to
// 32 x 32 at (16, 16); a straight white bolt along the bottom and one down the right side.
const char* const kRenderData = R"(
IMAGES = { quads = { tex = "texture.default", hot_spot = { 0, 0 }, x = 0, y = 0, w = 2, h = 2, blend_mode = 2 } }
NODES = {
  picture = { type = 5, image = "quads", rows = 3, columns = 3,
              node_data = { x = 16, y = 16, hscale = 16, vscale = 16, color = { 255, 255, 255, 255 } } },
  bolt = { type = 7, start_x = 4, start_y = 56, end_x = 60, end_y = 56, segment_length = 8, segment_width = 2,
           alfa1 = 1, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
}
)";

class SceneRenderTest : public ztest::WindowTest {
protected:
    void SetUp() override {
        OpenWindow(kSize, kSize);
        if (IsSkipped()) return;
        z_engine::InitTextures();
        z_engine::RegisterDistortionAlgorithms();
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kRenderData), 0);
    }

    void TearDown() override {
        z_engine::Lua::Instance().DoString("IMAGES = nil NODES = nil");
        CloseWindow();
    }

    // Draws the nodes on the background and reads the screen back through a snapshot.
    std::vector<std::uint32_t> Shoot(const std::vector<z_engine::NodePtr>& nodes) {
        EXPECT_TRUE(hge_->Gfx_BeginScene(0));
        hge_->Gfx_Clear(kBackground);
        for (const z_engine::NodePtr& n : nodes) {
            n->UpdateTransform(true);
            n->Draw(true);
        }
        hge_->Gfx_EndScene();
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> texels = Snapshot(width, height);
        EXPECT_EQ(width, kSize);
        EXPECT_EQ(height, kSize);
        texels.resize(kSize * kSize);
        return texels;
    }

    static DWORD At(const std::vector<std::uint32_t>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)] & 0xFFFFFF;
    }

};

TEST_F(SceneRenderTest, ADistortedImageLeavesWhereTheUndistortedOneWas) {
    const auto picture = boost::static_pointer_cast<z_engine::DistortionNode>(
        z_engine::NodeFactory::Instance().GetNode("picture"));
    ASSERT_TRUE(picture->GetTexture() && picture->GetTexture()->GetHandle() != 0);

    const std::vector<std::uint32_t> plain = Shoot({picture});
    EXPECT_EQ(At(plain, 20, 20), 0xFF0000u);
    EXPECT_EQ(At(plain, 44, 20), 0x00FF00u);
    EXPECT_EQ(At(plain, 20, 44), 0x0000FFu);
    EXPECT_EQ(At(plain, 44, 44), 0xFFFFFFu);
    EXPECT_EQ(At(plain, 30, 18), 0xFF0000u);
    EXPECT_EQ(At(plain, 18, 30), 0xFF0000u);
    EXPECT_EQ(At(plain, 10, 10), kBackground & 0xFFFFFF);

    // rect at full strength 0.5 with cos(2 pi) = 1: the edge midpoints move halfway to the centre,
    // pinching each edge into a V while the corners stay.
    ASSERT_EQ(z_engine::Lua::Instance().DoString("A = { name = 'rect', amplitude = 0.5, frequency = 6.2831853 }"), 0);
    picture->SetAlgorithm(z_engine::CreateDistortionAlgorithm(z_engine::Lua::Instance().GetGlobal("A")));
    picture->GetAlgorithm()->Apply(*picture, 1);
    const std::vector<std::uint32_t> pinched = Shoot({picture});
    EXPECT_EQ(At(pinched, 30, 18), kBackground & 0xFFFFFF) << "above the pinched top edge";
    EXPECT_EQ(At(pinched, 18, 30), kBackground & 0xFFFFFF) << "left of the pinched left edge";
    EXPECT_EQ(At(pinched, 46, 33), kBackground & 0xFFFFFF) << "right of the pinched right edge";
    EXPECT_EQ(At(pinched, 17, 17), 0xFF0000u) << "corners stay";
    EXPECT_EQ(At(pinched, 46, 46), 0xFFFFFFu);
    EXPECT_EQ(At(pinched, 28, 28), 0xFF0000u) << "each quarter of the image stays in its cell";
    EXPECT_EQ(At(pinched, 36, 36), 0xFFFFFFu);
}

TEST_F(SceneRenderTest, ABoltLightsTheLineBetweenItsPoints) {
    const auto bolt = boost::static_pointer_cast<z_engine::LightningNode>(
        z_engine::NodeFactory::Instance().GetNode("bolt"));
    // Freshly built, every quad is opaque white.
    const std::vector<std::uint32_t> along = Shoot({bolt});
    for (int x : {8, 20, 32, 44, 52}) EXPECT_EQ(At(along, x, 56), 0xFFFFFFu) << x;
    for (int y : {50, 61}) EXPECT_EQ(At(along, 32, y), kBackground & 0xFFFFFF) << y;

    bolt->SetPoints(56, 4, 56, 44);
    const std::vector<std::uint32_t> down = Shoot({bolt});
    for (int y : {8, 20, 32}) EXPECT_EQ(At(down, 56, y), 0xFFFFFFu) << y;
    EXPECT_EQ(At(down, 32, 56), kBackground & 0xFFFFFF) << "the old bolt is gone";
    EXPECT_EQ(At(down, 50, 20), kBackground & 0xFFFFFF);
}

TEST_F(SceneRenderTest, TextGlyphsAppearWhereTheLayoutPutsThem) {
    // The game's own font, from the program folder.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(ZE_TEST_DATA_DIR);
    ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0);
    z_engine::LoadTextureDescriptors();
    z_engine::ClearFonts();
    auto text = boost::static_pointer_cast<z_engine::TextNode>(z_engine::NodeFactory::Instance().CreateNode(4));
    text->SetFont("nt_main");
    std::filesystem::current_path(cwd);
    const z_engine::FontPtr font = text->GetFont();
    ASSERT_TRUE(font->GetImage().GetTexture() && font->GetImage().GetTexture()->GetHandle() != 0);
    text->SetText("Ag");
    text->SetPosition(10, 12, false);
    ASSERT_EQ(text->GetLetterCount(), 2);

    const std::vector<std::uint32_t> shot = Shoot({text});

    // What the screen must show: each glyph's frame of the font image laid over the background
    // by alpha at the cell the layout gave its letter.
    std::ifstream in(std::string(ZE_TEST_DATA_DIR) + "/fonts/nt_main.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::DecodedImage sheet;
    ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), sheet));
    std::vector<double> expected[3];
    for (int ch = 0; ch < 3; ++ch) expected[ch].assign(kSize * kSize, static_cast<double>((kBackground >> (16 - 8 * ch)) & 0xFF));
    int ink = 0;
    for (int i = 0; i < text->GetLetterCount(); ++i) {
        const auto& glyph = static_cast<const z_engine::SpriteNode&>(*text->GetLetterGlyph(i));
        float fx = 0, fy = 0, fw = 0, fh = 0, hx = 0, hy = 0;
        glyph.sprite.GetFrameRect(&fx, &fy, &fw, &fh);
        glyph.sprite.GetHotSpot(&hx, &hy);
        const int left = static_cast<int>(glyph.GetAbsoluteTransform().x - hx);
        const int top = static_cast<int>(glyph.GetAbsoluteTransform().y - hy);
        if (i == 0) {
            // The first cell starts at the node, less the symbol's offset.
            EXPECT_EQ(left, 10 - font->GetSymbolOffset(font->GetSymbolIndex(L'A')));
            EXPECT_EQ(top, 12);
        }
        for (int y = 0; y < static_cast<int>(fh); ++y)
            for (int x = 0; x < static_cast<int>(fw); ++x) {
                const int sx = left + x, sy = top + y;
                if (sx < 0 || sy < 0 || sx >= kSize || sy >= kSize) continue;
                const std::uint32_t texel = sheet.texels[static_cast<std::size_t>(fy + static_cast<float>(y)) *
                                                             static_cast<std::size_t>(sheet.width) +
                                                         static_cast<std::size_t>(fx + static_cast<float>(x))];
                const double a = static_cast<double>(texel >> 24) / 255.0;
                if (a > 0.5) ++ink;
                for (int ch = 0; ch < 3; ++ch) {
                    double& d = expected[ch][static_cast<std::size_t>(sy * kSize + sx)];
                    d = static_cast<double>((texel >> (16 - 8 * ch)) & 0xFF) * a + d * (1 - a);
                }
            }
    }
    EXPECT_GT(ink, 60) << "the glyphs have ink";
    int wrong = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const DWORD px = At(shot, x, y);
            for (int ch = 0; ch < 3; ++ch) {
                const double got = static_cast<double>((px >> (16 - 8 * ch)) & 0xFF);
                if (std::abs(got - expected[ch][static_cast<std::size_t>(y * kSize + x)]) > 3 && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " channel " << ch << ": " << got << " not "
                                  << expected[ch][static_cast<std::size_t>(y * kSize + x)];
            }
        }
    EXPECT_EQ(wrong, 0);
    z_engine::ClearFonts();
}

}  // namespace
