// What a level's panels, the windows over it and the board's handlers share below the level
// screen: the phase and its setters, the level's delayed calls and one-shot effects, the bonus
// gold in turn, and whether the level is idle. Idleness is made of the panels' own states, so the
// screen that owns them answers it (SetLevelIdleAnswers); until it has, the level is not idle.
#pragma once

#include "engine/scene/z_delayed_calls.h"
#include "game/services/fx_player.h"
#include "game/services/fx_slots.h"

enum LevelPhase {
    kLevelPlay = 0,
    kLevelStart = 1,
    kLevelRestart = 2,
    kLevelFail = 3,
    kLevelWin = 4,
    kLevelSkip = 5,
};

int CurrentLevelPhase();

// Each setter sets the phase, step 0 and a 10 ms step timer.
void SetLevelPhaseStart();
// from_fail_window: the board and panels are already gone, the first step is skipped.
void SetLevelPhaseRestart(int from_fail_window);
void SetLevelPhaseFail();
void SetLevelPhaseWin();
void SetLevelPhaseSkip();

// The gold of the next item of a bonus level: "bonus_gold" of "g_interface" in turn, then its last
// value; 0 outside bonus levels or with an empty list.
int NextBonusGold();

struct LevelIdleAnswers {
    bool (*idle)() = nullptr;
    bool (*player_can_act)() = nullptr;
};
void SetLevelIdleAnswers(LevelIdleAnswers answers);

// The field was idle this frame, nothing flies to a panel, no hero acts and no tip is shown.
bool IsLevelIdle();
// The field was idle this frame and no hero power runs.
bool CanPlayerAct();

// Emptied when a level is loaded, stepped once per frame by the level update.
extern z_engine::DelayedCalls LevelDelayedCalls;
// The level screen's one-shot effects (layer 5000) and its pool of spawned texts.
extern FxPlayer LevelFx;
extern FxSlots LevelFxSlots;
