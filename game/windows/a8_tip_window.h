// Window 8, the tip window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A8_Input();
void A8_Update();
void A8_Render();
