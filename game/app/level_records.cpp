/*
 * Defines the fixed shell array and its count, initially zero.
 */
#include "game/app/level_records.h"

ShellInfo shell_info[kMaxShells];
int shell_count = 0;
