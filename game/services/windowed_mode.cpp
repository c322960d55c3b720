/*
 * Defines the shared flag for windowed play, which starts out true.
 */
#include "game/services/windowed_mode.h"

bool WindowedModeAvailable = true;
