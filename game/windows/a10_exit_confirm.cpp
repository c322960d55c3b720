/*
 * Empty per-frame entry points: calling them changes nothing and draws nothing.
 */
#include "game/windows/a10_exit_confirm.h"

void A10_Input() {}
void A10_Update() {}
void A10_Render() {}
