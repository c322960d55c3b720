#include "game/map/a3_map_screen.h"

#include "game/services/window_registry.h"

void A3_Input() {}
void A3_Update() {}
void A3_Render() {}

void A3_Open(bool, int, bool build_scene) {
    WindowRegistry::Open(3);
    if (build_scene) WindowRegistry::Open(33);
}
void A3_Close(bool scene) {
    WindowRegistry::Close(3);
    if (scene) WindowRegistry::Close(33);
}
void A3_HideAll() {}
void A3_FastHideAll() {}
void A3_OnLevelStart() {}
