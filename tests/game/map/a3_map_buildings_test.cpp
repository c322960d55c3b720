// The world map's buildings: the count-up of the resources won and its steps, the threshold's reel
// when the count-up ends, the progress bar's width in every case, the stage card's stars, the gain
// shown after a level (and not after a replay), the building modes, the extras window that the
// count-up of building 1 opens, and the shipped stage words against the stage pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/scene/z_text_node.h"
#include "game/save/profile_reset.h"
#include "game/save/save_ranges.h"
#include "tests/game/map/map_fixture.h"

namespace {

class MapBuildingsTest : public ztest::MapTest {
protected:
    // Frames of the screen's update and drawing.
    void Run(int frames, int ms = 50) {
        for (int i = 0; i < frames; ++i) {
            Frame(ms);
            A3_Update();
            A3_Render();
        }
    }
    // Opens the map and lets the slide-in's hold on the count-up pass.
    void Open(bool after_level = false) {
        A3_Open(after_level, kWin1Level, true);
        Run(21);
    }
    // The counts shown, one per frame of 50 ms, until the count-up of building b ends.
    std::vector<int> CountUp(int b, int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames && A3_Screen().buildings[b].count < PlayerProfile.res_cur[b]; ++i) {
            Run(1);
            shown.push_back(A3_Screen().buildings[b].count);
        }
        return shown;
    }
};

TEST_F(MapBuildingsTest, TheGoldBuildingCountsInStepsByTheGapAndNeverPassesItsTarget) {
    PlayerProfile.res_cur[3] = 1500;
    A3_Open(false, kWin1Level, true);
    EXPECT_TRUE(LevelUpPending);  // the count-up will reach 400
    Run(20);
    EXPECT_EQ(A3_Screen().buildings[3].count, 0);  // the slide-in holds it for 1000 ms
    EXPECT_EQ(CountUp(3, 100), (std::vector<int>{300, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500}));
    EXPECT_EQ(PlayerProfile.res_show[3], 1500);
    EXPECT_FALSE(LevelUpPending);
}

TEST_F(MapBuildingsTest, AGapOfHalfAMillionOrMoreStillEnds) {
    PlayerProfile.res_cur[3] = 20000000;
    Open();
    const std::vector<int> shown = CountUp(3, 3000);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 20000000);
    EXPECT_LT(shown.size(), 1000u);
}

// The map takes no input while a count rises. Whatever the gap between the count shown and the
// count gathered (a hand-edited profile, say), the count-up still rises step by step, and ends
// within 50 steps of 50 ms; a gap the usual steps close sooner keeps them.
TEST_F(MapBuildingsTest, AnyGapCountsUpWithinFiftyStepsAndGivesTheMapBack) {
    const int top = SavedHigh("res_cur");
    struct Case {
        int b, shown, target;
        std::size_t steps;
    };
    const Case cases[] = {
        {1, 0, 100000, 50},
        {1, 0, top, 50},
        {1, -top, top, 50},  // the widest gap the ranges allow
        {3, 0, 100000, 50},
        {3, -top, top, 50},
        {1, 0, 60, 30},    // 2 a step instead of 60 steps of 1
        {1, 0, 50, 50},    // 50 steps of 1, as ever
        {3, 0, 30000, 50},  // 600 a step, as ever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + ": " + std::to_string(c.shown) + " -> " + std::to_string(c.target));
        ResetProfileState();
        PlayerProfile.res_show[c.b] = c.shown;
        PlayerProfile.res_cur[c.b] = c.target;
        A3_Open(false, kWin1Level, true);
        EXPECT_TRUE(LevelUpPending);
        Run(20);  // the slide-in
        const std::vector<int> shown = CountUp(c.b, 1000);
        EXPECT_EQ(shown.size(), c.steps);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.target);
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());  // every step moves
        EXPECT_FALSE(LevelUpPending);
        EXPECT_EQ(PlayerProfile.res_show[c.b], c.target);
        A30_Stop();
    }
}

