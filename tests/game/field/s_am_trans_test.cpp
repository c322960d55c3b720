// Trans elements moving play between fields, their removal and activation, and their calls.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/progress/current_level.h"
#include "tests/game/field/field_fixture.h"

namespace {

// Takes trans elements on three fields and follows cur_field as play moves between them. Transes
// on different fields are partners when they carry the same number. AddWorkTrans starts the
// passage, which waits for falling pieces, while AddWorkTransDel runs the pass that activates
// transes by their counters and removes used ones.
class TransTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        lea_amount = 3;
        // Starts at 1, as the base SetUp has already prepared field 0. Every cell is made present
        // so that a trans can stand anywhere.
        for (int g = 1; g < 3; ++g) {
            s_gf[g].Reset(g);
            s_gf[g].Layout();
            s_el[g].Init(g);
            for (int c = 0; c < kFieldCols; ++c)
                for (int r = 0; r < kFieldRows; ++r) s_gf[g].cell[c][r].state = CellState::kPresent;
        }
        s_field.field_busy = false;
    }
    void TearDown() override {
        // A test may end on another field, so the index is put back before the base class cleans
        // up.
        cur_field = 0;
        AmFieldTest::TearDown();
    }
    // Returns the record's index in the store of that field, to be used with s_el[field] only.
    static int TransOn(int field, int col, int row, int num) { return s_gf[field].AddEl(ElId::kTrans, col, row, 0, num, 1, 0, 0); }
    static int FreeNodes(const char* fx) {
        int n = 0;
        for (int i = 0; i < kFreeNodes; ++i) n += s_freenode.state[i] != 0 && s_freenode.fx_name[i] == fx;
        return n;
    }
};

TEST_F(TransTest, ATransTakenWhilePiecesFallWaitsThenMovesPlayToItsPartner) {
    TransOn(0, 4, 10, 7);
    TransOn(1, 9, 10, 7);
    // One non-zero fall state is enough to keep the trans waiting.
    s_am.fall_state[5][5] = 1;
    s_am.AddWorkTrans(4, 10, 0);
    for (int k = 0; k < 5; ++k) Advance(10);
    EXPECT_EQ(FreeNodes("s_trans_dis_wait"), 1);  // the wait effects start once
    EXPECT_EQ(FreeNodes("s_trans_dis"), 0);
    EXPECT_TRUE(s_field.input_locked);
    s_am.fall_state[5][5] = 0;
    Advance(10);
    EXPECT_EQ(FreeNodes("s_trans_dis"), 1);
    EXPECT_EQ(cur_field, 0);
    // Play changes fields only at the end of the effect: 1950 ms on it is still field 0, one more
    // 10 ms frame brings field 1.
    Advance(1950);
    EXPECT_EQ(cur_field, 0);
    Advance(10);
    EXPECT_EQ(cur_field, 1);
    RunOut(AmKind::kTrans);
    EXPECT_EQ(cur_field, 1);
    // Used while normal: both stay.
    EXPECT_EQ(s_gf[0].cell[4][10].num_el, 1);
    RunOut(AmKind::kTransDel);
    EXPECT_EQ(s_gf[1].cell[9][10].num_el, 1);
}

TEST_F(TransTest, ATransWithoutAPartnerEndsAfterTenMilliseconds) {
    TransOn(0, 4, 10, 7);
    TransOn(1, 9, 10, 8);
    s_am.AddWorkTrans(4, 10, 0);
    const int ms = RunOut(AmKind::kTrans);
    EXPECT_LE(ms, 30);
    EXPECT_EQ(cur_field, 0);
    EXPECT_EQ(FreeNodes("s_trans_dis"), 0);
}

TEST_F(TransTest, OfThreeFieldsTheLowestOtherHoldsThePartner) {
    cur_field = 1;
    TransOn(1, 4, 10, 3);
    // Field 2 gets its trans before field 0, so the choice of 0 comes from the field order and not
    // from the order of placing.
    TransOn(2, 1, 10, 3);
    TransOn(0, 6, 10, 3);
    s_am.AddWorkTrans(4, 10, 0);
    Advance(10);
    const AmWork* w = nullptr;
    for (const AmWork& k : s_am.work)
        if (k.active && k.kind == AmKind::kTrans) w = &k;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->delay, 0);
    EXPECT_EQ(w->col2, 6);
    RunOut(AmKind::kTrans);
    EXPECT_EQ(cur_field, 0);
}

TEST_F(TransTest, AnActivatedTransRemovesItsPartnerOnArrival) {
    const int taken = TransOn(0, 4, 10, 5);
    const int partner = TransOn(1, 9, 10, 5);
    // amount[0] names the counter and amount[1] the count it must reach; counter 12 stands at 2,
    // so the trans becomes active.
    s_el[0].el[taken].amount[0] = 12;
    s_el[0].el[taken].amount[1] = 2;
    trigger_count[12] = 2;
    s_am.AddWorkTransDel();  // a removal pass activates it
    EXPECT_EQ(s_el[0].el[taken].work_state, 1);
    s_am.AddWorkTrans(4, 10, 0);
    for (int k = 0; k < 5; ++k) Advance(10);  // the removal pass held the board a frame
    EXPECT_EQ(s_el[1].el[partner].work_state, 2);
    RunOut(AmKind::kTrans);
    ASSERT_EQ(cur_field, 1);
    Advance(10);
    // State 2 only marks the partner. It is still there on arrival and goes with the removal pass
    // that follows.
    EXPECT_EQ(s_gf[1].cell[9][10].num_el, 1);
    RunOut(AmKind::kTransDel);
    EXPECT_EQ(s_gf[1].cell[9][10].num_el, 0);
    EXPECT_FALSE(s_el[1].el[partner].in_use);
}

TEST_F(TransTest, ACounterNumberOutsideTheLevelsCountersNeverActivates) {
    struct Case {
        int counter, need, state;
    };
    // Counters 1 to 99 count, so 0, 100 and -3 are ignored. With every counter at 2, a need of 1
    // is met, a need of 3 is not, and a need of 0 never activates.
    for (const Case k : {Case{0, 1, 0}, Case{100, 1, 0}, Case{-3, 1, 0}, Case{99, 1, 1}, Case{4, 0, 0}, Case{4, 3, 0}}) {
        SCOPED_TRACE(k.counter);
        Field().DelElFromGF(4, 10, -1, true);
        const int el = TransOn(0, 4, 10, 1);
        s_el[0].el[el].amount[0] = k.counter;
        s_el[0].el[el].amount[1] = k.need;
        for (int& c : trigger_count) c = 2;
        s_am.AddWorkTransDel();
        EXPECT_EQ(s_el[0].el[el].work_state, k.state);
    }
}

TEST_F(TransTest, NoCallsWhileTheLevelIsBusy) {
    TransOn(0, 4, 10, 1);
    ASSERT_TRUE(board.holds);  // no level in play
    // Play returns numbers that rise by one, so getting the next number after ten seconds shows
    // that no effect was played in between.
    const int before = s_field_fx.Play("probe", "");
    for (int k = 0; k < 100; ++k) Advance(100);
    EXPECT_EQ(s_field_fx.Play("probe", ""), before + 1);
}

}  // namespace
