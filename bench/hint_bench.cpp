// The idle player's checks: the no-move scan of a full board that holds no group at all, so that
// every one of its 187 cells is tried as a seed, and a hint's scan and ranking of a full board of
// four colours with tiles under part of it. Both run inside one frame and must stay well under a
// millisecond.
#include <benchmark/benchmark.h>

#include "bench/bench_board.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "game/field/chain_input.h"
#include "game/field/s_el.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"

namespace {

// kind 0: no two neighbours share a colour; kind 1: four colours at random, every fifth cell on a tile.
void FillBoard(int kind) {
    z_engine::Lua::Instance().DoString("FX = { nofx = { pos = { -1000, -1000, -1000, -1000 } } }");
    BuildFullBoard(13, [kind](S_GF& f, int c, int r) {
        f.AddEl(ElId::kCell, c, r, 0, 0, 1, 0, 0);
        if (kind == 1 && EngineRandom::NextInt(0, 4) == 0) f.AddEl(ElId::kTile, c, r, 1, 0, 0, 0, 0);
        const int colour = kind == 0 ? 1 + (c + 2 * r) % 4 : EngineRandom::NextInt(1, 4);
        f.AddEl(ElId::kChip, c, r, colour, 0, 0, 0, 0);
    });
}

void BM_NoMoveScanWithoutAnyGroup(benchmark::State& state) {
    FillBoard(0);
    long scans = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s_input.ScanGroups(true));
        ++scans;
    }
    if (s_input.group_count != 0) state.SkipWithError("the board holds a group");
    state.counters["scans/s"] = benchmark::Counter(static_cast<double>(scans), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NoMoveScanWithoutAnyGroup)->Unit(benchmark::kMicrosecond);

void BM_HintScanAndRanking(benchmark::State& state) {
    FillBoard(1);
    long hints = 0;
    for (auto _ : state) {
        s_input.ScanGroups(false);
        s_input.RankGroups();
        benchmark::DoNotOptimize(s_input.best_priority);
        ++hints;
    }
    state.counters["groups"] = static_cast<double>(s_input.group_count);
    state.counters["hints/s"] = benchmark::Counter(static_cast<double>(hints), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HintScanAndRanking)->Unit(benchmark::kMicrosecond);

}  // namespace
