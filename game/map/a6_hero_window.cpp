#include "game/map/a6_hero_window.h"

#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"

void A6_Input() {}
void A6_Update() {}
void A6_Render() {}

// Until the window is built it closes as soon as it opens: the map it would cover takes input
// again and its buttons slide back in.
void A6_Open(const std::string&, const std::string&, int) {
    MapCovered = false;
    MapSceneCovered = false;
    A3_ShowAll();
}

void A6_CaInit() {}
void A6_CaUpdate() {}
void A6_CaRender() {}
