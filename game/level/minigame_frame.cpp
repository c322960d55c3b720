#include "game/level/minigame_frame.h"

#include "game/services/window_registry.h"

P_MAIN P_Main;

void P_MAIN::Input() {}
void P_MAIN::Update() {}
void P_MAIN::Render() {}

void P_MAIN::Start(const std::string&) { WindowRegistry::Open(32); }
void P_MAIN::Close() { WindowRegistry::Close(32); }
void P_MAIN::HidePanels() {}
// No minigame runs yet: nothing to give up or solve.
void P_MAIN::Abort() {}
void P_MAIN::Solve() {}
