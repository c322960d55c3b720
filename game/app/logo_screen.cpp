#include "game/app/logo_screen.h"

#include "engine/core/z_platform.h"
#include "game/app/window_registry.h"

void A13_Open() { WindowRegistry::Open(13); }
void A13_Close() { WindowRegistry::Close(13); }
void A13_Input() {}
void A13_Update() {}

// The screen's background is not built: an empty black frame.
void A13_Render() {
    if (HGE* hge = GetHGE()) hge->Gfx_Clear(0);
}
