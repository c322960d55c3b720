// The tool panel of the in-level interface: keys, the medusa sword and signs fly to its slots.
// Not built yet: a flight is only recorded (the calls in order, the first 64 kept), nothing flies;
// the panel's steps are counted.
#pragma once

#include "game/level/later_panels.h"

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
    bool Init();
    void Release() { ++calls.release; }
    void Input() { ++calls.input; }
    void Update() { ++calls.update; }
    void Draw() { ++calls.draw; }
    void DrawCovers() {}
    void Show() { ++calls.show; }
    void Hide() { ++calls.hide; }
    void UpdateWide() { ++calls.wide; }
    void AddFly(int slot, float x, float y, int col, int row, int el);

    int count = 0;
    ToolFlight flights[kKept];
    LaterPanelCalls calls;
};

extern G_INT_TOOL g_int_tool;
