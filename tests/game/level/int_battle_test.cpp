// The battle monster panel: inactive outside battle levels; the health bar that loses from its left
// end and never falls below a pixel; strikes gathered for 500 ms into one damage strip; the defeat,
// its sounds and the goal 3 s later; and the fire, which waits for the first chain and a calm level,
// takes the input, picks a variant by weight and is called off when the variant has shots.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/z_sprite_node.h"
#include "game/field/chain_input.h"
#include "game/level/int_battle.h"
#include "game/level/int_up.h"
#include "tests/game/level/panel_fixture.h"

namespace {

constexpr const char* kBattleTables =
    "g_battle = { monster_pos_show = { 120, 400 }, monster_pos_hide = { -200, 400 }, weapon_action_damage = 10, "
    "m02_med = { hp = { 100 }, fire_mode = 0, fire_time = { { 1000, 1001 } }, fire_turn = { { 3, 4 } }, "
    "fire_all_max = { 30 }, fire_ver = { { { 0, 2, 10, 3 }, { 7, 0, 10, 1 } } }, fire_pos = { 150, 300 }, "
    "snd_strike = 'm_strike', snd_fire = 'm_fire', snd_fail = 'm_fail' } }";

class BattleTest : public ztest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        RunLua("IMAGES = IMAGES or {} NODES = NODES or {} IMAGES.bar = { tex = 'texture.default', hot_spot = { 0, 0 }, x = 10, y = 20, w = 200, h = 16 } "
               "NODES.g_battle_monster_progress = { type = 1, image = 'bar', node_data = { x = 30, y = 40 } } "
               "NODES.g_battle_monster_damage = { type = 1, image = 'bar', node_data = { x = 30, y = 40 } } "
               "NODES.g_battle_m02_med = { type = 0, node_data = { x = 5, y = 6 } }");
        ASSERT_EQ(GameData().DoString(kBattleTables), 0);
        CurrentLevel.mode = "battle";
        g_int_battle = G_INT_BATTLE{};
        g_int_weapon.Init();
        s_input.selecting = false;
    }
    void TearDown() override {
        g_int_battle = G_INT_BATTLE{};
        GameData().DoString("g_battle = nil");
        PanelTest::TearDown();
    }
    // A frame of the battle update in a calm level whose timer runs.
    void Step(int ms) {
        IdleFrame(ms);
        g_int_timer.running = true;
        LevelDelayedCalls.Update(-1.0f);
        g_int_battle.Update();
    }
    static float BarWidth(const z_engine::SpriteNode& s) {
        float x = 0, y = 0, w = 0, h = 0;
        s.sprite.GetTextureRect(&x, &y, &w, &h);
        return w;
    }
};

TEST_F(BattleTest, OutsideBattleLevelsThePanelDoesNothing) {
    CurrentLevel.mode = "gold";
    g_int_battle.Init();
    EXPECT_FALSE(g_int_battle.active);
    EXPECT_FALSE(g_int_battle.main);
    g_int_battle.Strike();
    for (int i = 0; i < 30; ++i) Step(100);
    g_int_battle.Draw();
    EXPECT_FALSE(g_int_battle.firing);
    EXPECT_FALSE(CurrentLevel.goal_reached);
    EXPECT_EQ(CountLog("g_battle"), 0);
}

