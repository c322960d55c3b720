// The special pieces' test level in the real game over its shipped data, headless: a chain takes
// the wings, which apply their trigger list; the chest at the bottom drops out and sprays its
// content; every hero power fired plays to its end; a chain takes the trans and play moves to the
// second field.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "engine/frame/z_core.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/app/wide_screen.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/field/s_power.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"

namespace {

class SpecialsLevelTest : public ztest::LevelFromTitleTest {
protected:
    void TearDown() override {
        s_power.fire_start_hook = nullptr;
        s_power.fire_done_hook = nullptr;
        LevelFromTitleTest::TearDown();
    }
    // From the title into the level; the script gets the frames of play.
    void Play(const std::function<void(HeadlessHge&, int)>& in_play, int max_frames) {
        PlayFromTitle(
            "",
            [] {
                ztest::StartTestLevel("test_specials");
            },
            [this](HeadlessHge&, int) {
                if (IsLevelLoaded()) Watch();
            },
            in_play, max_frames);
    }
    void Watch() {
        chest_seen = chest_seen || s_am.CountWork(AmKind::kChest) > 0;
        fly_seen = fly_seen || (cur_field == 0 && s_am.CountWork(AmKind::kFlyEl) > 0);
        wings_seen = wings_seen || s_am.CountWork(AmKind::kWings) > 0;
        trans_seen = trans_seen || s_am.CountWork(AmKind::kTrans) > 0;
    }
    // A chain over three cells, t frames after it begins: the button down on each in turn, two
    // frames apart, then up. True once released.
    static bool Drag(HeadlessHge& hge, const int (&cells)[3][2], int t) {
        if (t < 0) return false;
        if (t >= 6) {
            hge.SetKey(HGEK_LBUTTON, false);
            return true;
        }
        const hgeVector at = OnCanvas(cells[t / 2][0], cells[t / 2][1]);
        hge.SetMouse(at.x, at.y);
        hge.SetKey(HGEK_LBUTTON, true);
        return false;
    }
    static bool Calm() { return !s_field.field_busy && !s_field.fall_pending && s_am.CountWork(AmKind::kFlyEl) == 0; }

    bool chest_seen = false, fly_seen = false, wings_seen = false, trans_seen = false;
};

TEST_F(SpecialsLevelTest, WingsChestPowersAndTransPlayThrough) {
    static const int kWingsChain[3][2] = {{3, 8}, {3, 9}, {3, 10}};
    static const int kTransChain[3][2] = {{8, 4}, {8, 5}, {8, 6}};
    // The mix comes last, on the second field: it would re-deal the trans chain's chips.
    const char* const kPowers[] = {"h03", "h04", "h05", "h06", "h07", "h02", "h01"};
    constexpr int kBeforeTrans = 6;
    int step = 0, since = 0, power = 0;
    std::vector<std::string> done;
    int coins_before_trans = 0;
    bool cloud_from_list = false, door_opened = false;
    Play(
        [&](HeadlessHge& hge, int t) {
            // The level's heroes panel installs its own hook at the entry: this run's replaces it.
            if (t == 0) s_power.fire_done_hook = [&](int) { done.push_back(s_power.hero); };
            ++since;
            switch (step) {
                case 0:  // the board settles; the chest has dropped out by now or does so soon
                    if (t > 60 && Calm() && !chest_seen) break;
                    if (t > 60 && Calm() && s_am.CountWork(AmKind::kChest) == 0) {
                        step = 1;
                        since = 0;
                    }
                    break;
                case 1:  // the chain over the wings
                    if (Drag(hge, kWingsChain, since)) {
                        step = 2;
                        since = 0;
                    }
                    break;
                case 2:  // the wings fire and apply their list
                    if (since > 10 && s_am.CountWork(AmKind::kWings) == 0 && Calm() &&
                        s_am.CountWork(AmKind::kDoor) + s_am.CountWork(AmKind::kSign) + s_am.CountWork(AmKind::kSword) == 0) {
                        cloud_from_list = s_gf[0].FindElAny(ElId::kCloud, -1, 6, 4) != -1;
                        door_opened = s_gf[0].FindElAny(ElId::kDoor, -1, 8, 1) == -1 && s_gf[0].FindElAny(ElId::kDoor, -1, 9, 1) == -1;
                        step = 3;
                        since = 0;
                    }
                    break;
                case 3:  // the shot heroes, then the aimed strike away from the trans
                    if (s_power.active || !Calm() || since < 5) break;
                    if (power == static_cast<int>(done.size())) {
                        s_power.Fire(kPowers[power], power % 3, 2);
                        since = 0;
                        break;
                    }
                    if (++power == kBeforeTrans) {
                        step = 4;
                        since = 0;
                    }
                    break;
                case 4:
                    break;
                default:
                    break;
            }
            // The aimed strike: the pointer on (14, 9), pressed and let go.
            if (step == 3 && s_power.active && s_power.hero == "h02" && s_power.stage == 0) {
                const hgeVector at = OnCanvas(14, 9);
                hge.SetMouse(at.x, at.y);
                hge.SetKey(HGEK_LBUTTON, since > 4 && since < 7);
            }
            if (step == 4 && Calm() && !s_power.active && since > 5) {
                coins_before_trans = s_gf[0].CountElFree(ElId::kCoin, 0, 0, false);
                step = 5;
                since = 0;
            }
            if (step == 5 && Drag(hge, kTransChain, since)) {
                step = 6;
                since = 0;
            }
            if (step == 6 && cur_field == 1 && s_am.CountWork(AmKind::kTrans) == 0 && Calm() && !s_power.active) {
                s_power.Fire("h01", 0, 2);
                step = 7;
            }
            if (step == 7 && done.size() == 7u) EngineCore::RequestExit();
        },
        9000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    EXPECT_EQ(CurrentLevel.name, "test_specials");
    EXPECT_TRUE(chest_seen);
    EXPECT_TRUE(fly_seen);
    EXPECT_TRUE(wings_seen);
    EXPECT_TRUE(cloud_from_list);
    EXPECT_TRUE(door_opened);
    EXPECT_EQ(done, (std::vector<std::string>{"h03", "h04", "h05", "h06", "h07", "h02", "h01"}));
    EXPECT_GE(coins_before_trans, 4);  // the chest's content, and the black chips' coins
    EXPECT_TRUE(trans_seen);
    EXPECT_EQ(cur_field, 1);
}

}  // namespace
