#include "game/services/dialog_shadow.h"

bool DialogShadowFlag = false;
