// A faked level for the tips: field 0 of the field tests with pieces put on it, the level's name,
// mode and counters set by hand, a player with every tip unseen and tips on, and a few tip entries.
#pragma once

#include <algorithm>

#include "engine/core/z_input.h"
#include "game/level/a8_tip_window.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/level_stat.h"
#include "game/level/level_state.h"
#include "game/level/tip_catalogue.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "tests/game/level/level_board_fixture.h"

namespace ztest {

class TipTest : public LevelFieldTest {
protected:
    void SetUp() override {
        LevelFieldTest::SetUp();
        WindowRegistry::Init();
        GameData().DoString("a8_tips = { TIP_G_CHAIN = { show_pause = 300.7 }, TIP_G_CRASH = { is_show_always = true }, "
                            "TIP_G_TIMER = { is_not_off = true } }");
        Tips = TipCatalogue{};
        Tips.Load();
        PlayerProfile = PlayerProfileState{};
        std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), true);
        PlayerProfile.is_show_tips = true;
        PlayerProfile.level_num = 3;
        CurrentLevel.name = "level_001_flower";
        CurrentLevel.mode = "crash";
        CurrentLevel.input_allowed = true;
        g_level_stat.field_idle = true;
        g_int_timer.time_total = 0;
        g_int_timer.time_left = 0;
        cur_field = 0;
        g_int_res.Reset();
        CurrentLevel.phase = kLevelPlay;
    }
    void TearDown() override {
        if (A8_IsOpen()) A8_Close();
        WindowRegistry::Init();
        GameData().DoString("a8_tips = nil");
        LevelFieldTest::TearDown();
    }
    static bool Accepted(int id) {
        Tips.Clear();
        Tips.Request(id, 0, kTipNoPos, kTipNoPos);
        return Tips.IsQueued(id);
    }
    // Steps the queue once, with a frame of dt ms.
    void Step(int dt = 20) {
        FrameMs(dt);
        Tips.Update(0);
    }
};

}  // namespace ztest
