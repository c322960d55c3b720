// The level's handlers of the board's reports: what the board's pieces do to the level's panels,
// statistics, gameplay log, delayed calls and phases once the level has installed its handlers, on
// field 0 with every cell present; and the board's trans calls in a level entered through the
// level flow.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/format.hpp>
#include <boost/make_shared.hpp>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"
#include "game/app/screen_transition.h"
#include "game/level/level_screen.h"
#include "game/map/a6_collection_counter.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/services/game_log.h"
#include "game/services/shell_flight_request.h"
#include "game/services/window_registry.h"
#include "tests/game/level/level_board_fixture.h"

namespace {

class LevelBoardTest : public ztest::LevelAmFieldTest {
protected:
    void SetUp() override {
        ztest::LevelAmFieldTest::SetUp();
        LevelDelayedCalls = z_engine::DelayedCalls();
        InstallShellFlight(&A6_CaFly);  // as the program does
    }
    void TearDown() override {
        InstallShellFlight(nullptr);
        LevelDelayedCalls = z_engine::DelayedCalls();
        ztest::LevelAmFieldTest::TearDown();
    }
    static int StatCalls(BoardTally what) { return g_level_stat.Of(what).calls; }
};

TEST_F(LevelBoardTest, EveryTallyAndTheChainReachTheLevelsStatistics) {
    for (int t = 0; t < kBoardTallies; ++t) {
        SCOPED_TRACE(t);
        g_level_stat.Reset();
        BoardCount(static_cast<BoardTally>(t));
        for (int e = 0; e < kBoardTallies; ++e) EXPECT_EQ(StatCalls(static_cast<BoardTally>(e)), e == t ? 1 : 0) << e;
        EXPECT_EQ(g_level_stat.Of(static_cast<BoardTally>(t)).total, 1);
        EXPECT_EQ(g_level_stat.chain_lengths.calls + g_level_stat.chain_coins.calls, 0);
    }
    g_level_stat.Reset();
    BoardChain(9, 1);
    EXPECT_EQ(g_level_stat.chain_lengths.calls, 1);
    EXPECT_EQ(g_level_stat.chain_lengths.total, 9);
    EXPECT_EQ(g_level_stat.chain_coins.total, 1);
    EXPECT_FALSE(g_level_stat.field_idle);
    FrameMs(10);
    S_Update();
    EXPECT_TRUE(g_level_stat.field_idle);  // an idle board's frame
}

TEST_F(LevelBoardTest, ATileOfThreeLayersFliesToTheResourcesPanelFromItsCellOnEveryHit) {
    Put(ElId::kTile, 4, 4, 3);
    for (int hit = 0; hit < 3; ++hit) s_am.DestroyTile(4, 4, -1);
    ASSERT_EQ(g_int_res.CountFlights(1), 3);
    for (int i = 0; i < 3; ++i) {
        const ResFlight& f = g_int_res.flights[i];
        EXPECT_EQ(f.amount, 1);
        // Each layer flies as the picture of its own add value, from the cell.
        EXPECT_EQ(CountLog(boost::str(boost::format("node [s_tile_fly_%1%] not found") % (3 - i))), 1);
        const int slot = g_interface.fx.SlotOf(f.fx_id);
        ASSERT_NE(slot, -1);
        EXPECT_EQ(g_interface.fx.NodeAt(slot)->GetFx()->GetStartPoint(), Field().GetCellPos(4, 4));
    }
    EXPECT_EQ(StatCalls(BoardTally::kTile), 1);
}

TEST_F(LevelBoardTest, AChipAHeroOfItsColourTakesFliesWithTheHeroAndTheOthersAreThrownAway) {
    g_heroes.slots[1].active = true;
    g_heroes.slots[1].chip_colour = 4;
    Put(ElId::kChip, 4, 4, 4);
    Put(ElId::kChip, 5, 5, 3);
    s_am.DestroyChip(4, 4, -1, 0, 0);
    s_am.DestroyChip(5, 5, -1, 0, 0);
    EXPECT_TRUE(g_heroes.slots[1].IsChipFlying());
    EXPECT_EQ(CountLog("node [s_chip_fly_4] not found"), 0);
    EXPECT_EQ(CountLog("node [s_chip_fly_3] not found"), 1);
    EXPECT_EQ(StatCalls(BoardTally::kChip), 2);
}

TEST_F(LevelBoardTest, SignsAndKeysFlyToTheirToolSlotsWithTheNumberOfTheirRecord) {
    struct Case {
        int kind, add, slot;
    };
    const Case cases[] = {{ElId::kSign, 3, 7}, {ElId::kSign, 11, 5}, {ElId::kKey, 3, 2}, {ElId::kKey, 5, 0},
                          {ElId::kSwordMedusa, 0, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.add);
        g_int_tool.Reset();
        Field().DelElFromGF(4, 10, -1, true);
        Put(k.kind, 4, 10, k.add);
        if (k.kind == ElId::kSign)
            s_am.DestroySign(4, 10, -1);
        else
            s_am.StartFallEffect(4, 10);
        ASSERT_TRUE(g_int_tool.flights[0].used);
        EXPECT_FALSE(g_int_tool.flights[1].used);
        EXPECT_EQ(g_int_tool.flights[0].slot, k.slot);
        EXPECT_EQ(g_int_tool.flights[0].number, k.add);
    }
}

TEST_F(LevelBoardTest, ACrystalAndAPlantFlyWithTheLookOfTheirSkin) {
    g_int_res.crystal_nodes[1] = NodePtr(new z_engine::BasicNode());
    g_int_res.crystal_nodes[1]->SetId("crystal_2");
    g_int_res.plant_nodes[1] = NodePtr(new z_engine::BasicNode());
    g_int_res.plant_nodes[1]->SetId("plant_2");
    Put(ElId::kCrystal, 4, 4, 0, 3, 2);
    for (int light = 0; light < 3; ++light) s_am.DestroyCrystal(4, 4, -1);
    Put(ElId::kPlant, 5, 5, 0, 0, 2);
    EXPECT_TRUE(s_am.HitCell(5, 5, HitCause::kNeighbour, 3));
    ASSERT_EQ(g_int_res.CountFlights(9), 1);
    ASSERT_EQ(g_int_res.CountFlights(7), 1);
    EXPECT_EQ(g_int_res.flights[0].node->GetId(), "crystal_2");
    EXPECT_EQ(g_int_res.flights[1].node->GetId(), "plant_2");
    EXPECT_EQ(StatCalls(BoardTally::kCrystal), 1);
    EXPECT_EQ(StatCalls(BoardTally::kPlant), 1);
}

TEST_F(LevelBoardTest, AShellFliesTheLevelsShellAndNothingWithoutAValidOne) {
    const auto flying = [] {
        int n = 0;
        for (const ShellFlight& f : A6_CaState().flights) n += f.in_use;
        return n;
    };
    const int before = flying();
    Put(ElId::kShell, 1, 10);
    CurrentLevel.shell = -1;
    s_am.StartFallEffect(1, 10);
    EXPECT_EQ(Field().cell[1][10].num_el, 0);
    EXPECT_EQ(flying(), before);
}

// The level, not the counter, decides the win of a shell-task level when the board lets its shell
// go: only for a board shell, never while the level is being skipped, and with every flight slot of
// the counter taken too. Eleven board shells and a map shell; the win saves to a folder of its own.
class ShellWinTest : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        z_engine::Context().user_fs = boost::make_shared<z_engine::FileSystem>(z_engine::ToWide(dir_.Str() + "/"));
        shell_count = 12;
        for (int i = 0; i < shell_count; ++i) {
            shell_info[i] = ShellInfo{};
            shell_info[i].mode = i == 11 ? kMapShell : kBoardShell;
            PlayerProfile.shell[i] = 0;
        }
        CurrentLevel = CurrentLevelState{};
    }
    void TearDown() override {
        // The shells this case collected would stand collected for the next case of the process.
        for (int i = 0; i < shell_count; ++i) PlayerProfile.shell[i] = 0;
        shell_count = 0;
        CurrentLevel = CurrentLevelState{};
        z_engine::Context().user_fs.reset();
        LevelBoardTest::TearDown();
    }
    ztest::TempDir dir_;
};

