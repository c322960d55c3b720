// The idle board's glints: one frame of the four wave and blink items (tile wave, tile blink,
// chip wave, chip blink) on a full 17x11 board where every cell holds a tile and a chip, the
// waves running (each frame fires the cells whose time has come and scans the rest).
#include <benchmark/benchmark.h>

#include "bench/bench_board.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/scene/z_node.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_freenode.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    z_engine::Lua::Instance().DoString(
        "FX = { nofx = { pos = { -1000, -1000, -1000, -1000 } }, "
        "s_tile_wave = { stopflags = 1, lifetime = 500 }, s_tile_blink = { stopflags = 1, lifetime = 900 }, "
        "s_chip_wave = { stopflags = 1, lifetime = 420 } }");
    lea_amount = 1;
    BuildFullBoard(5, [](S_GF& f, int c, int r) {
        f.AddEl(ElId::kTile, c, r, 1, 0, 0, 0, 0);
        f.AddEl(ElId::kChip, c, r, 1 + (c + r) % 6, 0, 0, 0, 0);
    });
}

// The four items in mid-wave: both waves' delays built over the whole board, the blink and the
// chip blink due.
void Arm() {
    s_am = S_AM{};
    const auto make = [] { return z_engine::NodePtr(new z_engine::BasicNode()); };
    s_am.tile_wave_node = make();
    s_am.tile_blink_node = make();
    for (z_engine::NodePtr& n : s_am.chip_wave_nodes) n = make();
    s_am.tilewave_modes = s_am.chipwave_modes = 1;
    s_am.tilewave_k[0] = s_am.chipwave_k[0] = 2;
    s_am.tilewave_k[1] = s_am.chipwave_k[1] = 150;
    s_am.tilewave_pause[0] = s_am.chipwave_pause[0] = 4000;
    s_am.tilewave_pause[1] = s_am.chipwave_pause[1] = 9000;
    s_am.chipblink_pause[0] = 1500;
    s_am.chipblink_pause[1] = 4000;
    s_am.chipblink_pause_min = 700;
    const int kinds[] = {AmKind::kTileWave, AmKind::kTileBlink, AmKind::kFieldChipWave, AmKind::kChipBlink};
    for (int i = 0; i < 4; ++i) {
        AmWork& w = s_am.work[i];
        w.active = 1;
        w.kind = kinds[i];
        // The waves run; the blink looks for its last tiles; the chip blink is due.
        w.flag = i == 0 || i == 2 ? 1 : 0;
        w.stage = i == 2 ? 2 : 1;
        w.delay = ElId::kTile;
        w.count = 0;
        w.timer.Finish();
    }
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) {
            // Far beyond the frames measured: every cell stays in the wave and is looked at.
            s_am.tile_wave_delay[c][r] = 1000000 + c + r;
            s_am.chip_wave_delay[c][r] = 1000000 + c + r;
        }
    s_freenode.Reset();
}

void BM_WaveAndBlinkItemsOnAFullBoard(benchmark::State& state) {
    SetUpOnce();
    Arm();
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            AmWork& w = s_am.work[i];
            switch (w.kind) {
                case AmKind::kTileWave: s_am.DoTileWave(i); break;
                case AmKind::kTileBlink: s_am.DoTileBlink(i); break;
                case AmKind::kFieldChipWave: s_am.DoFieldChipWave(i); break;
                default: s_am.DoChipBlink(i); break;
            }
        }
        // The blinks are due again next frame; their glints go as the free nodes' drawing would.
        state.PauseTiming();
        s_am.work[1].timer.Finish();
        s_am.work[3].timer.Finish();
        s_freenode.Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WaveAndBlinkItemsOnAFullBoard)->Unit(benchmark::kMicrosecond);

// A wave being built: the start time of every cell of a full board, as the tile wave's first
// frame does it.
void BM_TileWaveBuildOnAFullBoard(benchmark::State& state) {
    SetUpOnce();
    Arm();
    for (auto _ : state) {
        AmWork& w = s_am.work[0];
        w.stage = 0;
        w.timer.Finish();
        s_am.DoTileWave(0);
        benchmark::DoNotOptimize(s_am.tile_wave_delay[8][5]);
    }
}
BENCHMARK(BM_TileWaveBuildOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
