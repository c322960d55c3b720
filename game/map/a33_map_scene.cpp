#include "game/map/a33_map_scene.h"

void A33_Input() {}
void A33_Update() {}
void A33_Render() {}

float MapSceneScrollX = 0.0f;

// The scene does not scroll yet: nothing to stop.
bool MapSceneCovered = false;
void A33_ResetScroll() {}
void A33_StopScroll() {}
