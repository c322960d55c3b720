// Quads submitted per second through sprites and the platform's batching: on the headless
// backend (submission and batching alone) and, when a window can be made, on the real one
// offscreen. Arg 0 draws every quad with one texture and blend (one batch); arg 1 alternates the
// blend mode, so that every quad starts a new batch.
#include <benchmark/benchmark.h>

#include "engine/frame/z_core.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_sprite.h"
#include "engine/resources/z_texture.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hge.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/engine_reset.h"

namespace {

constexpr int kQuadsPerScene = 2000;

void DrawScenes(benchmark::State& state, HGE* hge) {
    ztest::AttachHge(hge);
    z_engine::InitTextures();
    z_engine::Sprite sprite(
        boost::dynamic_pointer_cast<z_engine::Texture>(z_engine::ResourceManager::Find("texture.default")), 0, 0, 16,
        16);
    sprite.SetHotSpot(8, 8);
    const bool alternate = state.range(0) != 0;
    for (auto _ : state) {
        hge->Gfx_BeginScene(0);
        for (int i = 0; i < kQuadsPerScene; ++i) {
            if (alternate) sprite.SetBlendMode((i & 1) ? BLEND_DEFAULT : BLEND_COLORADD | BLEND_ALPHABLEND);
            sprite.RenderEx(static_cast<float>(i % 64), static_cast<float>(i / 64 % 48), static_cast<float>(i) * 0.01f,
                            1.0f + static_cast<float>(i & 3) * 0.25f);
        }
        hge->Gfx_EndScene();
    }
    state.SetItemsProcessed(state.iterations() * kQuadsPerScene);
    ztest::ResetResources();
    ztest::AttachHge(nullptr);
}

void BM_SpriteQuadsHeadless(benchmark::State& state) {
    auto* hge = new HeadlessHge();
    hge->System_Initiate();
    DrawScenes(state, hge);
    state.counters["draw_calls_per_scene"] = hge->FrameStats().draw_calls;
    hge->Release();
}
BENCHMARK(BM_SpriteQuadsHeadless)->Arg(0)->Arg(1);

void BM_SpriteQuadsWindow(benchmark::State& state) {
    InstallHgeBackend(&SdlBackend());
    HGE* hge = hgeCreate(0x180);
    if (!hge) {
        state.SkipWithError("no window backend");
        return;
    }
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_SCREENWIDTH, 640);
    hge->System_SetState(HGE_SCREENHEIGHT, 480);
    hge->System_SetState(HGE_SHOWSPLASH, false);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        state.SkipWithError(hge->System_GetErrorMessage());
        hge->Release();
        return;
    }
    DrawScenes(state, hge);
    hge->System_Shutdown();
    hge->Release();
}
// The GPU works apart from the CPU: wall time is the measure.
BENCHMARK(BM_SpriteQuadsWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
