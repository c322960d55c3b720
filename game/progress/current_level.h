// The running level's state shared by the field, the panels and the windows. Level selection fills
// the level's identity from its record; the level flow and the panels own the play fields.
#pragma once

#include <string>

#include "game/services/game_timer.h"

struct CurrentLevelState {
    static constexpr int kBonusGoldMax = 100;

    // Written by level selection.
    std::string name;
    std::string mode;   // the LevelMode of the level
    int prize = 0;      // the record's res_num; the resources panel replaces it with the task prize
    std::string reel;
    int res_uin = 0;    // the resource building the level's gold goes to; also the win window's look
    int prior_medal = 0;
    int shell = -1;     // index into shell_info of the level's shell, -1 none
    int shellspy = -1;  // the map shell the level's win reveals
    int main_index = 0;
    bool shell_taken = false;  // collected before: the field places a coin instead
    bool is_board = true;      // false for the hidden-object minigames

    // Written by the level flow and the panels.
    bool timed = false;
    int gold_earned = 0;
    bool goal_reached = false;
    bool time_over = false;
    bool input_allowed = false;

    // The level flow's phase machine: the phase (0 play, 1 start, 2 restart, 3 failed or no moves,
    // 4 win, 5 skip), the step of its sequence and the step's timer.
    int phase = 0;
    int step = 0;
    CountdownTimer phase_timer;
    // A window stands over the level (in-game menu, game help, level failed): the level stands still.
    bool overlay_open = false;
    // The level timer does not run (the pause overlay, the tip window, a hero power).
    bool timer_held = false;
    bool field_shown = false;
    // One wait for a calm board serves the whole level.
    bool calm_wait_started = false;
    CountdownTimer calm_wait_timer;
    int hint_delay = 0;     // ms of calm before a hint
    int no_move_delay = 0;  // ms of calm before the board is judged to have no move
    int chain_cycle = 0;
    int bonus_gold[kBonusGoldMax] = {};
    int bonus_gold_count = 1;
    int bonus_gold_next = 0;
    std::string music_name;
    std::string back_name;
    // The win sequence: how far the player clicked through it, and its gold count.
    int win_skip = 0;
    bool win_skip_allowed = false;
    int count_units = 0;
    int count_shown = 0;
    int count_unit_ms = 0;
    int count_total_ms = 0;
    int count_elapsed_ms = 0;
    CountdownTimer count_timer;
};

extern CurrentLevelState CurrentLevel;
