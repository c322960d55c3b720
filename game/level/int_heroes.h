// The heroes panel of the in-level interface: destroyed chips charge the heroes of their colour.
// Not built yet: no hero is set up for a level (every slot's chip colour stays -1), so no hero
// takes a chip and the board sends every chip off by itself; no chip flies, no hero fires or is
// charged. The calls are counted.
#pragma once

#include "game/level/later_panels.h"

class G_HEROES {
public:
    static constexpr int kSlots = 3;

    // Per level: no hero in any slot, no chip call counted.
    void Reset();
    bool Init();
    void Release() { ++calls.release; }
    void Input() { ++calls.input; }
    void Update() { ++calls.update; }
    void Draw() { ++calls.draw; }
    void Show() { ++calls.show; }
    void Hide() { ++calls.hide; }
    void UpdateWide() { ++calls.wide; }
    // Whether a hero took the chip: the first slot whose chip colour it is.
    bool AddChip(int colour, float x, float y);
    bool IsChipFlying() const { return false; }
    bool IsFiring() const { return false; }
    bool AnyCharged() const { return false; }

    int chip_colour[kSlots] = {-1, -1, -1};
    int chip_calls = 0;
    int taken = 0;
    LaterPanelCalls calls;
};

extern G_HEROES g_heroes;
