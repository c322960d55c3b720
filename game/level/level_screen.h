// Window 1, the level: the playing field and the in-level interface, with the flags the frame
// dispatch reads when the window loses the focus. The level flow is not built yet; these entry
// points keep its place in the frame dispatch.
#pragma once

void LevelInput();
void LevelUpdate();
void LevelRender();

// Set while the in-game menu (4), the level-failed window (36) or the game help (44) stands
// over the level.
extern bool LevelOverlayFlag;
// The level's two goals, set once reached.
extern bool LevelGoalFlags[2];
// True while the in-level view mode is on.
extern bool LevelViewModeFlag;

// Enters and leaves the current level: window 1 opens and closes.
void LevelEnter();
void LevelLeave();
// The level flow moves to its skip phase (a puzzle level skipped after enough failures).
void SetLevelPhaseSkip();
