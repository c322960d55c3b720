// What every backend keeps the same way: the state table behind System_SetState/GetState and
// the log file, the input handed to the engine a frame at a time, the guard before the main
// loop, and the counters of a drawn scene. A backend holds these as members and adds only its
// own side effects (the SDL2 one moves its window when HGE_WINDOWED changes, for example).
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
    // The character of the last key-down, 0 when none: what Input_GetChar reports.
    int LastChar() const;
    // The wheel steps of the mouse-wheel events: what Input_GetMouseWheel reports.
    int Wheel() const;

private:
    std::deque<hgeInputEvent> events_;
};

// The keys' held states and the input events as they arrive, handed to the engine a frame at a
// time. The engine reads the keys once a frame, so a key that went down and up between two reads
// would never be seen at all. Here a key's change waits until its previous change has been read
// (Input_GetKeyState) or has been through a frame. A mouse button's waiting change holds back
// everything that arrives after it: a click inside one frame reads down in the next frame and up
// in the one after, and several clicks come out one after the other, in order, each with the
// pointer where it was. A keyboard key's waiting change holds back only that key's later
// changes: the key events themselves, and with them the text typed, are handed on in the frame
// they arrive, however fast the typing and however slow the frames.
class FrameInput {
public:
    static constexpr int kKeys = 256;

    // Arrival, in order: a key's change first, then the event that tells of it. A key set to the
    // state it last arrived in does not change.
    void SetHeld(int key, bool down);
    void Push(const hgeInputEvent& event);
    // The state the key last arrived in, whether or not it still waits.
    bool Arrived(int key) const { return Valid(key) && arrived_[key]; }
    // The event pushed last, or null when none was pushed since the frame began: a character
    // that follows its key-down joins that event.
    hgeInputEvent* LastPushed() { return last_pushed_; }

    // Takes the events that arrived since the last frame began and each keyboard key's next
    // waiting change that may come, then what waits behind the mouse, in order, up to a change of
    // a button whose last change has not been read nor been through a frame, or up to the
    // pointer's move after a change.
    void BeginFrame();
    // The key's held state in this frame. Reading it lets its next change through.
    bool KeyDown(int key);
    FrameEvents& Events() { return events_; }
    // Input that arrived is left for later frames.
    bool Waiting() const { return !waiting_.empty() || !keyboard_.empty(); }
    // While input waits, the pointer of the frame is where its last event saw it, not where it
    // is now; false when it is where it is now.
    bool FramePointer(float* x, float* y) const;
    // The pointer was put somewhere: it is read there, not where the frame's events left it.
    void ForgetFramePointer() { frame_pointer_ = false; }

private:
    struct Arrival {
        bool is_change = false;  // a key's change, else an event
        int key = 0;
        bool down = false;
        hgeInputEvent event;
    };
    static Arrival ChangeOf(int key, bool down) {
        Arrival a;
        a.is_change = true;
        a.key = key;
        a.down = down;
        return a;
    }

    static bool Valid(int key) { return key >= 0 && key < kKeys; }
    static bool IsMouseButton(int key) { return key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON; }
    // A click is read with the modifiers as they stood when it came: while a change of one of
    // them still waits, so does the click.
    bool ModifierWaiting() const {
        return keyboard_waiting_[HGEK_SHIFT] + keyboard_waiting_[HGEK_CTRL] + keyboard_waiting_[HGEK_ALT] > 0;
    }
    // The key's last change has been read, or a frame has run since it showed.
    bool Settled(int key) const { return read_[key] || shown_in_[key] <= frames_; }
    void Apply(int key, bool down);
    // A keyboard key's change: applied now when nothing of the key waits and its last change has
    // settled, else left behind the key's waiting changes.
    void KeyboardChange(int key, bool down);

    bool arrived_[kKeys] = {};
    bool down_[kKeys] = {};
    bool read_[kKeys] = {};
    int shown_in_[kKeys] = {};  // the first frame whose engine could read the key's last change
    int frames_ = 0;            // frames begun
    std::deque<hgeInputEvent> ready_;  // arrived since the frame began, nothing waiting before
    std::deque<Arrival> waiting_;     // behind a mouse button's change
    std::deque<Arrival> keyboard_;    // keyboard keys' changes, each behind the key's earlier one
    int keyboard_waiting_[kKeys] = {};  // of each key in keyboard_
    hgeInputEvent* last_pushed_ = nullptr;
    FrameEvents events_;
    bool frame_pointer_ = false;
    float pointer_x_ = 0, pointer_y_ = 0;
};

// Counters of one scene.
struct RenderStats {
    int quads = 0;
    int triples = 0;
    int draw_calls = 0;        // batches: consecutive primitives with one texture and blend share one
    int texture_switches = 0;  // batches whose texture differs from the previous batch's
};

}  // namespace platform
