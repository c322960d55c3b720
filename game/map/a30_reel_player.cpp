#include "game/map/a30_reel_player.h"

#include "game/services/window_registry.h"

bool ReelRunning = false;
std::string ReelRestriction;
std::string ReelName;
int ReelContinues = 0;

namespace {
constexpr int kWindow = 30;
}  // namespace

void A30_Input() {}
void A30_Update() {}
void A30_Render() {}

void A30_Open(const std::string& name) { ReelName = name; }

void A30_Stop() {
    ReelRunning = false;
    ReelRestriction.clear();
    WindowRegistry::Close(kWindow);
}

void A30_Continue() { ++ReelContinues; }
void A30_Relayout() {}
