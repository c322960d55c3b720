// Window 25, the awards window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A25_Input();
void A25_Update();
void A25_Render();

void A25_Open();
