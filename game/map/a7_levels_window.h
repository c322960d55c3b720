// Window 7, the levels window: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A7_Input();
void A7_Update();
void A7_Render();

void A7_Open();
void A7_Close();
// Starts the level chosen in the window; an extra level won or skipped before asks first unless
// confirmed.
void A7_PlayLevel(bool confirmed);
