// The shipped effects drawn through the real window (offscreen) over a sky for a few seconds of
// real frames, until spray has risen and the eagle of the first flight is in view: clouds in the
// sky, the eagle where it flies, spray and foam above the sea's crest, and the sea strip across
// the whole width however far it has scrolled. With
// ZE_SCREENSHOT_DIR set, the last frame is kept there as screenshot-scenery-effects.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/resources/z_texture.h"
#include "game/save/game_data.h"
#include "game/scenery/clouds_effect.h"
#include "game/scenery/flying_objects.h"
#include "game/scenery/surf_effect.h"
#include "game/services/game_timer.h"
#include "game/services/geometry.h"
#include "platform/system/image_decode.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kSeconds = 3.0f;
// Under a load on every core a sanitized frame may take half a second: thirty of them need room.
constexpr float kGuardSeconds = 30.0f;
// The sky's red at a row: the gradient drawn below.
int SkyRed(int y) { return 62 + (176 - 62) * y / kHeight; }

struct Scenery {
    CloudsEffect clouds;
    FlyingObjectsEffect wisps;
    FlyingObjectsEffect eagles;
    ScrollStrip sea;
    SurfEffect surf;
    std::optional<z_engine::LuaRef> eagles_table;
    int frames = 0;
    float start = 0;
    bool ready = false;

    // Surfs that have risen clear of the sea's crest and are mostly opaque.
    int RisenSurfs() const {
        int n = 0;
        for (int i = 0; i < SurfEffect::kSlots; ++i) {
            if (!surf.IsUsed(i)) continue;
            const z_engine::NodeTransform& t = surf.Surf(i)->GetAbsoluteTransform();
            n += t.y < 600 && t.color.a > 0.6f ? 1 : 0;
        }
        return n;
    }
    // The eagle in view, past its flight's fade-in as last drawn.
    bool EagleInView() const {
        return eagles.IsFlying(0) && eagles.Node(0)->GetPosition().x > 64 && eagles.Node(0)->GetPosition().x < 960 &&
               eagles.Node(0)->GetAbsoluteTransform().color.a > 0.8f;
    }
};

Scenery* g_scenery = nullptr;
HGE* g_hge = nullptr;

// Frames of real time until the picture holds all it should: a few seconds from the first frame
// (however slow the start), risen spray and the first eagle in view.
bool SceneryFrame() {
    // Paced like a game's frames: an offscreen canvas has no vertical sync, and frames shorter
    // than a millisecond would leave the millisecond clocks standing.
    std::this_thread::sleep_for(std::chrono::milliseconds(12));
    TickClock::Frame();
    Scenery& s = *g_scenery;
    if (s.frames++ == 0) s.start = g_hge->Timer_GetTime();
    const float elapsed = g_hge->Timer_GetTime() - s.start;
    const bool rest_ready = elapsed >= kSeconds && s.frames >= 30 && s.RisenSurfs() >= 3;
    // The first flight may have crossed the view while the spray rose (slow frames, or another
    // draw of the start chance): it is flown again, in view from its first frame.
    if (rest_ready && !s.EagleInView() && !s.eagles.IsFlying(0)) s.eagles.Load(*s.eagles_table);
    s.ready = rest_ready && s.EagleInView();
    return s.ready || elapsed >= kGuardSeconds;
}

// A sky from deep blue at the top to pale at the sea's horizon.
void DrawSky() {
    hgeQuad q;
    const float xs[4] = {0, kWidth, kWidth, 0};
    const float ys[4] = {0, 0, kHeight, kHeight};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].col = i < 2 ? ARGB(255, 62, 132, 214) : ARGB(255, 176, 218, 246);
    }
    g_hge->Gfx_RenderQuad(&q);
}

bool SceneryRender() {
    g_hge->Gfx_BeginScene(0);
    DrawSky();
    g_scenery->clouds.Render();
    g_scenery->wisps.Render();
    g_scenery->eagles.Render();
    g_scenery->sea.Render();
    g_scenery->surf.Render();
    g_hge->Gfx_EndScene();
    return false;
}

