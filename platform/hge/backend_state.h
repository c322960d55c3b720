// What every backend keeps the same way: the state table behind System_SetState/GetState and
// the log file, the queue of this frame's input events, the guard before the main loop, and
// the counters of a drawn scene. A backend holds these as members and adds only its own side
// effects (the SDL2 one moves its window when HGE_WINDOWED changes, for example).
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/hge/hge_types.h"

namespace platform {

// Where the caller's layout rectangle lies on the surface drawn (the canvas, or a window):
// surface = layout * scale + (x, y). The rectangle is scaled uniformly to the largest size that
// fits and centred, its offsets whole pixels so that unscaled art stays on the pixel grid.
// Without a layout it is the identity.
struct LayoutPlacement {
    float scale = 1, x = 0, y = 0;

    bool IsIdentity() const { return scale == 1 && x == 0 && y == 0; }
    void ToCanvas(float& px, float& py) const {
        px = px * scale + x;
        py = py * scale + y;
    }
    void ToLayout(float& px, float& py) const {
        px = (px - x) / scale;
        py = (py - y) / scale;
    }
    // Every vertex's position; colours, depth and texture coordinates stay.
    void ToCanvas(hgeVertex* vertices, int count) const {
        for (int i = 0; i < count; ++i) ToCanvas(vertices[i].x, vertices[i].y);
    }
};

// A layout of layout_w x layout_h on a canvas of canvas_w x canvas_h; a size not above 0 on
// either side places nothing (the identity).
LayoutPlacement PlaceLayout(int canvas_w, int canvas_h, int layout_w, int layout_h);

class BackendStates {
public:
    // Both backends start from these: full screen 800x600x32, sound and splash on.
    BackendStates();

    void Set(hgeBoolState state, bool value) { bools_[state] = value; }
    void Set(hgeFuncState state, hgeCallback value) { funcs_[state] = value; }
    void Set(hgeIntState state, int value);
    // HGE_LOGFILE also starts the log file afresh (an empty name writes none).
    void Set(hgeStringState state, const char* value);
    void SetParentWindow(HWND parent) { parent_ = parent; }

    // A state never set reads as false, null, 0 or "".
    bool Get(hgeBoolState state) const;
    hgeCallback Get(hgeFuncState state) const;
    int Get(hgeIntState state) const;
    const char* Get(hgeStringState state) const;
    HWND ParentWindow() const { return parent_; }
    // The layout states placed on the canvas of the screen-size states.
    const LayoutPlacement& Placement() const { return placement_; }
    // The layout states placed on a surface of the size (a window's).
    LayoutPlacement PlaceLayoutOn(int width, int height) const {
        return PlaceLayout(width, height, Get(LayoutWidthState), Get(LayoutHeightState));
    }
    bool HasLayout() const { return Get(LayoutWidthState) > 0 && Get(LayoutHeightState) > 0; }

    // Appends one line verbatim to the log file, when one is set.
    void Log(const char* text) const;

    // Why the main loop cannot start, or "" when it can.
    std::string StartError(bool initiated) const;

private:
    std::map<int, bool> bools_;
    std::map<int, hgeCallback> funcs_;
    std::map<int, int> ints_;
    std::map<int, std::string> strings_;
    HWND parent_ = nullptr;
    std::string log_file_;
    LayoutPlacement placement_;
};

// The input events of the frame being run, popped by Input_GetEvent.
class FrameEvents {
public:
    void Push(const hgeInputEvent& event) { events_.push_back(event); }
    bool Pop(hgeInputEvent* event);
    void Clear() { events_.clear(); }
    bool Empty() const { return events_.empty(); }
    hgeInputEvent& Back() { return events_.back(); }
    // Takes every event of `pending` (left empty) in place of the current ones.
    void TakeFrom(std::deque<hgeInputEvent>& pending);
    // The character of the last key-down, 0 when none: what Input_GetChar reports.
    int LastChar() const;

private:
    std::deque<hgeInputEvent> events_;
};

// Counters of one scene.
struct RenderStats {
    int quads = 0;
    int triples = 0;
    int draw_calls = 0;        // batches: consecutive primitives with one texture and blend share one
    int texture_switches = 0;  // batches whose texture differs from the previous batch's
};

}  // namespace platform
