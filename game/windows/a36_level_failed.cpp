/*
 * The frame functions are empty; vanishing and closing both just unregister window 36.
 */
#include "game/windows/a36_level_failed.h"

#include "game/services/window_registry.h"

void A36_Input() {}
void A36_Update() {}
void A36_Render() {}

void A36_Close() { WindowRegistry::Close(36); }
void A36_Vanish() { A36_Close(); }
