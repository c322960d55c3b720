// Screen changes between the big screens (logo, comics, world map, level, minigame, exit), each
// numbered 0 to 26. The transitions are not built yet: none ever runs, so no request is refused
// and none has a phase to draw.
#pragma once

// Refused without effect while a transition runs.
void StartTransition(int id);
// Clears both phases; false would end the game after its first frame.
bool InitTransition();
void UpdateTransition();
void RenderTransition();
bool IsTransitionStarting();  // in the closing phase
bool IsTransitionActive();    // in either phase
