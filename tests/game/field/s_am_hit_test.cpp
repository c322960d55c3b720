// Which element of a cell a hit strikes, by cause, on field 0 with every cell present; and the
// trigger entries of a field's extra lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

// Strikes single cells through HitCell and checks its result, the pieces left, the board's tallies
// and resources, and the work items queued. Some pieces go at once, while bombs, lightnings and
// doors become timed items that Update carries out. The effects and sounds checked here are not
// defined, so each attempt to play one leaves a "not found" line, and counting those lines shows
// what was played. The last test runs a field's extra entries through TriggerCellAction.
class HitTest : public ztest::AmFieldTest {
protected:
    // The text may be just the start of a message, and counts run over the whole test, so repeated
    // cases compare with a count taken before the hit.
    int Logged(const std::string& text) const { return CountLog(text); }
    // Runs the dispatch in 10 ms frames until no item of the kind is left: the milliseconds.
    int MsUntilDone(int kind) {
        int ms = 0;
        // The 2000 ms limit turns an item that never ends into a failed comparison instead of an
        // endless loop.
        while (s_am.CountWork(kind) > 0 && ms < 2000) {
            FrameMs(10);
            s_am.Update();
            ms += 10;
        }
        return ms;
    }
};

TEST_F(HitTest, ACloudTakesTheHitAloneAndProtectsWhatLiesUnderIt) {
    Put(ElId::kCell, 4, 4);
    Put(ElId::kChip, 4, 4, 2);
    Put(ElId::kCloud, 4, 4, 0, 0, 3);
    // The chain carries 2, the same number as the chip, and still only the cloud goes.
    EXPECT_TRUE(s_am.HitCell(4, 4, HitCause::kChain, 2));
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kCell, ElId::kChip}));
    EXPECT_EQ(board.Tallied(BoardTally::kCloud), 1);
    EXPECT_EQ(Logged("node [s_cloud_3_dis] not found"), 1);
    EXPECT_EQ(Logged("sound not found [g_cloud_destroy]"), 1);
}

TEST_F(HitTest, ALockedDoorSwallowsEveryCauseButTheTrigger) {
    Put(ElId::kDoor, 4, 4, 3);
    // The result is true although nothing changes: the door uses up the hit.
    EXPECT_TRUE(s_am.HitCell(4, 4, HitCause::kBomb, 2));
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kDoor}));
    EXPECT_EQ(s_am.CountWork(AmKind::kDoor), 0);
    EXPECT_TRUE(s_am.HitCell(4, 4, HitCause::kTrigger, 0));
    ASSERT_EQ(s_am.CountWork(AmKind::kDoor), 1);
    // HitCell returns only whether something was struck, so the queued item has to be looked up in
    // the pool.
    for (const AmWork& w : s_am.work) {
        if (!w.active || w.kind != AmKind::kDoor) continue;
        EXPECT_EQ(w.value2, 3);
        EXPECT_EQ(w.delay, 10);
    }
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kDoor}));  // the door work opens it
}

TEST_F(HitTest, ABusyCellAndAnUnknownCauseAreNotHit) {
    struct Case {
        const char* what;
        bool busy;
        int cause;
    };
    const Case cases[] = {{"busy", true, HitCause::kBomb}, {"cause 2", false, 2}, {"cause 5", false, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Field().DelElFromGF(4, 4, -1, true);
        Put(ElId::kChip, 4, 4, 2);
        Put(ElId::kTile, 4, 4, 1);
        // Written in each case, because the busy mark of the first would otherwise carry over and
        // hide why the later causes are refused.
        Field().SetCellBusy(4, 4, k.busy ? 1 : 0);
        EXPECT_FALSE(s_am.HitCell(4, 4, k.cause, 0));
        EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kChip, ElId::kTile}));
    }
    EXPECT_EQ(board.Tallied(BoardTally::kChip), 0);
    // A column off the board gives false as well.
    EXPECT_FALSE(s_am.HitCell(-1, 4, HitCause::kChain, 0));
}

TEST_F(HitTest, EveryPieceOfACellReactsInOrder) {
    Put(ElId::kTile, 4, 4, 1);
    Put(ElId::kChip, 4, 4, 2);
    Put(ElId::kPhoenix, 4, 4);
    EXPECT_TRUE(s_am.HitCell(4, 4, HitCause::kChain, 2));
    EXPECT_TRUE(Stack(4, 4).empty());
    // Three pieces are tallied but only two entries are made: the chip adds none.
    ASSERT_EQ(board.to_resources.size(), 2u);
    EXPECT_EQ(board.to_resources[0].what, 6);  // the phoenix first
    EXPECT_EQ(board.to_resources[1].what, 1);  // the tile last
    EXPECT_EQ(board.Tallied(BoardTally::kPhoenix), 1);
    EXPECT_EQ(board.Tallied(BoardTally::kChip), 1);
    EXPECT_EQ(board.Tallied(BoardTally::kTile), 1);
}

