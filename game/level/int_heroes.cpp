#include "game/level/int_heroes.h"

G_HEROES g_heroes;

void G_HEROES::Reset() {
    const LaterPanelCalls kept = calls;
    *this = G_HEROES{};
    calls = kept;
}

bool G_HEROES::Init() {
    Reset();
    ++calls.init;
    return true;
}

bool G_HEROES::AddChip(int colour, float, float) {
    ++chip_calls;
    for (int c : chip_colour) {
        if (c != -1 && c == colour) {
            ++taken;
            return true;
        }
    }
    return false;
}
