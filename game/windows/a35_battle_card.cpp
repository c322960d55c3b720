/*
 * Empty per-frame functions beside one global flag that starts out false.
 */
#include "game/windows/a35_battle_card.h"

void A35_Input() {}
void A35_Update() {}
void A35_Render() {}

bool A35_Dismissed = false;
