// The heroes panel of the in-level interface: destroyed chips charge the heroes of their colour.
// Not built yet: no hero is set up for a level (every slot's chip colour stays -1), so no hero
// takes a chip and the board sends every chip off by itself; the calls are counted.
#pragma once

class G_HEROES {
public:
    static constexpr int kSlots = 3;

    // Per level: no hero in any slot, no call counted.
    void Reset();
    // Whether a hero took the chip: the first slot whose chip colour it is.
    bool AddChip(int colour, float x, float y);

    int chip_colour[kSlots] = {-1, -1, -1};
    int chip_calls = 0;
    int taken = 0;
};

extern G_HEROES g_heroes;
