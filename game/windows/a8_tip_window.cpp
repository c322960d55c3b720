/*
 * Three empty functions: calling them reads, changes and draws nothing.
 */
#include "game/windows/a8_tip_window.h"

void A8_Input() {}
void A8_Update() {}
void A8_Render() {}
