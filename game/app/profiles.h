// The profile list and the current player's save file. Not built yet: no player exists, so
// there is nothing to write.
#pragma once

void SaveProfileList();
// Nothing while no player is active.
void SaveProfile();
