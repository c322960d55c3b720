// Window 9, the player list: up to six players to choose among, with buttons to add, rename and
// delete one. Opened from the world map's player button over the map; it works on the profile list
// directly (choosing a slot makes it active at once) and loads the chosen player's profile when
// the list is accepted, which a dismissal does too. A different player than at open changes the
// player through the screen router.
#pragma once

#include "engine/gui/z_gui_button.h"

// Does nothing while no player is active.
void A9_Open();
void A9_Vanish();
void A9_Close();
void A9_Input();
void A9_Update();
void A9_Render();
// The highlight on the chosen slot and the names in the slot buttons.
void A9_ShowNames();
// The add button takes input, in its active colour, while an entry is free.
void A9_UpdateAddButton();
void A9_OnOk(z_engine::Gui::Button*);
void A9_OnAdd(z_engine::Gui::Button*);
void A9_OnRename(z_engine::Gui::Button*);
void A9_OnDelete(z_engine::Gui::Button*);
void A9_OnSlot(int entry);
