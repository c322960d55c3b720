#include "game/level/int_tool.h"

G_INT_TOOL g_int_tool;

void G_INT_TOOL::Reset() {
    const LaterPanelCalls kept = calls;
    *this = G_INT_TOOL{};
    calls = kept;
}

bool G_INT_TOOL::Init() {
    Reset();
    ++calls.init;
    return true;
}

void G_INT_TOOL::AddFly(int slot, float x, float y, int col, int row, int el) {
    if (count < kKept) flights[count] = ToolFlight{slot, x, y, col, row, el};
    ++count;
}
