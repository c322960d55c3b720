// Window 48, the new-player question: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A48_Input();
void A48_Update();
void A48_Render();

void A48_Close();
