// Window 18, the extras screen: a large scroll over the world map with six pages of bonus content
// chosen by six mode buttons (the 36 edition levels, music previews, art, wallpapers, heroes and
// animals), a full view of a picture shared by four pages, and downloads that copy a block's file
// into the player's documents folder. OK, Escape or a click outside leaves; closing gives the map
// its interface back. The pages live in units of their own (a18_extras_levels,
// a18_extras_blocks, a18_extras_downloads) over the state of a18_extras_state.h.
#pragma once

#include "engine/gui/z_gui_button.h"

void A18_Open();
void A18_Vanish();
void A18_Close();
void A18_Input();
void A18_Update();
void A18_Render();

void A18_OnOk(z_engine::Gui::Button*);
void A18_OnModeLevels(z_engine::Gui::Button*);
void A18_OnModeMusic(z_engine::Gui::Button*);
void A18_OnModeArt(z_engine::Gui::Button*);
void A18_OnModeWall(z_engine::Gui::Button*);
void A18_OnModeHeroes(z_engine::Gui::Button*);
void A18_OnModeAnimals(z_engine::Gui::Button*);

// Closes a full-size picture view after a display-mode switch.
void A18_RequestFullViewClose();
// Starts the edition level chosen in the levels table; one won before asks first unless
// confirmed.
void A18_PlayLevel(bool confirmed);
// Asks over this window whether to play again the edition level won; yes plays it.
void A18_AskReplay();
