// Window 1, the level: entering runs the level file (a fresh plain-data state for every entry),
// loads the background and builds the field and the panels; then the phase machine runs the start
// sequence, free play, and the restart, fail, skip or win sequence (level_sequences, level_win).
// A level that cannot be played is logged and left for the map without recording anything.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "engine/scene/z_delayed_calls.h"
#include "game/services/fx_player.h"
#include "game/services/fx_slots.h"

void LevelInput();
void LevelUpdate();
void LevelRender();

// Enters and leaves the current level: window 1 opens and closes.
void LevelEnter();
void LevelLeave();

enum LevelPhase {
    kLevelPlay = 0,
    kLevelStart = 1,
    kLevelRestart = 2,
    kLevelFail = 3,
    kLevelWin = 4,
    kLevelSkip = 5,
};

int CurrentLevelPhase();
// True while a level's field is built and in play or in one of its phases.
bool IsLevelLoaded();
// The globals of the level file of this entry; a restart rebuilds the board from them.
z_engine::LuaRef LevelGlobals();

// Each setter sets the phase, step 0 and a 10 ms step timer.
void SetLevelPhaseStart();
// from_fail_window: the board and panels are already gone, the first step is skipped.
void SetLevelPhaseRestart(int from_fail_window);
void SetLevelPhaseFail();
void SetLevelPhaseWin();
void SetLevelPhaseSkip();

// Per-level reset, run at entry and by the restart sequence.
void ResetLevelState();

// The field was idle this frame, nothing flies to a panel, no hero acts and no tip is shown.
bool IsLevelIdle();
// Idle, no tool flight latched and no fall pending: hints may show and moves may be judged.
bool CanCheckMoves();
// The field was idle this frame and no hero power runs.
bool CanPlayerAct();
bool IsFieldIdleNoPower();
// Not in play, a window stands over the level, or the view mode is on.
bool IsLevelBusy();

// The gold of the next item of a bonus level: "bonus_gold" of "g_interface" in turn, then its last
// value; 0 outside bonus levels or with an empty list.
int NextBonusGold();

// Milliseconds of idleness before a hint, and before the board is judged to have no move.
int LevelHintTime();
int LevelNoMoveTime();

// The level index of the log lines: the main cursor, or the extra or edition index.
int LevelLogIndex();

// Emptied when a level is loaded, stepped once per frame by the level update.
extern z_engine::DelayedCalls LevelDelayedCalls;
// The level screen's one-shot effects (layer 5000) and its pool of spawned texts.
extern FxPlayer LevelFx;
extern FxSlots LevelFxSlots;
