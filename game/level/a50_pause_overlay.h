// Window 50, the pause overlay: shown when the game window loses the focus during a level. It
// holds the level timer and goes, after a short fade, at a click or Escape; it does not go by
// itself when the focus comes back.
#pragma once

void A50_Input();
void A50_Update();
void A50_Render();

// hidden: the overlay is not drawn (its input and timing still work).
void A50_Open(bool hidden);
void A50_Close();
bool A50_Appearing();
bool A50_Vanishing();
