#include "game/windows/a4_ingame_menu.h"

void A4_Input() {}
void A4_Update() {}
void A4_Render() {}
