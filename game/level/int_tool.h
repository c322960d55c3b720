// The tool panel of the in-level interface: keys, the medusa sword and signs fly to its slots.
// Not built yet: a flight is only recorded (the calls in order, the first 64 kept), nothing flies.
#pragma once

struct ToolFlight {
    int slot = 0;  // tool slot 0..14
    float x = 0, y = 0;
    int col = 0, row = 0;
    int el = -1;  // the element record just freed
};

class G_INT_TOOL {
public:
    static constexpr int kKept = 64;

    // Per level: no flight recorded.
    void Reset();
    void AddFly(int slot, float x, float y, int col, int row, int el);

    int count = 0;
    ToolFlight flights[kKept];
};

extern G_INT_TOOL g_int_tool;
