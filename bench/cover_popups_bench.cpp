// A full set of 50 hover pop-ups over the shipped data, its hover step and drawing per frame: with
// the pointer away from every shape (50 hit tests, nothing drawn), and with the pointer resting on
// the shape of the last one listed, open with its window and texts (one step for it, 49 hit tests
// for the ones before it, and its drawing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_registry.h"
#include "game/services/intersect_shapes.h"
#include "game/widgets/cover_popups.h"

namespace {

class CoverSetBench {
public:
    CoverSetBench() {
        std::filesystem::current_path(ZE_BENCH_DATA_DIR);  // texture files are named from here
        z_engine::Lua::Instance().DoFile("z_engine.lua");
        z_engine::LoadTextureDescriptors();
        IntersectShapes::Load();  // "shared_config_dir" of z_engine.lua names the folder
        LoadCoverNodeConfig();
        // The heroes' 42 pop-ups and 8 of the task cards'.
        CoverNodeState().DoString(
            "managers.bench = {} for _, p in ipairs(managers.g_heroes) do managers.bench[#managers.bench + 1] = p end "
            "for _, w in ipairs({ 'tile', 'gem', 'plant', 'monolith', 'chest', 'phoenix', 'stone', 'bomb' }) do "
            "managers.bench[#managers.bench + 1] = { 'g_task', w } end");
        set_.Load("bench");
        for (int i = 0; i < CoverNodeManager::kMaxPopups; ++i)
            set_.Slot(i).SetShape(i + 1 == CoverNodeManager::kMaxPopups ? "hero_slot_1" : "hero_slot_2");
    }
    ~CoverSetBench() {
        set_.Clear();
        ReleaseCoverConfig();
        IntersectShapes::Release();
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil IMAGES = nil TEXTURES = nil GUI = nil SOUNDS = nil");
        std::filesystem::current_path(cwd_);
    }
    void Frame() {
        engine_.Hge().StepFrame();
        set_.Update();
        engine_.Hge().Gfx_BeginScene(0);
        set_.Draw();
        engine_.Hge().Gfx_EndScene();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }
    CoverNodeManager& Set() { return set_; }

private:
    std::filesystem::path cwd_ = std::filesystem::current_path();
    BenchEngine engine_;
    CoverNodeManager set_;
};

void Run(benchmark::State& state, float x, float y) {
    CoverSetBench bench;
    bench.Hge().SetMouse(x, y);
    for (int i = 0; i < 60; ++i) bench.Frame();  // the wait and the fade-in are over
    for (auto _ : state) bench.Frame();
    int open = 0;
    for (int i = 0; i < CoverNodeManager::kMaxPopups; ++i) open += bench.Set().Slot(i).IsOpen() ? 1 : 0;
    state.counters["popups"] = bench.Set().UsedCount();
    state.counters["open"] = open;
    state.counters["quads"] = static_cast<double>(bench.Hge().FrameStats().quads);
}

void BM_CoverSetPointerAway(benchmark::State& state) { Run(state, 300, 300); }
void BM_CoverSetLastOneOpen(benchmark::State& state) { Run(state, 960, 470); }
BENCHMARK(BM_CoverSetPointerAway)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoverSetLastOneOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
