#include "game/windows/a47_text_window.h"

void A47_Input() {}
void A47_Update() {}
void A47_Render() {}
