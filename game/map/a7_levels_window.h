// Window 7, the levels window: a large scroll over the world map from which the player picks a level.
// Its main mode shows the main levels page by page as a grid of spots in story order (minigames
// left out); its extra mode shows the two groups of nine extra levels, which it opens one by one
// once the game is won. A spot shows the level's kind, its medal or skipped mark, its number and
// its shell; locked spots are dimmed and take no pointer. Pointing lifts a spot, pressing pushes it
// down, releasing plays it through the world map's level start. Every opening builds the spots
// anew; a page change or a mode switch only changes which spots hang from the panel.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"
#include "game/save/level_records.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kLevelsMaxPages = 100;

// One spot: its holder (placed in the panel), the icon with its parts, where it stands and the
// names it was built from.
struct LevelSpot {
    z_engine::NodePtr holder, icon, medal, shadow, cover, current, glow, shell, spare, open_fx;
    boost::shared_ptr<z_engine::TextNode> number;
    hgeVector pos;
    std::string icon_name, medal_name, shadow_name, current_name, number_name, shell_name, shape;
    bool locked = false;
    bool newly_opened = false;
    bool hover = false;
};

struct LevelsWindowState {
    int mode = -1;  // -1 while opening, 0 main, 1 extra
    bool pressed = false;
    int selected = -1;  // main: list position; extra: slot 0..8
    int hovered_group = 0;
    // Main levels: the list of main record indices shown (no minigames) and their pages.
    int count = 0;
    int list[kMaxMainLevels] = {};
    int current_position = 0;
    int hsize = 1, vsize = 1, hd = 0, vd = 0;
    hgeVector start;
    int per_page = 1, pages = 0, page = 0;
    int page_first[kLevelsMaxPages] = {};
    LevelSpot main[kMaxMainLevels];
    // Extra levels: the two groups' tables and spots.
    int ex_hsize[kExtraGroups] = {1, 1}, ex_hd[kExtraGroups] = {}, ex_vd[kExtraGroups] = {};
    hgeVector ex_start[kExtraGroups];
    LevelSpot extra[kExtraGroups][kExtraLevels];
    int opened_now = 0;  // extra levels opened by this opening with their effect
    z_engine::NodePtr panel, extra_back, mark_normal, mark_extra;
    boost::shared_ptr<z_engine::TextNode> counter;
    std::string counter_pattern;
};

void A7_Input();
void A7_Update();
void A7_Render();

void A7_Open();
void A7_Vanish();
void A7_Close();
void A7_OnOk();
void A7_SetModeNormal();
void A7_SetModeExtra();
void A7_OnNext();
void A7_OnPrev();
void A7_LayoutMain();
void A7_LayoutExtra();
void A7_ShowPage();
// Starts the level chosen in the window; an extra level won or skipped before asks first unless
// confirmed.
void A7_PlayLevel(bool confirmed);
// Asks over this window whether to play again an extra level won (or skipped); yes plays it.
void A7_AskReplay(bool won);

const LevelsWindowState& A7_State();
