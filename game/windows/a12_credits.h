// Window 12, the credits: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A12_Input();
void A12_Update();
void A12_Render();

// Closes the window at once.
void A12_Close();