TEST_F(ShellWinTest, ABoardShellWinsAShellTaskLevelInPlayEvenWithEveryFlightTaken) {
    for (int s = 0; s < kCounterFlights; ++s) A6_CaFly(s, 300, 600);
    struct Case {
        int task;
        int phase;
        int shell;
        bool wins;
    };
    const Case cases[] = {
        {kShellTaskKind, kLevelPlay, 10, true},
        {kShellTaskKind, kLevelSkip, 10, false},  // the skip wins the level itself
        {1, kLevelPlay, 10, false},
        {kShellTaskKind, kLevelPlay, 11, false},  // a map shell
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.task * 100 + k.phase * 10 + k.shell);
        g_int_res.task_type = k.task;
        CurrentLevel.phase = k.phase;
        CurrentLevel.shell = k.shell;
        const int gold = g_int_res.pending;
        BoardToCollection(300, 600);
        EXPECT_EQ(PlayerProfile.shell[k.shell], 10);
        EXPECT_EQ(g_int_res.pending, gold + (k.wins ? 1 : 0));
    }
}

TEST_F(LevelBoardTest, AFirestonesStoneSoundFollowsOnTheLevelsDelayedCalls) {
    RunLua("FX.s_firestone_drop = { stopflags = 1, lifetime = 600 }");
    Put(ElId::kFirestone, 4, 10, 0, 0, 2);
    s_am.StartFallEffect(4, 10);
    EXPECT_EQ(CountLog("sound not found [g_stone_down]"), 0);
    LevelDelayedCalls.Update(0.39f);
    EXPECT_EQ(CountLog("sound not found [g_stone_down]"), 0);
    LevelDelayedCalls.Update(0.02f);
    EXPECT_EQ(CountLog("sound not found [g_stone_down]"), 1);
}

