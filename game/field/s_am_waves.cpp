// The idle board's glints: a wave running over the tiles, a blink on the last few tiles, a wave
// running over the chips and single chips blinking at random. Four items live for the whole
// level; none holds the board, each only adds short free nodes over it.
#include "engine/core/z_random.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/services/game_random.h"
#include "game/services/geometry.h"

namespace {

constexpr int kTileCheckMs = 1000;
constexpr int kTileBlinkMs = 3000;
constexpr int kTileBlinkMost = 7;
constexpr int kChipCheckMs = 100;
constexpr int kNoChipMs = 5000;
constexpr int kTileSlot = 1;
constexpr int kChipSlot = 2;
constexpr int kNoStart = -1;
constexpr int kFarthest = 50000;
// Where the wave of each mode sets off: mode 1 at the top-left cell; the others from the top
// right and the bottom middle.
constexpr int kOrigin[3][2] = {{0, 0}, {kFieldCols - 1, 0}, {kFieldCols / 2, kFieldRows - 1}};

S_GF& Field() { return s_gf[cur_field]; }

// Whether a settled cell holds the target: a tile (11), or for 12 a slate tile or a hidden piece.
bool Holds(int target, int col, int row) {
    S_GF& f = Field();
    if (target == ElId::kETile) return f.FindEl(ElId::kETile, -1, col, row) != -1 || f.FindEl(ElId::kEHidden, -1, col, row) != -1;
    return f.FindEl(target, -1, col, row) != -1;
}

// The tile target of the board and how many count: tiles first, else slate tiles and hidden
// pieces; 0 when there is none.
int TileTarget(int& n) {
    const S_GF& f = Field();
    n = f.CountElFree(ElId::kTile, 0, 0, true);
    if (n > 0) return ElId::kTile;
    n = f.CountElFree(ElId::kETile, 0, 0, true) + f.CountElFree(ElId::kEHidden, 0, 0, true);
    return n > 0 ? ElId::kETile : 0;
}

int ChipsCounted() { return Field().CountElFree(ElId::kChip, 0, 2, true); }

// The start time of each cell holding the target: k2 x distance / k1 from the mode's origin, less
// the nearest cell's, so the wave starts at once. A k1 of 0 or less counts as 1.
template <class Hold>
void BuildDelays(int (&delays)[kFieldCols][kFieldRows], const int (&k)[2], int mode, Hold holds) {
    const int* o = kOrigin[mode >= 1 && mode <= 3 ? mode - 1 : 0];
    const S_GF& f = Field();
    const hgeVector& origin = f.cell[o[0]][o[1]].pos;
    const int k1 = k[0] > 0 ? k[0] : 1;
    int nearest = kFarthest;
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            if (!holds(c, r)) {
                delays[c][r] = kNoStart;
                continue;
            }
            const hgeVector& at = f.cell[c][r].pos;
            const int d = IntDistanceF(origin.x, origin.y, at.x, at.y);
            delays[c][r] = static_cast<int>(static_cast<long long>(k[1]) * d / k1);
            if (delays[c][r] < nearest) nearest = delays[c][r];
        }
    }
    for (auto& column : delays)
        for (int& v : column)
            if (v != kNoStart) v -= nearest;
}

// One frame of a running wave: every cell whose time has come fires (when it still holds its
// piece) and leaves the wave. True when the wave is over.
template <class Fire>
bool RunWave(int (&delays)[kFieldCols][kFieldRows], int& count, Fire fire) {
    count += EngineTime::GetDeltaMs();
    bool left = false;
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            int& v = delays[c][r];
            if (v == kNoStart) continue;
            if (v >= count) {
                left = true;
                continue;
            }
            fire(c, r);
            v = kNoStart;
        }
    }
    return !left;
}

// A copy of the chip colour's template plays the chip wave on the cell's chip.
void ChipGlint(const NodePtr (&nodes)[kChipColours], int col, int row) {
    S_GF& f = Field();
    const int chip = f.FindEl(ElId::kChip, -1, col, row);
    if (chip == -1) return;
    int colour = s_el[cur_field].el[chip].add;
    if (colour < 1 || colour > kChipColours) colour = 1;
    const hgeVector& at = f.cell[col][row].pos;
    s_freenode.AddCopy(nodes[colour - 1], "s_chip_wave", at.x, at.y, col, row, 0, kChipSlot);
}

}  // namespace

