// Window 47, the text window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A47_Input();
void A47_Update();
void A47_Render();
