// Window 24, the more games window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A24_Input();
void A24_Update();
void A24_Render();
