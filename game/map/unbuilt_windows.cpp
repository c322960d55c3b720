#include "game/map/unbuilt_windows.h"

#include "game/map/a3_map_screen.h"
#include "game/services/window_registry.h"

namespace {
// The unbuilt windows the map's buttons and its count-up open.
constexpr int kOpenedFromTheMap[] = {18};
}  // namespace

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
