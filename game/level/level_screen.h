// Window 1, the level: entering runs the level file (a fresh plain-data state for every entry),
// loads the background and builds the field and the panels; then the phase machine runs the start
// sequence, free play, and the restart, fail, skip or win sequence (level_sequences, level_win).
// A level that cannot be played is logged and left for the map without recording anything; the
// map then tells the player it could not be read.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "game/level/level_state.h"

void LevelInput();
void LevelUpdate();
void LevelRender();

// Enters and leaves the current level: window 1 opens and closes.
void LevelEnter();
void LevelLeave();

// True while a level's field is built and in play or in one of its phases.
bool IsLevelLoaded();
// True from the entry of a level that could not be played until it is left.
bool IsLevelRefused();
// The level's answers, from its panels' states, to the question whether it is idle
// (level_state.h); LevelEnter installs them.
void InstallLevelIdleAnswers();
// Idle, no tool flight latched and no fall pending: hints may show and moves may be judged.
bool CanCheckMoves();
bool IsFieldIdleNoPower();
// Not in play, a window stands over the level, or the view mode is on.
bool IsLevelBusy();

// Milliseconds of idleness before a hint, and before the board is judged to have no move.
int LevelHintTime();
int LevelNoMoveTime();
