// Window 3, the world map screen: the hub between levels, over the map scene (window 33). It holds
// five sliding button groups (play, exit, the player panel, view with the menu button and the
// notice badge, levels), the five resource buildings that count up the resources won in levels,
// show their progress and the next stage, and start a reel at each threshold, the hover pop-ups
// "a3_map_info" and an effect player. The screen router opens and closes it inside its
// transitions; the windows opened from its buttons cover it and slide its interface out and back.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/save/level_records.h"
#include "game/services/game_timer.h"
#include "game/services/window_ids.h"
#include "platform/hge/hge_vector.h"

class CoverNodeManager;

using MapButtonPtr = boost::shared_ptr<z_engine::Gui::Button>;

struct MapBuilding {
    z_engine::NodePtr group, complete, add_panel, icon_holder;
    boost::shared_ptr<z_engine::SpriteNode> bar;
    MapButtonPtr button;
    hgeVector show_pos, hide_pos;
    int count = 0;  // the count on display
    int accumulated = 0;
    int stages = 0;  // "res_builds", at most seven
};

struct MapScreenState {
    bool after_level = false;
    int gain_building = 0, gain_amount = 0;
    bool levels_hover = false;
    bool first_input = false;
    bool hover_suppress[kResBuildings] = {};
    bool groups_shown = false;
    int idle_ms = 0, idle_limit = 0;
    hgeVector last_mouse;
    int cursor_step = 0;
    bool cursor_active = false;
    CountdownTimer refresh_timer, gain_timer, cursor_timer, blink_timer;
    int blink_period = 0;
    z_engine::NodePtr play_group, exit_group, player_group, view_group, levels_group;
    MapButtonPtr play, exit, player, gx, view, menu, options, awards, shell;
    z_engine::NodePtr highlight[2], highlight_model;
    boost::shared_ptr<z_engine::TextNode> player_text;
    z_engine::NodePtr notice, notice_back;
    boost::shared_ptr<z_engine::TextNode> notice_text;
    int notice_last = 0;
    z_engine::NodePtr levels_normal, levels_hovered;
    hgeVector player_hide, player_show, levels_pos_n, levels_pos_c;
    MapBuilding buildings[kResBuildings];
    float bar_x0 = 0, bar_y0 = 0, bar_x1 = 0, bar_y1 = 0;
    boost::shared_ptr<z_engine::TextNode> gain_text;
    bool refresh = false;
    int mode = -1;
    bool res_modes[3][kResBuildings] = {};
    hgeVector add_show, add_hide;
    float gain_dx = 0, gain_dy = 0;
};

// True while a window covers the map (WindowCoversMap, or the name card until it fades); the
// screen then ignores input and holds its blink.
bool MapCovered();
// Awards unlocked and not yet seen, and collection shells collected and not yet seen; recounted by
// the notice step (the main menu shows them too).
extern int NewAwardCount;
extern int NewShellCount;
// Set while a building's count-up will reach a threshold; the screen and the map scene ignore input.
extern bool LevelUpPending;

// from: the window the player comes from (after the logo or a comic the music fades in slower).
void A3_Open(bool after_level, WindowId from, bool create_scene);
void A3_Close(bool close_scene);
void A3_Input();
void A3_Update();
void A3_Render();
void A3_Relayout();
void A3_StartPendingReel();
void A3_ShowPlayerName();
// The play button's highlight, shown while the player has not played a level yet (the player list
// sets it after a change of player).
void A3_SetPlayHighlight(bool shown);
void A3_StartLevel();
// Completes the next level at once (screen change 10, which nothing starts).
void A3_OnLevelStart();

// The groups slide: one by name ("play", "exit", "player", "view", "levels").
void A3_ShowGroup(const std::string& name);
void A3_HideGroup(const std::string& name);
// The five groups and the active buildings slide in (nothing while the map view is open) or out.
void A3_ShowAll();
void A3_HideAll();
void A3_ShowButtons();
void A3_HideButtons();
// The same, at once.
void A3_FastShowAll();
void A3_FastHideAll();
void A3_FastShowButtons();
void A3_FastHideButtons();
void A3_FastHideGroup(const std::string& name);
// The exit group alone, sliding or at once: the way out stays on screen while a reel has put the
// rest of the interface away (not shown while the map view is open).
void A3_ShowExit(bool shown, bool at_once);
void A3_UpdateNotice();
bool A3_GroupsShown();
// The menu button's place in the view group (where collected shells fly to).
hgeVector A3_MenuNodePosition();

// The buildings: the refresh (a full rebuild after an open) and the gain shown after a level.
void A3_RefreshBuildings();
void A3_PlayResourceGain(int building, int amount, bool counted);
void A3_OnBuildingCover(int building);
void A3_OnBuildingUncover(int building);
// 0 before the game is won; after it 1 while building 0 has resources, else 2.
int A3_BuildingMode();
bool A3_BuildingActive(int mode, int building);
bool A3_BuildingComplete(int building);
// The width of a building's progress bar out of the full width.
float A3_BarWidth(int building, float full);

const MapScreenState& A3_Screen();
// The screen's hover pop-ups (its play and levels buttons').
const CoverNodeManager& A3_Popups();
