// Window 17, the delete-player confirmation: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A17_Input();
void A17_Update();
void A17_Render();
