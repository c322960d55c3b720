/*
 * Empty per-frame functions, plus a close that passes id 9 to WindowRegistry.
 */
#include "game/windows/a9_player_list.h"

#include "game/services/window_registry.h"

void A9_Input() {}
void A9_Update() {}
void A9_Render() {}

void A9_Close() { WindowRegistry::Close(9); }
