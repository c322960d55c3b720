/*
 * Checks how the level to play is chosen and what winning it changes. SelectCurrentLevel reads the
 * player's choice or the saved cursor and copies that level's record into CurrentLevel; a test
 * then sets what the play would have produced, such as gold or a time, and LevelWin books it into
 * the profile and the level records and saves. The order matters, as a selection made later fills
 * CurrentLevel anew. These records are globals, so cases that run in a loop go back to a fresh
 * state or rewrite the fields they use.
 */
#include <gtest/gtest.h>

#include "game/progress/awards.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/save/save_ranges.h"
#include "game/services/game_log.h"
#include "tests/support/save_fixture.h"

namespace {

// Main levels l1 (gold, prize 10, building 1, reel r1, map shell 0), l2 (p_diff), l3 (crash);
// extra and edition levels "x" (bonus); shell 0 of collection 1, shell 1 of collection 2 on the map.
class LevelSelectTest : public ztest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        OneActivePlayer(0);
        Fresh();
    }
    // Every progress record and choice back at its start, as a new run of a case needs.
    static void Fresh() {
        ResetProfileState();
        SetAwardThresholds();
        LevelChoice = LevelChoiceState{};
        LevelResult = LevelResultState{};
        CurrentLevel = CurrentLevelState{};
        // The debug start level is read from this Lua global, so a case that set it would
        // otherwise steer the next one.
        GameData().DoString("debug = nil");
    }
    void TearDown() override {
        GameLog::SetEnabled(false);
        SaveTest::TearDown();
    }
};

// choose runs on a fresh state just before the selection; as a plain function pointer it takes
// only lambdas without captures. group is the value expected in last_played_level: 0 for main
// levels, 1 for the extra choice, 2 for the edition choice.
struct SelectCase {
    const char* what;
    void (*choose)();
    std::string name;
    std::string mode;
    int group;
    int level_num_after;
    bool is_board;
};

// A cursor outside the list, 99 or -4, is put back to 0. The debug start level moves the cursor
// itself (l3 leaves it at 2), while a list choice plays l2 and leaves the cursor at 0. An extra
// group out of range falls back to the main level under the cursor.
TEST_F(LevelSelectTest, EachSourceFillsTheCurrentLevelFromItsRecord) {
    const SelectCase cases[] = {
        {"current main level", [] {}, "l1", "gold", 0, 0, true},
        {"extra choice", [] { LevelChoice.extra = true, LevelChoice.extra_group = 1, LevelChoice.extra_index = 8,
                                 LevelChoice.extra_name = "xe"; },
         "xe", "bonus", 1, 0, true},
        {"edition choice", [] { LevelChoice.edition = true, LevelChoice.edition_index = 35,
                                   LevelChoice.edition_name = "ge"; },
         "ge", "bonus", 2, 0, true},
        {"list choice", [] { LevelChoice.list = true, LevelChoice.list_index = 1; }, "l2", "p_diff", 0, 0, false},
        {"cursor of a bigger game", [] { PlayerProfile.level_num = 99; }, "l1", "gold", 0, 0, true},
        {"negative cursor", [] { PlayerProfile.level_num = -4; }, "l1", "gold", 0, 0, true},
        {"debug start level", [] { GameData().DoString("debug = { play_level = 'l3' }"); }, "l3", "crash", 0, 2,
         true},
        {"unknown debug start level keeps the cursor",
         [] { PlayerProfile.level_num = 1; GameData().DoString("debug = { play_level = 'nope' }"); }, "l2", "p_diff",
         0, 1, false},
        {"editor test ignores the debug start level",
         [] { LevelChoice.editor_test = true; GameData().DoString("debug = { play_level = 'l3' }"); }, "l1", "gold",
         0, 0, true},
        {"extra choice out of range is no choice",
         [] { LevelChoice.extra = true, LevelChoice.extra_group = 5, PlayerProfile.level_num = 2; }, "l3", "crash",
         0, 2, true},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // No case expects 7, so a selection that leaves this field alone fails.
        PlayerProfile.last_played_level = 7;
        c.choose();
        SelectCurrentLevel();
        EXPECT_EQ(CurrentLevel.name, c.name);
        EXPECT_EQ(CurrentLevel.mode, c.mode);
        EXPECT_EQ(PlayerProfile.last_played_level, c.group);
        EXPECT_EQ(PlayerProfile.level_num, c.level_num_after);
        EXPECT_EQ(CurrentLevel.is_board, c.is_board);
    }
}