TEST_F(LevelBoardTest, ABoardWithoutAMoveFailsTheLevelUnlessAHeroIsCharged) {
    SetLevelPhaseSkip();  // any phase but the fail phase
    g_heroes.slots[0].active = true;
    g_heroes.slots[0].rank = 1;
    BoardNoMovesLeft();
    EXPECT_EQ(CurrentLevelPhase(), kLevelSkip);
    g_heroes.slots[0].rank = 0;
    BoardNoMovesLeft();
    EXPECT_EQ(CurrentLevelPhase(), kLevelFail);
}

TEST_F(LevelBoardTest, HintsWaitForTheLevelToBeIdle) {
    s_field.field_idle = true;
    EXPECT_FALSE(BoardCanCheckMoves());  // the level's statistics have not seen an idle frame
    g_level_stat.SetFieldIdle();
    EXPECT_TRUE(BoardCanCheckMoves());
    g_int_res.AddFly(1, 1, 100, 100, 0, 0, 0);
    EXPECT_FALSE(BoardCanCheckMoves());  // a piece flies to a panel
}

// The gameplay log, written into a folder of the case's own.
class ChainLogTest : public LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        z_engine::Context().user_data_folder = z_engine::ToWide(dir_.Str());
        GameLog::SetEnabled(true);
        RunLua("FX.s_falling_0_start = { stopflags = 1, lifetime = 60 } FX.s_falling_1_continue = FX.s_falling_0_start");
    }
    void TearDown() override {
        GameLog::SetEnabled(false);
        z_engine::Context().user_data_folder.clear();
        LevelBoardTest::TearDown();
    }
    // The log's entries without their time stamps.
    std::string Entries() const {
        std::string out;
        std::istringstream lines(dir_.Read("gameplay.log"));
        for (std::string line; std::getline(lines, line);) out += line.substr(line.find("| ") + 2) + "\n";
        return out;
    }
    // A chain of chips down a column taken as the chain input takes one: its cells hit, the board told.
    static void TakeChain(int col, int first_row, int length) {
        for (int row = first_row; row < first_row + length; ++row) {
            Put(ElId::kChip, col, row, 1);
            s_am.AddWorkHit(col, row, 1);
        }
        BoardChain(length, 0);
    }
    // A frame of the board: its update, and its drawing, which runs the falls' effects.
    void Frame() {
        Advance(20);
        S_Render();
    }
    ztest::TempDir dir_;
};

