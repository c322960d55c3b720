#include "game/windows/a11_message_box.h"

void A11_Input() {}
void A11_Update() {}
void A11_Render() {}
