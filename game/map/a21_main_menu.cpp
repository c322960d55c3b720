/*
 * Runs a scrolling dialog menu whose buttons either close it or give its place to another window.
 * Opening builds the nodes, picks one of two menu variants, binds the buttons and starts the
 * scroll; from then on input, update and render go through the shared dialog helpers. Each way out
 * goes through A21_Vanish, and A21_Update calls A21_Close once the scroll step reports true. The
 * handover flag in g_menu links these steps: it picks the closing effect and decides whether the
 * shadow flag and the map are given back.
 */
#include "game/map/a21_main_menu.h"

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/map/a24_more_games.h"
#include "game/map/a25_awards_window.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_hero_window.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_links.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a5_options.h"

namespace {

constexpr WindowId kWindow = kWin21MainMenu;
// kY1 goes to DialogScrollIn at opening, kY2 to DialogScrollStep in each update.
constexpr float kY1 = 400.0f;
constexpr float kY2 = 373.0f;

// These values index both name tables and MainMenuState::items, so a new role needs an entry at
// the same place in each table; kRoles stays last because it is the array size.
enum Role { kMoreGames, kOptions, kAwardsItem, kShell, kOk, kExit, kGameMode, kRoles };

// The item names of each role in the menu with links and in the one without.
constexpr const char* kLinksItems[kRoles] = {"a21_moregames", "a21_options", "a21_awards", "a21_shell",
                                             "a21_ok",        "a21_exit",    "a21_gamemode"};
constexpr const char* kNormalItems[kRoles] = {"",       "a21_options_2", "a21_awards_2", "a21_shell_2",
                                              "a21_ok_2", "a21_exit_2",    "a21_gamemode_2"};

struct MainMenuState {
    // 0 for a plain close, 1 when another window takes over.
    int handover = 0;
    bool exit_active = false;
    bool game_mode_active = false;
    std::string items[kRoles];
};
MainMenuState g_menu;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// The pattern "not_1" with the count up to 9, the pattern "not_2" with 9 from 10 on.
std::string NoticeText(int count) {
    // A count of 9 shows 9 through "not_1"; a count of 12 shows 9 through "not_2".
    if (count < 10) return FormatDialogText(DialogText("a3_map", "not_1"), count);
    return FormatDialogText(DialogText("a3_map", "not_2"), 9);
}

// The notice on an item: the variant's notice node holding "a3_not_back" holding the count.
void AttachNotice(const DialogMenuPtr& menu, const std::string& item, const std::string& notice_name, int count) {
    z_engine::NodePtr notice = DialogNode(notice_name);
    z_engine::NodePtr back = DialogNode("a3_not_back");
    const boost::shared_ptr<z_engine::TextNode> text =
        z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a3_not");
    AddDialogChild(back, text);
    AddDialogChild(notice, back);
    if (menu) AddDialogChild(menu->GetElement(item), notice);
    // With nothing to report the notice stays attached but hidden, and its text is left unset.
    if (count < 1) {
        notice->SetVisible(false);
        return;
    }
    notice->SetVisible(true);
    text->SetText(NoticeText(count));
}

// Serves a plain close directly and is also handed to the options window as its callback.
void GiveBackMap() {
    if (WindowRegistry::IsOpen(kWin3Map)) A3_ShowAll();
}

// The main menu gives its place to another window: no shadow is up for the next one, which sets
// and restores the shared flags itself.
void HandOver() {
    // Must be set before A21_Vanish, which reads it to choose the effect.
    g_menu.handover = 1;
    ShadowUp = false;
    A21_Vanish();
}

}  // namespace

void A21_Open() {
    WindowRegistry::Open(kWindow);
    // A previous opening may have ended in a handover, so the 1 it left is cleared here.
    g_menu.handover = 0;
    DialogWindow& w = Frame();
    w.background = DialogNode("win_scrool_3_norm");
    w.shadow = DialogNode("windows_shadow");
    w.logo = DialogNode("empty");
    g_menu.exit_active = false;
    g_menu.game_mode_active = false;

    // One available link is enough for the larger menu; the item names and the notice node below
    // must come from the same variant.
    const bool links = GameLinkRows.available_count > 0;
    w.menu = DialogMenu(links ? "a21_menu_moregames" : "a21_menu_normal");
    for (int r = 0; r < kRoles; ++r) g_menu.items[r] = links ? kLinksItems[r] : kNormalItems[r];
    if (links) BindMenuButton(w.menu, g_menu.items[kMoreGames], &A21_OnMoreGames);
    BindMenuButton(w.menu, g_menu.items[kAwardsItem], &A21_OnAwards);
    BindMenuButton(w.menu, g_menu.items[kShell], &A21_OnShell);
    BindMenuButton(w.menu, g_menu.items[kOptions], &A21_OnOptions);
    BindMenuButton(w.menu, g_menu.items[kOk], &A21_OnOk);
    // Neither flag is ever set: those items, where a menu has them, do nothing.
    if (g_menu.exit_active) BindMenuButton(w.menu, g_menu.items[kExit], nullptr);
    if (g_menu.game_mode_active) BindMenuButton(w.menu, g_menu.items[kGameMode], nullptr);
    AddDialogChild(w.background, w.menu);

    const std::string notice = links ? "a21_not_main" : "a21_not_main_2";
    AttachNotice(w.menu, g_menu.items[kAwardsItem], notice, NewAwardCount);
    AttachNotice(w.menu, g_menu.items[kShell], notice, NewShellCount);

    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kY1);
}

void A21_Vanish() {
    DialogWindow& w = Frame();
    if (g_menu.handover == 0) {
        DialogVanish(w, kScrollFamily);
        return;
    }
    // This path skips DialogVanish, so the window is marked as vanishing by hand.
    w.vanishing = true;
    StartNodeFx(w.shadow, "noalpha");
    StartNodeFx(w.background, "fadeout_500");
    StartNodeFx(w.logo, "fadeout_500");
}

void A21_Close() {
    // After a handover the next window has already been opened, so writing ShadowUp here would
    // overwrite what it set.
    if (g_menu.handover == 0) {
        ShadowUp = Frame().shadow_was_up;
        GiveBackMap();
    }
    WindowRegistry::Close(kWindow);
}

void A21_Input() {
    DialogInput(Frame(), "win_scrool_3_norm", [] { A21_OnOk(nullptr); });
}

void A21_Update() {
    if (DialogScrollStep(Frame(), kY2)) A21_Close();
}

void A21_Render() { DialogRender(Frame(), false); }

void A21_OnMoreGames(z_engine::Gui::Button*) {
    HandOver();
    A24_Open();
}

void A21_OnOptions(z_engine::Gui::Button*) {
    HandOver();
    // A21_Close skips the map after a handover, so the options window receives the function that
    // shows it.
    A5_Open(&GiveBackMap);
}

void A21_OnAwards(z_engine::Gui::Button*) {
    HandOver();
    A25_Open();
}

void A21_OnShell(z_engine::Gui::Button*) {
    HandOver();
    A6_Open("h01", "", 3);
}

void A21_OnOk(z_engine::Gui::Button*) {
    // Selects the plain close, so A21_Close restores the shadow flag and the map.
    g_menu.handover = 0;
    A21_Vanish();
}
