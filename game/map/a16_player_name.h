// Window 16, the player-name window. Mode 0 names the placeholder player of the new-player road
// (it cannot be dismissed; a refused name keeps it open) and then opens the game-mode window for
// the new player; mode 1 renames the chosen player of the player list (any answer closes it). A
// name is taken only when it is a valid player name that no other player bears.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_edit.h"

void A16_Open(int mode);
// True while the window names a new game's player: it cannot be dismissed, and Escape is the map's
// beneath it (which asks whether to leave the game).
bool A16_NamingNewPlayer();
// The common step of OK, Enter and cancel.
void A16_Submit(bool cancel);
void A16_Close();
void A16_Input();
void A16_Update();
void A16_Render();
void A16_OnOk(z_engine::Gui::Button*);
void A16_OnCancel(z_engine::Gui::Button*);
void A16_OnEnter(z_engine::Gui::Edit*, const std::string& text);
// Asked by the edit before every typed key: the first key other than Enter replaces the name the
// window opened with (the default name, or the player's old name when renaming). Every key is
// accepted until the window vanishes.
bool A16_OnKey(z_engine::Gui::Edit* edit, const std::string& text, char key);
