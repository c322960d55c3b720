#include "game/map/a30_reel_player.h"

void A30_Input() {}
void A30_Update() {}
void A30_Render() {}

// No reel runs yet: nothing waits.
void A30_Continue() {}
