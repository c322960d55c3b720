// The collection counter: every collected shell is marked in the profile and its picture flies
// from where it was collected; once it is high on the screen a small counter slides in with the
// collection's icon and its collected parts out of all, stays a while and slides out. It has no
// window number: the loading sequence builds it once and the frame steps and draws it over every
// screen.
#pragma once

#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kCounterFlights = 10;

struct ShellFlight {
    bool in_use = false;
    int shell = -1;
    int phase = 0;
    bool already_collected = false;
    int mode = 0;
    bool rightward = false;
    CountdownTimer timer;
    z_engine::NodePtr node;
};

struct CollectionCounterState {
    int state = 0;  // 0 hidden, 1 moving in, 2 shown, 3 moving out
    int lifetime = 0;
    CountdownTimer lifetime_timer;
    hgeVector show_pos, show_pos_player_gx, show_pos_award, hide_pos, icon_pos, num_pos;
    // Where it comes from and goes to beside the map's interface, clear of it on the way
    // (hide_pos when the data gives none), and where the last showing goes back to.
    hgeVector hide_pos_player_gx, hide_to;
    std::string count_pattern;
    z_engine::NodePtr root, icon_holder, icon, effect;
    boost::shared_ptr<z_engine::TextNode> count_text;
    std::string effect_name, icon_name, count;  // the last shown, for the screens that ask
    ShellFlight flights[kCounterFlights];
};

void A6_CaInit();
void A6_CaUpdate();
void A6_CaRender();
// A shell collected at the screen point (x, y): marked collected, and its flight starts.
void A6_CaFly(int shell, float x, float y);
void A6_CaShow(int shell);
void A6_CaHide(bool fast);

const CollectionCounterState& A6_CaState();
