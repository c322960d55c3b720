// The resources panel: the task's goal and prize, the counting of arrivals in timed steps, the goal
// reached (and reached again), and the flights to it: their slots, time factors, gold, statistics
// and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_string.h"
#include "engine/fx/z_fx.h"
#include "game/level/level_sequences.h"
#include "tests/game/level/panel_fixture.h"

namespace {

class ResTest : public ztest::PanelTest {
protected:
    void SetTask(int type, int num) {
        GameData().DoString("levels_task.t = { { type = " + std::to_string(type) + ", num = " + std::to_string(num) + " } }");
    }
    // The counts seen after each frame of the given length, for a number of frames.
    std::vector<int> Counts(int frames, int ms) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            FrameMs(ms);
            g_int_res.Tick();
            seen.push_back(g_int_res.count);
        }
        return seen;
    }
    // A frame of the game: the panel's step, then the node registry advances the flights.
    void Advance(int ms) {
        FrameMs(ms);
        g_int_res.Tick();
        g_interface.fx.UpdateAndRender();
        z_engine::NodeRegistry::Instance().Update();
    }
    static std::string Text() { return z_engine::ToNarrow(g_int_res.count_text->GetText()); }
};

TEST_F(ResTest, TheTaskSetsTheGoalTheTextAndThePrize) {
    struct Case {
        int type, num;
        int start_tiles;
        int goal, prize;
        const char* text;
    };
    const Case cases[] = {
        {0, 10, 0, 10, 100, "0/10"},   // goal x gold_tile
        {0, 0, 7, 7, 70, "0/7"},       // all the tiles the level started with
        {1, 4, 0, 4, 60, "0/4"},       // goal x gold_gem
        {3, 0, 7, 0, 2000, "0"},       // the count alone, a fixed prize
        {3, 50, 0, 50, 2000, "0"},
        {10, 3, 0, 3, 3, "0/3"},
        {7, 0, 7, 0, 0, "0/0"},        // no default
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.num);
        SetTask(k.type, k.num);
        s_field.start_count[11] = k.start_tiles;
        g_int_res.Init();
        EXPECT_EQ(g_int_res.goal, k.goal);
        EXPECT_EQ(CurrentLevel.prize, k.prize);
        EXPECT_EQ(Text(), k.text);
    }
}

TEST_F(ResTest, ALevelWithoutItsTaskIsLoggedAndHasAGoalOfZero) {
    GameData().DoString("levels_task.t = nil");
    EXPECT_TRUE(g_int_res.Init());
    EXPECT_EQ(ScreenLog::GetLine(0), "_G_INT_RES::Init: no levels_task entry [t]");
    EXPECT_EQ(g_int_res.goal, 0);
    EXPECT_EQ(Text(), "0/0");
}

TEST_F(ResTest, ArrivalsAreCountedInStepsAndTheLastStepTakesBackTheOvershoot) {
    SetTask(0, 100);
    g_int_res.Init();
    g_int_res.AddGold(7);
    // A step of 3 every 100 ms: 3, 6, 9, then the closing step takes back 2.
    EXPECT_EQ(Counts(4, 101), (std::vector<int>{3, 6, 7, 7}));
    EXPECT_EQ(g_int_res.pending, 0);
    EXPECT_EQ(Text(), "7/100");
    EXPECT_FALSE(CurrentLevel.goal_reached);
}

TEST_F(ResTest, AStepBelowOneCountsOneAndAStepTimeOfZeroCountsAllAtOnce) {
    SetTask(0, 100);
    GameData().DoString("g_interface.need_num_res_d = 0");
    g_int_res.Init();
    g_int_res.AddGold(2);
    EXPECT_EQ(Counts(2, 101), (std::vector<int>{1, 2}));

    GameData().DoString("g_interface.need_num_res_time = 0");
    g_int_res.Init();
    g_int_res.AddGold(5);
    EXPECT_EQ(Counts(1, 16), (std::vector<int>{5}));
}

TEST_F(ResTest, ReachingTheGoalRaisesItFreezesTheTimerAndEveryLaterArrivalRepeatsIt) {
    SetTask(0, 4);
    g_int_res.Init();
    g_int_res.AddGold(5);
    Counts(1, 101);  // 3: not yet
    EXPECT_FALSE(CurrentLevel.goal_reached);
    Counts(1, 101);  // 6, past the goal
    EXPECT_EQ(g_int_res.count, 4);
    EXPECT_TRUE(CurrentLevel.goal_reached);
    EXPECT_TRUE(g_int_timer.frozen);
    EXPECT_FALSE(CurrentLevel.input_allowed);
    EXPECT_EQ(z_engine::ToNarrow(g_int_res.completed_text->GetText()), "4");
    EXPECT_TRUE(g_int_res.completed_text->IsVisible());
    EXPECT_EQ(CountLog("sound not found [g_task_complete]"), 1);

    g_int_res.AddGold(1);
    Counts(1, 101);
    EXPECT_EQ(g_int_res.count, 4);
    EXPECT_EQ(CountLog("sound not found [g_task_complete]"), 2);
}

TEST_F(ResTest, APuzzleGoalTakesTheInputAwayAndAGoalOfZeroIsNeverReached) {
    CurrentLevel.mode = "puzzle";
    CurrentLevel.input_allowed = true;
    SetTask(12, 1);
    g_int_res.Init();
    g_int_res.AddGold(1);
    Counts(1, 101);
    EXPECT_TRUE(CurrentLevel.goal_reached);
    EXPECT_FALSE(CurrentLevel.input_allowed);

    CurrentLevel = CurrentLevelState{};
    CurrentLevel.name = "t";
    SetTask(5, 0);
    g_int_res.Init();
    g_int_res.AddGold(4);
    EXPECT_EQ(Counts(2, 101), (std::vector<int>{4, 4}));  // one step, then all of it
    EXPECT_FALSE(CurrentLevel.goal_reached);
}

