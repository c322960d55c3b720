// Per-frame keyboard and mouse edges over the platform's raw input, and key bindings that group
// several keys under one game action.
#pragma once

#include <string>
#include <vector>

#include "platform/hge/hge_types.h"
#include "platform/hge/hge_vector.h"

namespace InputState {

// One report of the pointer within a frame: a move, or a button going down or up, where it came.
struct PointerStep {
    int type = 0;  // INPUT_MOUSEMOVE, INPUT_MBUTTONDOWN or INPUT_MBUTTONUP
    int key = 0;   // the button of a press or release
    hgeVector pos;
};

// Polls the keys, takes the character typed this frame and advances a suppression. Called once
// per frame before the game's frame callback, so every query of a frame sees one snapshot.
void Update();

// Codes are the platform's key codes (0..254); codes that are never polled read false.
bool IsKeyDown(int code);
bool IsKeyPressed(int code);   // went down this frame
bool IsKeyReleased(int code);  // went up this frame
bool IsAnyKeyDown();
bool IsAnyKeyPressed();
bool IsAnyKeyReleased();
float GetTimeSinceRelease(int code);  // seconds; 60 before the first release

char16_t GetChar();  // UTF-16 unit typed this frame, 0 when none
// Every UTF-16 unit typed this frame, in the order typed (key-downs that type nothing left out).
const std::u16string& GetTypedText();
int GetHgeChar();    // the platform's character of this frame, unconverted

// Swallows the key from the next Update until it is released; a key that is not down then is
// left alone.
void SuppressKey(int code);

hgeVector GetMousePos();  // window pixels
void SetMousePos(float x, float y);
// Every report of the pointer since the last frame, in the order the system gave them: the whole
// path of a pointer that crossed several places within one long frame. It starts where the last
// frame read the pointer (GetPathStart).
const std::vector<PointerStep>& GetPointerPath();
hgeVector GetPathStart();
int GetMouseWheel();

}  // namespace InputState

class KeyBinding {
public:
    KeyBinding() = default;

    void AddKey(int code) { keys_.push_back(code); }
    void Clear() { keys_.clear(); }
    void SetDoublePressInterval(int ms) { interval_ms_ = ms; }

    bool IsPressed() const;
    bool IsReleased() const;
    bool IsDown() const;
    // Some listed key went down this frame less than the interval after its last release.
    bool IsDoublePressed() const;

private:
    std::vector<int> keys_;
    int interval_ms_ = 400;
};
