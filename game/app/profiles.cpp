/*
 * Both save calls return at once and write nothing.
 */
#include "game/app/profiles.h"

void SaveProfileList() {}
void SaveProfile() {}
