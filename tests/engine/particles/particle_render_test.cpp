// A particle system drawn through the real window offscreen with the engine's shipped sprite:
// the glow is lit at its centre in the particle's colour and fades out before its frame's edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/z_lua.h"
#include "engine/particles/z_factory_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/resources/z_texture.h"
#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/window_fixture.h"
#include "tests/support/engine_reset.h"

namespace {

constexpr int kSize = 64;

class ParticleRenderTest : public ztest::WindowTest {
protected:
    void SetUp() override {
        OpenWindow(kSize, kSize, true);
        if (IsSkipped()) return;
        // Texture files are named relative to the program folder, which the data folder is.
        cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(ZE_TEST_DATA_DIR);
    }
    void TearDown() override {
        if (hge_) {
            std::filesystem::current_path(cwd_);
            ParticleTemplateManager::Clear();
            z_engine::Lua::Instance().DoString("PS = nil IMAGES = nil TEXTURES = nil");
        }
        CloseWindow();
    }
    std::vector<std::uint32_t> Shot() {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> texels = Snapshot(width, height);
        EXPECT_EQ(width, kSize);
        return texels;
    }

    std::filesystem::path cwd_;
};

TEST_F(ParticleRenderTest, TheShippedGlowIsLitInTheParticlesColourAndFadesToItsEdge) {
    z_engine::Lua& lua = z_engine::Lua::Instance();
    ASSERT_EQ(lua.DoFile("z_engine.lua"), 0);
    ASSERT_EQ(lua.DoString("PS = { glow = {"
                           " emitters = { { type = 'point', position = {0, 0}, duration = -1, emission_rate = 10,"
                           "   time_to_live_min = 9, time_to_live_max = 9, sprite = 'default_image', blend_mode = 2 } },"
                           " affectors = { { type = 'color', position = {0, 0}, start_color_min = {255, 255, 160, 0},"
                           "   start_color_max = {255, 255, 160, 0}, end_color = {255, 255, 160, 0} } } } }"),
              0);
    z_engine::InitTextures();
    z_engine::RegisterEmitterTypes();
    z_engine::RegisterAffectorTypes();
    ParticleTemplateManager::LoadTemplates();
    const z_engine::ParticleSystemPtr s = ParticleTemplateManager::CreateSystem("glow");
    s->Start();
    s->Step(0.1f);
    ASSERT_EQ(s->GetParticleCount(), 1);

    ASSERT_TRUE(hge_->Gfx_BeginScene(0));
    hge_->Gfx_Clear(0xFF000000);
    s->Render(32, 32, 0, 1, 1, 1, 1, 1, 1);
    hge_->Gfx_EndScene();
    const std::vector<std::uint32_t> pixels = Shot();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize * kSize));
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * kSize + x)]; };

    // The centre carries the particle's colour almost fully; blue stays dark.
    EXPECT_GE(GETR(at(32, 32)), 240u);
    EXPECT_NEAR(static_cast<double>(GETG(at(32, 32))), 160.0, 16.0);
    EXPECT_LE(GETB(at(32, 32)), 8u);
    // Dimmer halfway out, dark at the frame's edge and outside it.
    EXPECT_LT(GETR(at(32 + 9, 32)), GETR(at(32, 32)));
    EXPECT_GT(GETR(at(32 + 9, 32)), 40u);
    EXPECT_LE(GETR(at(32 + 15, 32)), 8u);
    EXPECT_EQ(GETR(at(4, 4)), 0u);
}

}  // namespace
