#include "game/map/unbuilt_windows.h"

#include "game/map/a3_map_screen.h"
#include "game/services/window_registry.h"

namespace {
// The windows opened from the map's buttons, its count-up and its screen changes.
constexpr int kOpenedFromTheMap[] = {7, 9, 10, 18, 21};
}  // namespace

// Weak: the window's own definition, once built, is the one linked.
__attribute__((weak)) void A9_Open() { WindowRegistry::Open(9); }
__attribute__((weak)) void A10_Open() { WindowRegistry::Open(10); }
__attribute__((weak)) void A21_Open() { WindowRegistry::Open(21); }

void A3_CloseUnbuiltWindows() {
    // A built window sets MapCovered while it is open over the map.
    if (MapCovered) return;
    bool closed = false;
    for (int id : kOpenedFromTheMap) {
        if (!WindowRegistry::IsOpen(id)) continue;
        WindowRegistry::Close(id);
        closed = true;
    }
    if (closed) A3_ShowAll();
}
