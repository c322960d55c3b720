// Window 5, the options window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A5_Input();
void A5_Update();
void A5_Render();

// Starts closing the window (after a display-mode switch).
void A5_Vanish();
