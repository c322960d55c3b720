#include "game/windows/a36_level_failed.h"

void A36_Input() {}
void A36_Update() {}
void A36_Render() {}
