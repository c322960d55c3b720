// Window 22, the quit question with a character portrait: the mentor asks whether the player
// really wants to leave; her face follows the pointer over yes and no. While it is up it takes
// the input alone. Opened over the logo, the comics or the exit question, it ends the program at
// once instead. Nothing in the game opens it; it behaves so once a caller does.
#pragma once

#include "engine/gui/z_gui_button.h"

void A22_Open();
void A22_Vanish();
void A22_Close();
void A22_Input();
void A22_Update();
void A22_Render();
void A22_OnYes(z_engine::Gui::Button*);
void A22_OnNo(z_engine::Gui::Button*);
void A22_OnCoverYes(z_engine::Gui::Element*);
void A22_OnCoverNo(z_engine::Gui::Element*);
void A22_OnUncover(z_engine::Gui::Element*);