class SceneryRenderTest : public ztest::WindowTest {
protected:
    void SetUp() override {
        OpenWindow(kWidth, kHeight, true);
        if (IsSkipped()) return;
        cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(ZE_TEST_DATA_DIR);  // file names are relative to the program folder
        ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0);
        z_engine::InitTextures();
        ASSERT_EQ(GameData().DoFile("z_game.lua"), 0);
        WideViewRect = hgeRect(-171, 0, 1195, 768);
        TickClock::Init();
        EngineRandom::Seed(2);  // a sky spread well over the screenshot
    }
    void TearDown() override {
        if (hge_) {
            std::filesystem::current_path(cwd_);
            GameData().DoString("scenery_effects = nil");
            z_engine::Lua::Instance().DoString("TEXTURES = nil IMAGES = nil NODES = nil FX = nil COUNTER = nil");
        }
        scenery_.reset();
        CloseWindow();
    }
    z_engine::LuaRef Shipped(const std::string& name) { return GameData().GetGlobal("scenery_effects")[name]; }

    std::filesystem::path cwd_;
    std::unique_ptr<Scenery> scenery_;
};

TEST_F(SceneryRenderTest, TheShippedEffectsDrawOverTheSky) {
    scenery_ = std::make_unique<Scenery>();
    Scenery& s = *scenery_;
    s.clouds.Load(Shipped("clouds"));
    s.wisps.Load(Shipped("wisps"));
    s.eagles_table = Shipped("eagles");
    s.eagles.Load(*s.eagles_table);
    s.sea.Load(Shipped("strip"));
    s.surf.Load(Shipped("surf"));
    g_scenery = &s;
    g_hge = hge_;
    hge_->System_SetState(HGE_FRAMEFUNC, &SceneryFrame);
    hge_->System_SetState(HGE_RENDERFUNC, &SceneryRender);
    ASSERT_TRUE(hge_->System_Start());
    hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    hge_->System_SetState(HGE_RENDERFUNC, static_cast<hgeCallback>(nullptr));
    ASSERT_TRUE(s.ready) << s.frames << " frames, " << s.RisenSurfs() << " risen surfs, eagle in view " << s.EagleInView();

    int w = 0, h = 0;
    const std::vector<std::uint32_t> shot = Snapshot(w, h);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR")) {
        std::vector<std::uint32_t> copy = shot;
        ASSERT_TRUE(platform::WritePng((std::filesystem::path(dir) / "screenshot-scenery-effects.png").c_str(), w, h, copy.data()));
    }
    auto count = [&](int y1, int y2, auto test) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t p = shot[static_cast<std::size_t>(y * kWidth + x)];
                n += test(static_cast<int>(GETR(p)), static_cast<int>(GETG(p)), static_cast<int>(GETB(p))) ? 1 : 0;
            }
        return n;
    };
    // Cloud white in the sky, which is never that light.
    EXPECT_GT(count(0, 480, [](int r, int g, int b) { return r > 215 && g > 215 && b > 230; }), 15000);
    // The eagle's browns where it flies.
    const hgeVector eagle = s.eagles.Node(0)->GetPosition();
    int browns = 0;
    for (int y = static_cast<int>(eagle.y) - 56; y < static_cast<int>(eagle.y) + 56; ++y)
        for (int x = static_cast<int>(eagle.x) - 64; x < static_cast<int>(eagle.x) + 64; ++x) {
            const std::uint32_t p = shot[static_cast<std::size_t>(y * kWidth + x)];
            const int r = static_cast<int>(GETR(p)), g = static_cast<int>(GETG(p)), b = static_cast<int>(GETB(p));
            browns += r > g + 20 && g > b + 10 && r < 190 ? 1 : 0;
        }
    EXPECT_GT(browns, 300);
    // Spray and foam above the crest, where only the sky is otherwise.
    int spray = 0;
    for (int y = 560; y < 617; ++y)
        for (int x = 0; x < kWidth; ++x)
            spray += static_cast<int>(GETR(shot[static_cast<std::size_t>(y * kWidth + x)])) > SkyRed(y) + 25 ? 1 : 0;
    EXPECT_GT(spray, 40);
    // The sea fills every column below its crest, whatever its offset: the two pieces leave no gap
    // where the sky (red above 150 there) would show.
    for (int x = 0; x < kWidth; ++x) {
        int sea = 0;
        for (int y = 660; y < kHeight; ++y) sea += GETR(shot[static_cast<std::size_t>(y * kWidth + x)]) < 130 ? 1 : 0;
        ASSERT_GT(sea, 90) << "column " << x;
    }
}

}  // namespace
