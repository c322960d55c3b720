// The destroy handlers: what is left on the cell, what is shown and heard, what is counted and
// what flies, on field 0 with every cell present.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/format.hpp>

#include "tests/game/field/field_fixture.h"

namespace {

// Puts elements on a cell, calls the destroy handlers of s_am directly and checks the result
// without letting time pass. What is left is read from the stack and the records; flights and
// statistics come from the recorder called board. Effects and sounds are counted through the log
// lines that report a name as not found, so one line stands for one request.
class DestroyTest : public ztest::AmFieldTest {
protected:
    // The record of the first element of a kind on the cell.
    static const ElRecord& Found(int kind, int col, int row) { return Rec(Field().FindElAny(kind, -1, col, row)); }
};

TEST_F(DestroyTest, ARopeLosesOneStrandOfTwoAndOtherwiseGoesWithItsDebris) {
    struct Case {
        int add;
        std::vector<int> left;
    };
    // Add 2 is the only case that leaves a rope, with add 1. Both 3 and 1 remove it in one hit, so
    // the handler does not simply count down.
    for (const Case& k : {Case{2, {ElId::kRope}}, Case{3, {}}, Case{1, {}}}) {
        SCOPED_TRACE(k.add);
        // The log keeps growing over the three cases, so the debris of one hit is a difference
        // from this count.
        const int debris = CountLog("node [s_rope_debris_");
        Put(ElId::kRope, 4, 4, k.add);
        s_am.DestroyRope(4, 4, -1);
        EXPECT_EQ(Stack(4, 4), k.left);
        if (!k.left.empty()) {
            EXPECT_EQ(Found(ElId::kRope, 4, 4).add, 1);
        }
        EXPECT_EQ(CountLog("node [s_rope_debris_") - debris, 20);
        // The first case leaves a rope behind, which must not be there for the next one.
        Field().DelElFromGF(4, 4, -1, true);
    }
    // The total over the three cases: one sound a hit, whether or not the rope survives it.
    EXPECT_EQ(CountLog("sound not found [g_lock_destroy]"), 3);
}

TEST_F(DestroyTest, ATileOfThreeLayersFliesOnEveryHitAndCountsOnTheLast) {
    Put(ElId::kTile, 4, 4, 3);
    for (int hit = 0; hit < 3; ++hit) s_am.DestroyTile(4, 4, -1);
    EXPECT_TRUE(Stack(4, 4).empty());
    ASSERT_EQ(board.Resources(1), 3);
    for (int i = 0; i < 3; ++i) {
        const ztest::BoardLog::Flight& f = board.to_resources[i];
        EXPECT_EQ(f.amount, 1);
        // Each layer flies with the look of its own add value, from the cell.
        EXPECT_EQ(f.index, 3 - i);
        EXPECT_EQ(f.at, Field().GetCellPos(4, 4));
        EXPECT_EQ(f.col, 4);
        EXPECT_EQ(f.row, 4);
    }
    // Three layers flew, yet the tile enters the statistics once, on the hit that removed it.
    EXPECT_EQ(board.Tallied(BoardTally::kTile), 1);
}

TEST_F(DestroyTest, LayeredHiddenTilesShowTheirContentOnlyWhenTheLastLayerGoes) {
    Put(ElId::kEHidden, 4, 4, 2);
    s_am.DestroyEHidden(4, 4, -1);
    EXPECT_EQ(Found(ElId::kEHidden, 4, 4).add, 1);
    // The first hit only lowers add from 2 to 1; nothing flies to the panel yet.
    EXPECT_TRUE(board.to_resources.empty());
    s_am.DestroyEHidden(4, 4, -1);
    EXPECT_TRUE(Stack(4, 4).empty());
    ASSERT_EQ(board.Resources(2), 1);
    // The last hit counts in two statistics, one for the hidden piece and one for its content.
    EXPECT_EQ(board.Tallied(BoardTally::kEhidden), 1);
    EXPECT_EQ(board.Tallied(BoardTally::kEtile), 1);
    // The explosion is asked for on both hits, unlike the flight, which belongs to the last.
    EXPECT_EQ(CountLog("node [s_etile_expl] not found"), 2);
}

TEST_F(DestroyTest, ABlackChipLeavesAPlainChipOfItsColour) {
    Put(ElId::kTile, 4, 4, 1);
    Put(ElId::kBlackChip, 4, 4, 4);
    s_am.DestroyBlackChip(4, 4, -1);
    // The plain chip takes the top place and the tile beneath is untouched. Its colour 4 comes
    // from the black chip's add.
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kTile, ElId::kChip}));
    EXPECT_EQ(Found(ElId::kChip, 4, 4).add, 4);
    EXPECT_EQ(CountLog("node [s_blackchip_debris_"), 60);
    EXPECT_EQ(CountLog("sound not found [g_black_chip_destroy]"), 1);
}

