/*
 * Fits the layout onto the canvas, stores the states and the log, and meters input into frames.
 * Input comes in through SetHeld and Push; what may show at once goes to down_ and ready_, the
 * rest queues in waiting_ or keyboard_. BeginFrame then fills events_ and applies queued changes
 * that have settled, before the frame reads them through Pop and KeyDown. down_ changes only in
 * Apply, which also restarts the settling that the queues depend on.
 */
#include "platform/hge/backend_state.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace platform {

LayoutPlacement PlaceLayout(int canvas_w, int canvas_h, int layout_w, int layout_h) {
    if (canvas_w <= 0 || canvas_h <= 0 || layout_w <= 0 || layout_h <= 0) return {};
    // The smaller ratio wins so that both sides fit: 800x600 on 1920x1080 gives min(2.4, 1.8) =
    // 1.8, a 1440x1080 picture at offset (240, 0).
    const float scale = std::min(static_cast<float>(canvas_w) / static_cast<float>(layout_w),
                                 static_cast<float>(canvas_h) / static_cast<float>(layout_h));
    // The fitted size in whole pixels, so that rounding never puts the side that fits off by one.
    const auto fitted = [scale](int layout, int canvas) {
        return std::min(canvas, static_cast<int>(std::lround(static_cast<float>(layout) * scale)));
    };
    LayoutPlacement p;
    p.scale = scale;
    p.x = static_cast<float>((canvas_w - fitted(layout_w, canvas_w)) / 2);
    p.y = static_cast<float>((canvas_h - fitted(layout_h, canvas_h)) / 2);
    return p;
}

BackendStates::BackendStates() {
    bools_[HGE_WINDOWED] = false;
    bools_[HGE_USESOUND] = true;
    bools_[HGE_SHOWSPLASH] = true;
    ints_[HGE_SCREENWIDTH] = 800;
    ints_[HGE_SCREENHEIGHT] = 600;
    ints_[HGE_SCREENBPP] = 32;
    ints_[FullscreenWidthState] = -1;
    ints_[FullscreenHeightState] = -1;
}

void BackendStates::Set(hgeIntState state, int value) {
    ints_[state] = value;
    // The placement is cached, so a change to any of the four sizes it depends on must refresh it;
    // a layout size not yet set reads 0 and gives the identity.
    if (state == HGE_SCREENWIDTH || state == HGE_SCREENHEIGHT || state == LayoutWidthState ||
        state == LayoutHeightState)
        placement_ = PlaceLayout(Get(HGE_SCREENWIDTH), Get(HGE_SCREENHEIGHT), Get(LayoutWidthState),
                                 Get(LayoutHeightState));
}

void BackendStates::Set(hgeStringState state, const char* value) {
    strings_[state] = value ? value : "";
    if (state == HGE_LOGFILE) {
        log_file_ = strings_[state];
        // The temporary stream truncates the file and closes at once; Log reopens it in append
        // mode for each line.
        if (!log_file_.empty()) std::ofstream(log_file_, std::ios::trunc | std::ios::binary);
    }
}

bool BackendStates::Get(hgeBoolState state) const {
    auto it = bools_.find(state);
    return it != bools_.end() && it->second;
}

hgeCallback BackendStates::Get(hgeFuncState state) const {
    auto it = funcs_.find(state);
    return it == funcs_.end() ? nullptr : it->second;
}

int BackendStates::Get(hgeIntState state) const {
    auto it = ints_.find(state);
    return it == ints_.end() ? 0 : it->second;
}

const char* BackendStates::Get(hgeStringState state) const {
    auto it = strings_.find(state);
    return it == strings_.end() ? "" : it->second.c_str();
}

void BackendStates::Log(const char* text) const {
    if (log_file_.empty()) return;
    std::ofstream out(log_file_, std::ios::app | std::ios::binary);
    out << (text ? text : "") << '\n';
}

std::string BackendStates::StartError(bool initiated) const {
    if (!initiated) return "System_Start: System_Initiate was not called";
    if (!Get(HGE_FRAMEFUNC)) return "System_Start: no frame function";
    return {};
}

bool FrameEvents::Pop(hgeInputEvent* event) {
    if (events_.empty()) return false;
    if (event) *event = events_.front();
    events_.pop_front();
    return true;
}

int FrameEvents::LastChar() const {
    // Looks only at events not yet popped. The last key-down wins even when it types nothing, so a
    // letter followed by an arrow key gives 0.
    int chr = 0;
    for (const hgeInputEvent& e : events_)
        if (e.type == INPUT_KEYDOWN) chr = e.chr;
    return chr;
}

