// Window 12, the credits, opened from the options window (which fades out and waits beneath). The
// credit lines of the texts table run one after another, each moved and faded by its own effect,
// and start again once the last has ended, until the player closes the window.
#pragma once

#include "engine/gui/z_gui_button.h"

void A12_Open();
void A12_Vanish();
// Closes the window at once (also when a display-mode switch closes the options window).
void A12_Close();
void A12_Input();
void A12_Update();
void A12_Render();
void A12_OnOk(z_engine::Gui::Button*);
// (Re)starts every line's effect, each "string_pause" ms after the one before.
void A12_StartLines();
