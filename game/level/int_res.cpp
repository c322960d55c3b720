#include "game/level/int_res.h"

G_INT_RES g_int_res;

void G_INT_RES::Reset() { *this = G_INT_RES{}; }

void G_INT_RES::AddFly(int kind, int amount, float x, float y, int index, int col, int row) {
    if (count < kKept) flights[count] = ResFlight{kind, amount, x, y, index, col, row};
    ++count;
}
