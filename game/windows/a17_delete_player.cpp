/*
 * Input, update and drawing are empty and keep no state.
 */
#include "game/windows/a17_delete_player.h"

void A17_Input() {}
void A17_Update() {}
void A17_Render() {}
