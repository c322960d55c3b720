// Window 23, the comics player: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

#include <string>

void A23_Input();
void A23_Update();
void A23_Render();

// Plays the named comics ("intro", "final"); until the player is built it only opens the window.
void A23_Open(const std::string& comics);
void A23_Close();
