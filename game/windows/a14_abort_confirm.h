// Window 14, the abort confirmation: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A14_Input();
void A14_Update();
void A14_Render();

void A14_Close();
