// The level's timed sequences of start, restart, fail and skip. Each is a step number and the
// step's timer on CurrentLevel: a step runs when its number is current and its timer has run out,
// sets the next step and its time, then does its work, so short steps follow within one frame.
#pragma once

#include <string>

#include "engine/core/z_lua.h"

void LevelStartStep();
// The restart rebuilds the board from the level file of this entry, loaded once at the entry.
void LevelRestartStep(const z_engine::LuaData& level);
void LevelFailStep();
void LevelSkipStep();

// Per-level reset, run at entry and by the restart sequence.
void ResetLevelState();

// True when step n is current and its timer has run out; the timer is only stepped then.
bool LevelStepDue(int n);
// Sets the next step and starts its timer.
void LevelNextStep(int n, int ms);

// The start text node that names the goal of a level of this mode and task type (its
// levels_task type); empty for a mode without one ("battle").
inline constexpr int kTileTaskKind = 0, kPhoenixTaskKind = 4;
std::string LevelStartTextNode(const std::string& mode, int task_type);
// The mode as the restart line names it: "EXTRA gold", "GX gold" or the mode itself.
std::string LevelRestartModeText();
// Sound effects start at once.
void PlayLevelSound(const std::string& name);
// The sound after a delay, from the level call queue.
void PlayLevelSoundLater(const std::string& name, int delay_ms);
// The goal's banner or Go! of the latest start or restart is still in the scene.
bool LevelStartBannersShowing();
// The hover pop-ups of the level close and a chain being drawn is dropped.
void CloseLevelCovers();
