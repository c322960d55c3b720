/*
 * Three empty per-frame entry points: calling them changes nothing and draws nothing.
 */
#include "game/windows/a21_main_menu.h"

void A21_Input() {}
void A21_Update() {}
void A21_Render() {}
