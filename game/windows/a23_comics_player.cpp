#include "game/windows/a23_comics_player.h"

void A23_Input() {}
void A23_Update() {}
void A23_Render() {}
