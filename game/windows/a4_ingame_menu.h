// Window 4, the in-game menu: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A4_Input();
void A4_Update();
void A4_Render();

void A4_Close();
// The menu fades in (true) or out while a window opened from it is up.
void A4_Fade(bool in);
