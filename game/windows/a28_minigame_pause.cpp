/*
 * Empty per-frame functions: no state is kept and nothing is drawn.
 */
#include "game/windows/a28_minigame_pause.h"

void A28_Input() {}
void A28_Update() {}
void A28_Render() {}
