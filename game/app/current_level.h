// The running level's state shared by the field, the panels and the windows.
#pragma once

#include <string>

struct CurrentLevelState {
    std::string name;
    std::string mode;  // the LevelMode of the level
    int shell = -1;    // index into shell_info of the level's shell, -1 none
    bool shell_taken = false;  // collected before: the field places a coin instead
};

extern CurrentLevelState CurrentLevel;
