#include "game/windows/a48_new_player.h"

void A48_Input() {}
void A48_Update() {}
void A48_Render() {}
