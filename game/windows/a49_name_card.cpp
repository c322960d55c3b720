/*
 * Empty per-frame functions that neither keep state nor draw.
 */
#include "game/windows/a49_name_card.h"

void A49_Input() {}
void A49_Update() {}
void A49_Render() {}
