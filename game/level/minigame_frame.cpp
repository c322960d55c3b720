#include "game/level/minigame_frame.h"

P_MAIN P_Main;

void P_MAIN::Input() {}
void P_MAIN::Update() {}
void P_MAIN::Render() {}
