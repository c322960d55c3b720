#include "game/map/a7_levels_window.h"

void A7_Input() {}
void A7_Update() {}
void A7_Render() {}
