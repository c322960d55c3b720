// Window 5, the options window: music and sound sliders, the game's cursor, full screen and tips
// check boxes, and the game-mode, credits and OK buttons. Opened from the main menu (by handover)
// or the in-game menu. Every control acts at once; OK and Escape
// only close the window and write the settings to the gameplay log. The settings reach their
// files at the game's own save points, not here.
#pragma once

#include <functional>

#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_value.h"

// on_close: the opener's part once the window has gone (not when it hands over to the game mode,
// whose close opens the options again with the opener's part kept).
void A5_Open(std::function<void()> on_close = nullptr);
// Starts closing the window (also after a display-mode switch).
void A5_Vanish();
void A5_Close();
void A5_Input();
void A5_Update();
void A5_Render();
void A5_OnMusic(z_engine::Gui::Slider*, int value);
void A5_OnSound(z_engine::Gui::Slider*, int value);
void A5_OnCursor(z_engine::Gui::CheckBox*, bool ticked);
void A5_OnFullscreen(z_engine::Gui::CheckBox*, bool ticked);
// The message box saying the game cannot run in a window here, over this window.
void A5_TellNoWindowedMode();
void A5_OnTips(z_engine::Gui::CheckBox*, bool ticked);
void A5_OnDifficulty(z_engine::Gui::Button*);
void A5_OnCredits(z_engine::Gui::Button*);
void A5_OnOk(z_engine::Gui::Button*);
