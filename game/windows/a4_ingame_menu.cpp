#include "game/windows/a4_ingame_menu.h"

#include "game/services/window_registry.h"

void A4_Input() {}
void A4_Update() {}
void A4_Render() {}

void A4_Close() { WindowRegistry::Close(4); }
// The menu draws nothing yet.
void A4_Fade(bool) {}
