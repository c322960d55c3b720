// Window 15, new lap or continue: a cloud window over the world map in one of two layouts. The
// new-lap layout offers a new game (asked again with the message box) or going on with the map;
// the continue layout's continue only writes its log line. Nothing in the game opens it; it
// behaves so once a caller does.
#pragma once

#include "engine/gui/z_gui_button.h"

void A15_Open(bool new_lap);
void A15_Vanish();
void A15_Close();
void A15_Input();
void A15_Update();
void A15_Render();
void A15_BuildLayout();
void A15_BuildMenu();
void A15_OnNewGame(z_engine::Gui::Button*);
void A15_OnContinue(z_engine::Gui::Button*);
