/*
 * Defines the one flag the dialogs share, lowered at start.
 */
#include "game/services/dialog_shadow.h"

bool ShadowUp = false;
