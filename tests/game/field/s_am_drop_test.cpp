// Falling effects: what each collectible and the firestone do when they drop out of the board,
// on field 0 with every cell present.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

// Puts a piece on the bottom row, calls StartFallEffect on its cell and checks where it went: to
// the resources, tools or collection recorded by board, or into a work item of its own. The piece
// leaves the stack within the call, and a cell-wait item keeps the cell busy afterwards. Delayed
// sounds sit in board.later and play only when a test updates it.
class DropTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        RunLua("FX.s_firestone_drop = { stopflags = 1, lifetime = 600 }");
    }
    // Counts sound requests through the log line for a missing sound. The log is never cleared
    // here, so some tests compare with an earlier count.
    int Sounds(const std::string& name) const { return CountLog("sound not found [" + name + "]"); }
    // The cell-wait items on a cell.
    static int Waits(int col, int row) {
        int n = 0;
        // The whole condition is added as 0 or 1, so n ends as the number of active waits on
        // exactly this cell.
        for (const AmWork& w : s_am.work) n += w.active && w.kind == AmKind::kCellWait && w.col == col && w.row == row;
        return n;
    }
};

TEST_F(DropTest, AGemFliesWithItsLookAndHoldsItsCellWithOneSound) {
    Put(ElId::kGem, 6, 10, 7);
    const int sounds = Sounds("g_fall");
    s_am.StartFallEffect(6, 10);
    EXPECT_EQ(Field().cell[6][10].num_el, 0);
    ASSERT_EQ(board.Resources(3), 1);
    const ztest::BoardLog::Flight& f = board.to_resources[0];
    EXPECT_EQ(f.what, 3);
    EXPECT_EQ(f.amount, 1);
    EXPECT_EQ(f.index, 7);  // its look
    EXPECT_EQ(f.at, Field().GetCellPos(6, 10));
    EXPECT_EQ(Sounds("g_fall") - sounds, 1);
    // The gem has left the stack, so this wait is what keeps the cell from being refilled too
    // early.
    EXPECT_EQ(Waits(6, 10), 1);
    EXPECT_TRUE(Field().IsCellBusy(6, 10));
}

TEST_F(DropTest, OnlyTheFirstPieceOfTheStackDropsAndACellWithoutOneDoesNothing) {
    Put(ElId::kTile, 2, 10, 1);
    Put(ElId::kKey, 2, 10, 2);
    s_am.StartFallEffect(2, 10);
    // The key above the tile drops, while the tile is no falling piece and stays.
    EXPECT_EQ(Stack(2, 10), std::vector<int>({ElId::kTile}));
    const int sounds = Sounds("g_fall");
    s_am.StartFallEffect(2, 10);  // the tile alone: no piece
    EXPECT_EQ(Sounds("g_fall"), sounds);
    // Still the one wait of the first call: a cell without a piece gets neither a sound nor a
    // second wait.
    EXPECT_EQ(Waits(2, 10), 1);
    EXPECT_EQ(Stack(2, 10), std::vector<int>({ElId::kTile}));
}

TEST_F(DropTest, KeysFlyToTheirToolSlotsAndTheSwordToItsOwn) {
    struct Case {
        int kind, add, slot;
    };
    // Keys 1 to 4 go to slot number - 1, so 3 gives 2 and 4 gives 3. Numbers 0 and 5 fall back to
    // slot 0, and the sword has slot 4.
    const Case cases[] = {{ElId::kKey, 3, 2}, {ElId::kKey, 0, 0}, {ElId::kKey, 5, 0}, {ElId::kKey, 4, 3},
                          {ElId::kSwordMedusa, 0, 4}};
    int col = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.add);
        // col is both the case number and the column, so each case has a cell that no earlier wait
        // holds.
        const int el = Put(k.kind, col, 10, k.add);
        s_am.StartFallEffect(col, 10);
        ASSERT_EQ(board.to_tools.size(), static_cast<size_t>(col + 1));
        const ztest::BoardLog::Flight& f = board.to_tools[col];
        EXPECT_EQ(f.what, k.slot);
        EXPECT_EQ(f.el, el);  // the panel reads the number from the record just freed
        EXPECT_EQ(Rec(el).add, k.add);
        ++col;
    }
    EXPECT_EQ(board.to_tools.size(), 5u);
}

