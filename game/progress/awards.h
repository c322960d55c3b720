// Lifetime statistics and awards of the active player: 25 statistic channels fed only through
// AddStat, each combining its value into the player's total and unlocking the awards whose
// thresholds the total reaches; an unlocked award is marked, shown in the pop-up drawn over every
// screen, logged, announced by a sound (at most one per frame) and saved at once.
#pragma once

#include <string>

#include "engine/scene/z_node.h"

class AwardPopup {
public:
    // Builds the pop-up's nodes (called by the loading sequence).
    static void Init();

    static bool showing;
    static z_engine::NodePtr node;  // its running effect ends the showing
    static int sounds_queued;       // award sounds queued this run
};

inline constexpr int kAwardSoundDelayMs = 750;

// Sets the thresholds and clears the pop-up, the play-time count and the run's win counters
// (called once by the game initialisation).
void SetAwardThresholds();
int AwardThreshold(int id);

void AddStat(int channel, int value);
void UnlockAward(int id);
// For the awards that game events unlock directly (10 and 51 only).
void UnlockAwardDirect(int id);
void MarkPuzzleLevel(int index);
// Counts a won level for the active player in this run.
void CountPlayerGame();
// Adds the frame's milliseconds while the game has the focus; each full minute is one minute of
// play. Also clears the once-per-frame award sound latch.
void CountPlayTime();

// Form 0 "vld6_ach_" + key, form 1 the key, other forms empty.
std::string AwardName(int id, int form);
std::string StatName(int channel);
// The channel the awards window shows as an award's progress; 1000 + the run's wins for the
// run-count awards; -1 for none.
int AwardChannel(int id);

// Set by the collection counter while it shows (the pop-up then plays its lower variant).
extern bool CollectionCounterShowing;
