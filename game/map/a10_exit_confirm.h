// Window 10, the exit confirmation: the frame's simplest member. The world map's exit button opens
// it over the map; yes leaves the game through the screen router, no (or Escape, or a click
// outside) closes it and slides the map's buttons back in, unless a reel had put them away. It
// opens under every reel's limit, and the reel holds while it stands.
#pragma once

#include "engine/gui/z_gui_button.h"

void A10_Open();
void A10_Vanish();
void A10_Close();
void A10_Input();
void A10_Update();
void A10_Render();
void A10_OnYes(z_engine::Gui::Button*);
void A10_OnNo(z_engine::Gui::Button*);
