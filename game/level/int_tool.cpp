#include "game/level/int_tool.h"

G_INT_TOOL g_int_tool;

void G_INT_TOOL::Reset() { *this = G_INT_TOOL{}; }

void G_INT_TOOL::AddFly(int slot, float x, float y, int col, int row, int el) {
    if (count < kKept) flights[count] = ToolFlight{slot, x, y, col, row, el};
    ++count;
}
