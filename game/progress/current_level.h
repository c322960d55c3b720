// The running level's state shared by the field, the panels and the windows. Level selection fills
// the level's identity from its record; the level flow and the panels own the play fields.
#pragma once

#include <string>

struct CurrentLevelState {
    // Written by level selection.
    std::string name;
    std::string mode;   // the LevelMode of the level
    int prize = 0;      // the record's res_num; the resources panel replaces it with the task prize
    std::string reel;
    int res_uin = 0;    // the resource building the level's gold goes to
    int prior_medal = 0;
    int shell = -1;     // index into shell_info of the level's shell, -1 none
    int shellspy = -1;  // the map shell the level's win reveals
    int main_index = 0;
    bool shell_taken = false;  // collected before: the field places a coin instead
    bool is_board = true;      // false for the hidden-object minigames

    // Written by the level flow and the panels.
    bool timed = false;
    int gold_earned = 0;
    bool goal_reached = false;
    bool time_over = false;
    bool input_allowed = false;
};

extern CurrentLevelState CurrentLevel;
