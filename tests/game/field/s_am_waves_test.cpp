// The idle glints: the tile wave and blink, the chip wave and the random chip blinks, on field 0.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_random.h"
#include "game/services/geometry.h"
#include "tests/game/field/field_fixture.h"

namespace {

// Steps the idle items of the animation manager in small frames and checks when glints appear and
// on which cells. SetUp supplies the nodes the glints are made from and leaves one wave mode each.
// Step updates without drawing, so shown glints pile up in the free nodes and Glints gives a
// running total until s_freenode.Reset. Tests steer an item by writing its flag, timer or active
// field directly.
class WavesTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        const auto make = [] { return NodePtr(new z_engine::BasicNode()); };
        s_am.tile_wave_node = make();
        s_am.etile_wave_node = make();
        s_am.tile_blink_node = make();
        s_am.etile_blink_node = make();
        for (NodePtr& n : s_am.chip_wave_nodes) n = make();
        // With a single mode the tile wave always spreads from cell 0, 0, which the expected
        // delays below are measured from.
        s_am.tilewave_modes = 1;
        s_am.chipwave_modes = 1;
    }
    void Step(int ms) {
        FrameMs(ms);
        s_am.Update();
    }
    void Run(int ms, int frame = 20) {
        // Runs whole frames, so a time that is no multiple of the frame is rounded up.
        for (int t = 0; t < ms; t += frame) Step(frame);
    }
    // Glints shown with the effect (nodes without a drawn effect stay until the next drawing).
    static int Glints(const std::string& fx) {
        int n = 0;
        for (int i = 0; i < kFreeNodes; ++i) n += s_freenode.state[i] != 0 && s_freenode.fx_name[i] == fx;
        return n;
    }
    static AmWork& Item(int kind) {
        for (AmWork& w : s_am.work)
            if (w.active && w.kind == kind) return w;
        // Stands in for a missing item so that callers need no null check; its flag stays 0 unless
        // a test writes to it.
        static AmWork none;
        return none;
    }
};

TEST_F(WavesTest, ABoardWithoutTilesNeverWavesOrBlinksThem) {
    for (int c = 0; c < kFieldCols; ++c) Put(ElId::kChip, c, 3, 1);
    Run(12000);
    EXPECT_EQ(Item(AmKind::kTileWave).flag, 0);
    EXPECT_EQ(Item(AmKind::kTileBlink).flag, 0);
    EXPECT_EQ(Glints("s_tile_wave"), 0);
    EXPECT_EQ(Glints("s_tile_blink"), 0);
}

TEST_F(WavesTest, TheTileWaveStartsAtTheNearestTileAndSkipsOneBrokenOnTheWay) {
    const int cells[][2] = {{3, 1}, {6, 2}, {12, 8}, {16, 10}};
    for (const auto& cell : cells) Put(ElId::kTile, cell[0], cell[1], 1);
    Put(ElId::kETile, 5, 5, 1);    // slate tiles wait while plain ones are left
    Field().SetCellBusy(6, 2, 1);  // busy when the wave is built: left out
    AmWork& w = Item(AmKind::kTileWave);
    while (w.flag == 0) Step(20);
    // For these items the delay field holds the kind of element the wave runs over, not a time.
    EXPECT_EQ(w.delay, ElId::kTile);
    while (w.stage == 0) Step(20);
    const hgeVector& o = Field().cell[0][0].pos;
    const auto time = [&](int c, int r) {
        const hgeVector& at = Field().cell[c][r].pos;
        // The distance times the second factor, divided by the first: multiplied before dividing,
        // so that whole-number rounding matches the code under test.
        return 150 * IntDistanceF(o.x, o.y, at.x, at.y) / 2;
    };
    const int nearest = time(3, 1);
    // Delays count from the nearest tile, which starts at 0 wherever it lies; -1 marks a cell the
    // wave leaves out.
    EXPECT_EQ(s_am.tile_wave_delay[3][1], 0);
    EXPECT_EQ(s_am.tile_wave_delay[12][8], time(12, 8) - nearest);
    EXPECT_EQ(s_am.tile_wave_delay[16][10], time(16, 10) - nearest);
    EXPECT_EQ(s_am.tile_wave_delay[6][2], -1);
    EXPECT_EQ(s_am.tile_wave_delay[5][5], -1);
    // The last tile breaks before its time comes: the wave passes it by.
    Field().DelElFromGF(16, 10, ElId::kTile, true);
    const int before = Glints("s_tile_wave");
    while (w.stage == 1) Step(50);
    // Three tiles were given a time and one of them has gone since, which leaves two glints.
    EXPECT_EQ(Glints("s_tile_wave") - before, 2);
}

TEST_F(WavesTest, AWaveFactorOfZeroCountsAsOne) {
    s_am.tilewave_k[0] = 0;
    s_am.tilewave_k[1] = 3;
    Put(ElId::kTile, 0, 0, 1);
    Put(ElId::kTile, 2, 0, 1);
    AmWork& w = Item(AmKind::kTileWave);
    while (w.flag == 0 || w.stage == 0) Step(20);
    const hgeVector& a = Field().cell[0][0].pos;
    const hgeVector& b = Field().cell[2][0].pos;
    // The first factor is the divisor, so its 0 has to be read as 1: the delay is 3 times the
    // distance.
    EXPECT_EQ(s_am.tile_wave_delay[2][0], 3 * IntDistanceF(a.x, a.y, b.x, b.y));
}

