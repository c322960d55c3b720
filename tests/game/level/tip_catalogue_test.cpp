// The tip catalogue on a faked level: field 0 with pieces put on it, the level's name, mode and
// counters set by hand. Requests are refused in their order, each condition holds only on its
// level and state, the queue waits each head's delay and the player's readiness, and a board tip
// whose piece has gone is given up instead of freezing the level.
#include <gtest/gtest.h>

#include <functional>

#include "game/level/a8_tip_window.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/level_stat.h"
#include "game/level/tip_catalogue.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "tests/game/level/tip_fixture.h"

namespace {

using TipCatalogueTest = ztest::TipTest;

TEST_F(TipCatalogueTest, LoadReadsEachTipsSettingsAndGivesDefaultsToAMissingEntry) {
    EXPECT_EQ(Tips.show_pause[0], 300);
    EXPECT_TRUE(Tips.is_show_always[1]);
    EXPECT_TRUE(Tips.is_not_off[63]);
    EXPECT_FALSE(Tips.is_show_always[5]);
    EXPECT_EQ(Tips.show_pause[5], 0);
    EXPECT_EQ(TipName(73), "TIP_G_CRYSTAL");
    EXPECT_EQ(TipName(74), "");
    EXPECT_EQ(TipName(-1), "");
}

TEST_F(TipCatalogueTest, RequestsAreRefusedInTheirOrder) {
    // Each row breaks one rule more than the row before fixes.
    EXPECT_TRUE(Accepted(0));
    PlayerProfile.is_show_tips = false;
    EXPECT_FALSE(Accepted(0));  // tips off
    g_int_timer.time_total = 1000;
    g_int_timer.time_left = 100;
    CurrentLevel.mode = "gold";
    EXPECT_TRUE(Accepted(63));  // is_not_off passes the option
    PlayerProfile.is_show_tips = true;
    PlayerProfile.is_tip[0] = false;
    EXPECT_FALSE(Accepted(0));  // already seen
    PlayerProfile.is_tip[0] = true;
    Tips.Clear();
    Tips.Request(0, 0, kTipNoPos, kTipNoPos);
    Tips.Request(0, 0, kTipNoPos, kTipNoPos);
    EXPECT_EQ(Tips.count, 1);  // already queued
    for (const auto& stop : {&CurrentLevelState::goal_reached, &CurrentLevelState::time_over}) {
        CurrentLevel.*stop = true;
        EXPECT_FALSE(Accepted(0));
        CurrentLevel.*stop = false;
    }
    CurrentLevel.input_allowed = false;
    EXPECT_FALSE(Accepted(0));
    CurrentLevel.input_allowed = true;
    EXPECT_FALSE(Accepted(2));  // no condition: never
    EXPECT_FALSE(Accepted(70));
    // On screen: refused even when shown always.
    A8_OpenTip(1);
    g_level_stat.chains_for_tips = 3;
    EXPECT_FALSE(Accepted(1));
    A8_Close();
    EXPECT_TRUE(Accepted(1));
}

TEST_F(TipCatalogueTest, TheEleventhRequestIsRefusedUntilTheHeadIsShown) {
    CurrentLevel.mode = "crystal";
    // Ten other tips waiting.
    for (int k = 0; k < TipCatalogue::kQueueMax; ++k) {
        Tips.id[k] = 40 + k;
        Tips.channel[k] = 0;
    }
    Tips.count = TipCatalogue::kQueueMax;
    Tips.Request(73, 0, kTipNoPos, kTipNoPos);
    EXPECT_FALSE(Tips.IsQueued(73));
    Tips.count = 9;
    Tips.Request(73, 0, kTipNoPos, kTipNoPos);
    EXPECT_TRUE(Tips.IsQueued(73));
    EXPECT_EQ(Tips.id[9], 73);
}

TEST_F(TipCatalogueTest, EachConditionHoldsOnlyOnItsLevelAndState) {
    struct Case {
        int id;
        const char* level;
        const char* mode;
        int chains;
        int field;
        bool expected;
    };
    const Case cases[] = {
        {0, "level_001_flower", "crash", 0, 0, true},      {0, "level_002_flower", "crash", 0, 0, false},
        // A piece's tip needs no chain: it comes as the level starts.
        {1, "level_001_flower", "crash", 0, 0, true},      {1, "level_002_flower", "crash", 0, 0, false},
        {4, "level_003_heart", "crash", 0, 0, true},       {4, "level_004_heart", "crash", 0, 0, false},
        {45, "level_007_laureal", "object", 0, 0, true},   {68, "level_002_flower", "crash", 0, 0, true},
        {26, "level_011_gold_gem", "gold", 1, 0, true},    {26, "level_011_gold_gem", "gold", 0, 0, false},
        {67, "level_004_heart", "weapon", 3, 0, true},     {67, "level_004_heart", "weapon", 2, 0, false},
        {71, "level_002_flower", "crash", 20, 0, true},    {71, "level_002_flower", "crash", 19, 0, false},
        {72, "level_003_heart", "crash", 10, 0, true},     {72, "level_003_heart", "crash", 9, 0, false},
        {62, "x", "puzzle", 0, 0, true},                   {62, "x", "gold", 0, 0, false},
        {73, "x", "crystal", 0, 0, true},                  {8, "level_007_laureal", "object", 0, 0, true},
        {61, "level_extra_n_01", "shell", 0, 0, true},     {69, "level_002_flower", "crash", 0, 1, true},
        {69, "level_002_flower", "crash", 0, 0, false},    {3, "x", "crash", 0, 0, false},  // no hero set up
        {27, "x", "crash", 0, 0, false},
    };
    // The door's, the gate's and the stones' tips point at their piece: it is on the board.
    Put(ElId::kDoor, 8, 8);
    Put(ElId::kTrans, 10, 8);
    Put(ElId::kMono, 5, 8);
    for (const Case& c : cases) {
        CurrentLevel.name = c.level;
        CurrentLevel.mode = c.mode;
        g_level_stat.chains_for_tips = c.chains;
        cur_field = c.field;
        EXPECT_EQ(Accepted(c.id), c.expected) << c.id << " " << c.level;
    }
}

TEST_F(TipCatalogueTest, ConditionsThatNeedAnotherTipSeenOrChangeState) {
    CurrentLevel.name = "level_003_heart";
    EXPECT_FALSE(Accepted(5));
    PlayerProfile.is_tip[4] = false;
    EXPECT_TRUE(Accepted(5));
    // On the second field the reminder is given up for good.
    cur_field = 1;
    g_level_stat.chains_for_tips = 12;
    EXPECT_FALSE(Accepted(72));
    EXPECT_FALSE(PlayerProfile.is_tip[72]);
    // The second board of level 2: the forget tip is given up and the chain count starts again.
    CurrentLevel.name = "level_002_flower";
    g_level_stat.chains_since_tip = 4;
    EXPECT_TRUE(Accepted(69));
    EXPECT_FALSE(PlayerProfile.is_tip[71]);
    EXPECT_EQ(g_level_stat.chains_since_tip, 0);
    // The stone with a treasure: while one is on the board in sight.
    cur_field = 0;
    EXPECT_FALSE(Accepted(21));
    Put(ElId::kMono, 5, 8);
    EXPECT_TRUE(Accepted(21));
    Put(ElId::kCloud, 5, 8);
    EXPECT_FALSE(Accepted(21));
    // The bonus level's chests tip: after the bonus tip, while a chest is on the board.
    CurrentLevel.name = "level_018_bonus";
    PlayerProfile.is_tip[35] = false;
    EXPECT_FALSE(Accepted(36));
    Put(ElId::kChest, 3, 4);
    EXPECT_TRUE(Accepted(36));
    PlayerProfile.is_tip[35] = true;
    EXPECT_FALSE(Accepted(36));
}

TEST_F(TipCatalogueTest, APiecesTipOpensOnlyWithThePieceInSightAndPointsAtIt) {
    const struct {
        int kind;
        int tip;
        int col, row;
        const char* level;  // where it opens; the ropes', bombs' and great stones' anywhere
        int chains;
        int after;  // the tip that must have been seen first, or -1
    } pieces[] = {
        {ElId::kRope, 14, 3, 3, "level_040_heart", 0, -1},
        {ElId::kBomb, 24, 5, 4, "level_040_heart", 0, -1},
        {ElId::kMonoMega, 31, 7, 5, "level_040_heart", 0, -1},
        {ElId::kMegabomb, 42, 9, 6, "level_040_heart", 0, -1},
        {ElId::kMono, 21, 5, 8, "level_002_flower", 0, -1},
        {ElId::kMono, 66, 12, 8, "level_016_flower", 0, -1},
        {ElId::kMono, 67, 6, 8, "level_004_heart", 3, -1},
        {ElId::kMonoMedusa, 43, 4, 8, "level_014_flower", 0, -1},
        {ElId::kSwordMedusa, 44, 8, 7, "level_014_flower", 0, 43},
        {ElId::kDoor, 45, 8, 8, "level_007_laureal", 0, -1},
        {ElId::kKey, 46, 10, 5, "level_007_laureal", 0, 45},
        {ElId::kTrans, 68, 10, 8, "level_002_flower", 0, -1},
        {ElId::kTrans, 71, 10, 8, "level_002_flower", 20, -1},
        {ElId::kTrans, 72, 6, 8, "level_003_heart", 10, -1},
    };
    for (const auto& p : pieces) {
        SCOPED_TRACE(TipName(p.tip));
        CurrentLevel.name = p.level;
        g_level_stat.chains_for_tips = p.chains;
        if (p.after >= 0) PlayerProfile.is_tip[p.after] = false;
        Field().DelElFromGF(p.col, p.row, ElId::kCloud, true);
        Field().DelElFromGF(p.col, p.row, p.kind, true);
        EXPECT_FALSE(Accepted(p.tip)) << TipName(p.tip) << " with no piece";
        Put(p.kind, p.col, p.row);
        EXPECT_TRUE(Accepted(p.tip)) << TipName(p.tip);
        // It points at the piece: its window stands clear of it.
        const hgeVector at = Field().GetCellPos(p.col, p.row);
        EXPECT_EQ(Tips.x[0], static_cast<int>(at.x)) << TipName(p.tip);
        EXPECT_EQ(Tips.y[0], static_cast<int>(at.y)) << TipName(p.tip);
        // Hidden under a cloud, it is not met yet.
        Put(ElId::kCloud, p.col, p.row);
        EXPECT_FALSE(Accepted(p.tip)) << TipName(p.tip) << " under a cloud";
        Field().DelElFromGF(p.col, p.row, ElId::kCloud, true);
        // Shown with one arrow chosen by its target, it points at the piece.
        GameData().DoString("a8_tips." + TipName(p.tip) + " = { arrow_mode = 1, pos_arrows = { { 512, 384 } } }");
        ASSERT_TRUE(Accepted(p.tip));
        for (int frame = 0; frame < 60 && !A8_IsOpen(); ++frame) Step(20);
        ASSERT_TRUE(A8_IsShowing(p.tip));
        ASSERT_EQ(A8_State().arrow_count, 1);
        EXPECT_EQ(A8_State().arrow_pos[0].x, static_cast<float>(static_cast<int>(at.x)));
        EXPECT_EQ(A8_State().arrow_pos[0].y, static_cast<float>(static_cast<int>(at.y)));
        A8_Close();
        PlayerProfile.is_tip[p.tip] = true;
        Field().DelElFromGF(p.col, p.row, p.kind, true);
    }
}

TEST_F(TipCatalogueTest, TheTimerTipNeedsATimeLimitAndAFifthOfItLeft) {
    CurrentLevel.mode = "gold";
    EXPECT_FALSE(Accepted(63));  // no limit: no division by zero, no tip
    g_int_timer.time_total = 10000;
    g_int_timer.time_left = 2000;
    EXPECT_FALSE(Accepted(63));  // exactly 20 %
    g_int_timer.time_left = 1999;
    EXPECT_TRUE(Accepted(63));
    for (const char* m : {"puzzle", "bonus", "battle"}) {
        CurrentLevel.mode = m;
        EXPECT_FALSE(Accepted(63)) << m;
    }
    CurrentLevel.mode = "gold";
    PlayerProfile.level_num = 0;
    EXPECT_FALSE(Accepted(63));
}

TEST_F(TipCatalogueTest, BoardTipsTakeThePiecesPlaceAndSkipCoveredOnes) {
    Put(ElId::kCoin, 4, 3);
    Put(ElId::kCoin, 2, 5);
    const hgeVector first = Field().GetCellPos(4, 3);
    EXPECT_TRUE(Accepted(7));
    EXPECT_EQ(Tips.x[0], static_cast<int>(first.x));
    EXPECT_EQ(Tips.y[0], static_cast<int>(first.y));
    // Not while the board is busy or the player cannot act.
    s_field.fall_pending = true;
    EXPECT_FALSE(Accepted(7));
    s_field.fall_pending = false;
    g_level_stat.field_idle = false;
    EXPECT_FALSE(Accepted(7));
    g_level_stat.field_idle = true;
    // A cloud over the first coin: the second one is pointed at.
    Put(ElId::kCloud, 4, 3);
    hgeVector at;
    EXPECT_EQ(TipCatalogue::CountOnBoard(ElId::kCoin, at), 1);
    EXPECT_EQ(at.x, Field().GetCellPos(2, 5).x);
    // The cloud tip points at the cloud itself, though it covers its cell.
    EXPECT_TRUE(Accepted(6));
    EXPECT_EQ(Tips.x[0], static_cast<int>(first.x));
    EXPECT_EQ(Tips.y[0], static_cast<int>(first.y));
    // Trigger reminder: wings but no door, and only once a few chains have left them unused.
    CurrentLevel.name = "level_010_laureal";
    g_level_stat.chains_for_tips = 3;
    EXPECT_FALSE(Accepted(23));
    Put(ElId::kWings, 6, 6);
    EXPECT_TRUE(Accepted(23));
    g_level_stat.chains_for_tips = 0;
    EXPECT_FALSE(Accepted(23));
    g_level_stat.chains_for_tips = 3;
    Put(ElId::kDoor, 7, 6);
    EXPECT_FALSE(Accepted(23));
}

// The reminders of the wing stone (23) and of the gate (71 on level 2, 72 on level 3) are for a
// player who has left the thing unused; the chain that uses it may be the very one that reaches the
// reminder's count.
TEST_F(TipCatalogueTest, AReminderNeverOpensRightAfterTheDeedItRemindsOf) {
    struct Reminder {
        int id;
        const char* level;
        int chains;
    };
    const Reminder wings{23, "level_010_laureal", 3}, gate2{71, "level_002_flower", 20}, gate3{72, "level_003_heart", 10};
    const auto set_up = [this](const Reminder& r) {
        s_am = S_AM{};
        cur_field = 0;
        CurrentLevel.name = r.level;
        CurrentLevel.mode = "crash";
        g_level_stat.chains_for_tips = r.chains;
        PlayerProfile.is_tip[r.id] = PlayerProfile.is_tip[73] = true;
        Field().DelElFromGF(6, 6, ElId::kWings, true);
        Field().DelElFromGF(6, 6, ElId::kTrans, true);
        // The wing stone, or the gate the reminder points at.
        Put(r.id == 23 ? ElId::kWings : ElId::kTrans, 6, 6);
    };
    // The deed under way as the count is reached: not asked for.
    for (const Reminder& r : {wings, gate2, gate3}) {
        SCOPED_TRACE(r.id);
        set_up(r);
        EXPECT_TRUE(Accepted(r.id));  // left unused
        s_am.AddWork(r.id == 23 ? AmKind::kWings : AmKind::kTrans);
        EXPECT_FALSE(Accepted(r.id));
    }
    // The deed done while it waited: given up without a word, and the tip behind it shows.
    const struct {
        const char* what;
        Reminder reminder;
        std::function<void()> deed;
    } deeds[] = {
        {"the wing stone taken", wings, [this] { Field().DelElFromGF(6, 6, ElId::kWings, true); }},
        {"the wing stone flying", wings, [] { s_am.AddWork(AmKind::kWings); }},
        {"level 2's gate being passed", gate2, [] { s_am.AddWork(AmKind::kTrans); }},
        {"level 2's gate passed", gate2, [] { cur_field = 1; }},
        {"given up by the second board's tip", gate2, [] { PlayerProfile.is_tip[71] = false; }},
        {"level 3's gate being passed", gate3, [] { s_am.AddWork(AmKind::kTrans); }},
        {"level 3's gate passed", gate3, [] { cur_field = 1; }},
    };
    for (const auto& d : deeds) {
        SCOPED_TRACE(d.what);
        set_up(d.reminder);
        Tips.Clear();
        Tips.Request(d.reminder.id, 0, kTipNoPos, kTipNoPos);
        ASSERT_TRUE(Tips.IsQueued(d.reminder.id));
        CurrentLevel.mode = "crystal";
        Tips.Request(73, 0, kTipNoPos, kTipNoPos);
        ASSERT_EQ(Tips.count, 2);
        const int warnings = CountLog("dropped");
        d.deed();
        Step(20);
        EXPECT_FALSE(A8_IsOpen());
        EXPECT_EQ(Tips.count, 1);
        EXPECT_EQ(CountLog("dropped"), warnings);
        Step(20);
        EXPECT_TRUE(A8_IsShowing(73));
        A8_Close();
    }
    // Nothing done while it waited: it shows.
    for (const Reminder& r : {wings, gate2, gate3}) {
        SCOPED_TRACE(r.id);
        set_up(r);
        EXPECT_TRUE(Accepted(r.id));
        Step(20);
        EXPECT_TRUE(A8_IsShowing(r.id));
        A8_Close();
    }
}

TEST_F(TipCatalogueTest, TheQueueWaitsTheDelayAndThePlayerThenShowsTheHead) {
    Tips.Request(0, 0, kTipNoPos, kTipNoPos);  // 300 ms
    CurrentLevel.name = "level_007_laureal";
    Tips.Request(8, 0, kTipNoPos, kTipNoPos);
    ASSERT_EQ(Tips.count, 2);
    EXPECT_TRUE(Tips.HasChannel(0));
    EXPECT_FALSE(Tips.HasChannel(1));
    Step(200);
    EXPECT_FALSE(A8_IsOpen());
    g_level_stat.field_idle = false;
    Step(200);
    EXPECT_FALSE(A8_IsOpen());  // the delay is over, the player is busy
    g_level_stat.field_idle = true;
    Step(20);
    EXPECT_TRUE(A8_IsShowing(0));
    EXPECT_EQ(Tips.count, 1);
    Step(20);
    EXPECT_TRUE(A8_IsShowing(0));  // nothing moves while a tip shows
    A8_Close();
    EXPECT_FALSE(PlayerProfile.is_tip[0]);
    Step(20);
    EXPECT_TRUE(A8_IsShowing(8));
    EXPECT_EQ(Tips.count, 0);
    EXPECT_EQ(Tips.last_shown, 8);
}

TEST_F(TipCatalogueTest, TheTileTipAskedWithThreeMissingShowsAsTheLastOneWithOneMissing) {
    CurrentLevel.name = "level_006_gold_tile";
    Put(ElId::kTile, 5, 5);
    g_int_res.goal = 10;
    g_int_res.count = 7;
    Tips.Request(12, 0, kTipNoPos, kTipNoPos);
    ASSERT_TRUE(Tips.IsQueued(12));
    g_int_res.count = 9;
    Step(20);
    EXPECT_TRUE(A8_IsShowing(13));
    EXPECT_FALSE(PlayerProfile.is_tip[12]);
    const TipWindowState& s = A8_State();
    EXPECT_EQ(s.tip_name, "TIP_G_TILE_LITTLE2");
}

TEST_F(TipCatalogueTest, ABoardTipWhosePieceIsGoneIsDroppedAfterItsDelay) {
    CurrentLevel.name = "level_003_heart";
    g_level_stat.chains_for_tips = 1;
    const int etile = Put(ElId::kETile, 3, 3);
    Tips.Request(4, 0, kTipNoPos, kTipNoPos);
    CurrentLevel.name = "level_007_laureal";
    Tips.Request(8, 0, kTipNoPos, kTipNoPos);
    ASSERT_EQ(Tips.count, 2);
    Field().DelElFromGF(3, 3, ElId::kETile, true);
    (void)etile;
    Step(20);
    EXPECT_FALSE(A8_IsOpen());
    EXPECT_EQ(Tips.count, 1);  // given up, the level no longer frozen by it
    EXPECT_TRUE(PlayerProfile.is_tip[4]);
    Step(20);
    EXPECT_TRUE(A8_IsShowing(8));
}

TEST_F(TipCatalogueTest, TipsQueuedBeforeTheGoalOrTheEndOfPlayAreGivenUpThen) {
    // Each way the play ends, or its goal comes in hand before the counter shows it.
    const struct {
        const char* what;
        std::function<void()> end;
    } ends[] = {
        {"goal reached", [] { CurrentLevel.goal_reached = true; }},
        {"time over", [] { CurrentLevel.time_over = true; }},
        {"the last pieces counting up", [] { g_int_res.pending = 3; }},
        {"the last pieces flying to the counter", [] {
             g_int_res.pending = 1;
             g_int_res.flights[7].used = true;
             g_int_res.flights[7].amount = 2;
         }},
        {"won", [] { CurrentLevel.phase = kLevelWin; }},
        {"failed", [] { CurrentLevel.phase = kLevelFail; }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = "level_001_flower";
        CurrentLevel.input_allowed = true;
        g_int_res.Reset();
        g_int_res.goal = 10;
        g_int_res.count = 7;
        ASSERT_TRUE(Accepted(0));
        e.end();
        Step(400);
        EXPECT_FALSE(A8_IsOpen());
        EXPECT_EQ(Tips.count, 0);
        EXPECT_TRUE(PlayerProfile.is_tip[0]);  // not shown: still to come in a later attempt
        EXPECT_FALSE(Accepted(0));
    }
    // One piece short of the goal, the tip still comes.
    CurrentLevel = CurrentLevelState{};
    CurrentLevel.name = "level_001_flower";
    CurrentLevel.input_allowed = true;
    g_int_res.pending = 2;
    ASSERT_TRUE(Accepted(0));
    Step(400);
    EXPECT_TRUE(A8_IsShowing(0));
}

TEST_F(TipCatalogueTest, ATipQueuedBeforeARestartWaitsForThePlayOfTheNewStart) {
    CurrentLevel.phase = kLevelStart;
    EXPECT_FALSE(Accepted(0));  // nothing is asked for outside play
    CurrentLevel.phase = kLevelPlay;
    ASSERT_TRUE(Accepted(0));
    CurrentLevel.phase = kLevelStart;  // the restart's new start
    Step(400);
    EXPECT_FALSE(A8_IsOpen());
    EXPECT_EQ(Tips.count, 1);
    CurrentLevel.phase = kLevelPlay;
    Step(400);
    EXPECT_TRUE(A8_IsShowing(0));
}

TEST_F(TipCatalogueTest, AShowAlwaysTipClosedStaysUnseenAndComesBackInTheNextAttemptOnly) {
    g_level_stat.chains_for_tips = 3;
    Tips.Request(1, 0, kTipNoPos, kTipNoPos);
    Step(20);
    ASSERT_TRUE(A8_IsShowing(1));
    A8_Close();
    EXPECT_TRUE(PlayerProfile.is_tip[1]);
    // Its condition still holds, but the player closed it in this attempt.
    Tips.Request(1, 0, kTipNoPos, kTipNoPos);
    EXPECT_FALSE(Tips.IsQueued(1));
    Tips.NewAttempt();
    Tips.Request(1, 0, kTipNoPos, kTipNoPos);
    EXPECT_TRUE(Tips.IsQueued(1));
    Step(20);
    ASSERT_TRUE(A8_IsShowing(1));
    A8_Close();
    EXPECT_TRUE(Accepted(1));  // the next level's set-up forgets it too
    // A tip shown once is marked seen by its closing, not by this.
    Tips.Closed(5);
    EXPECT_FALSE(Tips.closed[5]);
}

}  // namespace
