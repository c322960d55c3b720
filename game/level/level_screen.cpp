#include "game/level/level_screen.h"

bool LevelOverlayFlag = false;
bool LevelGoalFlags[2] = {false, false};
bool LevelViewModeFlag = false;

void LevelInput() {}
void LevelUpdate() {}
void LevelRender() {}
