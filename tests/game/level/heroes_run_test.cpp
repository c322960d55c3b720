// The heroes and the battle monster in the real game over its shipped data, started from the title
// with the debug start level: a chain of three blue stars charges the hero of their colour, a click
// on it fires its power and its charge empties; in the battle test level the monster stands shown
// and, once the first chain has started the level's clock, fires and gives the input back. The
// pointer resting on the first hero opens that hero's pop-up beside it.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/int_battle.h"
#include "game/level/int_heroes.h"
#include "game/level/int_timer.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"
#include "game/services/window_registry.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"

namespace {


class HeroesRunTest : public ztest::LevelFromTitleTest {
protected:
    void TearDown() override {
        g_heroes.Reset();
        g_int_battle = G_INT_BATTLE{};
        LevelFromTitleTest::TearDown();
    }
    // From the title into the level; the set-up runs once the game has read its data.
    void Play(const std::string& level, const std::function<void(HeadlessHge&, int)>& in_play, int max_frames,
              const std::string& setup) {
        PlayFromTitle(
            level,
            [&] {
                ztest::StartTestLevel(level);
                ASSERT_EQ(GameData().DoString(setup), 0);
            },
            nullptr,
            in_play, max_frames);
    }
    // A drag over the cells: the button down on the first, the pointer on on every second frame,
    // up two frames after the last.
    static bool Calm() { return !s_field.fall_pending && !s_field.field_busy; }

