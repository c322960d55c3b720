#include "game/level/int_tasks.h"

void G_INT_TASKS::HideCovers() {}
