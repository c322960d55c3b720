/*
 * Runs a timed card over the world map as a small state machine in g_card: phase 0 fades in, 1
 * holds, 2 fades out and 3 is over. A49_Open hides the map, picks the mode from the profile's
 * count and starts the one timer that all phases share. A49_Update moves the phases on, gives the
 * map back when the fade-out starts and closes the window when it ends.
 */
#include "game/map/a49_name_card.h"

#include <string>

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a3_map_screen.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_keys.h"
#include "game/services/game_timer.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

constexpr WindowId kWindow = kWin49NameCard;
constexpr int kFadeMs = 500;
constexpr int kQuickMs = 50;

struct NameCard {
    int index = 1;
    int mode = 0;
    int phase = 0;
    bool from_map = false;
    bool mode3_empty = false;
    // In milliseconds, indexed by mode.
    int hold[4] = {};
    CountdownTimer timer;
    z_engine::NodePtr back, name, con;
};
NameCard g_card;

z_engine::NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }
void Fx(const z_engine::NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}
void Draw(const z_engine::NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

// The debug switches of "z_game.lua": the hold times of the four modes and the empty mode 3.
void ReadSwitches() {
    const z_engine::LuaRef debug = GameData().GetGlobal("debug");
    g_card.mode3_empty = debug.IsTable() && debug["a49_is_mode3_empty"].ToBool();
    // Cleared first, so without a table the holds are 0 ms and not those of an earlier reading.
    for (int i = 0; i < 4; ++i) g_card.hold[i] = 0;
    if (!debug.IsTable() || !debug["a49_time"].IsTable()) return;
    const z_engine::LuaRef times = debug["a49_time"];
    // Lua lists count from 1: mode 0 reads entry 1 and mode 3 entry 4.
    for (int i = 0; i < 4; ++i) g_card.hold[i] = times[i + 1].ToInt();
}

bool EmptyMode3() { return g_card.mode == 3 && g_card.mode3_empty; }

// The empty card of mode 3: nothing shown, each phase over in 50 ms.
void Blank() {
    g_card.timer.Start(kQuickMs);
    Fx(g_card.back, "noalpha");
    Fx(g_card.name, "noalpha");
}

void A49_GiveBackMap() {
    if (!g_card.from_map) return;
    A3_ShowAll();
    A3_StartPendingReel();
}

}  // namespace

void A49_Open(int request) {
    if (!WindowRegistry::IsOpen(kWin3Map)) return;
    if (request == 1) {
        A3_StartPendingReel();
        return;
    }
    WindowRegistry::Open(kWindow);
    A3_FastHideAll();
    ReadSwitches();
    g_card.from_map = true;
    g_card.index = 1;
    // A reference into the profile, so the increment below is stored there. The mode is taken
    // before the count rises: a count of 0 gives mode 0 and becomes 1, and at 3 the count stops
    // and the mode stays 3.
    int& shown = PlayerProfile.name_mode[g_card.index];
    g_card.mode = shown < 3 ? shown : 3;
    if (shown < 3) ++shown;
    PlayerProfile.name_mode[0] = 1;
    g_card.back = Node("a49_back");
    g_card.name = Node(g_card.index < 10 ? "a49_name_0" + std::to_string(g_card.index) : "a49_name_" + std::to_string(g_card.index));
    g_card.con = Node("nt_a49_con");
    Fx(g_card.con, "noalpha");
    g_card.phase = 0;
    g_card.timer.Start(kFadeMs);
    Fx(g_card.back, "a49_back_app");
    Fx(g_card.name, "a49_name_app");
    // Comes last because it replaces both the fades and the 500 ms timer started above.
    if (EmptyMode3()) Blank();
}

void A49_Update() {
    if (g_card.phase == 0 && g_card.timer.Update()) {
        g_card.phase = 1;
        g_card.timer.Start(EmptyMode3() ? kQuickMs : g_card.hold[g_card.mode]);
        if (g_card.mode == 0) Fx(g_card.con, "a49_con_app");
    }
    if (g_card.phase == 1 && g_card.timer.Update()) {
        g_card.phase = 2;
        g_card.timer.Start(kFadeMs);
        if (g_card.mode == 0) Fx(g_card.con, "a49_con_dis");
        Fx(g_card.back, "a49_back_dis");
        Fx(g_card.name, "a49_name_dis");
        if (EmptyMode3()) Blank();
        // The map returns at the start of the fade-out, so it is already there beneath the fading
        // card. A49_CoversMap turns false at the same phase.
        A49_GiveBackMap();
    }
    if (g_card.phase == 2 && g_card.timer.Update()) {
        g_card.phase = 3;
        A49_Close();
    }
}

void A49_Input() {
    // A click or escape shortens the hold to 50 ms and does not close the card, so the fade-out
    // and the return of the map still run in A49_Update.
    if (g_card.phase == 1 && (key_click.IsReleased() || key_escape.IsReleased())) g_card.timer.Start(kQuickMs);
}

void A49_Render() {
    Draw(g_card.back);
    Draw(g_card.name);
    Draw(g_card.con);
}

void A49_Close() { WindowRegistry::Close(kWindow); }

int A49_Mode() { return g_card.mode; }
int A49_Phase() { return g_card.phase; }
// The window check is needed as well: a card that was never opened also stands at phase 0.
bool A49_CoversMap() { return WindowRegistry::IsOpen(kWindow) && g_card.phase < 2; }
