// Window 8, the tip window: one tip over the running level, a panel with the tip's content and the
// mentor on it, an optional looping animation, an OK button and up to ten arrows at screen places
// or at a piece. It lays itself out from the tip's entry of "a8_tips" and the shared styles of
// "a8_tips"."common"; closing marks the tip as seen and tells the opener. While it is open the level timer is held.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_node.h"
#include "platform/hge/hge_vector.h"

// Handed the tip's number when its window closes.
using TipClosedHandler = void (*)(int id);
void A8_Open(int id, bool has_target, float x, float y, TipClosedHandler on_close = nullptr);
void A8_OpenTip(int id, TipClosedHandler on_close = nullptr);
void A8_OpenTipAt(int id, float x, float y, TipClosedHandler on_close = nullptr);
void A8_Vanish();
void A8_OnOk(z_engine::Gui::Button*);
void A8_Close();
void A8_Input();
void A8_Update();
void A8_Render();
// Re-places the window and its arrows for the current wide-screen offset.
void A8_Relayout();
bool A8_IsOpen();
bool A8_IsShowing(int id);

// The direction 1..8 of a single arrow pointing at the target, and its arrow node.
int A8_ArrowDirection(int tx, int ty);
const char* A8_ArrowNode(int direction);

struct TipWindowState {
    static constexpr int kArrowMax = 10;
    int tip_id = -1;
    std::string tip_name;
    TipClosedHandler on_close = nullptr;
    bool show_always = false;
    int close_mode = 0;
    z_engine::NodePtr window, mentor, content, add_node, add_clone, holder;
    std::string add_fx;
    bool has_add_fx = false;
    boost::shared_ptr<z_engine::Gui::Button> ok_button;
    int arrow_count = 0;
    hgeVector arrow_pos[kArrowMax];
    std::string arrow_name[kArrowMax];
    z_engine::NodePtr arrow[kArrowMax];
    hgeVector window_pos;
    hgeVector mentor_pos;
    int wide_s = 0;
    bool close_by_click = false;
    int close_time = 0;
    int elapsed = 0;
    bool click_armed = false;
    bool appearing = false;
    bool vanishing = false;
    bool faded = false;
    bool timer_held_before = false;
};
const TipWindowState& A8_State();