// Each chain is logged once the board has played it out, the hits and the fall they bring over: a
// reader of the log then sees the board the player sees, refilled. Two chains taken before the
// board settled are two lines, in order.
TEST_F(ChainLogTest, AChainTakenIsLoggedOnceTheBoardHasSettledAfterIt) {
    Put(ElId::kChip, 3, 1, 2);  // falls through the first chain's cells
    TakeChain(3, 4, 3);
    TakeChain(6, 5, 4);
    Frame();  // the hits
    int frames = 1;
    for (; frames < 500 && s_field.fall_pending; ++frames) {
        EXPECT_EQ(Entries(), "") << "frame " << frames;
        Frame();
    }
    EXPECT_GT(frames, 3);  // the fall took frames
    ASSERT_FALSE(s_field.fall_pending);
    EXPECT_EQ(Entries(), "- chain 3\n- chain 4\n");
    EXPECT_TRUE(Stack(3, 1).empty());  // the piece above has fallen
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Entries(), "- chain 3\n- chain 4\n");  // once each
    TakeChain(9, 4, 5);
    for (int i = 0; i < 500 && Entries() == "- chain 3\n- chain 4\n"; ++i) Frame();
    EXPECT_EQ(Entries(), "- chain 3\n- chain 4\n- chain 5\n");
}

// The calls need a level in play: a small level entered through the level flow.
class TransCallTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        RunLua("dir_leveldata = [[" + dir_.Str() + "/]]");
        WindowRegistry::Init();
        InitTransition();
    }
    void TearDown() override {
        LevelLeave();
        InitTransition();
        RunLua("dir_leveldata = nil");
        AmFieldTest::TearDown();
    }
    ztest::TempDir dir_;
};

TEST_F(TransCallTest, NormalTransCallEvery8sActivatedOnesEvery3sAndNoneWhileBusy) {
    std::string records;
    for (const auto& cell : {std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 2}, std::pair{4, 4}, std::pair{6, 4}})
        records += Record(ElId::kCell, cell.first, cell.second);
    for (int r = 0; r < 3; ++r) records += Record(ElId::kChip, 0, r, 1);  // a move is left
    records += "{ id = 501, pos = { 4, 4 }, num = 1, flag = { 0, 0 } },";
    records += "{ id = 501, pos = { 6, 4 }, num = 2, flag = { 0, 0 }, amount = { 5, 1 } },";
    dir_.Write("t.lua", "lea_amount = 1\n" + Lea(1, records));
    GameData().DoString("levels_mode = levels_mode or {} levels_mode.t = { name = 'gold', back = '' }");
    CurrentLevel.name = "t";
    LevelEnter();
    ASSERT_TRUE(IsLevelLoaded()) << ScreenLog::GetLine(0);
    for (int i = 0; i < 100 && CurrentLevelPhase() != kLevelPlay; ++i) {
        FrameMs(101);
        LevelUpdate();
    }
    ASSERT_EQ(CurrentLevelPhase(), kLevelPlay);
    trigger_count[5] = 1;
    s_am.AddWorkTransDel();  // activates the second
    const int calls = Field().FindEl(ElId::kTrans, -1, 6, 4);
    ASSERT_NE(calls, -1);
    EXPECT_EQ(Rec(calls).work_state, 1);
    const auto plays = [] { return s_field_fx.Play("probe", ""); };
    const auto frames = [&](int n) {
        const int before = plays();
        for (int k = 0; k < n; ++k) {
            FrameMs(100);
            LevelUpdate();
        }
        return plays() - before - 1;
    };
    s_am.trans_call_timer_a.Start(8000);
    s_am.trans_call_timer_b.Start(3000);
    // 24 s: the normal one at 8.1 and 16.2 s, the activated one every 3.1 s, seven times.
    EXPECT_EQ(frames(240), 2 + 7);
    // A window over the level: nothing, and the timers wait.
    CurrentLevel.overlay_open = true;
    EXPECT_EQ(frames(100), 0);
    CurrentLevel.overlay_open = false;
}

}  // namespace
