// The game asks for keys by action: one key list per action, filled once at start. The bindings
// are fixed; there is no key configuration.
#pragma once

#include "engine/core/z_input.h"

extern KeyBinding key_click;       // left mouse button
extern KeyBinding key_any;         // mouse buttons, Escape, Enter, Space: skips the logos
extern KeyBinding key_escape;      // Escape
extern KeyBinding key_screenshot;  // F2
extern KeyBinding key_screen_log;  // R

// Called once by the game initialisation; a second call would list every key twice.
void BindKeys();

// A key of key_any or any other key of the keyboard went up this frame; the modifiers (held for
// chords such as Alt+Tab) and the screenshot key do not count.
bool AnyKeyReleased();
