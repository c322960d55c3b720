#include "game/windows/a18_extras.h"

#include "game/map/a3_map_screen.h"
#include "game/services/window_registry.h"

void A18_Input() {}
// Until the screen is built it closes in its first update and gives the map back.
void A18_Update() {
    A18_Close();
    A3_ShowAll();
}
void A18_Render() {}

// No picture view exists yet.
void A18_RequestFullViewClose() {}

void A18_Open() { WindowRegistry::Open(18); }
void A18_Close() { WindowRegistry::Close(18); }
// No level can be chosen yet.
void A18_PlayLevel(bool) {}
