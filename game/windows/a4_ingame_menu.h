// Window 4, the in-game menu: its per-frame input, update and drawing. The window's screen is
// not built yet: opened, it counts the opening and closes again at the next update.
#pragma once

void A4_Input();
void A4_Update();
void A4_Render();

// reason 0: from the level's menu button or Escape.
void A4_Open(int reason);
void A4_Close();
// The menu fades in (true) or out while a window opened from it is up.
void A4_Fade(bool in);
// The openings so far.
int A4_OpenCount();
