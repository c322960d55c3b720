#include "game/windows/a18_extras.h"

#include "game/services/window_registry.h"

void A18_Input() {}
void A18_Update() {}
void A18_Render() {}

// No picture view exists yet.
void A18_RequestFullViewClose() {}

void A18_Open() { WindowRegistry::Open(18); }
void A18_Close() { WindowRegistry::Close(18); }
