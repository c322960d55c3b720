// Window 3, the world map screen: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A3_Input();
void A3_Update();
void A3_Render();
