// Window 25, the awards window: the player's 52 awards as a tape of panels in a frame, one per
// award in award order, with its icon (won or not yet), its title and description, and for the
// awards that count a statistic a progress bar with numbers. The tape scrolls by a thumb that can
// be dragged, by two arrows and by the wheel. It opens at the first award won and still new; a new
// award's panel plays a highlight the first time it comes into view, and the award is new no more.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/save/level_records.h"

struct AwardPanel {
    z_engine::NodePtr panel, icon, bar_back, new_fx;
    boost::shared_ptr<z_engine::SpriteNode> bar;
    boost::shared_ptr<z_engine::TextNode> nums, title, desc;
    std::string icon_name, nums_text, title_name, desc_name;
    bool progress = false;
    float bar_w = 0;
};

struct AwardsWindowState {
    bool appearing = false, vanishing = false, shadow_was_up = false;
    int title_dy = 0, desc_dy = 0, draw_top = 0, draw_bottom = 0, newfx_top = 0, newfx_bottom = 0;
    float icon_x = 0, icon_y = 0;
    int tape_x = 0, tape_y = 0, panel_h = 0, space_h = 0, visible = 1, pitch = 0, range = 0;
    int thumb_h = 1, thumb_y0 = 0;
    int panel_y[kAwards] = {};
    float steps[kAwards] = {};
    float step = 0;
    float travel = 0;
    int thumb_y = 0, thumb_screen_y = 0, thumb_x = 0, root_y = 0;
    int scroll_state = 0, press_y = 0;
    float offset = 0;
    int first_row = 0;  // the award whose panel stands at the tape's top
    float bar_x0 = 0, bar_y0 = 0, bar_x1 = 0, bar_y1 = 0;
    z_engine::NodePtr root, frame, shadow, thumb[3];
    boost::shared_ptr<z_engine::Gui::Button> ok, next, prev;
    AwardPanel panels[kAwards];
    int highlights = 0;  // new-award effects started by this opening
};

void A25_Open();
void A25_Input();
void A25_Update();
void A25_Render();
void A25_Vanish();
void A25_Close();
void A25_OnOk();
void A25_OnNext();
void A25_OnPrev();
void A25_ApplyScroll();
void A25_LayoutTape();
void A25_ShowScrollState();

const AwardsWindowState& A25_State();
