/*
 * Empty per-frame functions, with no state behind them.
 */
#include "game/windows/a44_game_help.h"

void A44_Input() {}
void A44_Update() {}
void A44_Render() {}
