// The level's statistics: combo sounds by chain length, the level timer started by the first
// accepted chain only, the gold-time counts by difficulty and prior medal, and the bonus chests.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "tests/game/level/panel_fixture.h"

namespace {

// Calls the global g_level_stat directly, with no board in play, and checks what each call leaves
// in its own fields, in PlayerProfile.award_stat, in g_int_timer and in the log. These globals
// keep their values from one call to the next. A loop over cases therefore either clears what it
// is about to check or compares with a count taken just before the call. The tests outside such
// loops rely on starting from zeroed counts.
class LevelStatTest : public ztest::PanelTest {};

TEST_F(LevelStatTest, LongChainsPlayTheirComboSound) {
    struct Case {
        int length;
        const char* sound;  // nullptr: none
    };
    for (const Case& k : {Case{5, nullptr}, Case{6, "g_combo_1"}, Case{7, "g_combo_1"}, Case{8, "g_combo_2"},
                          Case{9, "g_combo_2"}, Case{10, "g_combo_3"}, Case{17, "g_combo_3"}}) {
        SCOPED_TRACE(k.length);
        // A sound is seen here only by the log line for its failed lookup. The log keeps growing,
        // so each case measures the difference.
        const int before = CountLog("sound not found [g_combo_");
        const int named = k.sound ? CountLog(std::string("sound not found [") + k.sound + "]") : 0;
        g_level_stat.AddChain(k.length);
        // The prefix count rules out a second sound; the full name below tells which one was asked
        // for.
        EXPECT_EQ(CountLog("sound not found [g_combo_") - before, k.sound ? 1 : 0);
        if (k.sound) {
            EXPECT_EQ(CountLog(std::string("sound not found [") + k.sound + "]") - named, 1);
        }
    }
    EXPECT_EQ(g_level_stat.chains, 7);
    EXPECT_EQ(g_level_stat.chains_for_tips, 7);
    // Keeps the maximum, not the sum, which would be 62.
    EXPECT_EQ(PlayerProfile.award_stat[3], 17);  // the longest chain
}

TEST_F(LevelStatTest, OnlyTheFirstAcceptedChainLetsTheTimerRun) {
    EXPECT_FALSE(g_int_timer.running);
    g_level_stat.AddChain(3);
    EXPECT_TRUE(g_int_timer.running);
    EXPECT_TRUE(g_level_stat.timer_started);
    g_int_timer.Pause();  // the view mode
    g_level_stat.AddChain(3);
    // timer_started is already set, so a later chain must not undo a pause.
    EXPECT_FALSE(g_int_timer.running);
}

TEST_F(LevelStatTest, GoldTimeCountsHalftimeOnceAndHardtimeOnDifficultyTwo) {
    struct Case {
        int dif, medal;
        int halftime, hardtime;
    };
    // On difficulty 1, medal 2 or 4 blocks the halftime count but 3 does not; on difficulty 2,
    // medal 4 still earns hardtime and 5 earns neither.
    const Case cases[] = {{1, 0, 1, 0}, {1, 1, 1, 0}, {1, 2, 0, 0}, {1, 3, 1, 0}, {1, 4, 0, 0},
                          {2, 0, 1, 1}, {2, 2, 0, 1}, {2, 4, 0, 1}, {2, 5, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dif << " " << k.medal);
        PlayerProfile.award_stat[21] = PlayerProfile.award_stat[22] = 0;
        g_int_timer.difficulty = k.dif;
        CurrentLevel.prior_medal = k.medal;
        g_level_stat.CountGoldTime();
        EXPECT_EQ(PlayerProfile.award_stat[21], k.halftime);
        EXPECT_EQ(PlayerProfile.award_stat[22], k.hardtime);
    }
}

TEST_F(LevelStatTest, EachBoardTallyCountsOnItsOwnStatisticChannel) {
    struct Case {
        BoardTally what;
        int channel;  // -1: none
    };
    const Case cases[] = {{BoardTally::kChip, 0},     {BoardTally::kMonolith, 4},  {BoardTally::kCoin, 10},
                          {BoardTally::kTile, 6},     {BoardTally::kEtile, 7},     {BoardTally::kPhoenix, 12},
                          {BoardTally::kCloud, 14},   {BoardTally::kTrans, 15},    {BoardTally::kMedusa, -1},
                          {BoardTally::kEhidden, -1}, {BoardTally::kPlant, -1},    {BoardTally::kCrystal, -1},
                          {BoardTally::kChest, 9},    {BoardTally::kBomb, 11},     {BoardTally::kLightning, 11}};
    // A new tally kind breaks the build until it gets a row here.
    static_assert(std::size(cases) == kBoardTallies);
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.what));
        // Bomb and lightning share channel 11: without clearing, lightning would read 6 instead of
        // 3.
        g_level_stat.Reset();
        for (int& v : PlayerProfile.award_stat) v = 0;
        g_level_stat.Count(k.what, 3);
        EXPECT_EQ(g_level_stat.Of(k.what).calls, 1);
        EXPECT_EQ(g_level_stat.Of(k.what).total, 3);
        // Checking every channel also proves that a -1 row writes to none.
        for (int c = 0; c < kStatChannels; ++c) {
            // A coin also keeps the level's best on channel 1.
            const bool counted = c == k.channel || (k.what == BoardTally::kCoin && c == 1);
            EXPECT_EQ(PlayerProfile.award_stat[c], counted ? 3 : 0) << c;
        }
    }
}

TEST_F(LevelStatTest, ChestsCountForTheWinOnlyInABonusLevelAndCoinsKeepTheirBest) {
    g_level_stat.Count(BoardTally::kChest, 2);
    EXPECT_EQ(g_level_stat.bonus_chests, 0);
    CurrentLevel.mode = "bonus";
    g_level_stat.Count(BoardTally::kChest, 2);
    EXPECT_EQ(g_level_stat.bonus_chests, 2);
    // Both calls reach the profile, 2 + 2, though only the second counted as bonus.
    EXPECT_EQ(PlayerProfile.award_stat[9], 4);

    g_level_stat.Count(BoardTally::kCoin, 3);
    g_level_stat.Count(BoardTally::kCoin, 2);
    EXPECT_EQ(PlayerProfile.award_stat[10], 5);
    EXPECT_EQ(PlayerProfile.award_stat[1], 5);  // the most in one level
}

}  // namespace
