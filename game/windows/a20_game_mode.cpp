#include "game/windows/a20_game_mode.h"

void A20_Input() {}
void A20_Update() {}
void A20_Render() {}