TEST_F(BattleTest, TheBarLosesFromItsLeftEndAndKeepsAPixelAtNoHitPoints) {
    g_int_battle.Init();
    struct Case {
        int hp;
        float width, x;
    };
    const Case cases[] = {{100, 200, 30}, {25, 50, 180}, {0, 1, 229}, {-40, 1, 229}, {150, 200, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        g_int_battle.hp_left = c.hp;
        g_int_battle.Draw();
        EXPECT_FLOAT_EQ(BarWidth(*g_int_battle.progress), c.width);
        EXPECT_FLOAT_EQ(g_int_battle.progress->GetPosition().x, c.x);
    }
}

TEST_F(BattleTest, StrikesWithinHalfASecondTakeEffectTogetherAsOneStrip) {
    g_int_battle.Init();
    for (int i = 0; i < 3; ++i) {
        g_int_battle.Strike();
        Step(100);
    }
    EXPECT_EQ(g_int_battle.hp_left, 100);
    EXPECT_EQ(CountLog("sound not found [m_strike]"), 3);
    Step(100);
    Step(101);
    EXPECT_EQ(g_int_battle.hp_left, 70);
    EXPECT_FALSE(g_int_battle.strike_pending);
    EXPECT_FLOAT_EQ(BarWidth(*g_int_battle.damage), 60);  // 30 of 100 hit points of a 200-pixel bar
    g_int_battle.Draw();
    EXPECT_FLOAT_EQ(g_int_battle.lost_width, 60);
    EXPECT_FALSE(CurrentLevel.goal_reached);
}

TEST_F(BattleTest, TheDefeatRaisesTheGoalThreeSecondsLaterWithItsSoundFourTimes) {
    GameData().DoString("g_battle.m02_med.hp = { 20 }");
    g_int_battle.Init();
    g_int_battle.Strike();
    g_int_battle.Strike();
    Step(501);
    ASSERT_EQ(g_int_battle.hp_left, 0);
    EXPECT_EQ(g_int_battle.strike_state, 1);
    // 100 ms frames after the killing strike took effect: the sounds at 300, 1800, 2800, 4300 ms.
    int goal_at = -1;
    std::string heard;
    int before = 0;
    for (int ms = 100; ms <= 4500; ms += 100) {
        Step(100);
        const int now = CountLog("sound not found [m_fail]");
        if (now != before) heard += std::to_string(ms) + " ";
        before = now;
        if (goal_at < 0 && CurrentLevel.goal_reached) goal_at = ms;
    }
    EXPECT_EQ(heard, "300 1800 2800 4300 ");
    EXPECT_EQ(goal_at, 3100);  // the timer is done once more than 3000 ms have passed
    g_int_battle.Strike();  // no further strike counts
    EXPECT_EQ(CountLog("sound not found [m_strike]"), 2);
}

TEST_F(BattleTest, NoMonsterHasLessThanOneHitPointAndNoFireMoreThanTwentyShots) {
    GameData().DoString("g_battle.m02_med.hp = { 0 } g_battle.m02_med.fire_ver = { { { 0, 50, 10, 1 } } }");
    g_int_battle.Init();
    EXPECT_EQ(g_int_battle.hp_max, 1);
    EXPECT_EQ(g_int_battle.row_shots[0], 20);
    g_int_battle.Draw();
    EXPECT_FLOAT_EQ(BarWidth(*g_int_battle.progress), 200);
}

TEST_F(BattleTest, VariantsAreChosenByWeight) {
    g_int_battle.Init();
    ASSERT_EQ(g_int_battle.fire_rows, 2);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(g_int_battle.RowFor(r), 0) << r;
    EXPECT_EQ(g_int_battle.RowFor(3), 1);
    GameData().DoString("g_battle.m02_med.fire_ver = { { } }");
    g_int_battle.Init();
    EXPECT_EQ(g_int_battle.RowFor(0), 0);
}

TEST_F(BattleTest, NoFireBeforeTheFirstChainAndAVariantWithShotsIsCalledOff) {
    GameData().DoString("g_battle.m02_med.fire_ver = { { { 0, 2, 10, 1 } } }");
    g_int_battle.Init();
    CurrentLevel.input_allowed = true;
    for (int i = 0; i < 30; ++i) {
        IdleFrame(100);
        g_int_battle.Update();  // the level timer has not started
    }
    EXPECT_FALSE(g_int_battle.firing);
    Step(100);
    ASSERT_FALSE(g_int_battle.firing);  // the fire timer only runs from here on
    for (int i = 0; i < 10 && !g_int_battle.firing; ++i) Step(100);
    ASSERT_TRUE(g_int_battle.firing);
    EXPECT_FALSE(CurrentLevel.input_allowed);
    Step(11);
    EXPECT_FALSE(g_int_battle.firing);
    EXPECT_TRUE(CurrentLevel.input_allowed);
    EXPECT_EQ(CountLog("sound not found [m_fire]"), 0);
    EXPECT_EQ(CountLog("sound not found [g_battle_fire]"), 0);
}

TEST_F(BattleTest, AVariantWithoutShotsPlaysTheFireAndGivesTheInputBackNextFrame) {
    GameData().DoString("g_battle.m02_med.fire_ver = { { { 7, 0, 10, 1 } } } g_battle.m02_med.fire_mode = 1 "
                        "g_battle.m02_med.fire_turn = { { 2, 3 } }");
    g_int_battle.Init();
    CurrentLevel.input_allowed = true;
    g_level_stat.chains = 1;
    Step(100);
    EXPECT_FALSE(g_int_battle.firing);
    g_level_stat.chains = 2;
    s_input.selecting = true;  // a chain is being drawn: the fire waits
    Step(100);
    EXPECT_FALSE(g_int_battle.firing);
    s_input.selecting = false;
    Step(100);
    ASSERT_TRUE(g_int_battle.firing);
    EXPECT_EQ(g_level_stat.chains, 0);
    Step(11);
    EXPECT_TRUE(g_int_battle.firing);
    EXPECT_EQ(CountLog("sound not found [m_fire]"), 1);
    EXPECT_EQ(CountLog("sound not found [g_battle_fire]"), 1);
    EXPECT_FALSE(CurrentLevel.input_allowed);
    Step(16);
    EXPECT_FALSE(g_int_battle.firing);
    EXPECT_TRUE(CurrentLevel.input_allowed);
}

}  // namespace
