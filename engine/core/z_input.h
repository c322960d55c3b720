// Per-frame keyboard and mouse edges over the platform's raw input, and key bindings that group
// several keys under one game action.
#pragma once

#include <string>
#include <vector>

#include "platform/hge/hge_vector.h"

namespace InputState {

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
