// Which level record is played next and what its win writes back: the current-level state filled
// from the chosen record, and the record's status, medal, gold, reel and the main-level cursor
// updated when the level is won, followed by the saves and the gameplay-log line. Also the map
// shells' small state changes and the lookup of a main level by name.
#pragma once

#include <string>

// The choices the windows that start a level leave behind; none set plays the current main level.
struct LevelChoiceState {
    bool extra = false;  // the levels window's extra levels
    int extra_group = 0;
    int extra_index = 0;
    std::string extra_name;
    bool extra_replay = false;

    bool edition = false;  // the extras window
    int edition_index = 0;
    std::string edition_name;
    bool edition_replay = false;

    bool list = false;  // a won main level played again from the levels window
    int list_index = 0;

    bool editor_test = false;  // a level test-played from the editor ignores the debug start level
};
extern LevelChoiceState LevelChoice;
// Where the current level was started from, read off the choice that started it: the levels
// window's extra list, the extras screen's levels table. Aborting or failing it returns there.
bool LevelFromLevelsWindow();
bool LevelFromExtras();
// The level index of the log lines: the main cursor, or the extra or edition index.
int LevelLogIndex();

// What the level flow knows at the win: the resources panel's task kind, the timer's gold flag and
// times, the chests of a bonus level, a minigame's play time and whether it reached its finish.
struct LevelResultState {
    int task_kind = 0;
    bool gold_time = false;
    int played_ms = 0;
    int limit_ms = 0;
    int chests = 0;
    int minigame_ms = 0;
    bool minigame_finished = false;  // the map, opened after it, lets the finish's reel bring its interface
};
extern LevelResultState LevelResult;

inline constexpr int kShellTaskKind = 14;

void SelectCurrentLevel();
void LevelWin();
int FindMainLevel(const std::string& name);

void CollectShell(int index);
bool IsShellCollected(int index);
void OpenShell(int index);

// The medal rule: M after a win on difficulty dif, in gold time or not; never lowers M.
int WinMedal(int medal, int dif, bool gold_time);
// Whole minutes and seconds, each at least two digits: "05:07", "123:00".
std::string FormatMinSec(int ms);
// The gameplay-log line of the current level's win (empty for a mode without one).
std::string LevelWinLogText();
