// The in-level interface's cost per frame: the owner's Update and Draw over the shipped panels'
// art, every panel shown, the timer counting down with 20 bubbles rising in its glass, and 50
// flights to the resources panel under way (half of them still in their first leg).
#include <benchmark/benchmark.h>

#include "bench/bench_level.h"
#include "engine/core/z_random.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/wide_layout.h"

namespace {

class InterfaceBench : public LevelBench {
public:
    InterfaceBench() : LevelBench("test_level", "gold") {
        GameData().DoString("g_interface.num_timer_bubbles = 20 g_interface.timer_bubbles_time = { 1, 2 }");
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
    }
    void Frame() {
        LevelBench::Frame(
            [] {
                g_level_stat.SetFieldIdle();
                g_interface.Update();
            },
            [] { g_interface.Draw(); });
    }
};

void BM_InterfaceFrame(benchmark::State& state) {
    InterfaceBench bench;
    for (auto _ : state) {
        KeepResourceFlightsUnderWay();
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