TEST_F(HitTest, ABlastThrowsAChipAwayInItsDirection) {
    struct Case {
        int cause;
        int value;
        const char* fx;
    };
    // The direction is the value plus one: 2 plays dir_3 and 5 plays dir_6. The values -1 and 7
    // have no direction of their own and fall back to dir_1.
    const Case cases[] = {
        {HitCause::kBomb, 7, "s_chip_fly_bomb_dir_1"},
        {HitCause::kBomb, 5, "s_chip_fly_bomb_dir_6"},
        {HitCause::kBomb, -1, "s_chip_fly_bomb_dir_1"},
        {HitCause::kHeroPower, 2, "s_chip_fly_bomb_dir_3"},
        {HitCause::kLightning, 4, "s_chip_fly_"},  // no direction: one of the plain flights
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fx);
        Put(ElId::kChip, 4, 4, 5);
        const int before = Logged(std::string("fx descriptor [") + k.fx);
        // The plain prefix s_chip_fly_ also matches the directed names, so the lightning case
        // needs this second count to show that no directed flight was played.
        const int directed = Logged("fx descriptor [s_chip_fly_bomb_dir_");
        EXPECT_TRUE(s_am.HitCell(4, 4, k.cause, k.value));
        EXPECT_EQ(Logged(std::string("fx descriptor [") + k.fx), before + 1);
        if (k.cause == HitCause::kLightning) {
            EXPECT_EQ(Logged("fx descriptor [s_chip_fly_bomb_dir_"), directed);
        }
        EXPECT_TRUE(Stack(4, 4).empty());
    }
    // One for each of the five cases, whatever the cause, since every chip here has colour 5.
    EXPECT_EQ(Logged("node [s_chip_fly_5] not found"), 5);
}

TEST_F(HitTest, OnlyTheBombIsQueuedBesideAMegabombAndItsCellIsHeld) {
    Put(ElId::kMegabomb, 4, 4);
    const int bomb = Put(ElId::kBomb, 4, 4);
    EXPECT_TRUE(s_am.HitCell(4, 4, HitCause::kChain, 0));
    EXPECT_EQ(s_am.CountWork(AmKind::kBomb), 1);
    for (const AmWork& w : s_am.work) {
        if (!w.active || w.kind != AmKind::kBomb) continue;
        EXPECT_EQ(w.value, ElId::kBomb);
        // The item keeps the record index that Put returned, which tells this bomb from the
        // megabomb in the same cell.
        EXPECT_EQ(w.val, bomb);
    }
    // The hold lasts until the queued bomb goes off. It keeps a second hit from queueing the same
    // bomb again.
    EXPECT_TRUE(Field().IsCellBusy(4, 4));
    EXPECT_FALSE(s_am.HitCell(4, 4, HitCause::kBomb, 0));  // a second blast finds it held
    EXPECT_EQ(s_am.CountWork(AmKind::kBomb), 1);
}

TEST_F(HitTest, WingsReactOnlyToTheChainAndStopTheHitOtherwise) {
    struct Case {
        int cause;
        int wings, trans;
    };
    // Lightning stops at the wings, so the trans below is neither queued nor tallied, yet the hit
    // counts as taken. The chain strikes both.
    for (const Case k : {Case{HitCause::kLightning, 0, 0}, Case{HitCause::kChain, 1, 1}}) {
        SCOPED_TRACE(k.cause);
        // Init empties the pool and the tally is zeroed, so each case can compare plain totals.
        s_am.Init();
        board.tallies[static_cast<int>(BoardTally::kTrans)] = 0;
        Field().DelElFromGF(4, 4, -1, true);
        Put(ElId::kTrans, 4, 4, 2, 1);
        Put(ElId::kWings, 4, 4, 2);
        EXPECT_TRUE(s_am.HitCell(4, 4, k.cause, 0));
        EXPECT_EQ(s_am.CountWork(AmKind::kWings), k.wings);
        EXPECT_EQ(s_am.CountWork(AmKind::kTrans), k.trans);
        EXPECT_EQ(board.Tallied(BoardTally::kTrans), k.trans);
    }
    // Looks at what the last case, the chain, left in the pool. The trans was put first and has
    // slot 0, the wings slot 1.
    for (const AmWork& w : s_am.work) {
        if (w.active && w.kind == AmKind::kWings) {
            EXPECT_EQ(w.slot, 1);  // where the wings were found
        }
    }
}