TEST_F(DestroyTest, AChipAHeroTakesShowsNoFlightOfItsOwnButIsCounted) {
    Put(ElId::kChip, 4, 4, 4);
    Put(ElId::kChip, 5, 5, 3);
    // This sets the answer the recorded hero handler gives: the chip of colour 4 is taken, the one
    // of colour 3 refused.
    board.hero_takes = true;
    s_am.DestroyChip(4, 4, -1, 0, 0);
    board.hero_takes = false;
    s_am.DestroyChip(5, 5, -1, 0, 0);
    // Both chips are offered to the hero, and only the refused one then asks for a flight node of
    // its own.
    ASSERT_EQ(board.to_hero.size(), 2u);
    EXPECT_EQ(board.to_hero[0].what, 4);
    EXPECT_EQ(board.to_hero[0].at, Field().GetCellPos(4, 4));
    EXPECT_EQ(board.to_hero[1].what, 3);
    EXPECT_EQ(CountLog("node [s_chip_fly_4] not found"), 0);
    EXPECT_EQ(CountLog("node [s_chip_fly_3] not found"), 1);
    EXPECT_EQ(board.Tallied(BoardTally::kChip), 2);
}

TEST_F(DestroyTest, ASignFliesToTheToolSlotOfItsNumber) {
    struct Case {
        int number;
        int slot;
    };
    // Numbers 1 to 10 map to slot number + 4, so 3 gives 7 and 10 gives 14. Numbers 0 and 11 lie
    // outside and fall back to slot 5, that of number 1.
    for (const Case k : {Case{3, 7}, Case{1, 5}, Case{10, 14}, Case{0, 5}, Case{11, 5}}) {
        SCOPED_TRACE(k.number);
        // Cleared for each case, so that entry 0 is the flight of this sign.
        board.to_tools.clear();
        const int sign = Put(ElId::kSign, 4, 4, k.number);
        s_am.DestroySign(4, 4, -1);
        ASSERT_EQ(board.to_tools.size(), 1u);
        EXPECT_EQ(board.to_tools[0].what, k.slot);
        EXPECT_EQ(board.to_tools[0].el, sign);  // the panel reads the sign's number from it
        // The record must still hold the number after the sign has left the cell, since the panel
        // reads it through the index.
        EXPECT_EQ(Rec(sign).add, k.number);
        EXPECT_EQ(board.to_tools[0].at, Field().GetCellPos(4, 4));
        EXPECT_TRUE(Stack(4, 4).empty());
    }
}

TEST_F(DestroyTest, AMonolithCracksUntilItsLastHitThenReleasesItsContentAndCountsOnce) {
    // Strength 3, holding a chip of colour 5 (num 1).
    Put(ElId::kMono, 4, 4, 3, 1);
    // The content sits in the monolith's own record: id2 is its kind and add2 its add value.
    Rec(Field().FindElAny(ElId::kMono, -1, 4, 4)).id2 = ElId::kChip;
    Rec(Field().FindElAny(ElId::kMono, -1, 4, 4)).add2 = 5;
    // Strength goes 3, 2, 1, and num, id2 and add2 must survive each crack or the content would be
    // lost before the last hit.
    for (const int left : {2, 1}) {
        s_am.DestroyMono(4, 4, -1);
        ASSERT_EQ(Stack(4, 4), std::vector<int>({ElId::kMono}));
        const ElRecord& mono = Found(ElId::kMono, 4, 4);
        EXPECT_EQ(mono.add, left);
        EXPECT_EQ(mono.num, 1);
        EXPECT_EQ(mono.id2, ElId::kChip);
        EXPECT_EQ(mono.add2, 5);
    }
    // Cracking alone does not count; the statistic moves only when the monolith breaks.
    EXPECT_EQ(board.Tallied(BoardTally::kMonolith), 0);
    s_am.DestroyMono(4, 4, -1);
    ASSERT_EQ(Stack(4, 4), std::vector<int>({ElId::kChip}));
    EXPECT_EQ(Found(ElId::kChip, 4, 4).add, 5);
    EXPECT_EQ(board.Tallied(BoardTally::kMonolith), 1);
    // The debris name carries a strength, and the hits at 3, 2 and 1 give 36, 36 and 27 pieces.
    EXPECT_EQ(CountLog("node [s_mono_debris_3_"), 36);
    EXPECT_EQ(CountLog("node [s_mono_debris_2_"), 36);
    EXPECT_EQ(CountLog("node [s_mono_debris_1_"), 27);
    EXPECT_EQ(CountLog("sound not found [g_monolith_1_destroy]"), 1);
}

