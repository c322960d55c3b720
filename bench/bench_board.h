// A full board for the field's benchmarks: the animation manager's handlers installed as the
// board's start-up installs them, field 0 with every cell present, laid out, its element store
// empty, and `fill`(field, col, row) placing what stands on each cell.
#pragma once

#include "engine/core/z_random.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"

template <class Fill>
void BuildFullBoard(unsigned seed, Fill fill) {
    EngineRandom::Seed(seed);
    S_AM::InstallHandlers();
    s_geom.Build();
    cur_field = 0;
    S_GF& f = s_gf[0];
    f.Reset(0);
    f.Layout();
    s_el[0].Init(0);
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            f.cell[c][r].state = CellState::kPresent;
            fill(f, c, r);
        }
    }
}
