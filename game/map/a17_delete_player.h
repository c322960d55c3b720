// Window 17, the delete-player confirmation, opened from the player list. Yes deletes the chosen
// player with its save; when that was the player current at the list's open, the list goes on
// with the first remaining player (a change of player), or, with no player left, the new-player
// road starts.
#pragma once

#include "engine/gui/z_gui_button.h"

void A17_Open(bool was_current);
void A17_Vanish();
void A17_Close();
void A17_Input();
void A17_Update();
void A17_Render();
void A17_OnYes(z_engine::Gui::Button*);
void A17_OnNo(z_engine::Gui::Button*);
