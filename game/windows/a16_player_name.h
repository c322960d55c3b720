// Window 16, the player name window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A16_Input();
void A16_Update();
void A16_Render();
