/*
 * Counts openings in a total that closing does not lower; the update unregisters window 4 each
 * time, whether or not it was opened.
 */
#include "game/windows/a4_ingame_menu.h"

#include "game/services/window_registry.h"

namespace {
int g_opened = 0;
}  // namespace

void A4_Input() {}
void A4_Update() { A4_Close(); }
void A4_Render() {}

void A4_Open(int) {
    ++g_opened;
    WindowRegistry::Open(4);
}

void A4_Close() { WindowRegistry::Close(4); }
// The menu draws nothing yet.
void A4_Fade(bool) {}

int A4_OpenCount() { return g_opened; }