int FrameEvents::Wheel() const {
    int steps = 0;
    for (const hgeInputEvent& e : events_)
        if (e.type == INPUT_MOUSEWHEEL) steps += e.wheel;
    return steps;
}

void FrameInput::SetHeld(int key, bool down) {
    // Compared with arrived_, not down_, which lags while changes wait; a repeated key-down stops
    // here.
    if (!Valid(key) || arrived_[key] == down) return;
    arrived_[key] = down;
    if (waiting_.empty()) {
        if (!IsMouseButton(key)) {
            KeyboardChange(key, down);
            return;
        }
        if (Settled(key) && !ModifierWaiting()) {
            Apply(key, down);
            return;
        }
    }
    // Once anything waits behind the mouse, keyboard changes queue here too, so that a click keeps
    // its place among them.
    waiting_.push_back(ChangeOf(key, down));
}

void FrameInput::KeyboardChange(int key, bool down) {
    if (keyboard_waiting_[key] == 0 && Settled(key)) {
        Apply(key, down);
        return;
    }
    keyboard_.push_back(ChangeOf(key, down));
    ++keyboard_waiting_[key];
}

void FrameInput::Push(const hgeInputEvent& event) {
    if (waiting_.empty()) {
        ready_.push_back(event);
        // Growing a deque at its end leaves references to its elements valid, so this pointer
        // holds until BeginFrame empties the queue.
        last_pushed_ = &ready_.back();
    } else {
        Arrival a;
        a.event = event;
        waiting_.push_back(a);
        last_pushed_ = &waiting_.back().event;
    }
}

void FrameInput::Apply(int key, bool down) {
    down_[key] = down;
    read_[key] = false;
    // With frames_ at 5 the change shows in frame 6: if unread, it is still unsettled during the
    // next BeginFrame and settles once that has raised frames_ to 6.
    shown_in_[key] = frames_ + 1;
}

void FrameInput::BeginFrame() {
    events_.Clear();
    // ready_ fills only while nothing waits, so its events are older than those in waiting_ and go
    // first.
    for (const hgeInputEvent& e : ready_) events_.Push(e);
    ready_.clear();
    // Each keyboard key's next change, once its last one has settled: a key changes once a frame
    // at most, and in the order its changes came.
    if (!keyboard_.empty()) {
        bool blocked[kKeys] = {};
        std::deque<Arrival> still;
        for (const Arrival& a : keyboard_) {
            if (!blocked[a.key] && Settled(a.key)) {
                Apply(a.key, a.down);
                --keyboard_waiting_[a.key];
            } else {
                still.push_back(a);
            }
            // Set even when the change was applied, so that the key's later entries stay behind
            // it: of A up, A down, B down, with both keys settled, A down remains for a later
            // frame.
            blocked[a.key] = true;
        }
        keyboard_.swap(still);
    }
    // A button changes once a frame at most (its change is not settled yet), and a change is read
    // where the pointer was when it happened: the frame ends before the pointer moves on.
    bool took_change = false;
    while (!waiting_.empty()) {
        const Arrival& a = waiting_.front();
        if (a.is_change) {
            if (IsMouseButton(a.key)) {
                // Breaking leaves the change at the front for a later frame. A modifier change
                // that this same loop moved to keyboard_ also stops the click.
                if (!Settled(a.key) || ModifierWaiting()) break;
                Apply(a.key, a.down);
                took_change = true;
            } else {
                KeyboardChange(a.key, a.down);
            }
        } else {
            if (took_change && a.event.type == INPUT_MOUSEMOVE) break;
            events_.Push(a.event);
        }
        waiting_.pop_front();
    }
    last_pushed_ = nullptr;
    ++frames_;
    if (waiting_.empty()) {
        frame_pointer_ = false;
    } else if (!events_.Empty()) {
        // A frame without events keeps the pointer position set by an earlier one.
        frame_pointer_ = true;
        pointer_x_ = events_.Back().x;
        pointer_y_ = events_.Back().y;
    }
}

bool FrameInput::KeyDown(int key) {
    if (!Valid(key)) return false;
    read_[key] = true;
    return down_[key];
}

bool FrameInput::FramePointer(float* x, float* y) const {
    if (!frame_pointer_) return false;
    if (x) *x = pointer_x_;
    if (y) *y = pointer_y_;
    return true;
}

}  // namespace platform
