// SDL keys and modifiers to the platform interface's key codes (Windows virtual-key numbers).
// Private to platform/sdl.
#pragma once

#include <SDL_keyboard.h>

namespace sdl_backend {

// The key code of a physical key, 0 for keys the interface has no code for. Letters follow the
// keyboard layout (the key labelled A gives 'A'); every other key is taken by its position.
int KeyCodeFromSdl(SDL_Scancode scancode, SDL_Keycode keycode);

// The character a key-down carries without text input: Backspace, Tab, Enter and Escape.
// 0 for every other key (printable characters arrive as text input).
int ControlCharOfKey(int key);

// HGEINP_* flags of a modifier state.
int InputFlagsFromSdl(Uint16 mod);

}  // namespace sdl_backend
