// Window 33, the world map scene: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A33_Input();
void A33_Update();
void A33_Render();

// The scene's horizontal scroll position, shown by the frame-rate display while it is open.
extern float MapSceneScrollX;

// --- Used by the dialog windows ---
// While set the map scene ignores input: a window is open over the map.
extern bool MapSceneCovered;
// Stops every scroll of the scene and hides both scroll arrows until the next move; stops the
// scrolling only.
void A33_ResetScroll();
void A33_StopScroll();
