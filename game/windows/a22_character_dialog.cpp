#include "game/windows/a22_character_dialog.h"

void A22_Input() {}
void A22_Update() {}
void A22_Render() {}