    const std::vector<Cell> stars_ = {{12, 5}, {12, 6}, {13, 6}};
};

TEST_F(HeroesRunTest, AChainChargesTheHeroOfItsColourAClickFiresItAndTheChargeEmpties) {
    int dragged = -1, charged = -1, aim = -1, clicked = -1, done = -1;
    bool saw_firing = false, frozen = false;
    Play(
        "test_heroes",
        [&](HeadlessHge& hge, int t) {
            G_HERO& hero = g_heroes.slots[0];
            if (dragged < 0 && t > 40 && Calm()) dragged = t;
            if (dragged >= 0) Drag(hge, t - dragged, stars_);
            if (charged < 0 && hero.rank >= 1 && !g_heroes.IsChipFlying()) charged = t;
            // Once the board is calm again, a click on the hero's slot.
            if (charged >= 0 && aim < 0 && t > charged + 10 && Calm()) {
                aim = t;
                const hgeVector at = InLevelPanelPositions.hero_slot_show[0].pos;
                hge.SetMouse(at.x + static_cast<float>(CurrentWideScreenOffset()), at.y);
            }
            if (aim >= 0 && t == aim + 4) hge.SetKey(HGEK_LBUTTON, true);
            if (aim >= 0 && t == aim + 8) {
                hge.SetKey(HGEK_LBUTTON, false);
                clicked = t;
            }
            if (hero.firing) {
                saw_firing = true;
                frozen = frozen || g_int_timer.frozen;
            }
            if (saw_firing && done < 0 && !hero.firing && !hero.resetting && hero.rank == 0) {
                done = t;
                EngineCore::RequestExit();
            }
        },
        3000,
        // The first hero takes the stars' colour and is charged by three of them.
        "levels_chips.test_heroes.hero_1 = 'h01' g_heroes.h01.chip = 5 g_heroes.h01.collect = { 3, 3, 3 }");
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_GE(dragged, 0) << "the board never settled";
    ASSERT_GE(charged, 0) << "the chain did not charge the hero";
    ASSERT_GE(clicked, 0) << "the board never calmed down";
    EXPECT_TRUE(saw_firing) << "the click did not fire the hero";
    EXPECT_TRUE(frozen);
    EXPECT_GE(done, 0) << "the charge did not empty";
    EXPECT_TRUE(g_heroes.slots[1].active);
    EXPECT_EQ(g_heroes.slots[1].hero_id, "h01");
}

TEST_F(HeroesRunTest, TheBattleMonsterStandsShownAndFiresOnceTheClockRuns) {
    int dragged = -1, fired = -1, back = -1;
    bool input_taken = false;
    Play(
        "test_battle",
        [&](HeadlessHge& hge, int t) {
            if (dragged < 0 && t > 40 && Calm()) dragged = t;
            if (dragged >= 0) Drag(hge, t - dragged, stars_);
            if (fired < 0 && g_int_battle.firing) {
                fired = t;
                input_taken = !CurrentLevel.input_allowed;
            }
            if (fired >= 0 && back < 0 && !g_int_battle.firing && CurrentLevel.input_allowed) {
                back = t;
                EngineCore::RequestExit();
            }
        },
        3000,
        // A fire of no shots comes half a second after the clock starts.
        "g_battle.m02_med.fire_time = { { 500, 501 } } g_battle.m02_med.fire_ver = { { { 7, 0, 6, 1 } } }");
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    EXPECT_TRUE(g_int_battle.active);
    EXPECT_EQ(g_int_battle.monster_name, "m02_med");
    EXPECT_EQ(g_int_battle.main->GetPosition(), hgeVector(118, 430));
    ASSERT_GE(dragged, 0) << "the board never settled";
    ASSERT_GE(fired, 0) << "the monster never fired";
    EXPECT_GT(fired, dragged);
    EXPECT_TRUE(input_taken);
    EXPECT_GE(back, 0) << "the input never came back";
    EXPECT_EQ(g_int_battle.fire_stage, 1);  // the variant without shots went ahead
}

TEST_F(HeroesRunTest, ThePointerRestingOnAHeroOpensItsPopupWhichFollowsThePointer) {
    int rested = -1, opened = -1, done = -1;
    hgeVector pointer;
    Play(
        "test_heroes",
        [&](HeadlessHge& hge, int t) {
            if (rested < 0 && t > 40 && Calm()) {
                rested = t;
                pointer = InLevelPanelPositions.hero_slot_show[0].pos;
                hge.SetMouse(pointer.x + static_cast<float>(CurrentWideScreenOffset()), pointer.y);
            }
            const int slot = HeroesCoverSet.Find("g_heroes", "h05_cover_0");
            if (slot < 0 || rested < 0) return;
            const CoverNode& popup = HeroesCoverSet.Slot(slot);
            if (opened < 0 && popup.IsOpen()) opened = t;
            // Once its fade-in has played, a step to the left: the pop-up goes along.
            if (opened >= 0 && t == opened + 20) {
                pointer.x -= 20;
                hge.SetMouse(pointer.x + static_cast<float>(CurrentWideScreenOffset()), pointer.y);
            }
            if (opened >= 0 && t == opened + 22) {
                done = t;
                EXPECT_TRUE(popup.IsOpen() && popup.IsVisible());
                EXPECT_EQ(popup.CornerShown(), CoverNode::kRightDown);
                // Where the game reads the pointer (the window's pixels scaled to the layout).
                EXPECT_EQ(popup.Root()->GetPosition(), InputState::GetMousePos());
                EXPECT_NEAR(popup.Root()->GetPosition().x, pointer.x, 1.5f);
                const auto fx = popup.Middle()->GetFx();
                EXPECT_TRUE(fx && fx->IsFinished());  // the drawing played the fade-in
                EngineCore::RequestExit();
            }
        },
        3000, "");
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_GE(rested, 0) << "the board never settled";
    ASSERT_GE(opened, 0) << "the pop-up never opened";
    EXPECT_LE(opened - rested, 40);  // 400 ms at the frame's pace
    EXPECT_GE(done, 0);
    // Every other pop-up of the heroes' set stayed shut.
    for (int i = 0; i < CoverNodeManager::kMaxPopups; ++i)
        if (HeroesCoverSet.Used(i) && HeroesCoverSet.Slot(i).Name() != "h05_cover_0") {
            EXPECT_FALSE(HeroesCoverSet.Slot(i).IsVisible()) << HeroesCoverSet.Slot(i).Name();
        }
    // The shipped pop-up file has every set, entry and window the level asked for.
    EXPECT_EQ(HeroesCoverSet.UsedCount(), 42);
    EXPECT_EQ(InterfaceCoverSet.Name(), "g_interface_gold_tile_relax");  // the new player plays relaxed
    EXPECT_EQ(InterfaceCoverSet.UsedCount(), 2);
    for (int i = 0; i < ScreenLog::kLines; ++i) EXPECT_EQ(ScreenLog::GetLine(i).find("Cover"), std::string::npos) << i;
}

}  // namespace