TEST_F(WavesTest, OneToSevenTilesBlinkAndEightDoNot) {
    AmWork& w = Item(AmKind::kTileBlink);
    // The tile wave is switched off so that only the blink item acts on these tiles.
    Item(AmKind::kTileWave).active = 0;
    for (int n : {1, 7, 8}) {
        SCOPED_TRACE(n);
        for (int c = 0; c < kFieldCols; ++c) Field().DelElFromGF(c, 4, -1, true);
        s_freenode.Reset();
        // Flag 0 with a timer that has run out makes the item look at the board in the very next
        // step.
        w.flag = 0;
        w.timer.Start(0);
        for (int k = 0; k < n; ++k) Put(ElId::kTile, k, 4, 1);
        Step(1);
        EXPECT_EQ(w.flag, n <= 7 ? 1 : 0);
        Run(1000 + 20);
        EXPECT_EQ(Glints("s_tile_blink"), n <= 7 ? n : 0);
        // Seven blink once and look again; fewer stay blinking.
        EXPECT_EQ(w.flag, n < 7 ? 1 : 0);
    }
}

TEST_F(WavesTest, SlateTilesAndHiddenPiecesBlinkWhenNoPlainTileIsLeft) {
    Put(ElId::kETile, 2, 2, 1);
    Put(ElId::kEHidden, 3, 2, 1);
    Run(3000 + 1000 + 1000 + 40);
    // The item notes the slate kind, yet the hidden piece blinks along with it, hence two glints.
    EXPECT_EQ(Item(AmKind::kTileBlink).delay, ElId::kETile);
    EXPECT_EQ(Glints("s_tile_blink"), 2);
}

TEST_F(WavesTest, ChipBlinksComeFasterWithMoreChipsUpToTheCap) {
    // The chip wave shows the same effect as the blinks and would spoil the count.
    Item(AmKind::kFieldChipWave).active = 0;
    s_am.chipblink_pause[0] = 10;
    s_am.chipblink_pause[1] = 100;
    s_am.chipblink_pause_min = 700;
    struct Case {
        int chips;
        int covered;
        int pause;
    };
    // 10 x 100 / n, at most 700; chips under clouds and ropes are not counted.
    AmWork& w = Item(AmKind::kChipBlink);
    // 1000 / 187 is cut to 5, 1000 / 5 gives 200, and 1000 / 1 is held at 700. If the three
    // covered chips counted, the second case would give 1000 / 8 = 125.
    for (const Case k : {Case{187, 0, 5}, Case{5, 3, 200}, Case{1, 0, 700}}) {
        SCOPED_TRACE(k.chips);
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) Field().DelElFromGF(c, r, -1, true);
        s_freenode.Reset();
        for (int i = 0; i < k.chips; ++i) Put(ElId::kChip, i % kFieldCols, i / kFieldCols, 1);
        for (int i = 0; i < k.covered; ++i) {
            const int c = 16 - i, r = 10;
            Put(ElId::kChip, c, r, 1);
            Put(i % 2 ? ElId::kRope : ElId::kCloud, c, r, 1, 0, 1);
        }
        w.timer.Start(0);
        Step(1);
        EXPECT_EQ(Glints("s_chip_wave"), 1);
        int ms = 0;
        // The first glint is already there, so the loop times the gap to the second.
        while (Glints("s_chip_wave") == 1 && ms < 2000) {
            Step(1);
            ++ms;
        }
        EXPECT_EQ(ms, k.pause + 1);
    }
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Field().DelElFromGF(c, r, -1, true);
    // The only chip is covered, so the count is 0: no blink may come, and the pause must not be
    // divided by it.
    Put(ElId::kChip, 3, 3, 1);
    Put(ElId::kCloud, 3, 3, 0, 0, 1);
    s_freenode.Reset();
    w.timer.Start(0);
    Run(6000);
    EXPECT_EQ(Glints("s_chip_wave"), 0);
}

TEST_F(WavesTest, TheChipWavePausesThenRunsOverTheChips) {
    // Single blinks use the same effect, and the total of five below must come from the wave
    // alone.
    Item(AmKind::kChipBlink).active = 0;
    s_am.chipwave_pause[0] = 500;
    // The pause is drawn at random between the two numbers; a range this narrow makes it
    // practically fixed.
    s_am.chipwave_pause[1] = 501;
    for (int c = 0; c < 5; ++c) Put(ElId::kChip, c, 0, 1 + c);
    AmWork& w = Item(AmKind::kFieldChipWave);
    int ms = 0;
    while (w.flag == 0) {
        Step(10);
        ms += 10;
    }
    EXPECT_GT(ms, 3000);
    while (w.stage != 2) {
        Step(10);
        ms += 10;
    }
    EXPECT_GT(ms, 3000 + 100 + 500);
    // Allows four frames of 10 ms for the steps between the stages.
    EXPECT_LT(ms, 3000 + 100 + 500 + 40);
    while (w.flag != 0) Step(10);
    EXPECT_EQ(Glints("s_chip_wave"), 5);
}

}  // namespace
