// The board queries one chain step makes, over a full 17x11 board of chips with a sprinkling of
// borders, clouds and coins: the neighbours of a cell, the selectable piece of each neighbour and
// the border test between the two. Reported as cell visits per second.
#include <benchmark/benchmark.h>

#include "bench/bench_board.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "game/field/s_el.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"

namespace {

// Builds the board once, for both benchmarks and for the library's repeated calls of them. They
// share s_gf[0] and read it through a const reference; a benchmark that changed the board would
// have to rebuild it.
void FillBoard() {
    static bool filled = false;
    if (filled) return;
    filled = true;
    z_engine::Lua::Instance().DoString("FX = { nofx = { pos = { -1000, -1000, -1000, -1000 } } }");
    BuildFullBoard(7, [](S_GF& f, int c, int r) {
        f.AddEl(ElId::kCell, c, r, 0, 0, 1, 0, 0);
        // One roll of 20 decides the cell: 0 puts a coin in place of the chip, 1 adds a cloud to
        // the chip, 2 adds a border, and 3 to 19 leave the chip alone.
        const int roll = EngineRandom::NextInt(0, 19);
        if (roll == 0) f.AddEl(ElId::kCoin, c, r, 0, 0, 0, 0, 0);
        else f.AddEl(ElId::kChip, c, r, EngineRandom::NextInt(0, 5), 0, 0, 0, 0);
        if (roll == 1) f.AddEl(ElId::kCloud, c, r, 0, 0, 1, 0, 0);
        if (roll == 2) f.AddEl(ElId::kBorder, c, r, EngineRandom::NextInt(0, 5), 0, 1, 0, 0);
    });
}

void BM_ChainStepQueries(benchmark::State& state) {
    FillBoard();
    const S_GF& f = s_gf[0];
    long visits = 0;
    for (auto _ : state) {
        int chainable = 0;
        for (int c = 0; c < kFieldCols; ++c) {
            for (int r = 0; r < kFieldRows; ++r) {
                int colour = -1;
                if (f.GetSelectable(c, r, colour) == -1) continue;
                for (int d = 0; d < 6; ++d) {
                    const int nc = s_geom.nb_col[d][c][r];
                    const int nr = s_geom.nb_row[d][c][r];
                    // A column of -1 marks a direction with no neighbour.
                    if (nc == -1) continue;
                    int other = -1;
                    if (f.GetSelectable(nc, nr, other) == -1) continue;
                    // Two different colours do not join, but -1 goes with any: 2 beside 4 is
                    // dropped, while 2 beside 2 or beside -1 goes on to the border test.
                    if (other != colour && other != -1 && colour != -1) continue;
                    if (!f.IsSeparated(c, r, nc, nr, d)) ++chainable;
                }
            }
        }
        // All 187 cells count as visited, also those skipped above for want of a selectable piece.
        visits += kFieldCols * kFieldRows;
        benchmark::DoNotOptimize(chainable);
    }
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(visits), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChainStepQueries);

void BM_CountElFree(benchmark::State& state) {
    FillBoard();
    const S_GF& f = s_gf[0];
    long scans = 0;
    for (auto _ : state) {
        // The result is handed to DoNotOptimize, or the compiler could drop the call as unused.
        benchmark::DoNotOptimize(f.CountElFree(ElId::kChip, 3, 1, true));
        ++scans;
    }
    state.counters["boards/s"] = benchmark::Counter(static_cast<double>(scans), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CountElFree);

}  // namespace
