#include "game/map/a3_map_screen.h"

#include "engine/gui/z_gui_button.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "game/windows/a10_exit_confirm.h"
#include "game/windows/a18_extras.h"
#include "game/windows/a21_main_menu.h"
#include "game/windows/a5_options.h"
#include "game/windows/a9_player_list.h"

bool MapCovered = false;
int NewAwardCount = 0;
int NewShellCount = 0;

// ---- Stand-in map screen: until the world map is built, a plain backdrop with the five buttons
// that open the dialog windows (exit, player, menu, options, extras). ----
namespace {

constexpr int kMapView = 31;
constexpr int kShellSeen = 10;

struct StandInButton {
    const char* gui;
    void (*open)();
    boost::shared_ptr<z_engine::Gui::Button> button;
};

void OpenPlayerList() { A9_Open(); }

struct StandInMap {
    z_engine::NodePtr backdrop;
    StandInButton buttons[5] = {{"a3_standin_exit", &A10_Open, {}},
                                {"a3_standin_player", &OpenPlayerList, {}},
                                {"a3_standin_menu", &A21_Open, {}},
                                {"a3_standin_options", &A5_Open, {}},
                                {"a3_standin_gx", &A18_Open, {}}};
    bool hidden = false;
    bool play_highlight = false;
};
StandInMap g_map;

void BuildStandIn() {
    g_map.backdrop = z_engine::NodeFactory::Instance().GetNode("a3_standin_back");
    for (StandInButton& b : g_map.buttons) {
        b.button = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>(b.gui);
        if (!b.button) continue;
        void (*open)() = b.open;
        b.button->SetOnClick([open](z_engine::Gui::Button*) {
            open();
            A3_HideAll();
        });
    }
    g_map.hidden = false;
    A3_ShowPlayerName();
}

// New awards have both their unlocked and their new flag; a shell with status 10 is collected and
// not yet seen.
void CountNotices() {
    NewAwardCount = 0;
    for (int i = 0; i < kAwards; ++i)
        if (PlayerProfile.award_ach[i] != 0 && PlayerProfile.award_new[i] != 0) ++NewAwardCount;
    NewShellCount = 0;
    for (int i = 0; i < shell_count && i < kMaxShells; ++i)
        if (PlayerProfile.shell[i] == kShellSeen) ++NewShellCount;
}

}  // namespace

void A3_Input() {
    if (MapCovered || g_map.hidden) return;
    for (StandInButton& b : g_map.buttons)
        if (b.button) b.button->UpdateElement();
}
void A3_Update() { CountNotices(); }
void A3_Render() {
    if (g_map.backdrop) z_engine::UpdateAndDrawNode(g_map.backdrop);
    if (g_map.hidden) return;
    for (const StandInButton& b : g_map.buttons)
        if (b.button) z_engine::UpdateAndDrawNode(b.button);
}

void A3_ShowAll() {
    if (WindowRegistry::IsOpen(kMapView)) return;
    g_map.hidden = false;
}
void A3_HideAll() { g_map.hidden = true; }
void A3_FastHideAll() { g_map.hidden = true; }

void A3_ShowPlayerName() {
    const int a = ProfileList.active_num;
    const std::string name = a >= 0 && a < kProfileSlots && ProfileList.is_live[a] ? ProfileList.name[a] : std::string();
    if (g_map.buttons[1].button) g_map.buttons[1].button->SetText(name);
}
void A3_SetPlayHighlight(bool shown) { g_map.play_highlight = shown; }
// ---- End of the stand-in map screen. ----

void A3_Open(bool, int, bool build_scene) {
    WindowRegistry::Open(3);
    if (build_scene) WindowRegistry::Open(33);
    BuildStandIn();
}
void A3_Close(bool scene) {
    WindowRegistry::Close(3);
    if (scene) WindowRegistry::Close(33);
}
void A3_OnLevelStart() {}
