// Window 1, the level: the playing field and the in-level interface, with the flags the frame
// dispatch reads when the window loses the focus.
//
// The level flow so far: entering runs the level file (a fresh plain-data state for every load)
// and builds the field, the start phase lets it appear, then the level is played; a goal or the
// time running out on a calm board leads to the win or fail phase, which hide the board and leave
// for the map. A level that cannot be played is logged and left.
#pragma once

#include "engine/scene/z_delayed_calls.h"
#include "game/services/fx_player.h"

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

// Failed or out of moves: the fail sequence follows.
void SetLevelPhaseFail();
// The start sequence begins (the battle card, once the player continues).
void SetLevelPhaseStart();
// A puzzle level skipped after enough failures: the skip sequence follows.
void SetLevelPhaseSkip();
// The field was idle this frame and no tip is shown or waiting.
bool IsLevelIdle();
// Idle, no tool flight latched and no fall pending: hints may show and moves may be judged.
bool CanCheckMoves();
// The field was idle this frame.
bool CanPlayerAct();
// Not in play, a window stands over the level, or the view mode is on.
bool IsLevelBusy();

// The gold of the next chest prize of a bonus level: the items of "bonus_gold" of "g_interface" in
// turn, then its last item.
int NextBonusGold();

// The level background's darkening mask. The animated backgrounds are not built yet: the mask's
// state is only kept.
namespace LevelBackground {
void SetMask(bool on);
bool MaskOn();
}  // namespace LevelBackground

// Milliseconds of idleness before a hint, and before the board is judged to have no move.
int LevelHintTime();
int LevelNoMoveTime();

// Emptied when a level is entered, stepped once per frame by the level update.
extern z_engine::DelayedCalls LevelDelayedCalls;
// The level screen's one-shot effects.
extern FxPlayer LevelFx;
