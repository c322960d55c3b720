#include "game/level/int_heroes.h"

G_HEROES g_heroes;

void G_HEROES::Reset() { *this = G_HEROES{}; }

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
