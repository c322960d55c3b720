#include "platform/hge/backend_state.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace platform {

LayoutPlacement PlaceLayout(int canvas_w, int canvas_h, int layout_w, int layout_h) {
    if (canvas_w <= 0 || canvas_h <= 0 || layout_w <= 0 || layout_h <= 0) return {};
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
    if (state == HGE_SCREENWIDTH || state == HGE_SCREENHEIGHT || state == LayoutWidthState ||
        state == LayoutHeightState)
        placement_ = PlaceLayout(Get(HGE_SCREENWIDTH), Get(HGE_SCREENHEIGHT), Get(LayoutWidthState),
                                 Get(LayoutHeightState));
}

void BackendStates::Set(hgeStringState state, const char* value) {
    strings_[state] = value ? value : "";
    if (state == HGE_LOGFILE) {
        log_file_ = strings_[state];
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

void FrameEvents::TakeFrom(std::deque<hgeInputEvent>& pending) {
    events_.swap(pending);
    pending.clear();
}

int FrameEvents::LastChar() const {
    int chr = 0;
    for (const hgeInputEvent& e : events_)
        if (e.type == INPUT_KEYDOWN) chr = e.chr;
    return chr;
}

}  // namespace platform
