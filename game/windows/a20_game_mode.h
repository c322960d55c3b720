// Window 20, the game-mode window: the player picks one of three difficulties (index 0 untimed,
// 1 and 2 timed), written to the profile at once; OK only closes. For a new player (after the
// player-name window) a pick is needed before the window can be left; from the options window the
// current mode is shown and the close brings the options back. A change during a running level is
// acknowledged by a message box over the options once this window has closed.
#pragma once

#include <functional>

#include "engine/gui/z_gui_button.h"

// on_close: the opener's part once the window has gone (from the options, what brings them back).
void A20_Open(bool new_player, std::function<void()> on_close = nullptr);
// True while the window asks a new player's mode: Escape over it is the map's beneath (which asks
// whether to leave the game).
bool A20_ForNewPlayer();
void A20_Vanish();
void A20_Close();
void A20_Input();
void A20_Update();
void A20_Render();
void A20_OnOk(z_engine::Gui::Button*);
void A20_SelectMode(int index);
// The message box that tells of a change of mode during a level, over the options it returns to.
void A20_TellDifficultyChange();
