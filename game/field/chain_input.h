// Chain drawing on the board. Not built yet: no chain is ever being drawn.
#pragma once

struct S_INPUT {
    // Drops the chain being drawn without scoring when it passes through the cell, or always
    // for (-1, -1).
    static void CancelChain(int column, int row);
};
