#include "game/windows/a12_credits.h"

#include "game/services/window_registry.h"

void A12_Input() {}
void A12_Update() {}
void A12_Render() {}

void A12_Close() { WindowRegistry::Close(12); }
