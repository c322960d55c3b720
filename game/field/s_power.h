// The hero powers on the board. Not built yet: no power ever runs; the per-level set-up and the
// frame's update and drawing count their calls.
#pragma once

#include <string>

class S_POWER {
public:
    void Init();
    void Update();
    void Render();
    // The hero slot's entry points, with the least behaviour until the powers are built: a power
    // finds no target, and a fired one only keeps who fired it; none runs (`active` stays false).
    int CountTargets(const std::string&) const { return 0; }
    void Fire(const std::string& hero_id, int slot_index, int hero_rank) {
        hero = hero_id;
        slot = slot_index;
        rank = hero_rank;
    }
    void Stop() { active = false; }

    bool active = false;
    std::string hero;
    int slot = -1;
    int rank = 0;

    int init_calls = 0;
    int update_calls = 0;
    int render_calls = 0;
};

extern S_POWER s_power;
