// Window 13, the logo and loading screen: the first screen of every run. Its logos and loading
// steps are not built yet; the window opens and stays until the game ends.
#pragma once

void A13_Open();
void A13_Close();
void A13_Input();
void A13_Update();
void A13_Render();
