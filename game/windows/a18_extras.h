// Window 18, the extras screen: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A18_Input();
void A18_Update();
void A18_Render();

// Closes a full-size picture view after a display-mode switch.
void A18_RequestFullViewClose();

void A18_Open();
void A18_Close();
// Starts the edition level chosen in the levels table; one won before asks first unless
// confirmed.
void A18_PlayLevel(bool confirmed);
