// Window 30, the reel player: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A30_Input();
void A30_Update();
void A30_Render();

// Lets a running story reel go on when its step waits for a window (the game mode chosen for a
// new player).
void A30_Continue();
