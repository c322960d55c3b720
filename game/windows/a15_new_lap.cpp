/*
 * None of these calls does anything, whatever the frame's state.
 */
#include "game/windows/a15_new_lap.h"

void A15_Input() {}
void A15_Update() {}
void A15_Render() {}
