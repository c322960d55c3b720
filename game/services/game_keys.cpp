/*
 * Defines the action key lists, fills them in BindKeys and answers whether a key went up.
 * AnyKeyReleased tries the short key_any list first and scans all 256 codes only when the input
 * state reports a release.
 */
#include "game/services/game_keys.h"

#include <algorithm>
#include <iterator>

#include "platform/hge/hge.h"

KeyBinding key_click;
KeyBinding key_any;
KeyBinding key_escape;
KeyBinding key_screenshot;
KeyBinding key_screen_log;

void BindKeys() {
    key_click.AddKey(HGEK_LBUTTON);
    for (int code : {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_ESCAPE, HGEK_ENTER, HGEK_SPACE}) key_any.AddKey(code);
    key_screenshot.AddKey(HGEK_F1 + 1);  // F2
    key_escape.AddKey(HGEK_ESCAPE);
    key_screen_log.AddKey('R');
}

bool AnyKeyReleased() {
    if (key_any.IsReleased()) return true;
    if (!InputState::IsAnyKeyReleased()) return false;
    // Releasing F2 alone gets as far as the scan, matches this list and yields false.
    static constexpr int kNotForStart[] = {HGEK_SHIFT, HGEK_CTRL, HGEK_ALT, HGEK_LWIN, HGEK_RWIN, HGEK_APPS, HGEK_F1 + 1};
    for (int code = 0; code < 256; ++code)
        if (InputState::IsKeyReleased(code) &&
            std::find(std::begin(kNotForStart), std::end(kNotForStart), code) == std::end(kNotForStart))
            return true;
    return false;
}
