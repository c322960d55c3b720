// Window 22, the character dialog: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A22_Input();
void A22_Update();
void A22_Render();
