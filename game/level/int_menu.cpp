/*
 * Gives the level its menu button, Escape key and view mode. Input has two states, told apart by
 * `view`: in play it polls Escape and the two buttons, in view mode it waits for the key or click
 * that ends it. EnterView and LeaveView are a pair and must stay mirrored, as each reverts what
 * the other did to the panels, board, timer and mask. Show, Hide and UpdateWide share `shown`,
 * which tells at which end point the panel belongs.
 */
#include "game/level/int_menu.h"

#include "engine/core/z_sound.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_field.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/progress/current_level.h"
#include "game/scenery/level_background.h"
#include "game/services/game_keys.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

G_INT_MENU g_int_menu;

namespace {

using z_engine::NodePtr;


void OpenMenu() {
    // A request made while the menu window is already open does nothing.
    if (!WindowRegistry::IsOpen(kWin4IngameMenu)) A4_Open(0);
}

void OnView() { g_int_menu.EnterView(); }

boost::shared_ptr<z_engine::Gui::Button> Button(const std::string& name, void (*click)()) {
    // The element may be null, so Init and Input test each button before using it.
    auto b = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>(name);
    if (b) b->SetOnClick([click](z_engine::Gui::Button*) { click(); });
    return b;
}

}  // namespace

bool G_INT_MENU::Init() {
    active = true;
    view = false;
    menu_button = Button("g_menu", &OpenMenu);
    view_button = Button("g_view", &OnView);
    main = z_engine::NodeFactory::Instance().GetNode("g_int_menu_main");
    if (menu_button) main->AddChild(menu_button, true);
    if (view_button) main->AddChild(view_button, true);
    // Cleared first: the bindings would grow by a key every level.
    left_click.Clear();
    left_click.AddKey(HGEK_LBUTTON);
    right_click.Clear();
    right_click.AddKey(HGEK_RBUTTON);
    // Must come before UpdateWide, which then places the panel at its hidden point.
    shown = false;
    UpdateWide();
    return true;
}

void G_INT_MENU::Input() {
    if (!view) {
        // Once the goal is reached or time is up, and while the level or board is busy, neither
        // Escape nor the buttons are polled.
        if (CurrentLevel.goal_reached || CurrentLevel.time_over || !IsLevelIdle() || s_field.fly_busy) return;
        if (key_escape.IsReleased()) OpenMenu();
        if (menu_button) menu_button->UpdateElement();
        if (view_button) view_button->UpdateElement();
        return;
    }
    // Releases are ignored until the lock has run out, so the click that opened the view does not
    // close it at once.
    if (!view_timer.Update()) return;
    if (key_escape.IsReleased() || left_click.IsReleased() || right_click.IsReleased()) LeaveView();
}

void G_INT_MENU::EnterView() {
    view = true;
    view_timer.Start(kViewLockMs);
    g_interface.HideAll();
    S_ViewHide();
    g_int_timer.Pause();
    g_interface.hover.HideAll();
    LevelBackground::SetMask(false);
    z_engine::SoundManager::Play("g_view_hide", -1000);
}

void G_INT_MENU::LeaveView() {
    g_interface.ShowAll();
    S_ViewShow();
    view = false;
    g_int_timer.Resume();
    z_engine::SoundManager::Play("g_view_show", -1000);
    LevelBackground::SetMask(true);
}

void G_INT_MENU::Draw() {
    if (active && main) z_engine::UpdateAndDrawNode(main);
}

void G_INT_MENU::Show() {
    // Set before the slide starts, so that an UpdateWide during it picks the end point the panel
    // is heading for.
    shown = true;
    PlayPanelFx(main, "g_int_menu_show", InLevelPanelPositions.menu_hide.pos, InLevelPanelPositions.menu_show.pos);
}

void G_INT_MENU::Hide() {
    shown = false;
    PlayPanelFx(main, "g_int_menu_hide", InLevelPanelPositions.menu_show.pos, InLevelPanelPositions.menu_hide.pos);
}

void G_INT_MENU::ShowWithMask() {
    Show();
    LevelBackground::SetMask(true);
}

void G_INT_MENU::HideWithMask() {
    Hide();
    LevelBackground::SetMask(false);
}

void G_INT_MENU::UpdateWide() {
    if (!main) return;
    // The panel takes its end point directly here, without a slide.
    main->StartFx("nofx");
    const hgeVector& p = shown ? InLevelPanelPositions.menu_show.pos : InLevelPanelPositions.menu_hide.pos;
    main->SetPosition(p.x, p.y, true);
}
