// Window 11, the message box: the one small modal window that asks a yes/no question or shows a
// notice for another window. What it shows is chosen by a kind number given at open. The window
// that asks blocks itself while the box is up and is given the answer at the box's close (yes
// only from a question's yes; a dismissal, Escape or a click outside, answers no).
#pragma once

#include <functional>

#include "engine/gui/z_gui_button.h"

using A11_Answer = std::function<void(bool yes)>;

// The notice over the map after a level that could not be read or built was left.
inline constexpr int kA11LevelUnreadable = 20;
// on_ok runs at a notice's OK click, as the box starts to go.
void A11_Open(int kind, A11_Answer on_answer = {}, std::function<void()> on_ok = {});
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
