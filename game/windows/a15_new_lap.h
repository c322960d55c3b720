// Window 15, the new-lap dialog: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A15_Input();
void A15_Update();
void A15_Render();