TEST_F(HitTest, ANeighbourHitBreaksPlantsBlackChipsMonolithsAndCrystalsButNotChips) {
    Put(ElId::kPlant, 4, 4, 0, 0, 2);
    Put(ElId::kMono, 4, 4, 1);
    EXPECT_TRUE(s_am.HitCell(4, 4, HitCause::kNeighbour, 3));
    EXPECT_TRUE(Stack(4, 4).empty());
    // Stops the test here if the entry is missing, before to_resources[0] is read.
    ASSERT_EQ(board.Resources(7), 1);
    EXPECT_EQ(board.to_resources[0].index, 2);  // the look of its skin
    EXPECT_EQ(board.Tallied(BoardTally::kMonolith), 1);

    Put(ElId::kChip, 5, 5, 1);
    Put(ElId::kTile, 5, 5, 1);
    Put(ElId::kRope, 5, 5, 1);
    // None of chip, tile and rope reacts to a neighbour, so the result is false.
    EXPECT_FALSE(s_am.HitCell(5, 5, HitCause::kNeighbour, 3));
    EXPECT_EQ(Stack(5, 5).size(), 3u);
    Put(ElId::kCloud, 5, 5);
    EXPECT_TRUE(s_am.HitCell(5, 5, HitCause::kNeighbour, 3));
    // The cloud took the hit and went; the three pieces below it are as before.
    EXPECT_EQ(Stack(5, 5).size(), 3u);
}

TEST_F(HitTest, TheDelayOfAQueuedBombOrLightningDependsOnTheCause) {
    struct Case {
        int cause;
        int bomb_ms, lightning_ms;
    };
    // Only bomb and lightning causes put off what they set off: a bomb struck by a bomb waits 700
    // ms, struck by lightning 30. The other causes use 10 ms.
    const Case cases[] = {
        {HitCause::kChain, 10, 10}, {HitCause::kBomb, 700, 200},     {HitCause::kLightning, 30, 50},
        {HitCause::kTrigger, 10, 10}, {HitCause::kHeroPower, 10, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cause);
        Put(ElId::kBomb, 4, 4);
        s_am.HitCell(4, 4, k.cause, 0);
        // The item is still there when its delay is just reached and gone one frame later, so a
        // delay of 700 is measured as 710.
        EXPECT_EQ(MsUntilDone(AmKind::kBomb), k.bomb_ms + 10);
        Put(ElId::kLightning, 6, 6, 1);
        s_am.HitCell(6, 6, k.cause, 0);
        EXPECT_EQ(MsUntilDone(AmKind::kLightning), k.lightning_ms + 10);
        Field().DelElFromGF(4, 4, -1, true);
        Field().DelElFromGF(6, 6, -1, true);
    }
}

TEST_F(HitTest, ALightningHitDropsAChainDrawnThroughTheCell) {
    s_input.Init();
    for (int r = 4; r <= 5; ++r) Put(ElId::kChip, 4, r, 2);
    s_input.Touch(4, 4);
    s_input.Touch(4, 5);
    // Makes sure a chain of two is really being drawn, or the checks of selecting would prove
    // nothing.
    ASSERT_EQ(s_input.len, 2);
    s_am.HitCell(4, 4, HitCause::kChain, 2);
    EXPECT_TRUE(s_input.selecting);
    // The chain's own hit leaves the selection alone; a lightning from elsewhere ends it, as the
    // drawn cells no longer hold.
    s_am.HitCell(4, 5, HitCause::kLightning, 0);
    EXPECT_FALSE(s_input.selecting);
}

TEST_F(HitTest, TriggerEntriesOpenACellDeleteWhatStandsOnItOrReplaceALayer) {
    // The field's one extra list: a cell that comes into play, a cell whose mega monolith is
    // struck, a cell whose piece is replaced.
    ASSERT_TRUE(LoadField(0, "lea_1 = { pos = { 512, 384 }, el = { " + Record(10, 2, 2) + Record(601, 3, 3) +
                                 Record(100, 4, 4, 2) + Record(11, 4, 4, 1) + Record(10, 6, 6) +
                                 " }, extra_amount = 1, extra_1 = { " + Record(8, 6, 6) + Record(9, 3, 3) +
                                 Record(103, 4, 4) + " } }"));
    s_am.Init();
    EXPECT_FALSE(Field().CellExists(6, 6));
    // Both numbers count from 0: the first is the extra list, here extra_1, the second the entry
    // in it.
    s_am.TriggerCellAction(0, 0);
    EXPECT_TRUE(Field().CellExists(6, 6));
    EXPECT_EQ(Logged("fx descriptor [s_wings_cellapp] not found"), 1);

    s_am.TriggerCellAction(0, 1);
    EXPECT_TRUE(Stack(3, 3).empty());
    EXPECT_EQ(board.Tallied(BoardTally::kMonolith), 1);
    EXPECT_EQ(Logged("sound not found [g_megamonolith_destroy]"), 1);

    s_am.TriggerCellAction(0, 2);
    // The bomb takes the place of the chip in its layer; the tile in the other layer stays.
    EXPECT_EQ(Stack(4, 4), std::vector<int>({ElId::kTile, ElId::kBomb}));
    EXPECT_EQ(Logged("sound not found [g_trigger_cell_action]"), 3);

    // Entry 3 is past the list's three entries and list 1 past the single list. Both calls do
    // nothing, so the sound count stays at one per valid entry.
    s_am.TriggerCellAction(0, 3);  // no such entry
    s_am.TriggerCellAction(1, 0);
    EXPECT_EQ(Logged("sound not found [g_trigger_cell_action]"), 3);
}

}  // namespace
