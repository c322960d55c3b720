// Window 21, the main menu: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A21_Input();
void A21_Update();
void A21_Render();
