#include "game/map/a25_awards_window.h"

#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"

void A25_Input() {}
void A25_Update() {}
void A25_Render() {}

// Until the window is built it closes as soon as it opens: the map it would cover takes input
// again and its buttons slide back in.
void A25_Open() {
    MapCovered = false;
    MapInputLock = false;
    A3_ShowAll();
}