void S_AM::DoTileWave(int i) {
    AmWork& w = work[i];
    if (w.flag == 0) {
        if (!w.timer.Update()) return;
        w.timer.Start(kTileCheckMs);
        int n = 0;
        const int target = TileTarget(n);
        if (target == 0) return;
        w.delay = target;
        w.flag = RandomRange(1, tilewave_modes + 1);
        w.stage = 0;
        return;
    }
    switch (w.stage) {
        case 0:
            if (!w.timer.Update()) return;
            w.stage = 1;
            BuildDelays(tile_wave_delay, tilewave_k, w.flag, [&](int c, int r) { return Holds(w.delay, c, r); });
            w.count = 0;
            return;
        case 1: {
            const NodePtr& glint = w.delay == ElId::kTile ? tile_wave_node : etile_wave_node;
            const bool over = RunWave(tile_wave_delay, w.count, [&](int c, int r) {
                if (!Holds(w.delay, c, r)) return;
                const hgeVector& at = Field().cell[c][r].pos;
                s_freenode.AddCopy(glint, "s_tile_wave", at.x, at.y, c, r, 0, kTileSlot);
            });
            if (!over) return;
            w.stage = 2;
            w.timer.Start(RandomRange(tilewave_pause[0], tilewave_pause[1]));
            return;
        }
        default:
            if (!w.timer.Update()) return;
            w.flag = 0;
            // The run-out timer lets the idle check follow at once.
            DoTileWave(i);
            return;
    }
}

void S_AM::DoTileBlink(int i) {
    AmWork& w = work[i];
    if (!w.timer.Update()) return;
    if (w.flag == 0) {
        w.timer.Start(kTileCheckMs);
        int n = 0;
        const int target = TileTarget(n);
        if (target == 0 || n < 1 || n > kTileBlinkMost) return;
        w.delay = target;
        w.flag = 1;
        w.stage = 0;
        return;
    }
    w.timer.Start(kTileBlinkMs);
    const NodePtr& blink = w.delay == ElId::kTile ? tile_blink_node : etile_blink_node;
    int blinked = 0;
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            if (!Holds(w.delay, c, r)) continue;
            const hgeVector& at = Field().cell[c][r].pos;
            const int node = s_freenode.AddCopy(blink, "s_tile_blink", at.x, at.y, c, r, 0, kTileSlot);
            if (node != -1 && s_freenode.node[node]) s_freenode.node[node]->SetLayer(209, true);
            ++blinked;
        }
    }
    if (blinked == 0 || blinked >= kTileBlinkMost) {
        w.flag = 0;
        w.timer.Start(kTileCheckMs);
    }
}

void S_AM::DoFieldChipWave(int i) {
    AmWork& w = work[i];
    if (w.flag == 0) {
        if (!w.timer.Update()) return;
        w.timer.Start(kChipCheckMs);
        if (ChipsCounted() == 0) return;
        w.flag = RandomRange(1, chipwave_modes + 1);
        w.stage = 0;
        return;
    }
    switch (w.stage) {
        case 0:
            if (!w.timer.Update()) return;
            w.stage = 1;
            w.timer.Start(RandomRange(chipwave_pause[0], chipwave_pause[1]));
            return;
        case 1:
            if (!w.timer.Update()) return;
            w.stage = 2;
            BuildDelays(chip_wave_delay, chipwave_k, w.flag,
                        [](int c, int r) { return Field().FindEl(ElId::kChip, -1, c, r) != -1; });
            w.count = 0;
            return;
        default:
            if (!RunWave(chip_wave_delay, w.count, [&](int c, int r) { ChipGlint(chip_wave_nodes, c, r); })) return;
            w.flag = 0;
            w.timer.Start(kChipCheckMs);
            return;
    }
}

void S_AM::DoChipBlink(int i) {
    AmWork& w = work[i];
    if (!w.timer.Update()) return;
    const int n = ChipsCounted();
    if (n == 0) {
        w.timer.Start(kNoChipMs);
        return;
    }
    int col = -1, row = -1;
    if (Field().FindNthEl(ElId::kChip, 0, RandomRange(0, n), col, row, 2) != -1) ChipGlint(chip_wave_nodes, col, row);
    const int pause = chipblink_pause[0] * chipblink_pause[1] / n;
    w.timer.Start(pause < chipblink_pause_min ? pause : chipblink_pause_min);
}
