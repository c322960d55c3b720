// The in-level interface's cost per frame: the owner's Update and Draw over the shipped panels'
// art, every panel shown, the timer counting down with 20 bubbles rising in its glass, and 50
// flights to the resources panel under way (half of them still in their first leg).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_field.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/profile_reset.h"
#include "game/services/wide_layout.h"

namespace {

class InterfaceBench {
public:
    InterfaceBench() {
        std::filesystem::current_path(ZE_BENCH_DATA_DIR);  // texture files are named from here
        z_engine::Lua::Instance().DoFile("z_engine.lua");
        z_engine::LoadTextureDescriptors();
        GameData().DoFile("z_game.lua");
        GameData().DoString("g_interface.num_timer_bubbles = 20 g_interface.timer_bubbles_time = { 1, 2 }");
        LoadGameTables(GameData());
        ResetProfileState();
        PlayerProfile.dif = 1;
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "test_level";
        CurrentLevel.mode = "gold";
        CurrentLevel.timed = true;
        EngineRandom::Seed(33);
        InstallLevelIdleAnswers();  // the panels ask the level whether it is idle, as in a level entered
        const auto place = [](AnchoredPosition& p, float x, float y) { p.base = p.pos = hgeVector(x, y); };
        InLevelPanelPositionSet& g = InLevelPanelPositions;
        place(g.timer_show, 62, 14);
        place(g.res_show, 932, 48);
        place(g.res_num, 887, 48);
        place(g.menu_show, 90, 726);
        g_interface.Init();
        g_interface.ShowAll();
        g_int_timer.Resume();
        // The panels slide in and the sand rises.
        for (int i = 0; i < 400; ++i) Frame();
    }
    ~InterfaceBench() {
        g_interface.Release();
        g_int_timer = G_INT_TIMER{};
        g_int_res.Reset();
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil IMAGES = nil TEXTURES = nil GUI = nil SOUNDS = nil");
        std::filesystem::current_path(cwd_);
    }
    // Keeps 50 flights in the air: whatever arrived is sent off again, every other one in two legs.
    void Refill() {
        for (int i = 0; i < G_INT_RES::kFlights; ++i) {
            if (g_int_res.flights[i].used) continue;
            g_int_res.AddFly(i % 2 == 0 ? 1 : 3, 1, 100.0f + static_cast<float>(i * 14), 600, 1, 0, 0);
        }
        g_int_res.pending = 0;
        g_int_timer.time_left = static_cast<float>(g_int_timer.time_total) / 2;
    }
    void Frame() {
        engine_.Hge().StepFrame();
        g_level_stat.SetFieldIdle();
        g_interface.Update();
        engine_.Hge().Gfx_BeginScene(0);
        g_interface.Draw();
        engine_.Hge().Gfx_EndScene();
        z_engine::NodeRegistry::Instance().Update();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

private:
    std::filesystem::path cwd_ = std::filesystem::current_path();
    BenchEngine engine_;
};

void BM_InterfaceFrame(benchmark::State& state) {
    InterfaceBench bench;
    for (auto _ : state) {
        bench.Refill();
        bench.Frame();
    }
    int bubbles = 0;
    for (const auto& b : g_int_timer.bubbles) bubbles += b && b->IsVisible();
    state.counters["flights"] = g_int_res.CountFlights(1) + g_int_res.CountFlights(3);
    state.counters["bubbles"] = bubbles;
    state.counters["quads"] = static_cast<double>(bench.Hge().FrameStats().quads);
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
