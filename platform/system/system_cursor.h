// The shape of the system mouse pointer, named by the engine's cursor ids (the classic desktop
// ids: 32512 arrow, 32649 hand, ...), shown by the installed backend. Shapes the SDL backend has
// no cursor for show the arrow. Without a video subsystem (or on the headless backend) only the
// choice is remembered.
#pragma once

namespace platform {

inline constexpr int kCursorArrow = 32512;

// Shows the system pointer with the shape of the id; 0 takes the shape away (the window's
// hide-mouse state hides the pointer while a custom cursor is drawn).
void SetSystemCursor(int id);
// The id set last (0 before any or after a removal).
int GetSystemCursor();

}  // namespace platform
