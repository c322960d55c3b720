#include "game/map/a3_map_screen.h"

void A3_Input() {}
void A3_Update() {}
void A3_Render() {}