TEST_F(DestroyTest, ABrokenMonolithWithoutContentLeavesItsCellFree) {
    // A kind of 0 and kEmpty both stand for no content, and neither may leave an element behind.
    for (const int content : {0, ElId::kEmpty}) {
        SCOPED_TRACE(content);
        Put(ElId::kMono, 4, 4, 1, 1);
        Rec(Field().FindElAny(ElId::kMono, -1, 4, 4)).id2 = content;
        s_am.DestroyMono(4, 4, -1);
        EXPECT_TRUE(Stack(4, 4).empty());
    }
}

TEST_F(DestroyTest, AMonolithOfNumTwoThrowsItsContentToItsTargetCell) {
    // The last argument is num. With 1 the content stays on the cell, with 2 it flies to the cell
    // in pos2.
    Put(ElId::kMono, 4, 4, 1, 2);
    ElRecord& mono = Rec(Field().FindElAny(ElId::kMono, -1, 4, 4));
    mono.id2 = ElId::kKey;
    mono.add2 = 2;
    mono.pos2[0] = 9;
    mono.pos2[1] = 3;
    s_am.DestroyMono(4, 4, -1);
    // The content is on neither cell's stack while it flies; the fly item alone carries its kind
    // and add value.
    EXPECT_TRUE(Stack(4, 4).empty());
    ASSERT_EQ(s_am.CountWork(AmKind::kFlyEl), 1);
    for (const AmWork& w : s_am.work) {
        // Ended items stay in the array, so the slots are filtered by active as well as by kind.
        if (!w.active || w.kind != AmKind::kFlyEl) continue;
        EXPECT_EQ(w.col, 4);
        EXPECT_EQ(w.col2, 9);
        EXPECT_EQ(w.row2, 3);
        EXPECT_EQ(w.value, ElId::kKey);
        EXPECT_EQ(w.value2, 2);
        EXPECT_EQ(w.flag, 2);
    }
    EXPECT_EQ(CountLog("node [s_am_mon23_expl2] not found"), 1);
    EXPECT_EQ(CountLog("sound not found [g_mon23_expl]"), 1);
}

TEST_F(DestroyTest, ACrystalLightsUntilItsLastLightThenIsCollected) {
    // The last three arguments are add 0, num 3 and skin 2. Num is the number of hits needed, and
    // the skin chooses the look.
    Put(ElId::kCrystal, 4, 4, 0, 3, 2);
    for (const int left : {2, 1}) {
        s_am.DestroyCrystal(4, 4, -1);
        ASSERT_EQ(Stack(4, 4), std::vector<int>({ElId::kCrystal}));
        EXPECT_EQ(Found(ElId::kCrystal, 4, 4).num, left);
        EXPECT_EQ(Found(ElId::kCrystal, 4, 4).skin, 2);
    }
    // Two of the three hits light the crystal; the third collects it and asks for no light.
    EXPECT_EQ(CountLog("node [s_crystal_light_2] not found"), 2);
    EXPECT_EQ(CountLog("sound not found [g_crystal_light]"), 2);
    EXPECT_TRUE(board.to_resources.empty());
    s_am.DestroyCrystal(4, 4, -1);
    EXPECT_TRUE(Stack(4, 4).empty());
    ASSERT_EQ(board.Resources(9), 1);
    // The flight takes its look from the skin, 2, and not from add, which is 0.
    EXPECT_EQ(board.to_resources[0].index, 2);  // the look of its skin
    EXPECT_EQ(board.Tallied(BoardTally::kCrystal), 1);
}

TEST_F(DestroyTest, AHandlerFindsNothingOnACellWithoutItsKind) {
    Put(ElId::kChip, 4, 4, 2);
    s_am.DestroyRope(4, 4, -1);
    s_am.DestroyMono(4, 4, -1);
    s_am.DestroyCoin(4, 4, -1, 0, 0);
    // This cell is empty, while the calls above meet a chip of another kind. Both must do nothing.
    s_am.DestroyCloud(5, 5, -1);
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kChip}));
    EXPECT_EQ(board.Tallied(BoardTally::kCoin) + board.Tallied(BoardTally::kCloud), 0);
    EXPECT_EQ(CountLog("sound not found"), 0);
}

}  // namespace
