/*
 * The three frame steps have empty bodies and no effect.
 */
#include "game/windows/a16_player_name.h"

void A16_Input() {}
void A16_Update() {}
void A16_Render() {}
