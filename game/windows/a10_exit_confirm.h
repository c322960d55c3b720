// Window 10, the exit confirmation: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A10_Input();
void A10_Update();
void A10_Render();
