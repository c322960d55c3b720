// Window 31, the map view panel: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A31_Input();
void A31_Update();
void A31_Render();