TEST_F(DropTest, LaurealsAndExtrasFlyToTheResourcesPanel) {
    Put(ElId::kLaureal, 1, 10);
    Put(ElId::kExtra, 2, 10);
    s_am.StartFallEffect(1, 10);
    s_am.StartFallEffect(2, 10);
    ASSERT_EQ(board.Resources(4) + board.Resources(5), 2);
    // The flights are recorded in the order of the calls, laureal first.
    EXPECT_EQ(board.to_resources[0].what, 4);
    EXPECT_EQ(board.to_resources[1].what, 5);
}

TEST_F(DropTest, AChestCountsAtOnceAndStartsItsWorkWithItsContent) {
    // The 6 is the chest's num, which the item carries as its flag.
    const int el = Put(ElId::kChest, 3, 10, 0, 6);
    ElRecord& r = Rec(el);
    r.pos2[0] = 8;
    r.pos2[1] = 2;
    r.id2 = 203;
    r.add2 = 2;
    r.num2 = 1;
    r.skin2 = 4;
    r.flag2[0] = 5;
    r.flag2[1] = 1;
    r.amount[0] = 30;
    r.amount[1] = 40;
    s_am.StartFallEffect(3, 10);
    // Counted within the call, before the chest's item has run a single frame.
    EXPECT_EQ(board.Tallied(BoardTally::kChest), 1);
    const AmWork* chest = nullptr;
    for (const AmWork& w : s_am.work)
        if (w.active && w.kind == AmKind::kChest) chest = &w;
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->col, 3);
    EXPECT_EQ(chest->row, 10);
    // The content is copied from the record into the item: pos2 to col2 and row2, id2 to value,
    // add2 to value2, num2 to val, skin2 to param1, flag2 to param2 and param3, amount to param4
    // and param5.
    EXPECT_EQ(chest->col2, 8);
    EXPECT_EQ(chest->row2, 2);
    EXPECT_EQ(chest->value, 203);
    EXPECT_EQ(chest->value2, 2);
    EXPECT_EQ(chest->val, 1);
    EXPECT_EQ(chest->param1, 4);
    EXPECT_EQ(chest->param2, 5);
    EXPECT_EQ(chest->param3, 1);
    EXPECT_EQ(chest->param4, 30);
    EXPECT_EQ(chest->param5, 40);
    EXPECT_EQ(chest->flag, 6);
    EXPECT_EQ(Waits(3, 10), 1);
}

TEST_F(DropTest, AFirestoneFallsAwayAndItsStoneSoundFollowsOnTheLevelsDelayedCalls) {
    Put(ElId::kFirestone, 4, 10, 0, 0, 2);
    s_am.StartFallEffect(4, 10);
    EXPECT_EQ(Sounds("g_fall"), 1);
    EXPECT_EQ(Sounds("g_stone_down"), 0);
    EXPECT_EQ(Field().cell[4][10].num_el, 0);
    // The stone sound is due after 400 ms: silent at 0.39 s, played once the total reaches 0.41 s.
    board.later.Update(0.39f);
    EXPECT_EQ(Sounds("g_stone_down"), 0);
    board.later.Update(0.02f);
    EXPECT_EQ(Sounds("g_stone_down"), 1);
}

TEST_F(DropTest, AStoneSoundWithNoOneToScheduleItIsLoggedAsDropped) {
    BoardEvents e = board.Events();
    // All other handlers stay as they were; only the one that takes delayed calls is removed.
    e.later = nullptr;
    SetBoardEvents(std::move(e));
    Put(ElId::kFirestone, 4, 10, 0, 0, 2);
    s_am.StartFallEffect(4, 10);
    EXPECT_EQ(CountLog("BoardLater: no handler installed; a call due in 400 ms is dropped"), 1);
    // Even a full second brings no sound, because the call was dropped and not kept for later.
    board.later.Update(1);
    EXPECT_EQ(Sounds("g_stone_down"), 0);
}

TEST_F(DropTest, AShellFliesToTheCollectionFromItsCell) {
    Put(ElId::kShell, 1, 10);
    s_am.StartFallEffect(1, 10);
    EXPECT_EQ(Field().cell[1][10].num_el, 0);
    ASSERT_EQ(board.to_collection.size(), 1u);
    // The collection receives only the start position, which must be the centre the cell had when
    // the shell fell.
    EXPECT_EQ(board.to_collection[0], Field().GetCellPos(1, 10));
    EXPECT_EQ(Waits(1, 10), 1);
}

}  // namespace
