// Window 28, the minigame pause menu: a scroll over the minigame with four choices, go on, the
// minigame's tip, give it up, or have it solved. While it is up the minigame frame and the map
// scene beneath take no input; a choice that opens the tip or a question hands both locks on to
// that window.
#pragma once

#include "engine/gui/z_gui_button.h"

void A28_Open();
void A28_Vanish();
void A28_Close();
void A28_Input();
void A28_Update();
void A28_Render();
void A28_OnContinue(z_engine::Gui::Button*);
void A28_OnHelp(z_engine::Gui::Button*);
void A28_OnAbort(z_engine::Gui::Button*);
void A28_OnSolve(z_engine::Gui::Button*);
// 1 when a choice has opened another window in the menu's place.
int A28_Handover();
// The questions whether to give the minigame up (yes leaves for the map) or have it solved.
void A28_AskAbort();
void A28_AskSolve();
