#include "game/map/a6_hero_window.h"

void A6_Input() {}
void A6_Update() {}
void A6_Render() {}

void A6_CaInit() {}
void A6_CaUpdate() {}
void A6_CaRender() {}
