// Window 4, the in-game menu: opened from the level's menu button or Escape, it holds the level
// still and offers resume, abort, options, help and (except in bonus and battle levels) restart.
// Its buttons depend on the level's mode; the restart happens once the menu has vanished.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"

void A4_Input();
void A4_Update();
void A4_Render();

// reason 0: from the level's menu button or Escape.
void A4_Open(int reason);
void A4_Vanish();
void A4_Close();
// The openings so far.
int A4_OpenCount();
// The question whether to restart the level over this menu (the menu's own restart does not ask).
void A4_AskRestart();

void A4_OnResume(z_engine::Gui::Button*);
void A4_OnAbort(z_engine::Gui::Button*);
void A4_OnOptions(z_engine::Gui::Button*);
void A4_OnHelp(z_engine::Gui::Button*);
void A4_OnRestart(z_engine::Gui::Button*);

// The menu of a level mode and its buttons (restart empty where the mode has none); an unknown
// mode has no menu.
struct IngameMenuNames {
    const char* menu;
    const char* resume;
    const char* abort;
    const char* options;
    const char* help;
    const char* restart;
};
IngameMenuNames A4_MenuOf(const std::string& mode);
