// Window 11, the message box: the one small modal window that asks a yes/no question or shows a
// notice for another window. What it shows and does is chosen by a kind number given at open; the
// window that asks stays under it with its child_open set, and the answer is carried out at the
// box's close. A dismissal (Escape, a click outside) answers no.
#pragma once

#include "engine/gui/z_gui_button.h"

// The value is kept and never used; every caller passes 0.
void A11_Open(int kind, int value);
void A11_Vanish();
void A11_Close();
void A11_Input();
void A11_Update();
void A11_Render();
void A11_OnOk(z_engine::Gui::Button*);
void A11_OnYes(z_engine::Gui::Button*);
void A11_OnNo(z_engine::Gui::Button*);
void A11_OnBattleDif1(z_engine::Gui::Button*);
void A11_OnBattleDif2(z_engine::Gui::Button*);
void A11_OnBattleDif3(z_engine::Gui::Button*);
