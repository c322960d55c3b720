// Window 20, the game mode window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A20_Input();
void A20_Update();
void A20_Render();
