// Chain drawing on the board. Not built yet: no chain is ever being drawn; the per-level set-up,
// the frame's pointer step and the cancels only count their calls.
#pragma once

class S_INPUT {
public:
    // Per level (re)start, from the field's rebuild.
    void Init();
    // One frame of pointer handling; the field skips it while its input is locked.
    void Input();
    // Drops the chain being drawn without scoring when it passes through the cell, or always
    // for (-1, -1).
    static void CancelChain(int column, int row);

    int init_calls = 0;
    int input_calls = 0;
    int cancel_calls = 0;
};

extern S_INPUT s_input;
