#include "game/map/a7_levels_window.h"

#include "game/services/window_registry.h"

void A7_Input() {}
void A7_Update() {}
void A7_Render() {}

void A7_Open() { WindowRegistry::Open(7); }
void A7_Close() { WindowRegistry::Close(7); }
// No level can be chosen in the window yet.
void A7_PlayLevel(bool) {}
