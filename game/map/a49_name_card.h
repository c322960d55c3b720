// Window 49, the name card: a timed card over the world map that shows a name for a while and
// gives the map back. Each card counts its showings in the profile ("name_mode"): the first three
// hold for the debug times of modes 0 to 2, every later one is mode 3 (empty when the debug switch
// says so). Nothing in the game opens it; it behaves so once a caller does.
#pragma once

// Does nothing unless the world map is open; request 1 only starts the map's pending reel.
void A49_Open(int request);
void A49_Close();
void A49_Input();
void A49_Update();
void A49_Render();

// The mode and phase of the card on screen.
int A49_Mode();
int A49_Phase();
// The card covers the map from its open until it starts to fade.
bool A49_CoversMap();
