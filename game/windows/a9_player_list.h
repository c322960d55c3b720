// Window 9, the player list: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A9_Input();
void A9_Update();
void A9_Render();

void A9_Close();
