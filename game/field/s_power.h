// The hero powers on the board. Not built yet: no power ever runs; the per-level set-up and the
// frame's update and drawing count their calls.
#pragma once

class S_POWER {
public:
    void Init();
    void Update();
    void Render();

    int init_calls = 0;
    int update_calls = 0;
    int render_calls = 0;
};

extern S_POWER s_power;
