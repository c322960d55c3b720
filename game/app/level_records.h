// The progress records that live for the whole run: the collectible shells of the shell table.
#pragma once

#include <string>

#include "platform/hge/hge_vector.h"

struct ShellInfo {
    int mode = 0;
    int colnum = 0;
    int colpart = 0;
    std::string nodeobj;
    std::string nodefly;
    int sheet = 0;
    int pos[2] = {0, 0};
    hgeVector pos_f;
};

inline constexpr int kMaxShells = 84;
extern ShellInfo shell_info[kMaxShells];
extern int shell_count;  // entries of shell_info in use
