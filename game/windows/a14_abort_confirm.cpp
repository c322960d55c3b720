/*
 * The per-frame calls do nothing; closing only tells the registry.
 */
#include "game/windows/a14_abort_confirm.h"

#include "game/services/window_registry.h"

void A14_Input() {}
void A14_Update() {}
void A14_Render() {}

void A14_Close() { WindowRegistry::Close(14); }
