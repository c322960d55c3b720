// Window 14, the abort-game confirmation, opened from the in-game menu during a level. Yes leaves
// the level for the screen it was started from (the levels window's extra list, the extras
// screen, else the world map) through the screen router, which closes this window.
#pragma once

#include "engine/gui/z_gui_button.h"

void A14_Open();
void A14_Vanish();
void A14_Close();
void A14_Input();
void A14_Update();
void A14_Render();
void A14_OnYes(z_engine::Gui::Button*);
void A14_OnNo(z_engine::Gui::Button*);