TEST_F(LevelSelectTest, MainRecordFieldsAndShellTakenAreCopied) {
    main_levels[0].medal = 3;
    main_levels[0].shell = 1;
    main_levels[0].res_uin = 9;  // outside the buildings
    main_levels[0].shellspy = 1;
    PlayerProfile.shell[1] = 11;
    SelectCurrentLevel();
    EXPECT_EQ(CurrentLevel.prize, 10);
    EXPECT_EQ(CurrentLevel.reel, "r1");
    EXPECT_EQ(CurrentLevel.res_uin, 0);
    EXPECT_EQ(CurrentLevel.prior_medal, 3);
    EXPECT_EQ(CurrentLevel.shellspy, 1);
    EXPECT_EQ(CurrentLevel.main_index, 0);
    EXPECT_TRUE(CurrentLevel.shell_taken);

    // In these two modes the shell is not reported as taken, though its state is still 11.
    for (const char* mode : {"shell", "puzzle"}) {
        main_levels[0].type = mode;
        SelectCurrentLevel();
        EXPECT_FALSE(CurrentLevel.shell_taken) << mode;
    }
    main_levels[0].type = "gold";
    PlayerProfile.shell[1] = 1;
    SelectCurrentLevel();
    EXPECT_FALSE(CurrentLevel.shell_taken);
}

// LevelWin works on what SelectCurrentLevel filled in, so the gold is set between the two calls.
// Status 2 is a won level and 1 an opened one. The 25 gold lands in res_cur[1] because l1 belongs
// to building 1.
TEST_F(LevelSelectTest, WinningMainLevelsAdvancesTheCursorAndBooksGold) {
    SelectCurrentLevel();
    CurrentLevel.gold_earned = 25;
    LevelWin();
    EXPECT_EQ(main_levels[0].status, 2);
    EXPECT_EQ(main_levels[1].status, 1);
    EXPECT_EQ(PlayerProfile.level_num, 1);
    EXPECT_EQ(PlayerProfile.reel_name, "r1");
    EXPECT_EQ(PlayerProfile.res_cur[1], 25);
    EXPECT_EQ(ProfileList.run_wins[0], 1);

    // The last main level wraps the cursor and the levels page and opens nothing.
    PlayerProfile.level_num = 2;
    PlayerProfile.cur_page_levels = 3;
    // Cleared after the first win, so that a last level which wrongly opened the first one would
    // show up as a status other than 0.
    main_levels[0].status = 0;
    SelectCurrentLevel();
    LevelWin();
    EXPECT_EQ(PlayerProfile.level_num, 0);
    EXPECT_EQ(PlayerProfile.cur_page_levels, 0);
    EXPECT_EQ(main_levels[0].status, 0);
    EXPECT_EQ(main_levels[2].status, 2);
}

TEST_F(LevelSelectTest, SavedCursorOutsideTheMainListIsWonAsTheFirstLevel) {
    SelectCurrentLevel();
    // Set after the selection, which would have put it back to 0. LevelWin must therefore cope
    // with the bad cursor itself: it wins level 0 and goes on to 1.
    PlayerProfile.level_num = 150;
    LevelWin();
    EXPECT_EQ(main_levels[0].status, 2);
    EXPECT_EQ(PlayerProfile.level_num, 1);
}

