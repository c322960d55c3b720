// Window 50, the pause overlay: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A50_Input();
void A50_Update();
void A50_Render();

// Opens the overlay; 0 when the window lost the focus during play.
void A50_Open(int reason);
