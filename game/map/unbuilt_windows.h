// Stand-ins for the windows the world map opens that are not built yet: the levels (7) and extras
// (18) windows, opened without covering the map as no built window does, are closed again on the
// map's next update and the map's interface slides back.
#pragma once

// Called by the world map's update.
void A3_CloseUnbuiltWindows();