TEST_F(LevelSelectTest, ReplaysAndTasksChangeWhatTheWinGives) {
    // A main level replayed from the list: status and medal only, the reel cleared, the cursor kept.
    PlayerProfile.dif = 1;
    PlayerProfile.reel_name = "old";
    PlayerProfile.level_num = 2;
    LevelChoice.list = true;
    LevelChoice.list_index = 0;
    SelectCurrentLevel();
    // Medal 2 needs both flags: timed lets the win change the medal, and gold_time makes it 2
    // rather than 1 when dif is 1.
    CurrentLevel.timed = true;
    LevelResult.gold_time = true;
    CurrentLevel.gold_earned = 40;
    LevelWin();
    EXPECT_EQ(main_levels[0].status, 2);
    EXPECT_EQ(main_levels[0].medal, 2);
    EXPECT_EQ(PlayerProfile.reel_name, "");
    EXPECT_EQ(PlayerProfile.res_cur[1], 0);
    EXPECT_EQ(PlayerProfile.level_num, 2);

    // A replayed extra level: no gold and no reel, but the medal rule.
    LevelChoice = LevelChoiceState{};
    LevelChoice.extra = true;
    LevelChoice.extra_index = 4;
    LevelChoice.extra_replay = true;
    PlayerProfile.reel_name = "kept";
    SelectCurrentLevel();
    // gold_time is still set from the first win, as this test does not reset LevelResult; that is
    // why the extra level gets medal 2 as well.
    CurrentLevel.timed = true;
    LevelWin();
    EXPECT_EQ(extra_levels[0][4].status, 2);
    EXPECT_EQ(extra_levels[0][4].medal, 2);
    EXPECT_EQ(PlayerProfile.reel_name, "kept");
    EXPECT_EQ(PlayerProfile.res_cur[0], 0);
    EXPECT_EQ(PlayerProfile.level_num, 2);

    // A level with the shell task books no gold; untimed wins keep the medal.
    LevelChoice = LevelChoiceState{};
    PlayerProfile.level_num = 0;
    SelectCurrentLevel();
    CurrentLevel.gold_earned = 30;
    LevelResult.task_kind = kShellTaskKind;
    LevelWin();
    EXPECT_EQ(PlayerProfile.res_cur[1], 0);
    EXPECT_EQ(main_levels[0].medal, 2);
}

