// Window 30, the reel player: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A30_Input();
void A30_Update();
void A30_Render();
