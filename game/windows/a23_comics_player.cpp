#include "game/windows/a23_comics_player.h"

#include "game/services/window_registry.h"

void A23_Input() {}
void A23_Update() {}
void A23_Render() {}

void A23_Open(const std::string&) { WindowRegistry::Open(23); }
void A23_Close() { WindowRegistry::Close(23); }
