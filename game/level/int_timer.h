// The level timer: the sand glass at the side of the level screen. It holds the level's time
// limit and counts it down while the player plays (faster in the green and red zones), shows the
// remaining fraction as sand sinking in the glass, marks the gold time with a line that fades once
// the time falls below it, warns near the end and, at zero on a calm board, raises the level's
// time-over flag (in bonus levels its goal). It counts the milliseconds played in every level but
// a puzzle level. Times are milliseconds; the level table gives seconds.
#pragma once

#include "engine/fx/z_fx.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_ps_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "platform/hge/hge_vector.h"

class G_INT_TIMER {
public:
    static constexpr int kBubbles = 20;

    bool Init();
    void Release() {}
    void Input() {}
    void Update();
    void Draw();
    void Show();
    void Hide();
    void UpdateWide();
    void Resume() { running = true; }
    void Pause() { running = false; }
    void OnLevelStart();
    void OnLevelRestart();
    void OnLevelFail();
    void OnLevelWin();

    // The level's mode counts down (the seven timed modes and bonus).
    static bool CountdownMode();
    // The seven modes that count down only when played timed.
    static bool TimedMode();

    int time_total = 0;
    float time_left = 0;
    int warning_time = 0;
    bool rising = false;
    int rise_stage = 0;
    bool adding_time = false;
    float add_time_k = 0;
    float time_to_add = 0;
    bool frozen = false;
    z_engine::NodePtr debug_text;
    int played_ms = 0;
    int time_initial = 0;
    bool running = false;
    bool shown = false;
    int difficulty = 1;
    bool has_gold = false;
    bool gold_kept = false;
    int gold_time = 0;
    z_engine::NodePtr gold_node;
    bool ready = false;
    int warning_sound_ms = 0;
    z_engine::CFX warning_fx;
    int warning_sound_period = 0;
    bool warning_on = false;
    int gauge_height = 0;
    int green_percent = 0, red_percent = 0;
    float green_rate = 1, red_rate = 1;
    hgeVector back_pos;
    float rise_rate = 0;
    bool notice_shown = false;
    bool rise_shown = false;
    float rise_level = 0;
    float fill_frame[4] = {};
    float warning_frame[4] = {};
    int bubble_count = 0;
    int bubble_min = 0, bubble_max = 0;
    int bubble_interval = 0;
    int bubble_ms = 0;
    int bubble_x_min = 0, bubble_x_max = 0;
    int bubble_start_y = 0, bubble_end_y = 0;
    float fill_height = 0;
    z_engine::NodePtr main;
    z_engine::NodePtr up, down, glass;
    boost::shared_ptr<z_engine::SpriteNode> sand;
    z_engine::NodePtr sand_holder;
    boost::shared_ptr<z_engine::SpriteNode> warning_sand;
    z_engine::NodePtr warning_light;
    z_engine::NodePtr surface[3];
    z_engine::NodePtr bubbles[kBubbles];
    boost::shared_ptr<z_engine::PSNode> bubble_burst;
    bool no_countdown = false;

private:
    void ReadTimes();
    void RiseStep();
    void PlayStep();
    void StartWarning();
    void StopWarning();
    void BubbleStep();
    void Cut(z_engine::SpriteNode& sprite, const float frame[4], float h, float d) const;
};

extern G_INT_TIMER g_int_timer;
