#include "game/map/a25_awards_window.h"

void A25_Input() {}
void A25_Update() {}
void A25_Render() {}
