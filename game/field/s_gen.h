// The element generator: what new pieces enter the board. Not built yet: its per-level load
// counts its calls and fills nothing, so a level shows only the pieces its file places.
#pragma once

class S_GEN {
public:
    // Per level (re)start, from the field's rebuild.
    void Load();

    int load_calls = 0;
};

extern S_GEN s_gen;
