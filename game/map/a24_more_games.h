// Window 24, the more-games window, opened from the main menu by handover when at least one
// sibling-title link is configured. One button with its icon per configured link, placed by a
// table that depends on how many links each of the two groups has; a click opens the link in the
// browser and leaves the window open.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"

void A24_Open();
void A24_Vanish();
void A24_Close();
void A24_Input();
void A24_Update();
void A24_Render();
void A24_OnOk(z_engine::Gui::Button*);
void A24_OnRow(int row);
// Opens row 0..4's link, when it is an absolute http(s) address without control characters;
// any other link is logged and left alone.
void A24_OpenLink(int row);
