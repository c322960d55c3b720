// Shared set-up of the in-level panel tests: the game data's panel tables (tuning, a level's task
// and time), effects that end after a set time, a timed gold level "t" on difficulty 1, and every
// panel back at its start afterwards.
#pragma once

#include <string>

#include "engine/core/z_input_state.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/int_heroes.h"
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_tasks.h"
#include "game/level/int_timer.h"
#include "game/level/int_tool.h"
#include "game/level/interface.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_keys.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"
#include "game/services/window_registry.h"
#include "tests/engine/scene/scene_fixture.h"

namespace ztest {

inline constexpr const char* kPanelTables =
    "g_interface = { need_num_res_time = 100, need_num_res_d = 3, gold_tile = 10, gold_gem = 15, gold_phoenix = 25, "
    "tile_fly_pause_len = { 100, 500 }, tile_fly_pause_k = { 1, 2 }, bonus_gold = { 100, 150 }, "
    "timer_height = 100, timer_rise_time = 1000, timer_warning_time = 5000, timer_warning_time_bonus = 3000, "
    "timer_warning_sound_time = 1000, timer_green_per = 50, timer_red_per = 20, timer_green_mult = 0.5, "
    "timer_red_mult = 0.25, timer_back_pos = { -20, 30 }, timer_gold_pos = { 0, 30 }, num_timer_bubbles = 3, "
    "timer_bubbles_time = { 100, 101 }, bubble_start_x = { 0, 1 }, bubble_start_y = 120, bubble_end_y = 20 } "
    "levels_task = { t = { { type = 0, num = 10 } } } "
    "levels_timer = { ttime2_p = 80, gold1_p = 60, gold2_p = 50, t = { ttime1 = 100 } }";

class PanelTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Slides and flights that end after 100 ms, a first leg after 50 ms.
        RunLua("local function ends(ms) return { stopflags = 1, lifetime = ms } end "
               "FX = { nofx = {}, noalpha = { color_a = { data = { 0, 0, 0 } } }, g_int_timer_warning = ends(400), "
               "g_int_timer_show = ends(100), g_int_timer_hide = ends(100), g_int_res_show = ends(100), "
               "g_int_res_hide = ends(100), g_int_menu_show = ends(100), g_int_menu_hide = ends(100), "
               "g_fly_tile_main = ends(100), g_fly_res_main = ends(100), g_fly_res_start = ends(50), "
               "g_fly_res_main_fast = ends(100), g_fly_phoenix_main = ends(100) }");
        ASSERT_EQ(GameData().DoString(kPanelTables), 0);
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "t";
        CurrentLevel.mode = "gold";
        CurrentLevel.timed = true;
        PlayerProfile = PlayerProfileState{};
        PlayerProfile.dif = 1;
        WindowRegistry::Init();
        LevelLeave();  // the level flow's own state back at its start
        InstallLevelIdleAnswers();
        ScreenLog::Clear();
        s_field = S_FIELD_STATE{};
        // An empty board: a level an earlier case played in this process leaves its cells.
        for (int i = 0; i < kFieldCount; ++i) s_gf[i].Reset(i);
        cur_field = 0;
        g_level_stat.Reset();
        LevelDelayedCalls = z_engine::DelayedCalls();
        g_interface.fx.Reset(G_INTERFACE::kFxLayer);
        InLevelPanelPositions = InLevelPanelPositionSet{};
        key_escape.Clear();
        key_escape.AddKey(HGEK_ESCAPE);
    }
    void TearDown() override {
        g_interface.fx.StopAll();
        g_interface.fx_slots.Clear();
        g_int_timer = G_INT_TIMER{};
        g_int_res.Reset();
        g_int_menu = G_INT_MENU{};
        g_int_tasks = G_INT_TASKS{};
        LevelDelayedCalls = z_engine::DelayedCalls();
        GameData().DoString("g_interface = nil levels_task = nil levels_timer = nil");
        SceneTest::TearDown();
    }
    // One frame of the given length in which the field reported itself idle.
    void IdleFrame(int ms) {
        FrameMs(ms);
        g_level_stat.SetFieldIdle();
    }
    // A frame in which the key goes down, then one in which it comes up.
    void Tap(int key) {
        Hge().SetKey(key, true);
        InputState::Update();
        Hge().SetKey(key, false);
        FrameMs(16);
        InputState::Update();
    }
};

}  // namespace ztest
