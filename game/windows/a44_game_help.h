// Window 44, the game help: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A44_Input();
void A44_Update();
void A44_Render();
