// The animation manager's pool, dispatch and set-up, on field 0 with every cell present.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

class AmTest : public ztest::AmFieldTest {
protected:
    static void FillPool() {
        for (AmWork& w : s_am.work) {
            w.active = 1;
            w.kind = AmKind::kTileWave;
        }
    }
    // One frame of the given length through the dispatch.
    void Step(int ms) {
        FrameMs(ms);
        s_am.Update();
    }
};

TEST_F(AmTest, InitDropsEveryItemAndQueuesTheLevelsOwnFirst) {
    s_am.work[300].active = 1;
    s_am.grid_used[4] = 1;
    s_am.Init();
    const int kinds[] = {AmKind::kTileWave,  AmKind::kTileBlink, AmKind::kFieldChipWave,
                         AmKind::kChipBlink, AmKind::kFall,      AmKind::kTransCall};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(s_am.work[i].active) << i;
        EXPECT_EQ(s_am.work[i].kind, kinds[i]) << i;
    }
    int active = 0;
    for (const AmWork& w : s_am.work) active += w.active;
    EXPECT_EQ(active, 6);
    EXPECT_EQ(s_am.grid_used[4], 0);
    // The level's items live on.
    for (int frame = 0; frame < 20; ++frame) Step(500);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(s_am.work[i].active) << i;
    // The settings of the game data.
    EXPECT_EQ(s_am.tilewave_modes, 3);
    EXPECT_EQ(s_am.tilewave_k[1], 150);
    EXPECT_EQ(s_am.chipwave_pause[0], 5000);
    EXPECT_EQ(s_am.chipblink_pause_min, 700);
    EXPECT_EQ(s_am.chipblink_pause[1], 4000);
}

TEST_F(AmTest, AMissingSettingIsLoggedAndReadAsZeroWithoutStoppingTheLevel) {
    struct Case {
        const char* data;
        int logged;
    };
    const Case cases[] = {
        {"g_interface = { am_tilewave_modes = 3, am_tilewave_k = 7, am_chipwave_k = { 2 } }", 6},
        {"g_interface = nil", 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.data);
        GameData().DoString(k.data);
        const int before = CountLog("_S_AM::Init: g_interface has no am_");
        const int pair = CountLog("_S_AM::Init: g_interface has no am_tilewave_k");
        s_am.Init();
        EXPECT_EQ(CountLog("_S_AM::Init: g_interface has no am_") - before, k.logged);
        EXPECT_EQ(CountLog("_S_AM::Init: g_interface has no am_tilewave_k") - pair, 1);
        EXPECT_EQ(s_am.tilewave_k[0], 0);
        EXPECT_EQ(s_am.chipwave_k[1], 0);  // a short pair reads its missing number as 0
        EXPECT_EQ(s_am.CountWork(AmKind::kFall), 1);
    }
}

TEST_F(AmTest, AFullPoolLogsAndQueuesNothingAndNoCallerGetsAnIndexInUse) {
    FillPool();
    EXPECT_EQ(s_am.AddWorkHit(3, 3, 1), -1);
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_AM::GenNum: full");
    EXPECT_EQ(s_am.CountWork(AmKind::kHit), 0);
    EXPECT_EQ(s_am.AddWork(AmKind::kHit), -1);
    EXPECT_EQ(s_am.AddWorkGFEffect(0, 10), -1);
    EXPECT_EQ(s_am.AddWorkEye(1, 1), -1);
    EXPECT_EQ(s_am.CountWork(AmKind::kTileWave), kAmWorks);
}

TEST_F(AmTest, TheFallPassRunsAfterEveryOtherItemAndOnlyWhileAFallIsWanted) {
    // The fall item is index 4; a hit at a higher index asks for a fall in this frame's pass.
    ASSERT_EQ(s_am.work[4].kind, AmKind::kFall);
    RunLua("FX.s_falling_0_start = { stopflags = 1, lifetime = 60 } FX.s_falling_1_continue = FX.s_falling_0_start");
    Put(ElId::kChip, 3, 2, 3);
    Step(20);
    EXPECT_EQ(Stack(3, 2), std::vector<int>({ElId::kChip}));  // no fall wanted
    s_am.AddWorkHit(3, 3, 1);
    Step(20);
    EXPECT_TRUE(s_field.fall_pending);
    EXPECT_EQ(Stack(3, 2), std::vector<int>({ElId::kChip}));  // held: the board is busy
    for (int frame = 0; frame < 200 && s_field.fall_pending; ++frame) {
        FrameMs(20);
        S_Update();
        S_Render();
    }
    EXPECT_FALSE(s_field.fall_pending);  // settled once nothing holds the board
    EXPECT_EQ(Stack(3, 10), std::vector<int>({ElId::kChip}));
}

