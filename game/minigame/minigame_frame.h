// Window 32, the minigame frame: one global object that runs a minigame level over the world map's
// scene, which stays open beneath it. It owns what every minigame has (the menu panel with its
// pause button, the help panel whose button recharges behind a growing bar, the tip window, the
// start sequence with music, sound, effect and tutorial reel, the finish sequence after a win, the
// solve, hint and abort actions) and forwards each step to the kind the level mode selects:
// "p_ispy" the hidden-object kind, "p_diff" the second kind. The screen router starts it at the
// change from the map and closes it at the change back.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_delayed_calls.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "game/services/fx_player.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

using MinigameButtonPtr = boost::shared_ptr<z_engine::Gui::Button>;

// The help button that recharges behind a growing bar.
struct HelpCharge {
    bool ready = false;
    int elapsed = 0;   // ms
    int duration = 0;  // ms
    float percent = 0;
    int bar_width = 0, full_width = 0;  // px
    float x = 0, y = 0, w = 0, h = 0;   // the bar's frame rectangle as built
    z_engine::NodePtr holder;
    MinigameButtonPtr button;
    z_engine::NodePtr bar_back;
    boost::shared_ptr<z_engine::SpriteNode> bar;
};

class P_MAIN {
public:
    void Start(const std::string& name);
    void Close();
    void Input();
    void Update();
    void Render();
    // Re-places the panels for the wide-screen offset, also while no minigame runs.
    void UpdateWide();
    void ShowPanels();
    void HidePanels();
    void OpenTip();
    void OnMenuButton();
    void OnHelpButton();
    void Hint();
    // Solved from the pause menu's question: the frame stays busy until the next Start.
    void Solve();
    // Given up from the pause menu's question, which has already asked for the way back.
    void Abort();
    // The kinds call it when the minigame is won or solved.
    void StartFinish();
    void Exit();
    // Records the win with the play time (the hidden-object kind's reward click calls it too).
    void RecordWin();
    // The hidden-object kind in its variant 1 ends the finish sequence itself.
    bool KindTakesOverFinish() const;

    bool active = false;
    // Set while the pause menu or its questions are up: the frame takes no input.
    bool input_blocked = false;
    bool panels_shown = false;
    std::string name;
    hgeVector menu_hide, menu_show, help_hide, help_show;
    hgeVector base_menu_hide, base_menu_show, base_help_hide, base_help_show;
    bool busy = false;
    FxPlayer effects;
    bool start_tip_pending = false;
    CountdownTimer start_tip_timer;
    // Written every frame by the hidden-object kind while a flight or its hint runs.
    bool kind_busy = false;
    bool tip_shown = false, tip_visible = false;
    z_engine::NodePtr tip_shade, tip_window;
    hgeVector tip_point;
    CountdownTimer tip_guard, tip_fade;
    z_engine::NodePtr help_panel;
    HelpCharge help;
    z_engine::NodePtr menu_panel;
    MinigameButtonPtr menu_button, tip_button;
    // Close leaves it for the world map to read: the minigame was left through its finish.
    bool finish_started = false;
    int finish_stage = 0;
    CountdownTimer finish_timer;
    z_engine::NodePtr win_text, continue_prompt;
    int play_time = 0;  // ms of normal play
    z_engine::DelayedCalls calls;
    // The minigame's data lacks what it needs: it is left for the map once it has been entered.
    bool broken = false;

private:
    void BuildPanels();
    void BuildHelp();
    void HelpRecharge();
    void RunFinish();
};

extern P_MAIN P_Main;
