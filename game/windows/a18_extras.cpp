#include "game/windows/a18_extras.h"

void A18_Input() {}
void A18_Update() {}
void A18_Render() {}

// No picture view exists yet.
void A18_RequestFullViewClose() {}
