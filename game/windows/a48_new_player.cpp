/*
 * The frame functions are empty; closing only unregisters window 48.
 */
#include "game/windows/a48_new_player.h"

#include "game/services/window_registry.h"

void A48_Input() {}
void A48_Update() {}
void A48_Render() {}

void A48_Close() { WindowRegistry::Close(48); }
