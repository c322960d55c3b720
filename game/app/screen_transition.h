// The screen router: every change between the big screens (logo, comics, world map, level,
// minigame, exit), each numbered 0 to 26. A change has a closing phase, in which a covering node
// plays its effect over the old screen, and an opening phase: in the first frame after the cover
// is complete the old screens close, the new ones open and a second node uncovers them. Only one
// change runs at a time.
#pragma once

#include <optional>

#include "game/services/transition_request.h"

// Refused without effect (not even the target changes) while a transition runs; ids outside
// 0 to 26 are refused too.
void StartTransition(TransitionId id);
// Clears both phases; false would end the game after its first frame.
bool InitTransition();
// Once per frame: ends the closing phase once its node's effect has finished (switching the
// screens), and the opening phase likewise.
void UpdateTransition();
// Draws the covering node while a transition runs.
void RenderTransition();
bool IsTransitionStarting();  // in the closing phase
bool IsTransitionEnding();    // in the opening phase
bool IsTransitionActive();    // in either phase
std::optional<TransitionId> TransitionTarget();  // the running change, none when idle
