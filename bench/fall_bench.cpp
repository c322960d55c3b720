// Fall and refill: one pass over a full 17x11 board whose bottom row has just been emptied, so
// that every column moves down a cell and every top cell gets a new piece; and the generator's
// weighted pick from a set of 50 entries.
#include <benchmark/benchmark.h>

#include "bench/bench_board.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_gen.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    z_engine::Lua::Instance().DoString(
        "local fall = { stopflags = 3, lifetime = 1000, motion = { type = 1 }, velocity = { data = { 0, 250, 250, 120, 820, 820 } }, "
        "pos = { -1000, -1000, -1000, -1000 } } "
        "FX = { nofx = { pos = { -1000, -1000, -1000, -1000 } }, s_falling_0_start = fall, s_falling_1_continue = fall, "
        "s_falling_3_new = fall } "
        "NODES = {} for _, id in ipairs({ 's_cell', 's_chip_1', 's_chip_2', 's_chip_3', 's_chip_4', 's_chip_5' }) do "
        "NODES[id] = { type = 0, id = id, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } end");
    EngineRandom::Seed(7);
    S_AM::InstallHandlers();
    s_geom.Build();
    cur_field = 0;
    lea_amount = 1;
    s_field.chip_num = 5;
    for (int c = 0; c < 5; ++c) s_field.chip_skin[c] = c + 1;
    s_field.refill_enabled = false;
    s_gen.Load();
    s_field.refill_enabled = true;
}

// Rows 0..9 of chips on their cells, row 10 empty, nothing in motion.
void FillAboveAnEmptyBottomRow() {
    BuildFullBoard(7, [](S_GF& f, int c, int r) {
        f.AddEl(ElId::kCell, c, r, 0, 0, 1, 0, 0);
        if (r < kFieldRows - 1) f.AddEl(ElId::kChip, c, r, EngineRandom::NextInt(1, 5), 0, 0, 0, 0);
    });
    for (auto& column : s_am.fall_state)
        for (int& s : column) s = 0;
    s_field.field_busy = false;
}

void BM_FallPassEveryColumnMoving(benchmark::State& state) {
    SetUpOnce();
    for (auto _ : state) {
        state.PauseTiming();
        FillAboveAnEmptyBottomRow();
        state.ResumeTiming();
        s_am.DoFall(0);
    }
    // Every column moved its ten pieces and took a new one.
    if (s_am.fall_state[0][0] != 1 || s_am.fall_state[16][10] != 1) state.SkipWithError("not every column moved");
}
BENCHMARK(BM_FallPassEveryColumnMoving)->Unit(benchmark::kMicrosecond);

void BM_PickFromFiftyEntries(benchmark::State& state) {
    SetUpOnce();
    s_gen.bonus = false;
    s_gen.set_count[0] = kGenSetSize;
    for (int i = 0; i < kGenSetSize; ++i) {
        s_gen.set_el[0][i] = ElId::kChip;
        s_gen.set_add[0][i] = i % 10 + 1;
        s_gen.set_weight[0][i] = 10 + i * 7;
        s_gen.set_max[0][i] = 0;
        s_gen.set_on_board[0][i] = -1;
    }
    for (auto _ : state) benchmark::DoNotOptimize(s_gen.Pick(0));
}
BENCHMARK(BM_PickFromFiftyEntries);

}  // namespace
