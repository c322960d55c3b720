// Window 28, the minigame pause menu: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A28_Input();
void A28_Update();
void A28_Render();
