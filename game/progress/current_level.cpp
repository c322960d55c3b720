/*
 * Defines the one running-level state, starting from its member defaults.
 */
#include "game/progress/current_level.h"

CurrentLevelState CurrentLevel;
