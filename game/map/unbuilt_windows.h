// Stand-ins for the dialog windows the world map opens that are not built yet: the exit
// confirmation (10), the player list (9) and the main menu (21) get a least opener here, which a
// window's own opener replaces once the window exists; and a window of those and of the levels
// (7) and extras (18) windows that opened without covering the map, as no built window does, is
// closed again on the map's next update and the map's interface slides back.
#pragma once

void A9_Open();
void A10_Open();
void A21_Open();

// Called by the world map's update.
void A3_CloseUnbuiltWindows();
