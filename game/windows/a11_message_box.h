// Window 11, the message box: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A11_Input();
void A11_Update();
void A11_Render();