TEST_F(ResTest, AMainFlightRunsFasterTheFartherItStarts) {
    InLevelPanelPositions.res_num.pos = hgeVector(0, 0);
    struct Case {
        float distance, factor;
    };
    for (const Case& k : {Case{50, 1}, Case{100, 1}, Case{300, 1.5f}, Case{500, 2}, Case{800, 2}}) {
        SCOPED_TRACE(k.distance);
        EXPECT_FLOAT_EQ(G_INT_RES::FlightFactor(hgeVector(0, k.distance)), k.factor);
    }
}

TEST_F(ResTest, AFlightCountsOnlyWhenItArrivesAndTheArrivalSoundPlaysOncePerSecond) {
    SetTask(0, 100);
    g_int_res.Init();
    for (int i = 0; i < 3; ++i) g_int_res.AddFly(1, 1, 500, 400, 2, 0, 0);
    EXPECT_EQ(CurrentLevel.gold_earned, 30);
    EXPECT_EQ(g_int_res.CountFlights(1), 3);
    EXPECT_EQ(CountLog("sound not found [g_tile_collect]"), 3);
    EXPECT_EQ(g_int_res.pending, 0);
    for (int i = 0; i < 10 && g_int_res.AnyFlight(); ++i) {
        Advance(60);
    }
    EXPECT_FALSE(g_int_res.AnyFlight());
    EXPECT_EQ(g_int_res.count + g_int_res.pending, 3);
    EXPECT_EQ(CountLog("sound not found [a3_res_add]"), 1);

    g_int_res.AddFly(1, 1, 500, 400, 2, 0, 0);
    for (int i = 0; i < 10 && g_int_res.AnyFlight(); ++i) {
        Advance(60);
    }
    EXPECT_EQ(CountLog("sound not found [a3_res_add]"), 1);  // within the second
}

TEST_F(ResTest, GemsFlyInTwoLegsAndSoundLaterWhilePlantsSoundAtOnce) {
    g_int_res.Init();
    g_int_res.AddFly(3, 1, 300, 300, 2, 0, 0);
    EXPECT_EQ(g_int_res.flights[0].stage, 0);
    EXPECT_EQ(CurrentLevel.gold_earned, 15);
    EXPECT_EQ(PlayerProfile.award_stat[8], 1);  // gems
    EXPECT_EQ(CountLog("sound not found [g_gem_collect]"), 0);
    FrameMs(399);
    LevelDelayedCalls.Update(-1);
    EXPECT_EQ(CountLog("sound not found [g_gem_collect]"), 0);
    FrameMs(2);
    LevelDelayedCalls.Update(-1);
    EXPECT_EQ(CountLog("sound not found [g_gem_collect]"), 1);

    g_int_res.AddFly(7, 1, 300, 300, 9, 0, 0);  // a plant skin outside the five is the fifth
    EXPECT_EQ(CountLog("sound not found [g_gem_collect]"), 2);
    EXPECT_TRUE(g_int_res.flights[1].extra_node);
}

TEST_F(ResTest, TheFiftyFirstFlightIsDroppedWithoutATrace) {
    g_int_res.Init();
    for (int i = 0; i < G_INT_RES::kFlights; ++i) g_int_res.AddFly(6, 1, 100, 100, 0, 0, 0);
    const int gold = CurrentLevel.gold_earned;
    const int sounds = CountLog("sound not found [g_phoenix_collect]");
    g_int_res.AddFly(6, 1, 100, 100, 0, 0, 0);
    EXPECT_EQ(g_int_res.CountFlights(6), 50);
    EXPECT_EQ(CurrentLevel.gold_earned, gold);
    EXPECT_EQ(CountLog("sound not found [g_phoenix_collect]"), sounds);
}

TEST_F(ResTest, BonusChestGoldFollowsTheListThenItsLastItem) {
    CurrentLevel.mode = "bonus";
    ResetLevelState();  // the level takes its list at entry
    g_int_res.Init();
    for (int i = 0; i < 3; ++i) g_int_res.AddFly(8, 7, 100, 100, 0, 0, 0);
    EXPECT_EQ(g_int_res.flights[0].amount, 100);
    EXPECT_EQ(g_int_res.flights[1].amount, 150);
    EXPECT_EQ(g_int_res.flights[2].amount, 150);
    EXPECT_EQ(CurrentLevel.gold_earned, 400);
    EXPECT_EQ(g_int_res.CountFlights(8), 3);
}

}  // namespace

namespace {

// A gem flies to the panel in the look of its skin: every skin a board gem can have (1 to 10) has
// its flying node in the shipped data, so no collected gem logs a missing node.
TEST(ShippedResFlightsTest, EveryGemSkinHasItsFlyingNode) {
    z_engine::Lua data;
    ASSERT_EQ(data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua"), 0);
    const z_engine::LuaRef nodes = data.GetGlobal("NODES");
    ASSERT_TRUE(nodes.IsTable());
    for (int skin = 1; skin <= 10; ++skin) EXPECT_TRUE(nodes["s_gem_fly_" + std::to_string(skin)].IsTable()) << skin;
}

}  // namespace
