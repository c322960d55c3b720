// Window 36, the level failed window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A36_Input();
void A36_Update();
void A36_Render();

void A36_Close();
// Without its closing animation the window closes at once.
void A36_Vanish();
