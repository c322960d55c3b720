// Window 48, the new-player question, opened by the player list's add button. Yes makes a
// placeholder player (the reserved name marks it as not named yet) and starts the new-player road
// through the screen router, which closes this window; no closes it.
#pragma once

#include "engine/gui/z_gui_button.h"

void A48_Open();
void A48_Vanish();
void A48_Close();
void A48_Input();
void A48_Update();
void A48_Render();
// The placeholder player in the first free entry, with the smallest free save-file number, made
// active with a new game saved; false when no entry or no file number is free.
bool A48_CreateTempPlayer();
void A48_OnYes(z_engine::Gui::Button*);
void A48_OnNo(z_engine::Gui::Button*);