TEST_F(AmTest, AnItemQueuedDuringThePassRunsInItAtAHigherIndexAndNextFrameAtALowerOne) {
    Put(ElId::kBomb, 3, 3);
    // A hit queues the bomb (10 ms) above its own index: it runs, and ends, in the same pass.
    const int hit = s_am.AddWorkHit(3, 3, 1);
    Step(20);
    EXPECT_EQ(s_am.CountWork(AmKind::kBomb), 0);
    EXPECT_FALSE(Field().IsCellBusy(3, 3));

    // Below the hit a slot is free: the bomb takes it and first runs in the next frame.
    Field().DelElFromGF(3, 3, -1, true);
    Put(ElId::kBomb, 3, 3);
    const int low = s_am.AddWork(AmKind::kChipBlink);
    ASSERT_EQ(s_am.AddWorkHit(3, 3, 1), low + 1);
    s_am.FreeWork(low);
    Step(20);
    EXPECT_EQ(s_am.work[low].kind, AmKind::kBomb);
    EXPECT_TRUE(s_am.work[low].active);
    EXPECT_TRUE(Field().IsCellBusy(3, 3));
    Step(20);
    EXPECT_FALSE(s_am.work[low].active);
    EXPECT_FALSE(Field().IsCellBusy(3, 3));
    EXPECT_EQ(hit, 6);
}

TEST_F(AmTest, TheHoverWavePlaysACopyOfItsColoursTemplateAndKeepsNoItem) {
    RunLua("NODES = {} for i = 1, 15 do local n = 's_chip_wave_' .. i NODES[n] = { type = 0, id = n, node_data = "
           "{ hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } end");
    s_am.Init();
    struct Case {
        int kind;
        int colour;
        const char* shown;  // nullptr: no wave
    };
    const Case cases[] = {
        {ElId::kChip, 3, "s_chip_wave_3"},
        {ElId::kChip, 15, "s_chip_wave_15"},
        {ElId::kChip, 20, "s_chip_wave_1"},
        {ElId::kChip, 0, "s_chip_wave_1"},
        {ElId::kCoin, 0, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.colour);
        s_freenode.Reset();
        Field().DelElFromGF(6, 4, -1, true);
        Put(k.kind, 6, 4, k.colour);
        s_am.AddWorkChipWave(6, 4);
        const int slot = 0;
        if (k.shown) {
            ASSERT_EQ(s_freenode.state[slot], 1);
            EXPECT_EQ(s_freenode.node[slot]->GetId(), k.shown);
            EXPECT_NE(s_freenode.node[slot], s_am.chip_wave_nodes[0]);
            EXPECT_EQ(s_freenode.node[slot]->GetLayer(), s_geom.draw_layer[2][6][4]);
        } else {
            EXPECT_EQ(s_freenode.state[slot], 0);
        }
        EXPECT_EQ(s_am.CountWork(AmKind::kChipWave), 0);
    }
}

TEST_F(AmTest, GridSlotsAreLentUntilAllAreTakenAndOnlyValidSlotsAreFreed) {
    for (int i = 0; i < kAmGrids; ++i) EXPECT_EQ(s_am.AddWorkGF(), i);
    EXPECT_EQ(s_am.AddWorkGF(), -1);
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_AM::AddWorkGF: full");
    s_am.FreeWorkGF(-1);
    s_am.FreeWorkGF(kAmGrids);
    EXPECT_EQ(s_am.AddWorkGF(), -1);
    s_am.FreeWorkGF(3);
    EXPECT_EQ(s_am.AddWorkGF(), 3);
}

TEST_F(AmTest, ASecondEyeTakesOverTheFirstsItemAndClearsItsNodes) {
    const int first = s_am.AddWorkEye(1, 1);
    // The eye's handler lends itself a grid and shows a node on a cell.
    const int grid = s_am.AddWorkGF();
    s_am.work[first].grid = grid;
    const int node = s_freenode.Add("s_eye", "", 0, 0, 2, 2, 0, 2);
    s_am.grids[grid][2][2] = node + 1;
    EXPECT_EQ(s_am.AddWorkEye(5, 6), first);
    EXPECT_EQ(s_freenode.state[node], 0);
    EXPECT_EQ(s_am.grid_used[grid], 0);
    EXPECT_EQ(s_am.CountWork(AmKind::kEye), 1);
    EXPECT_EQ(s_am.work[first].col, 5);
    EXPECT_EQ(s_am.work[first].row, 6);
}

TEST_F(AmTest, ACellWaitHoldsItsCellUntilItsTimeIsUp) {
    s_am.AddWorkCellWait(7, 7, 50);
    EXPECT_TRUE(Field().IsCellBusy(7, 7));

    Step(20);
    int active = 0;
    for (const AmWork& w : s_am.work) active += w.active;
    EXPECT_EQ(active, 6 + 1);  // the level's own and the cell wait
    EXPECT_TRUE(Field().IsCellBusy(7, 7));
    Step(20);
    Step(20);
    EXPECT_EQ(s_am.CountWork(AmKind::kCellWait), 0);
    EXPECT_FALSE(Field().IsCellBusy(7, 7));
}

}  // namespace
