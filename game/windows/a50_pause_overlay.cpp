/*
 * Opening only registers window 50 and ignores its argument; the frame functions are empty.
 */
#include "game/windows/a50_pause_overlay.h"

#include "game/services/window_registry.h"

void A50_Input() {}
void A50_Update() {}
void A50_Render() {}

void A50_Open(int) { WindowRegistry::Open(50); }
