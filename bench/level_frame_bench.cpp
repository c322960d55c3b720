// The level's whole frame in play: the level screen's update and drawing over the shipped data
// (the test level's board, every panel shown, the gold scenario with its mask), with 50 flights
// to the resources panel kept under way. Reports the quads and draw calls of the frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_engine.h"
#include "bench/bench_game_data.h"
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
#include "game/scenery/level_background.h"
#include "game/services/window_registry.h"

namespace {

class LevelFrameBench {
public:
    LevelFrameBench() {
        LoadBenchGameData();
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "test_level";
        CurrentLevel.mode = "gold";
        EngineRandom::Seed(35);
        LevelEnter();
        // The start sequence: the panels slide in, the board appears and settles.
        for (int i = 0; i < 600 && (CurrentLevel.phase != kLevelPlay || s_field.fall_pending); ++i) Frame();
        for (int i = 0; i < 120; ++i) Frame();
    }
    ~LevelFrameBench() {
        LevelLeave();
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil IMAGES = nil TEXTURES = nil GUI = nil SOUNDS = nil");
        std::filesystem::current_path(cwd_);
    }
    // Keeps 50 flights in the air, the goal unreached and the time running.
    void Refill() {
        for (int i = 0; i < G_INT_RES::kFlights; ++i) {
            if (g_int_res.flights[i].used) continue;
            g_int_res.AddFly(i % 2 == 0 ? 1 : 3, 1, 100.0f + static_cast<float>(i * 14), 600, 1, 0, 0);
        }
        g_int_res.pending = 0;
        CurrentLevel.goal_reached = CurrentLevel.time_over = false;
        g_int_timer.time_left = static_cast<float>(g_int_timer.time_total) / 2;
    }
    void Frame() {
        engine_.Hge().StepFrame();
        LevelUpdate();
        engine_.Hge().Gfx_BeginScene(0);
        LevelRender();
        engine_.Hge().Gfx_EndScene();
        z_engine::NodeRegistry::Instance().Update();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

private:
    std::filesystem::path cwd_ = std::filesystem::current_path();
    BenchEngine engine_;
};

void BM_LevelFrame(benchmark::State& state) {
    LevelFrameBench bench;
    for (auto _ : state) {
        bench.Refill();
        bench.Frame();
    }
    state.counters["in_play"] = CurrentLevel.phase == kLevelPlay && IsLevelLoaded();
    state.counters["scenario"] = LevelBackground::Scenario() != nullptr;
    state.counters["flights"] = g_int_res.CountFlights(1) + g_int_res.CountFlights(3);
    state.counters["quads"] = static_cast<double>(bench.Hge().FrameStats().quads);
    state.counters["draw_calls"] = static_cast<double>(bench.Hge().FrameStats().draw_calls);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
