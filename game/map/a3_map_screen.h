// Window 3, the world map screen: its per-frame input, update and drawing. The window's screen is
// not built yet; these entry points keep its place in the frame dispatch.
#pragma once

void A3_Input();
void A3_Update();
void A3_Render();

// Opens the map (after a won level, the window it comes from, whether to build the map scene,
// window 33, too). Until the map is built only the window flags change.
void A3_Open(bool after_level, int from, bool build_scene);
// Closes the map, and the map scene with it when asked.
void A3_Close(bool scene);
// The buttons and panels slide out; to their hidden places at once.
void A3_HideAll();
void A3_FastHideAll();
// The bookkeeping of a level started from the map.
void A3_OnLevelStart();

// --- Used by the dialog windows ---
// While set the map screen ignores input: a window is open over it.
extern bool MapCovered;
// Awards unlocked and not yet seen, and collection shells collected and not yet seen; recounted by
// the map's notice step.
extern int NewAwardCount;
extern int NewShellCount;
// The buttons slide back in (not while the map-view panel is open).
void A3_ShowAll();
// The player button shows the active player's name.
void A3_ShowPlayerName();
// The play button's highlight, shown while the player has not played yet.
void A3_SetPlayHighlight(bool shown);
