// Window 23, the comics player: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A23_Input();
void A23_Update();
void A23_Render();
