#include "game/app/wide_screen.h"

#include "game/app/game_screen.h"

namespace {
int g_offset = 0;
}  // namespace

void ApplyWideScreenOffset(bool full_screen) {
    g_offset = full_screen ? GameScreen.fullscreen_offset : GameScreen.window_offset;
}

int CurrentWideScreenOffset() { return g_offset; }
