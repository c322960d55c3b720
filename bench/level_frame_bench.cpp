// The level's whole frame in play: the level screen's update and drawing over the shipped data
// (the test level's board, every panel shown, the gold scenario with its mask), with 50 flights
// to the resources panel kept under way. Reports the quads and draw calls of the frame.
#include <benchmark/benchmark.h>

#include "bench/bench_level.h"
#include "engine/core/z_random.h"
#include "game/field/s_field.h"
#include "game/level/int_res.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/scenery/level_background.h"

namespace {

class LevelFrameBench : public LevelBench {
public:
    LevelFrameBench() : LevelBench("test_level", "gold") {
        EngineRandom::Seed(35);
        LevelEnter();
        // The start sequence: the panels slide in, the board appears and settles.
        for (int i = 0; i < 600 && (CurrentLevel.phase != kLevelPlay || s_field.fall_pending); ++i) Frame();
        for (int i = 0; i < 120; ++i) Frame();
    }
    ~LevelFrameBench() { LevelLeave(); }
    // Keeps 50 flights in the air, the goal unreached and the time running.
    void Refill() {
        KeepResourceFlightsUnderWay();
        CurrentLevel.goal_reached = CurrentLevel.time_over = false;
    }
    void Frame() { LevelBench::Frame(&LevelUpdate, &LevelRender); }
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
