// Window 21, the main menu, opened from the world map's menu button. Its items open the options,
// awards, collections and (when a sibling-title link is configured) more-games windows by a
// handover: the menu fades out while the chosen window opens in its place and takes over the
// shadow and the map's covered state. The awards and collections items carry notices counting new
// awards and new collection shells.
#pragma once

#include "engine/gui/z_gui_button.h"

void A21_Open();
void A21_Vanish();
void A21_Close();
void A21_Input();
void A21_Update();
void A21_Render();
void A21_OnMoreGames(z_engine::Gui::Button*);
void A21_OnOptions(z_engine::Gui::Button*);
void A21_OnAwards(z_engine::Gui::Button*);
void A21_OnShell(z_engine::Gui::Button*);
void A21_OnOk(z_engine::Gui::Button*);
