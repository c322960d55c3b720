// Window 35, the battle level-start card: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A35_Input();
void A35_Update();
void A35_Render();

// Set once the player has dismissed the card.
extern bool A35_Dismissed;
