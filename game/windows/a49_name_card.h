// Window 49, the name card: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A49_Input();
void A49_Update();
void A49_Render();
