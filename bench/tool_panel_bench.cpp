// The tools panel's cost per frame: its Update and Draw over the shipped art, all fifteen slots in
// the panel and twenty flights under way (keys, signs and swords, restarted as they end), on a
// field without targets so nothing is spent.
#include <benchmark/benchmark.h>

#include "bench/bench_level.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/int_tool.h"
#include "game/level/level_screen.h"
#include "game/services/wide_layout.h"

namespace {

class ToolPanelBench : public LevelBench {
public:
    ToolPanelBench() : LevelBench("test_tools", "gold") {
        const auto place = [](AnchoredPosition& p, float x, float y) { p.base = p.pos = hgeVector(x, y); };
        place(InLevelPanelPositions.tool_show, 964, 300);
        place(InLevelPanelPositions.tool_hide, 1144, 300);
        LevelFx.Reset(5000);
        cur_field = 0;
        lea_amount = 1;
        s_gf[0].Reset(0);
        g_int_tool.Init();
        g_int_tool.Show();
        // Fifteen slots, ten at a time through the slot-in animation pool.
        for (int slot = 0; slot < G_INT_TOOL::kSlots; ++slot) {
            g_int_tool.AddSlot(slot);
            if (slot == 9) Settle();
        }
        Settle();
    }
    ~ToolPanelBench() {
        g_int_tool.Reset();
        LevelFx.StopAll();
    }
    // Keeps twenty flights in the air: whatever ended is sent off again, keys, signs and swords.
    void Refill() {
        for (int i = 0; i < G_INT_TOOL::kFlights; ++i) {
            if (g_int_tool.flights[i].used) continue;
            const int slot = i % 3 == 0 ? i % 4 : (i % 3 == 1 ? 5 + i % 10 : G_INT_TOOL::kSwordSlot);
            g_int_tool.AddFly(slot, 100.0f + static_cast<float>(i * 40), 200.0f + static_cast<float>(i * 20), 0, 0, -1);
        }
    }
    void Frame() {
        LevelBench::Frame(
            [] {
                s_field = S_FIELD_STATE{};
                g_int_tool.Update();
            },
            [] {
                g_int_tool.Draw();
                LevelFx.UpdateAndRender();
            });
    }
    void Settle() {
        for (int i = 0; i < 200; ++i) Frame();
    }
};

void BM_ToolPanelFrame(benchmark::State& state) {
    ToolPanelBench bench;
    for (auto _ : state) {
        bench.Refill();
        bench.Frame();
    }
    int flights = 0;
    for (const ToolFlight& f : g_int_tool.flights) flights += f.used;
    state.counters["slots"] = g_int_tool.occupied;
    state.counters["flights"] = flights;
    state.counters["quads"] = static_cast<double>(bench.Hge().FrameStats().quads);
}
BENCHMARK(BM_ToolPanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
