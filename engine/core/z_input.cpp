#include "engine/core/z_input.h"

#include <cstdint>

#include "engine/core/z_input_state.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_random.h"

namespace {

// The only codes ever polled, in the platform's key-list order.
constexpr int PolledKeyCodes[] = {
    1,   2,   4,                                                      // mouse buttons
    27,  8,   9,   13,  32,                                           // Escape, Backspace, Tab, Enter, Space
    16,  17,  18,                                                     // Shift, Ctrl, Alt
    91,  92,  93,                                                     // Windows keys, Applications
    19,  20,  144, 145,                                               // Pause, Caps/Num/Scroll Lock
    33,  34,  36,  35,  45,  46,                                      // Page Up/Down, Home, End, Insert, Delete
    37,  38,  39,  40,                                                // arrows
    48,  49,  50,  51,  52,  53,  54,  55,  56,  57,                  // digits
    65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,   // letters
    78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,   //
    192, 189, 187, 220, 219, 221, 186, 222, 188, 190, 191,            // punctuation
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105,                 // numeric pad digits
    106, 111, 107, 109, 110,                                          // numeric pad operators
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,       // F1..F12
};
static_assert(sizeof PolledKeyCodes / sizeof PolledKeyCodes[0] == 102);

using InputState::KeyState;
using InputState::kKeyCount;

InputState::InputData& g = InputState::Data();

bool Valid(int code) { return code >= 0 && code < kKeyCount; }

}  // namespace

namespace InputState {

void Update() {
    HGE* hge = GetHGE();
    if (!hge) return;

    g.any_down = g.any_pressed = g.any_released = false;
    const float delta = EngineTime::GetDelta();
    for (const int code : PolledKeyCodes) {
        KeyState& k = g.keys[code];
        k.pressed = false;
        k.released = false;
        k.time += delta;
        const bool now = hge->Input_GetKeyState(code);
        if (now && !k.down) k.pressed = true;
        if (!now && k.down) {
            k.released = true;
            k.time = 0.0f;
        }
        k.down = now;
        g.any_down |= k.down;
        g.any_pressed |= k.pressed;
        g.any_released |= k.released;
    }

    // The platform hands each key-down its character as one UTF-16 unit already; the last
    // key-down of the frame wins, even one that types nothing. A fast typist's keys of one slow
    // frame are all kept for the text fields, and every place the pointer was reported at for
    // whoever follows its path.
    g.chr = 0;
    g.typed.clear();
    g.path.clear();
    g.path_start = g.pointer_end;
    hgeInputEvent event;
    while (hge->Input_GetEvent(&event)) {
        if (event.type == INPUT_KEYDOWN) {
            g.chr = static_cast<char16_t>(event.chr & 0xFFFF);
            if (g.chr != 0) g.typed.push_back(g.chr);
        } else if (event.type == INPUT_MOUSEMOVE || event.type == INPUT_MBUTTONDOWN || event.type == INPUT_MBUTTONUP) {
            g.path.push_back(PointerStep{event.type, event.type == INPUT_MOUSEMOVE ? 0 : event.key,
                                         hgeVector(event.x, event.y)});
        }
    }

    g.pointer_end = GetMousePos();

    if (g.suppression.active && Valid(g.suppression.code)) {
        KeyState& k = g.keys[g.suppression.code];
        if (g.suppression.phase == 0) {
            if (k.down) g.suppression.phase = 1;
            else g.suppression.active = false;
        } else if (k.released) {
            k.pressed = k.released = k.down = false;
            g.suppression.active = false;
        }
    }
}

bool IsKeyDown(int code) { return Valid(code) && g.keys[code].down; }
bool IsKeyPressed(int code) { return Valid(code) && g.keys[code].pressed; }
bool IsKeyReleased(int code) { return Valid(code) && g.keys[code].released; }
bool IsAnyKeyDown() { return g.any_down; }
bool IsAnyKeyPressed() { return g.any_pressed; }
bool IsAnyKeyReleased() { return g.any_released; }
float GetTimeSinceRelease(int code) { return Valid(code) ? g.keys[code].time : 60.0f; }

char16_t GetChar() { return g.chr; }
const std::u16string& GetTypedText() { return g.typed; }

int GetHgeChar() {
    HGE* hge = GetHGE();
    return hge ? hge->Input_GetChar() : 0;
}

void SuppressKey(int code) {
    g.suppression.active = true;
    g.suppression.code = code;
    g.suppression.phase = 0;
}

hgeVector GetMousePos() {
    float x = 0, y = 0;
    if (HGE* hge = GetHGE()) hge->Input_GetMousePos(&x, &y);
    return hgeVector(x, y);
}

void SetMousePos(float x, float y) {
    if (HGE* hge = GetHGE()) hge->Input_SetMousePos(x, y);
    // Put there, not moved there: the next frame's path starts at the new place.
    g.pointer_end = GetMousePos();
}

const std::vector<PointerStep>& GetPointerPath() { return g.path; }
hgeVector GetPathStart() { return g.path_start; }

int GetMouseWheel() {
    HGE* hge = GetHGE();
    return hge ? hge->Input_GetMouseWheel() : 0;
}

InputData& Data() {
    static InputData data;
    return data;
}

}  // namespace InputState

bool KeyBinding::IsPressed() const {
    for (const int code : keys_)
        if (InputState::IsKeyPressed(code)) return true;
    return false;
}

bool KeyBinding::IsReleased() const {
    for (const int code : keys_)
        if (InputState::IsKeyReleased(code)) return true;
    return false;
}

bool KeyBinding::IsDown() const {
    for (const int code : keys_)
        if (InputState::IsKeyDown(code)) return true;
    return false;
}

bool KeyBinding::IsDoublePressed() const {
    for (const int code : keys_)
        if (InputState::IsKeyPressed(code) && InputState::GetTimeSinceRelease(code) * 1000.0f < interval_ms_)
            return true;
    return false;
}
