#include "game/map/a6_hero_window.h"

#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"

namespace {
constexpr int kMapShell = 2;
constexpr int kHeroPage = 1;
}  // namespace

// Until the window is built it closes as soon as it opens: the map it would cover takes input
// again and its buttons slide back in, and a reel waiting for its hero page goes on as at the
// end of its vanish.
void A6_Open(const std::string&, const std::string&, int mode) {
    MapCovered = false;
    MapInputLock = false;
    A3_ShowAll();
    if (mode == kHeroPage) A30_Continue();
}

void A6_Input() {}
void A6_Update() {}
void A6_Render() {}

void A6_CaInit() {}
void A6_CaUpdate() {}
void A6_CaRender() {}

A6_CaFlights a6_ca_flights;

void A6_CaFly(int shell, float x, float y) {
    if (shell < 0 || shell >= shell_count) return;
    ++a6_ca_flights.calls;
    a6_ca_flights.shell = shell;
    a6_ca_flights.x = x;
    a6_ca_flights.y = y;
    CollectShell(shell);
    if (shell_info[shell].mode == kMapShell) A3_UpdateNotice();
}
