// The in-level menu panel: the menu button (and Escape) open the in-game menu; the view button
// switches the level into a view mode in which every panel slides away, the board hides, the timer
// stops and the background shows without its mask, until a click or Escape 400 ms later brings
// everything back.
#pragma once

#include <boost/shared_ptr.hpp>

#include "engine/core/z_input.h"
#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_node.h"
#include "game/services/game_timer.h"

class G_INT_MENU {
public:
    static constexpr int kViewLockMs = 400;

    bool Init();
    void Release() {}
    void Input();
    void Update() {}
    void Draw();
    void Show();
    void Hide();
    // Show then the background's mask on (level start and restart); hide then off (win, fail).
    void ShowWithMask();
    void HideWithMask();
    void UpdateWide();
    void EnterView();
    void LeaveView();

    bool view = false;
    CountdownTimer view_timer;
    KeyBinding left_click;
    KeyBinding right_click;
    bool active = false;
    bool shown = false;
    boost::shared_ptr<z_engine::Gui::Button> menu_button;
    boost::shared_ptr<z_engine::Gui::Button> view_button;
    z_engine::NodePtr main;
};

extern G_INT_MENU g_int_menu;
