// The element generator: what new pieces enter the board. Not built yet: its per-level load counts
// its calls and fills nothing, so a level shows only the pieces its file places; the move step and
// the rebuild of its entry set after an accepted chain count their calls.
#pragma once

class S_GEN {
public:
    // Per level (re)start, from the field's rebuild.
    void Load();
    // One move made: the scenarios advance.
    void Step();
    // The weighted entry set is built again.
    void Rebuild();

    int load_calls = 0;
    int step_calls = 0;
    int rebuild_calls = 0;
};

extern S_GEN s_gen;
