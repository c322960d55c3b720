#include "game/level/level_screen.h"

#include "game/services/window_registry.h"

bool LevelOverlayFlag = false;
bool LevelGoalFlags[2] = {false, false};
bool LevelViewModeFlag = false;

void LevelInput() {}
void LevelUpdate() {}
void LevelRender() {}

void LevelEnter() { WindowRegistry::Open(1); }
void LevelLeave() { WindowRegistry::Close(1); }
// The level flow has no phases yet.
void SetLevelPhaseSkip() {}
