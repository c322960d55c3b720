/*
 * Translates SDL's keyboard vocabulary into the engine's: physical keys to HGEK_* codes, a few of
 * those codes to control characters, and modifier bits to HGEINP_* flags. A key is tested against
 * runs of consecutive codes first, where an offset is enough, and then looked up in a table of
 * single keys. The control character lookup takes the resulting HGEK_* code, not an SDL one. The
 * functions keep no state, so tracking which keys are held is left to the caller.
 */
#include "platform/sdl/sdl_keymap.h"

#include "platform/hge/hge_types.h"

namespace sdl_backend {

namespace {

// Several scancodes may share one key: both Shifts give HGEK_SHIFT, so the release of one does not
// prove that the other is up.
struct ScancodeKey {
    SDL_Scancode scancode;
    int key;
};

// Keys whose code depends only on their position.
constexpr ScancodeKey kFixedKeys[] = {
    {SDL_SCANCODE_ESCAPE, HGEK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, HGEK_BACKSPACE},
    {SDL_SCANCODE_TAB, HGEK_TAB},
    {SDL_SCANCODE_RETURN, HGEK_ENTER},
    {SDL_SCANCODE_RETURN2, HGEK_ENTER},
    {SDL_SCANCODE_KP_ENTER, HGEK_ENTER},
    {SDL_SCANCODE_SPACE, HGEK_SPACE},
    {SDL_SCANCODE_LSHIFT, HGEK_SHIFT},
    {SDL_SCANCODE_RSHIFT, HGEK_SHIFT},
    {SDL_SCANCODE_LCTRL, HGEK_CTRL},
    {SDL_SCANCODE_RCTRL, HGEK_CTRL},
    {SDL_SCANCODE_LALT, HGEK_ALT},
    {SDL_SCANCODE_RALT, HGEK_ALT},
    {SDL_SCANCODE_LGUI, HGEK_LWIN},
    {SDL_SCANCODE_RGUI, HGEK_RWIN},
    {SDL_SCANCODE_APPLICATION, HGEK_APPS},
    {SDL_SCANCODE_PAUSE, HGEK_PAUSE},
    {SDL_SCANCODE_CAPSLOCK, HGEK_CAPSLOCK},
    {SDL_SCANCODE_NUMLOCKCLEAR, HGEK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, HGEK_SCROLLLOCK},
    {SDL_SCANCODE_PAGEUP, HGEK_PGUP},
    {SDL_SCANCODE_PAGEDOWN, HGEK_PGDN},
    {SDL_SCANCODE_HOME, HGEK_HOME},
    {SDL_SCANCODE_END, HGEK_END},
    {SDL_SCANCODE_INSERT, HGEK_INSERT},
    {SDL_SCANCODE_DELETE, HGEK_DELETE},
    {SDL_SCANCODE_LEFT, HGEK_LEFT},
    {SDL_SCANCODE_UP, HGEK_UP},
    {SDL_SCANCODE_RIGHT, HGEK_RIGHT},
    {SDL_SCANCODE_DOWN, HGEK_DOWN},
    {SDL_SCANCODE_GRAVE, HGEK_GRAVE},
    {SDL_SCANCODE_MINUS, HGEK_MINUS},
    {SDL_SCANCODE_EQUALS, HGEK_EQUALS},
    {SDL_SCANCODE_BACKSLASH, HGEK_BACKSLASH},
    {SDL_SCANCODE_LEFTBRACKET, HGEK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, HGEK_RBRACKET},
    {SDL_SCANCODE_SEMICOLON, HGEK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, HGEK_APOSTROPHE},
    {SDL_SCANCODE_COMMA, HGEK_COMMA},
    {SDL_SCANCODE_PERIOD, HGEK_PERIOD},
    {SDL_SCANCODE_SLASH, HGEK_SLASH},
    {SDL_SCANCODE_KP_MULTIPLY, HGEK_MULTIPLY},
    {SDL_SCANCODE_KP_DIVIDE, HGEK_DIVIDE},
    {SDL_SCANCODE_KP_PLUS, HGEK_ADD},
    {SDL_SCANCODE_KP_MINUS, HGEK_SUBTRACT},
    {SDL_SCANCODE_KP_PERIOD, HGEK_DECIMAL},
    {SDL_SCANCODE_KP_0, HGEK_NUMPAD0},
    {SDL_SCANCODE_0, HGEK_0},
};

}  // namespace

int KeyCodeFromSdl(SDL_Scancode scancode, SDL_Keycode keycode) {
    // Layouts move letters around; the code follows the letter, as games bind by label.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return HGEK_A + (keycode - SDLK_a);
    // Reached when the layout yields no Latin letter, as with Cyrillic: the position then decides,
    // so bindings keep working.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return HGEK_A + (scancode - SDL_SCANCODE_A);
    // Digits by position: layouts that shift them (AZERTY) still mean the digit row.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return HGEK_0 + 1 + (scancode - SDL_SCANCODE_1);
    // SDL numbers keypad 1 to 9 in a row with 0 after 9, so zero comes from the table. Keypad 7
    // gives HGEK_NUMPAD0 + 1 + 6.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return HGEK_NUMPAD0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    // F13 and above lie outside this run and end up as 0.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return HGEK_F1 + (scancode - SDL_SCANCODE_F1);
    for (const ScancodeKey& entry : kFixedKeys)
        if (entry.scancode == scancode) return entry.key;
    return 0;
}

int ControlCharOfKey(int key) {
    switch (key) {
        case HGEK_BACKSPACE: return 8;
        case HGEK_TAB: return 9;
        // Carriage return, also for keypad Enter, since its scancode maps to HGEK_ENTER too.
        case HGEK_ENTER: return 13;
        case HGEK_ESCAPE: return 27;
        default: return 0;
    }
}

// The Shift, Ctrl and Alt masks cover the left and right bits, so either side sets the flag. Lock
// bits tell that the lock is on, not that its key is held. Left Shift with Num Lock on gives
// HGEINP_SHIFT | HGEINP_NUMLOCK; other modifiers, such as the GUI keys, are dropped.
int InputFlagsFromSdl(Uint16 mod) {
    int flags = 0;
    if (mod & KMOD_SHIFT) flags |= HGEINP_SHIFT;
    if (mod & KMOD_CTRL) flags |= HGEINP_CTRL;
    if (mod & KMOD_ALT) flags |= HGEINP_ALT;
    if (mod & KMOD_CAPS) flags |= HGEINP_CAPSLOCK;
    if (mod & KMOD_SCROLL) flags |= HGEINP_SCROLLLOCK;
    if (mod & KMOD_NUM) flags |= HGEINP_NUMLOCK;
    return flags;
}

}  // namespace sdl_backend
