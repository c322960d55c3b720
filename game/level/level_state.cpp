/*
 * Holds the objects the level's parts share and starts phases through one helper, so step and
 * timer restart together with the phase; idle questions go to the registered functions.
 */
#include "game/level/level_state.h"

#include <algorithm>

#include "game/progress/current_level.h"

z_engine::DelayedCalls LevelDelayedCalls;
FxPlayer LevelFx;
FxSlots LevelFxSlots;

namespace {

constexpr int kPhaseSetMs = 10;

LevelIdleAnswers g_answers;

void SetPhase(int phase) {
    CurrentLevel.phase = phase;
    CurrentLevel.step = 0;
    CurrentLevel.phase_timer.Start(kPhaseSetMs);
}

}  // namespace

int CurrentLevelPhase() { return CurrentLevel.phase; }

void SetLevelPhaseStart() { SetPhase(kLevelStart); }

void SetLevelPhaseRestart(int from_fail_window) {
    SetPhase(kLevelRestart);
    if (from_fail_window != 0) CurrentLevel.step = 1;
}

void SetLevelPhaseFail() { SetPhase(kLevelFail); }

void SetLevelPhaseWin() {
    SetPhase(kLevelWin);
    CurrentLevel.win_skip = 0;
    CurrentLevel.win_skip_allowed = true;
}

void SetLevelPhaseSkip() { SetPhase(kLevelSkip); }

// With three values the calls give entries 0, 1, 2, then 2 again, as the index is held at count -
// 1. The position moves on even when the list is empty and 0 is returned.
int NextBonusGold() {
    const int n = CurrentLevel.bonus_gold_count;
    int value = 0;
    if (n > 0) value = CurrentLevel.bonus_gold[std::min(CurrentLevel.bonus_gold_next, n - 1)];
    ++CurrentLevel.bonus_gold_next;
    return value;
}

void SetLevelIdleAnswers(LevelIdleAnswers answers) { g_answers = answers; }

bool IsLevelIdle() { return g_answers.idle && g_answers.idle(); }

bool CanPlayerAct() { return g_answers.player_can_act && g_answers.player_can_act(); }
