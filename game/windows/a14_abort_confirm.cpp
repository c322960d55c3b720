#include "game/windows/a14_abort_confirm.h"

void A14_Input() {}
void A14_Update() {}
void A14_Render() {}
