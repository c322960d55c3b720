/*
 * Empty per-frame functions: they read no input and draw nothing.
 */
#include "game/windows/a24_more_games.h"

void A24_Input() {}
void A24_Update() {}
void A24_Render() {}
