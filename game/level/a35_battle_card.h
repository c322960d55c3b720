// Window 35, the battle level-start card: the monster's portrait slides in behind a cover with a
// text, waits for a click or Escape, slides out again and then begins the level's start phase.
// Every operation does nothing outside battle levels. Nothing opens the window yet.
#pragma once

void A35_Open();
void A35_Close();
void A35_Input();
void A35_Update();
void A35_Render();

// Set once the player has continued; cleared at each open. While the card waits for the player,
// losing the focus opens no pause overlay.
extern bool A35_Dismissed;
