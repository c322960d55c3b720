// The input state's process-wide data. Private to it: z_input.cpp keeps it, and the tests' reset
// (tests/support/engine_reset.cpp) puts it back to its start; no other unit includes this.
#pragma once

#include <string>
#include <vector>

#include "engine/core/z_input.h"

namespace InputState {

struct KeyState {
    bool pressed = false;
    bool released = false;
    bool down = false;
    // Large enough that the first press after start never counts as a double press.
    float time = 60.0f;
};

constexpr int kKeyCount = 255;

struct Suppression {
    bool active = false;
    int code = 0;
    int phase = 0;  // 0: not yet seen down, 1: waiting for the release
};

struct InputData {
    KeyState keys[kKeyCount];
    bool any_down = false;
    bool any_pressed = false;
    bool any_released = false;
    char16_t chr = 0;
    std::u16string typed;
    Suppression suppression;
    std::vector<PointerStep> path;
    hgeVector path_start;   // where the frame before this one read the pointer
    hgeVector pointer_end;  // where this frame reads it
};

InputData& Data();

}  // namespace InputState
