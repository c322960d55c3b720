/*
 * Defines the one shared CurrentLevel object, which starts without a shell.
 */
#include "game/app/current_level.h"

CurrentLevelState CurrentLevel;
