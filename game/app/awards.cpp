/*
 * Counts play time in whole minutes while the game has the focus, and holds the award pop-up's
 * state for the frame code to draw and clear.
 */
#include "game/app/awards.h"

#include "engine/core/z_random.h"
#include "game/app/game_frame.h"

bool AwardPopup::showing = false;
z_engine::NodePtr AwardPopup::node;

namespace {
int g_play_time_ms = 0;
int g_play_time_minutes = 0;
}  // namespace

void AwardPopup::Init() {}

void SetAwardThresholds() {
    AwardPopup::showing = false;
    g_play_time_ms = 0;
}

void CountPlayTime() {
    if (Dispatch.focus_lost) return;
    g_play_time_ms += EngineTime::GetDeltaMs();
    if (g_play_time_ms > 60000) {
        // Keeps the remainder: 60016 leaves 16 ms for the next minute.
        g_play_time_ms -= 60000;
        ++g_play_time_minutes;
    }
}

int PlayTimeMinutes() { return g_play_time_minutes; }
