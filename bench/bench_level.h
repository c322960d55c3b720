// The start of a benchmark of one level's screen or panels over the shipped data: the engine on
// the headless backend, the game data read (LoadBenchGameData), the level named with its mode;
// when it ends, the scene's tables are dropped and the working folder given back. Also the flights
// to the resources panel that the level's benchmarks keep in the air.
#pragma once

#include <filesystem>
#include <string>

#include "bench/bench_engine.h"
#include "bench/bench_game_data.h"
#include "engine/core/z_lua.h"
#include "engine/scene/z_node_registry.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/progress/current_level.h"

class LevelBench {
public:
    LevelBench(const std::string& level, const std::string& mode) {
        LoadBenchGameData();
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = level;
        CurrentLevel.mode = mode;
    }
    ~LevelBench() {
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil IMAGES = nil TEXTURES = nil GUI = nil SOUNDS = nil");
        std::filesystem::current_path(cwd_);
    }
    LevelBench(const LevelBench&) = delete;
    LevelBench& operator=(const LevelBench&) = delete;

    // One frame: the update, the drawing in a scene, then the scene's nodes.
    template <class Update, class Draw>
    void Frame(Update update, Draw draw) {
        engine_.Hge().StepFrame();
        update();
        engine_.Hge().Gfx_BeginScene(0);
        draw();
        engine_.Hge().Gfx_EndScene();
        z_engine::NodeRegistry::Instance().Update();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

private:
    std::filesystem::path cwd_ = std::filesystem::current_path();
    BenchEngine engine_;
};

// Keeps every flight to the resources panel in the air, whatever arrived sent off again (every
// other one in two legs), and the level's time half run.
inline void KeepResourceFlightsUnderWay() {
    for (int i = 0; i < G_INT_RES::kFlights; ++i) {
        if (g_int_res.flights[i].used) continue;
        g_int_res.AddFly(i % 2 == 0 ? 1 : 3, 1, 100.0f + static_cast<float>(i * 14), 600, 1, 0, 0);
    }
    g_int_res.pending = 0;
    g_int_timer.time_left = static_cast<float>(g_int_timer.time_total) / 2;
}