TEST_F(MapBuildingsTest, TheEndOfACountUpThatReachesAThresholdStartsItsReelOnce) {
    struct Case {
        int b, stage, shown, target;
        const char* reel;
    };
    const Case cases[] = {{1, 0, 0, 1, ""},
                          {1, 0, 0, 2, "a3_res_2_1"},
                          {1, 0, 0, 6, "a3_res_2_1"},  // two thresholds passed: one reel
                          {3, 2, 2000, 2600, "a3_res_4_3"},
                          {3, 6, 13900, 14000, "final"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ResetProfileState();  // thresholds 2, 5, 8...; for building 4 400, 1200, 2500... 14000
        PlayerProfile.res_build[c.b] = c.stage;
        PlayerProfile.res_show[c.b] = c.shown;
        PlayerProfile.res_cur[c.b] = c.target;
        ReelName.clear();
        Open();
        CountUp(c.b, 100);
        Run(1);
        EXPECT_EQ(ReelName, c.reel);
        EXPECT_EQ(PlayerProfile.reel_name, c.reel);
        EXPECT_EQ(Sounds("a3_res_complete") > 0, std::string(c.reel) != "");
        Hge().ClearLog();
    }
}

TEST_F(MapBuildingsTest, AReelInPlayHoldsTheCountUpAndItsThresholdReelUntilItEnds) {
    ResetProfileState();  // building 2's first threshold is 2
    PlayerProfile.res_cur[1] = 3;
    A3_Open(false, kWin1Level, true);
    A30_Open("other_place");  // a level's story, waiting for the player
    Run(60);
    EXPECT_EQ(A3_Screen().buildings[1].count, 0);
    EXPECT_EQ(ReelName, "other_place");
    A30_Stop();
    ASSERT_FALSE(ReelRunning);
    EXPECT_EQ(CountUp(1, 100), (std::vector<int>{1, 2, 3}));
    Run(1);
    EXPECT_EQ(ReelName, "a3_res_2_1");
}

TEST_F(MapBuildingsTest, ABuildingTheOpenCompletesDoesNotHoldTheMapForItsCount) {
    ResetProfileState();  // building 2's last threshold is 20
    PlayerProfile.res_build[1] = 6;
    PlayerProfile.res_show[1] = 20;  // its last stage shown, not yet raised
    PlayerProfile.res_cur[1] = 25;
    A3_Open(false, kWin1Level, true);
    EXPECT_TRUE(A3_BuildingComplete(1));
    Run(25);
    EXPECT_FALSE(LevelUpPending);
    EXPECT_EQ(ReelName, "");
}

TEST_F(MapBuildingsTest, TheBarFillsBetweenItsThresholdsAndIsFullWhenThereIsNothingLeftToFill) {
    PlayerProfile.res_need[1][0] = 10;
    PlayerProfile.res_need[1][1] = 20;
    PlayerProfile.res_need[2][0] = 8;
    PlayerProfile.res_need[2][1] = 8;
    PlayerProfile.res_build[1] = 1;
    PlayerProfile.res_build[2] = 1;
    PlayerProfile.res_show[1] = PlayerProfile.res_cur[1] = 15;
    PlayerProfile.res_build[4] = 99;
    Open();
    EXPECT_FLOAT_EQ(A3_BarWidth(1, 80), 40);  // 15 between 10 and 20
    EXPECT_FLOAT_EQ(A3_BarWidth(2, 80), 80);  // two equal thresholds
    EXPECT_FLOAT_EQ(A3_BarWidth(4, 80), 80);  // complete, even when saved beyond its stages
    EXPECT_TRUE(A3_BuildingComplete(4));
    PlayerProfile.res_build[1] = 0;
    PlayerProfile.res_need[1][0] = 30;
    PlayerProfile.res_show[1] = 0;
    A3_Open(false, kWin1Level, true);
    EXPECT_FLOAT_EQ(A3_BarWidth(1, 80), 1);  // nothing yet: a sliver
}

TEST_F(MapBuildingsTest, TheRefreshRaisesAReachedThresholdAndTheCardShowsTheNextStageWithItsStarsAndWords) {
    PlayerProfile.res_need[1][1] = 5;
    PlayerProfile.res_need[1][2] = 8;
    PlayerProfile.res_build[1] = 1;
    PlayerProfile.res_show[1] = PlayerProfile.res_cur[1] = 6;
    Open();
    EXPECT_EQ(PlayerProfile.res_build[1], 2);  // 6 reached the threshold of 5
    const z_engine::NodePtr& card = A3_Screen().buildings[1].add_panel;
    ASSERT_EQ(card->GetChildCount(), 11);  // the next stage, seven stars and three lines of words
    for (int s = 0; s < 7; ++s) {
        const z_engine::NodePtr star = card->GetChild(s + 1);
        const bool full = star->GetChild(1)->IsVisible(), current = star->GetChild(2)->IsVisible();
        EXPECT_EQ(full, s < 2) << s;
        EXPECT_EQ(current, s == 2) << s;
        EXPECT_EQ(star->GetPosition(), hgeVector(-75 + 25 * s, 144)) << s;
    }
    const auto words = [&card](int i) {
        const auto text = boost::dynamic_pointer_cast<z_engine::TextNode>(card->GetChild(8 + i));
        return text ? text->GetText() : std::wstring(L"(no text)");
    };
    EXPECT_EQ(words(0), L"Farm");
    EXPECT_EQ(words(1), L"Grain: 6 of 8");  // the count against the next stage's need
    EXPECT_EQ(words(2), L"from the flower levels");
    // The count the card names is the one shown when it slides out, not the one at its build.
    PlayerProfile.res_cur[1] = 7;
    CountUp(1, 10);
    Mouse(200, 60);  // over building 2
    for (int i = 0; i < 2; ++i) {
        Frame(20);
        A3_Input();
    }
    EXPECT_EQ(words(1), L"Grain: 7 of 8");
}

TEST_F(MapBuildingsTest, AfterALevelItsGainRisesOverItsBuildingASecondLaterButNotAfterAReplay) {
    struct Case {
        bool replay;
        int gained;
        bool shown;
    };
    for (const Case& c : {Case{false, 3, true}, Case{true, 3, false}, Case{false, 0, false}}) {
        Hge().ClearLog();
        LevelChoice = LevelChoiceState{};
        LevelChoice.list = c.replay;
        CurrentLevel.res_uin = 1;
        CurrentLevel.gold_earned = c.gained;
        PlayerProfile.res_cur[1] = PlayerProfile.res_show[1] + c.gained;
        PlayerProfile.reel_name.clear();  // the last case's threshold reel is not this one's
        A3_Open(true, kWin1Level, true);
        EXPECT_FALSE(LevelChoice.list);
        Run(19);
        EXPECT_EQ(Sounds("a3_res_add"), 0);
        Run(2);
        EXPECT_EQ(Sounds("a3_res_add") + Sounds("g_task_open"), c.shown ? 2 : 0) << c.replay << c.gained;
        if (c.shown) {
            EXPECT_EQ(A3_Screen().gain_text->GetText(), L"+3");
        }
        Run(20);
        EXPECT_EQ(PlayerProfile.res_show[1], PlayerProfile.res_cur[1]);
    }
}

TEST_F(MapBuildingsTest, TheStageCardSlidesOutUnderThePointerEvenWhileAWindowCoversTheMap) {
    Open();
    WindowRegistry::Open(kWin21MainMenu);  // a window over the map
    Mouse(200, 60);  // over building 2
    for (int i = 0; i < 2; ++i) {
        Frame(20);
        A3_Input();
    }
    const z_engine::NodePtr& card = A3_Screen().buildings[1].add_panel;
    EXPECT_EQ(card->GetFx()->GetStartPoint(), hgeVector(0, -60));
    EXPECT_EQ(card->GetFx()->GetEndPoint(), hgeVector(0, 80));
    Mouse(600, 400);
    Frame(20);
    A3_Input();
    EXPECT_EQ(card->GetFx()->GetEndPoint(), hgeVector(0, -60));
}

TEST_F(MapBuildingsTest, AGainForABuildingNotShownInTheModeAddsNothing) {
    PlayerProfile.is_game_win = true;  // mode 2: building 1 is not shown
    Open();
    ASSERT_EQ(A3_BuildingMode(), 2);
    A3_PlayResourceGain(0, 5, false);
    A3_PlayResourceGain(7, 5, false);
    EXPECT_EQ(PlayerProfile.res_cur[0], 0);
    A3_PlayResourceGain(1, 5, false);
    EXPECT_EQ(PlayerProfile.res_cur[1], 5);
}

TEST_F(MapBuildingsTest, AfterTheGameIsWonACompleteFirstBuildingSwitchesToTheLastMode) {
    PlayerProfile.is_game_win = true;
    PlayerProfile.res_cur[0] = 100;
    PlayerProfile.res_show[0] = 100;
    PlayerProfile.res_build[0] = 7;
    Open();
    EXPECT_EQ(A3_Screen().mode, 2);
}

TEST_F(MapBuildingsTest, ACountUpOfTheFirstBuildingThatStopsShortOfItsThresholdOpensTheExtras) {
    PlayerProfile.is_game_win = true;
    PlayerProfile.res_need[0][0] = 5;
    PlayerProfile.res_cur[0] = 3;
    Open();
    for (int i = 0; i < 10 && !WindowRegistry::IsOpen(18); ++i) {
        Frame(50);
        A3_Update();
    }
    EXPECT_TRUE(WindowRegistry::IsOpen(18));
    EXPECT_FALSE(A3_GroupsShown());
    EXPECT_EQ(ReelName, "");
}

// The shipped buildings: every stage a building has gets its reel with a word that names what the
// stage's picture on the card adds (the pictures as tools/make_map_art.py draws them), and no word
// stands for a stage that no building shows.
TEST(ShippedBuildingWordsTest, EachStageWordNamesWhatItsPictureAddsAndNoWordIsForAStageNotShown) {
    const char* const kAdds[5][7] = {
        {"tent", "tower", "well", "statue", "temple", "orchard", "towers"},      // the library of stars
        {"tent", "farmhouse", "orchard", "barn", "windmill", "well", "farmhouse"},  // the farm
        {"tent", "hall", "orchard", "barn", "tower", "house", "windmill"},      // the woodcutters' village
        {"mine", "wall", "tower", "castle", "tower", "statue", nullptr},        // the treasury (7: the final reel)
        {"pier", "ship", "hall", "lighthouse", "market", "ship", "house"},      // the harbour
    };
    z_engine::Lua data;
    ASSERT_EQ(data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua"), 0);
    ASSERT_EQ(data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua"), 0);
    const z_engine::LuaRef words = data.GetGlobal("texts")["a30_reel"];
    const z_engine::LuaRef reels = data.GetGlobal("a30_reel");
    const z_engine::LuaRef nodes = data.GetGlobal("NODES");
    const z_engine::LuaRef stages = data.GetGlobal("a3_map")["res_builds"];
    int spoken = 0;
    for (int b = 1; b <= 5; ++b) {
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE(testing::Message() << "building " << b << " stage " << k);
            const std::string stage = std::to_string(b) + "_" + std::to_string(k);
            const z_engine::LuaRef reel = reels["a3_res_" + stage];
            if (k > stages[b].ToInt() || !kAdds[b - 1][k - 1]) {
                EXPECT_TRUE(reel.IsNil());
                EXPECT_TRUE(words["res_" + stage].IsNil());
                continue;
            }
            EXPECT_TRUE(nodes["a3_res_" + std::to_string(b) + "_preview_" + std::to_string(k)].IsTable());
            ASSERT_TRUE(reel.IsTable());
            // The reel's speech: the action that carries a text key.
            std::string key;
            const z_engine::LuaRef actions = reel["actions"];
            for (int i = 1; i <= actions.Length(); ++i)
                if (actions[i]["type"].ToString() == "win_ok") key = actions[i]["data"].ToString();
            EXPECT_EQ(key, "res_" + stage);
            const std::string text = words[key].ToString();
            EXPECT_NE(text.find(kAdds[b - 1][k - 1]), std::string::npos) << text;
            ++spoken;
        }
    }
    // Every stage word the texts hold was met above: none names a stage no building has.
    int held = 0;
    for (const std::string& key : words.Keys()) held += key.rfind("res_", 0) == 0;
    EXPECT_EQ(held, spoken);
}

}  // namespace
