// Window 47, a small text window: a fixed date line and one of eight decorative text pictures
// chosen at random, with an OK button. While it is up the map-view panel takes no input, and the
// dispatch gives this window the input alone. Nothing in the game opens it.
#pragma once

#include "engine/gui/z_gui_button.h"

void A47_Open();
void A47_Vanish();
void A47_Close();
void A47_Input();
void A47_Update();
void A47_Render();
void A47_OnOk(z_engine::Gui::Button*);
