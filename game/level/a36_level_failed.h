// Window 36, the level failed window: back to the map, restart, and for an extra puzzle level that
// failed twice or more a skip. It keeps the failure count of extra puzzle levels in their status
// (11 to 19). Neither Escape nor a click outside closes it.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"

void A36_Input();
void A36_Update();
void A36_Render();

void A36_Open();
void A36_Vanish();
void A36_Close();

void A36_OnMenu(z_engine::Gui::Button*);
void A36_OnRestart(z_engine::Gui::Button*);
void A36_OnSkip(z_engine::Gui::Button*);
// The skip's notice over this window; its OK skips the level.
void A36_AskSkip();

// A failure counted on an extra puzzle level's status: 1 becomes 11, above 10 grows to at most
// 19, anything else stays.
int CountedPuzzleFailure(int status);
// Counts a failure of the current level when it is an extra puzzle level; its status after.
int CountCurrentPuzzleFailure();
// "normal_no_skip", "puzzle" or "puzzle_skip" of the open window.
const std::string& A36_Variant();
