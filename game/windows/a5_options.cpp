#include "game/windows/a5_options.h"

#include "game/services/window_registry.h"

void A5_Input() {}
void A5_Update() {}
void A5_Render() {}

// Without its closing animation the window closes at once.
void A5_Vanish() { WindowRegistry::Close(5); }
