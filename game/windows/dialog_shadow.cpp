/*
 * Holds the one definition of DialogShadowFlag, which starts out false.
 */
#include "game/windows/dialog_shadow.h"

bool DialogShadowFlag = false;
