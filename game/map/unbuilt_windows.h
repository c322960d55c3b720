// Stand-in for the window the world map opens that is not built yet: the extras window (18),
// opened without covering the map as no built window does, is closed again on the map's next
// update and the map's interface slides back.
#pragma once

// Called by the world map's update.
void A3_CloseUnbuiltWindows();
