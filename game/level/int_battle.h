// The battle monster panel: in a battle level the monster ("m02_med") stands beside the board in
// its cloud and frame with a health bar. Now and then, once the level is calm, it fires at the
// board: it takes the player's input, draws one of its fire variants by weight and looks for cells
// its shots may hit. The board offers it none, so every variant with shots is called off after the
// 10 ms preparation; a variant without shots plays the fire effect. Strikes cost the monster hit
// points (gathered for 500 ms, then shown as one damage strip); at 0 it is defeated and 3 s later
// the level's goal is reached. Nothing strikes it yet. Outside battle levels the panel is inactive.
#pragma once

#include <string>

#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_rect.h"
#include "platform/hge/hge_vector.h"

class G_INT_BATTLE {
public:
    static constexpr int kShots = 20;
    static constexpr int kRows = 10;
    static constexpr int kStrikeWindowMs = 500;
    static constexpr int kDefeatMs = 3000;
    static constexpr int kPrepareMs = 10;

    bool Init();
    void Release() {}
    void Input() {}
    void Update();
    void Draw();
    void Show();
    void Hide();
    void HideSlow();
    void UpdateWide() {}
    void OnLevelStart() { Show(); }
    void OnLevelRestart() { Show(); }
    void OnLevelWin() { HideSlow(); }
    void Strike();
    // Chooses the variant and the shots' cells; false calls the fire off.
    bool PickTargets();
    // The variant the weight draw r falls on.
    int RowFor(int r) const;
    // Monster targets of the kind on the board (-1: all kinds): none are placed yet.
    int CountTargets(int) const { return 0; }

    bool active = false;
    std::string monster_name;
    z_engine::NodePtr main, cloud_node, panel, monster;
    boost::shared_ptr<z_engine::SpriteNode> progress, damage;
    hgeVector pos_show, pos_hide, monster_pos;
    hgeRect progress_frame;
    hgeVector progress_pos;
    float lost_width = 0;
    int hp_max = 1;
    int hp_left = 1;
    int strike_damage = 0;
    int strikes = 0;
    hgeRect damage_frame;
    hgeVector damage_pos;
    bool firing = false;
    int fire_stage = 0;
    int fire_mode = 0;
    CountdownTimer stage_timer;
    int fire_time = 0;
    int fire_time_min = 0, fire_time_max = 0;
    CountdownTimer fire_timer;
    int fire_turns = 0;
    int fire_turn_min = 0, fire_turn_max = 0;
    int fire_all_max = 0;
    int shots = 0;
    int target_kind = 0;
    int shot_target[kShots] = {};
    int shot_col[kShots] = {};
    int shot_row[kShots] = {};
    int shot_state[kShots] = {};
    CountdownTimer shot_timer[kShots];
    int shot_variant[kShots] = {};
    bool strike_pending = false;
    int strike_state = 0;
    CountdownTimer strike_timer;
    hgeVector fire_pos;
    int fire_rows = 0;
    int row_kind[kRows] = {}, row_shots[kRows] = {}, row_kind_max[kRows] = {}, row_weight[kRows] = {};
    std::string snd_strike, snd_fire, snd_fail;

private:
    void StrikeStep();
    void FireTrigger();
    void FireStep();
    void EndFire();
};

extern G_INT_BATTLE g_int_battle;
