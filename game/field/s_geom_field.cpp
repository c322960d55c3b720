// The geometry read against the current field's cells: the areas of bombs and hero powers, which
// leave out the cells the field lacks, and where a screen point falls on a cell as the field
// places it. The tables themselves are built in s_geom.cpp, below the field.
#include <cstdlib>

#include "game/field/s_geom.h"
#include "game/field/s_gf.h"

namespace {

void ClearArea(int (&area)[kFieldCols][kFieldRows]) {
    for (auto& column : area)
        for (int& v : column) v = -1;
}

}  // namespace

void S_GEOM::CalcBlastArea(int kind, int col, int row) {
    ClearArea(area);
    const S_AREA_TABLE* table = kind == ElId::kBomb ? &bomb_area : kind == ElId::kMegabomb ? &megabomb_area : nullptr;
    if (table == nullptr || !InGrid(col, row)) return;
    const S_GF& field = s_gf[cur_field];
    for (int e = 0; e < table->count; ++e) {
        int cc = col;
        int cr = row;
        if (table->centre[e] != -1) {
            cc = nb_col[table->centre[e]][col][row];
            cr = nb_row[table->centre[e]][col][row];
            if (cc == -1 || cr == -1) continue;
        }
        for (int k = 0; k < 6; ++k) {
            if (table->mark[e][k] == -1) continue;
            const int nc = nb_col[k][cc][cr];
            const int nr = nb_row[k][cc][cr];
            if (nc == -1 || nr == -1 || !field.CellExists(nc, nr)) continue;
            area[nc][nr] = table->mark[e][k];
        }
    }
}

void S_GEOM::CalcPowerArea(int mode, int col, int row) {
    ClearArea(area);
    if (mode < 0 || mode > 3) return;
    const S_GF& field = s_gf[cur_field];
    if (!field.CellExists(col, row)) return;
    area[col][row] = 0;
    for (int i = 0; i < 6; ++i) {
        const int v = power_area[mode][i];
        if (v == -1) continue;
        const int nc = nb_col[i][col][row];
        const int nr = nb_row[i][col][row];
        if (nc == -1 || nr == -1 || !field.CellExists(nc, nr)) continue;
        area[nc][nr] = v;
    }
}

bool S_GEOM::PointInCell(int x, int y, int col, int row) const {
    const hgeVector centre = s_gf[cur_field].GetCellPos(col, row);
    const int cx = static_cast<int>(centre.x);
    const int cy = static_cast<int>(centre.y);
    if (!(cx - 35 < x && x < cx + 35 && cy - 31 < y && y <= cy + 31)) return false;
    if (cx - 16 < x && x < cx + 16) return true;
    const int t = std::abs(x - cx) - 16;
    const int h = 2 * (19 - t);
    return cy - h < y && y < cy + h;
}

bool S_GEOM::IsAboveCentre(int /*x*/, int y, int col, int row) const {
    return y < static_cast<int>(s_gf[cur_field].GetCellPos(col, row).y);
}