TEST_F(LevelSelectTest, BonusWinMovesTheUnbuiltStagesOfTheFourthBuildingByItsGoldAgainstTheLevelsOwnPrize) {
    // The level's own prize is 10; the panel's task prize (2000) plays no part. Four stages are
    // built, the map has shown 495: a stage is never brought to or under that count.
    struct Case {
        int gold;
        int expected[kResStages];
    };
    // Each unbuilt stage moves by the gold less the prize. With 16 the shift is 6, so 500, 600 and
    // 700 become 506, 606 and 706. With 3 it is -7, and 500 would fall to 493, but it stops one
    // above the shown count, at 495 + 1 = 496. The four built stages stay.
    const Case cases[] = {{16, {100, 200, 300, 400, 506, 606, 706}},
                          {10, {100, 200, 300, 400, 500, 600, 700}},
                          {3, {100, 200, 300, 400, 496, 593, 693}},
                          {0, {100, 200, 300, 400, 496, 590, 690}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // A win changes the stages and moves the cursor, so each case writes them anew.
        for (int i = 0; i < kResStages; ++i) PlayerProfile.res_need[3][i] = 100 * (i + 1);
        main_levels[0].type = "bonus";
        main_levels[0].res_num = 10;
        PlayerProfile.res_build[3] = 4;
        PlayerProfile.res_show[3] = 495;
        PlayerProfile.level_num = 0;
        SelectCurrentLevel();
        CurrentLevel.prize = 2000;
        CurrentLevel.gold_earned = c.gold;
        LevelWin();
        for (int i = 0; i < kResStages; ++i) EXPECT_EQ(PlayerProfile.res_need[3][i], c.expected[i]) << i;
    }
}

// Gold won onto a count at the top of its range stays at the top, and the win saves a profile that
// reads back without a word; a count already past it (a save never loaded) is not moved and does
// not wrap. A bonus level's stages move no further than the top either.
TEST_F(LevelSelectTest, GoldWonOntoTheTopOfItsRangeStopsThere) {
    const int top = SavedHigh("res_cur");
    struct Case {
        const char* what;
        void (*choose)();
        int building, before, gold;
        int expected;
        bool bonus;
    };
    const Case cases[] = {
        {"main level at the top", [] {}, 1, top, 25, top, false},
        {"main level one short", [] {}, 1, top - 1, 25, top, false},
        {"main level past an int's top", [] {}, 1, 2147483647, 2147483647, 2147483647, false},
        {"extra level at the top", [] { LevelChoice.extra = true, LevelChoice.extra_index = 2; }, 0, top, 1, top, false},
        {"bonus main level at the top", [] { main_levels[0].type = "bonus"; }, 1, top, 2147483647, top, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.choose();
        SelectCurrentLevel();
        CurrentLevel.res_uin = c.building;
        CurrentLevel.prize = c.gold;
        CurrentLevel.gold_earned = c.gold;
        PlayerProfile.res_cur[c.building] = c.before;
        PlayerProfile.res_show[3] = top;
        // The stages start at top - 6 and rise by one. In the bonus case the huge gain lifts each
        // of them to the top. One above the shown count would be top + 1 here, but the range's top
        // comes first.
        for (int i = 0; i < kResStages; ++i) PlayerProfile.res_need[3][i] = top - 6 + i;
        LevelWin();
        EXPECT_EQ(PlayerProfile.res_cur[c.building], c.expected);
        for (int i = 0; i < kResStages; ++i) EXPECT_EQ(PlayerProfile.res_need[3][i], c.bonus ? top : top - 6 + i) << i;
        main_levels[0].type = "gold";
        // The case past an int's top ends with a count outside the saved range, so it has no equal
        // reload to check.
        if (c.expected != top) continue;
        // With the log emptied and the profile reset, both the count and a range warning can come
        // from this load alone.
        Hge().ClearLog();
        ResetProfileState();
        ASSERT_TRUE(LoadProfile());
        EXPECT_EQ(PlayerProfile.res_cur[c.building], top);
        EXPECT_EQ(CountLog("values out of range"), 0) << LogText();
    }
}

TEST_F(LevelSelectTest, MinigameWinAdvancesWithoutGold) {
    // l2 has the mode p_diff and is no board: LevelWin sets its gold back to 0 and leaves its
    // status at 0, yet still moves the cursor on.
    PlayerProfile.level_num = 1;
    SelectCurrentLevel();
    ASSERT_FALSE(CurrentLevel.is_board);
    CurrentLevel.gold_earned = 50;
    LevelWin();
    EXPECT_EQ(CurrentLevel.gold_earned, 0);
    EXPECT_EQ(main_levels[1].status, 0);
    EXPECT_EQ(PlayerProfile.level_num, 2);
}

// From nothing, dif 1 gives 1, or 2 with gold; dif 2 gives 3, or 5 with gold. Medal 4 is reached
// from either side: from 3 by gold at dif 1, or from 2 by a win without gold at dif 2. With dif 0
// the medal stays as it was.
TEST_F(LevelSelectTest, MedalRuleRaisesAndNeverLowers) {
    struct Case {
        int medal, dif;
        bool gold;
        int expected;
    } cases[] = {
        {0, 1, false, 1}, {1, 1, false, 1}, {3, 1, false, 3}, {0, 1, true, 2}, {1, 1, true, 2}, {3, 1, true, 4},
        {4, 1, true, 4},  {5, 1, true, 5},  {0, 2, false, 3}, {1, 2, false, 3}, {2, 2, false, 4}, {5, 2, false, 5},
        {0, 2, true, 5},  {4, 2, true, 5},  {2, 0, true, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinMedal(c.medal, c.dif, c.gold), c.expected) << c.medal << " " << c.dif << " " << c.gold;
}

// The 54 is the played time as a percentage of the limit, rounded down: 65000 * 100 / 120000. The
// timed gold and battle lines add the milliseconds and the gold flag. Minutes are not split into
// hours and part seconds are dropped, so 6009500 ms reads 100:09.
TEST_F(LevelSelectTest, WinLogLineFollowsTheModeAndTheTimer) {
    struct Case {
        const char* mode;
        bool timed;
        const char* line;
    } cases[] = {
        {"gold", true, "--- LEVEL WIN - GOLD - lv, dif = 2, TIME = 01:05(65000ms) / 02:00(120000ms) (54, 1) ---\n"},
        {"crash", false, "--- LEVEL WIN - FLOWER - lv, dif = 2, TIME = NOTIME 01:05 / 02:00 (54) ---\n"},
        {"battle", true, "--- LEVEL WIN - BATTLE - lv, TIME = 01:05(65000ms) / 02:00(120000ms) (54, 1) ---\n"},
        {"bonus", true, "--- LEVEL WIN - BONUS - lv, GOLD = 33, CHESTS = 4 ---\n"},
        {"puzzle", true, "--- LEVEL WIN - EXTRA PUZZLE - lv ---\n"},
        {"p_ispy", true, "--- MG WIN - P_ISPY - lv, TIME = 100:09 ---\n"},
        {"nosuch", true, ""},
    };
    PlayerProfile.dif = 2;
    LevelResult.played_ms = 65000;
    LevelResult.limit_ms = 120000;
    LevelResult.gold_time = true;
    LevelResult.chests = 4;
    LevelResult.minigame_ms = 100 * 60000 + 9500;
    CurrentLevel.name = "lv";
    CurrentLevel.gold_earned = 33;
    for (const Case& c : cases) {
        CurrentLevel.mode = c.mode;
        CurrentLevel.timed = c.timed;
        // SelectCurrentLevel is not called in this test, so the flag that tells a board from a
        // minigame is set by hand to fit the mode.
        CurrentLevel.is_board = CurrentLevel.mode != "p_ispy";
        EXPECT_EQ(LevelWinLogText(), c.line) << c.mode;
    }
    // A level without a limit divides by 1.
    CurrentLevel.mode = "gold";
    CurrentLevel.timed = false;
    LevelResult.limit_ms = 0;
    EXPECT_EQ(LevelWinLogText(), "--- LEVEL WIN - GOLD - lv, dif = 2, TIME = NOTIME 01:05 / 00:00 (6500000) ---\n");
}

TEST_F(LevelSelectTest, WinIsSavedAndReloadsEqual) {
    PlayerProfile.dif = 1;
    SelectCurrentLevel();
    CurrentLevel.timed = true;
    CurrentLevel.gold_earned = 12;
    LevelWin();
    // Taken before the reset and compared after the load, so a value lost or changed on its way
    // through the file shows up.
    const std::string saved = ProfileText();
    ResetProfileState();
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(ProfileText(), saved);
    EXPECT_EQ(main_levels[0].medal, 1);
    EXPECT_TRUE(Has("profile_list.lua"));
}

// Opening takes a map shell from 0 to 1 and collecting leaves it at 10. Neither call lowers a
// state: collecting keeps 11, and opening keeps 10. Collecting the same shell twice raises stat 16
// once.
TEST_F(LevelSelectTest, ShellOperationsKeepToTheTableAndTheirStates) {
    shell_info[0].colnum = 0;
    CollectShell(0);
    EXPECT_EQ(PlayerProfile.shell[0], 10);
    EXPECT_EQ(PlayerProfile.award_stat[16], 1);
    EXPECT_TRUE(IsShellCollected(0));
    CollectShell(0);
    PlayerProfile.shell[1] = 11;
    CollectShell(1);
    EXPECT_EQ(PlayerProfile.shell[1], 11);
    EXPECT_EQ(PlayerProfile.award_stat[16], 1);
    // With colnum 1 the collected shell adds nothing to stat 16, unlike shell 0, whose colnum was
    // set to 0.
    shell_info[1].colnum = 1;
    PlayerProfile.shell[1] = 0;
    CollectShell(1);
    EXPECT_EQ(PlayerProfile.award_stat[16], 1);
    // The table holds two shells here, so 2 is the first index past its end.
    for (int bad : {-1, 2, 84}) {
        CollectShell(bad);
        OpenShell(bad);
        EXPECT_FALSE(IsShellCollected(bad));
    }

    PlayerProfile.shell[0] = 0;
    PlayerProfile.shell[1] = 0;
    OpenShell(0);  // not a map shell
    OpenShell(1);
    EXPECT_EQ(PlayerProfile.shell[0], 0);
    EXPECT_EQ(PlayerProfile.shell[1], 1);
    PlayerProfile.shell[1] = 10;
    OpenShell(1);
    EXPECT_EQ(PlayerProfile.shell[1], 10);
    EXPECT_EQ(FindMainLevel("l3"), 2);
    EXPECT_EQ(FindMainLevel("none"), -1);
}

}  // namespace
