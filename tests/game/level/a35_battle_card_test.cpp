// The battle level-start card: only in battle levels; 10 + 2500 ms of slide-in during which clicks
// are ignored, then a click or Escape starts 10 + 1900 ms of slide-out that ends in the level's start
// phase; the monster's sounds 100 and 200 ms after the card's own; the continued flag cleared at
// every open.
#include <gtest/gtest.h>

#include <string>

#include "game/level/a35_battle_card.h"
#include "game/level/level_screen.h"
#include "tests/game/level/panel_fixture.h"

namespace {

class BattleCardTest : public ztest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ASSERT_EQ(GameData().DoString("g_battle = { m02_med = { snd_startlevel_app = 'm_app', snd_startlevel_dis = 'm_dis' } } "
                                      "a35_levelstart = { m02_med_pos = { { 512, -300 }, { 512, 300 } }, "
                                      "battle_cover_pos = { { 512, 900 }, { 512, 600 } } }"),
                  0);
        CurrentLevel.mode = "battle";
        key_click.Clear();
        key_click.AddKey(HGEK_LBUTTON);
        A35_Dismissed = false;
    }
    void TearDown() override {
        GameData().DoString("g_battle = nil a35_levelstart = nil");
        PanelTest::TearDown();
    }
    // Frames of the card's window (and the level's delayed calls) for the given milliseconds.
    void Run(int ms, int step = 10) {
        for (int t = 0; t < ms; t += step) {
            FrameMs(step);
            InputState::Update();
            A35_Input();
            A35_Update();
            LevelDelayedCalls.Update(-1.0f);
        }
    }
    // The key goes down in one frame and up in the next.
    void Press(int key) {
        Hge().SetKey(key, true);
        Run(10);
        Hge().SetKey(key, false);
        Run(10);
    }
};

TEST_F(BattleCardTest, OutsideBattleLevelsTheCardNeverOpens) {
    CurrentLevel.mode = "gold";
    A35_Open();
    EXPECT_FALSE(WindowRegistry::IsOpen(35));
    Run(3000);
    EXPECT_EQ(CountLog("a35_battle_monster_app"), 0);
}

TEST_F(BattleCardTest, TheCardSlidesInWaitsForAClickSlidesOutAndStartsTheLevel) {
    SetLevelPhaseFail();
    A35_Open();
    ASSERT_TRUE(WindowRegistry::IsOpen(35));
    Run(10);
    EXPECT_EQ(CountLog("sound not found [a35_battle_monster_app]"), 0);
    Run(10);
    EXPECT_EQ(CountLog("sound not found [a35_battle_monster_app]"), 1);
    Run(80);
    EXPECT_EQ(CountLog("sound not found [m_app]"), 0);
    Run(20);
    EXPECT_EQ(CountLog("sound not found [m_app]"), 1);
    // Clicks and Escape during the slide-in are ignored.
    Press(HGEK_LBUTTON);
    Press(HGEK_ESCAPE);
    Run(2300);
    EXPECT_FALSE(A35_Dismissed);
    Run(100);  // 2500 ms since the slide-in began
    Press(HGEK_LBUTTON);
    EXPECT_TRUE(A35_Dismissed);
    EXPECT_EQ(CountLog("sound not found [a35_battle_monster_dis]"), 0);
    Run(10);
    EXPECT_EQ(CountLog("sound not found [a35_battle_monster_dis]"), 1);
    Run(180);
    EXPECT_EQ(CountLog("sound not found [m_dis]"), 0);
    Run(30);
    EXPECT_EQ(CountLog("sound not found [m_dis]"), 1);
    Run(1600);
    EXPECT_TRUE(WindowRegistry::IsOpen(35));
    EXPECT_EQ(CurrentLevelPhase(), kLevelFail);
    Run(100);
    EXPECT_FALSE(WindowRegistry::IsOpen(35));
    EXPECT_EQ(CurrentLevelPhase(), kLevelStart);
}

TEST_F(BattleCardTest, ACardOpenedAgainWaitsForItsOwnContinue) {
    A35_Open();
    Run(2600);
    Press(HGEK_ESCAPE);
    EXPECT_TRUE(A35_Dismissed);
    Run(2000);
    ASSERT_FALSE(WindowRegistry::IsOpen(35));
    A35_Open();
    EXPECT_FALSE(A35_Dismissed);
}

}  // namespace
