// The engine's standard button, from the shipped art and descriptors, drawn through the real
// window offscreen: covering it changes what the screen shows, and leaving it brings the
// normal look back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/resources/z_fnt.h"
#include "engine/resources/z_texture.h"
#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 96;
constexpr DWORD kBackground = 0xFF203050;

// Draws into a real window, so the tests depend on OpenWindow succeeding; textures and fonts are
// set up after it and the fonts are cleared again before the window closes.
class GuiRenderTest : public ztest::WindowTest {
protected:
    void SetUp() override {
        OpenWindow(kWidth, kHeight);
        // A skip raised inside OpenWindow returns from that function alone, so SetUp has to stop
        // here itself. TearDown still runs after a skip.
        if (IsSkipped()) return;
        z_engine::InitTextures();
        z_engine::ClearFonts();
    }

    void TearDown() override {
        // The Lua instance is shared by the whole process, so the shipped tables are dropped here
        // to keep them from reaching later tests.
        z_engine::Lua::Instance().DoString("TEXTURES = nil IMAGES = nil FONTS = nil NODES = nil GUI = nil FX = nil");
        z_engine::ClearFonts();
        CloseWindow();
    }

    // Draws one frame and returns its pixels. Transforms are updated before drawing so that a
    // changed position or look counts in this frame, and the snapshot is taken after the scene has
    // ended.
    std::vector<std::uint32_t> Shoot(const z_engine::NodePtr& root) {
        EXPECT_TRUE(hge_->Gfx_BeginScene(0));
        hge_->Gfx_Clear(kBackground);
        root->UpdateTransform(true);
        root->Draw(true);
        hge_->Gfx_EndScene();
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> texels = Snapshot(width, height);
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        // A wrong size has already failed the checks above; the fixed length keeps Differing,
        // which indexes both pictures by the size of the first, within bounds.
        texels.resize(kWidth * kHeight);
        return texels;
    }

    // One step of the owner with the mouse at (x, y), then the button's effects run to their end.
    static void HoverAt(const boost::shared_ptr<z_engine::Gui::Button>& button, float x, float y) {
        InputState::SetMousePos(x, y);
        button->UpdateElement();
        for (int i = 0; i < 4; ++i)
            if (const z_engine::FXPtr fx = button->GetHolder(i)->GetFx()) fx->Update(1.0f);
        button->Tick(true);
    }

    // Pixels whose colour differs by more than a rounding step in some channel.
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8) {
                // Shifts 0, 8 and 16 compare blue, green and red and leave alpha out. Channel
                // values 100 and 102 count as equal, 100 and 103 do not; the break counts a pixel
                // once however many channels differ.
                const int d = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
                if (d > 2 || d < -2) {
                    ++n;
                    break;
                }
            }
        return n;
    }
    // A sum rather than an average, so it compares pictures of equal size only. A bare background
    // pixel adds 32 + 48 + 80 = 160.
    static double Brightness(const std::vector<std::uint32_t>& pixels) {
        double sum = 0;
        for (std::uint32_t p : pixels) sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        return sum;
    }

};

TEST_F(GuiRenderTest, TheShippedButtonChangesItsLookWhileCovered) {
    // The shipped descriptors and art, from the program folder.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(ZE_TEST_DATA_DIR);
    ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0);
    z_engine::LoadTextureDescriptors();
    const auto button = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>("gui_button");
    // Restored before the null check, so that a button that cannot be built does not leave the
    // process in the data folder.
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(button);
    button->SetText("Play");
    button->SetPosition(kWidth / 2, kHeight / 2, false);
    button->UpdateTransform(true);

    HoverAt(button, 0, 0);
    const std::vector<std::uint32_t> normal = Shoot(button);
    EXPECT_FALSE(button->IsCovered());
    // The picture has 256 * 96 = 24576 pixels, so 5000 is about a fifth of it. The limits here and
    // below are rough bounds that leave room for small changes in the art.
    EXPECT_GT(Differing(normal, std::vector<std::uint32_t>(normal.size(), kBackground)), 5000)
        << "the button is drawn";

    HoverAt(button, kWidth / 2, kHeight / 2);
    ASSERT_TRUE(button->IsCovered());
    const std::vector<std::uint32_t> covered = Shoot(button);
    EXPECT_GT(Differing(normal, covered), 3000);
    EXPECT_GT(Brightness(covered), Brightness(normal)) << "the cover look is the lighter one";

    HoverAt(button, 0, 0);
    EXPECT_FALSE(button->IsCovered());
    EXPECT_LT(Differing(normal, Shoot(button)), 50) << "leaving brings the normal look back";
}

}  // namespace
