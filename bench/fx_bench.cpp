// Effect updates per second: every node with an effect advances it once per frame and reads back
// position, angle, scales and colour.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_fx.h"

namespace {

// A looping effect with the usual curves; the motion module varies by benchmark argument.
const char* const kMotion[] = {
    "",
    "motion = { type = 1 },",
    "motion = { type = 2, data = { data = { 0, 0, 90, 1000, 90, 180, 2000, 0, 90 } } },",
    "motion = { type = 3, data = { start_path = { 20, 40, 60, 40 } } },",
    "motion = { type = 4, data = { rmin = 0.2, rmax = 0.6, angle_dir = 90, angle_spread = 60 } },",
};

// Defines the effect "bench" in Lua with the chosen motion spliced in. Entries of kMotion carry
// their own trailing comma, so the empty one at 0 still leaves a valid table; motion must be 0 to
// 4.
void LoadDescriptor(int motion) {
    const std::string text = std::string("FX = { bench = { stopflags = 3, restarts = -1, lifetime = 2000, ") +
                             "pos = { 0, 0, 400, 300 }, " + kMotion[motion] +
                             "velocity = { data = { 0, 150, 250, 1000, 300, 400 } },"
                             "angle = { type = 2, data = { 0, 90, 180 } },"
                             "hscale = { data = { 0, 0.5, 0.5, 500, 1.2, 1.5, 2000, 1, 1 } },"
                             "color_a = { param = 1, data = { 0, 255, 255, 80, 255, 255, 100, 0, 0 } },"
                             "color_r = { data = { 0, 200, 255 } },"
                             "pause = { data = { 0, 0, 0, 100, 0, 0, 100.01, 1, 1 } } } }";
    z_engine::Lua::Instance().DoString(text);
}

void BM_FxUpdate(benchmark::State& state) {
    const int motion = static_cast<int>(state.range(0));
    constexpr int kEffects = 1000;
    // Seeded before the effects are built, so each motion type starts from the same random
    // sequence.
    EngineRandom::Seed(1);
    LoadDescriptor(motion);
    std::vector<z_engine::CFX> effects;
    // Room for all 1000 is taken up front, so no effect is moved by a growing vector.
    effects.reserve(kEffects);
    for (int i = 0; i < kEffects; ++i) effects.emplace_back("bench", static_cast<float>(i % 50), 0.0f, -1000, -1000);
    // The descriptor is dropped before timing starts, so the updates must run on what the effects
    // took from it when they were built.
    z_engine::Lua::Instance().DoString("FX = nil");

    for (auto _ : state) {
        for (z_engine::CFX& fx : effects) {
            fx.Update(1.0f / 60.0f);
            benchmark::DoNotOptimize(fx.GetPosition());
            benchmark::DoNotOptimize(fx.GetAngle());
            benchmark::DoNotOptimize(fx.GetHScale());
            benchmark::DoNotOptimize(fx.GetVScale());
            benchmark::DoNotOptimize(fx.GetColor());
            benchmark::DoNotOptimize(fx.IsFinished());
        }
    }
    // An item is one effect advanced once and read back: 10 iterations make 10 * 1000 = 10000
    // items.
    state.SetItemsProcessed(state.iterations() * kEffects);
}
// DenseRange includes both ends, so the five entries of kMotion run as motion:0 to motion:4.
BENCHMARK(BM_FxUpdate)->DenseRange(0, 4)->ArgName("motion");

}  // namespace
