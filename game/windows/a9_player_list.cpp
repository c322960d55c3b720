#include "game/windows/a9_player_list.h"

void A9_Input() {}
void A9_Update() {}
void A9_Render() {}
