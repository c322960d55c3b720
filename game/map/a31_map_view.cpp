#include "game/map/a31_map_view.h"

void A31_Input() {}
void A31_Update() {}
void A31_Render() {}
