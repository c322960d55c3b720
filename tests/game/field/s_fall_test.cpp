// Fall and refill on small boards of field 0: frames of the real update and drawing step the
// falls, whose effects move at 620 px/s (100 ms a cell).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_random.h"
#include "tests/game/field/field_fixture.h"

namespace {

class FallTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        RunLua("local fall = { stopflags = 3, lifetime = 2000, motion = { type = 1 }, velocity = { data = { 0, 620, 620 } } } "
               "FX.s_falling_0_start = fall FX.s_falling_1_continue = fall FX.s_falling_3_new = fall "
               "FX.s_falling_2_end = { stopflags = 1, lifetime = 270 }");
        EngineRandom::Seed(7);
        // The generator with the fixture's colour 3 alone, loaded without filling.
        s_field.chip_num = 1;
        s_field.chip_skin[0] = 3;
        s_field.refill_enabled = false;
        s_gen.Load();
    }

    // Only the cells of column col from first to last row are present.
    static void OnlyColumn(int col, int first = 0, int last = kFieldRows - 1) {
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                Field().cell[c][r].state = c == col && r >= first && r <= last ? CellState::kPresent : CellState::kNone;
    }
    void Frame(int ms = 10) {
        FrameMs(ms);
        S_Update();
        S_Render();
    }
    // Frames until the board has settled; false when it never does.
    bool Settle(int frames = 2000) {
        s_field.fall_pending = true;
        for (int k = 0; k < frames && s_field.fall_pending; ++k) Frame();
        return !s_field.fall_pending;
    }
    // The colours of the chips down a column, 0 where none.
    static std::vector<int> Colours(int col) {
        std::vector<int> out;
        for (int r = 0; r < kFieldRows; ++r) {
            const int e = Field().FindElAny(ElId::kChip, -1, col, r);
            out.push_back(e == -1 ? 0 : Rec(e).add);
        }
        return out;
    }
    int FallSounds() const { return CountLog("sound not found [g_fall]"); }
};

TEST_F(FallTest, AColumnFallsACellAtATimeEachPieceFortyMillisecondsAfterTheOneBelow) {
    OnlyColumn(4);
    int moving[5];
    for (int r = 0; r <= 4; ++r) moving[r] = Put(ElId::kChip, 4, r, r + 1);
    for (int r = 6; r <= 10; ++r) Put(ElId::kChip, 4, r, 9);
    s_field.fall_pending = true;
    // The time each piece first leaves its cell.
    int started[5] = {-1, -1, -1, -1, -1};
    for (int t = 10; t <= 300; t += 10) {
        Frame();
        for (int r = 0; r <= 4; ++r) {
            const hgeVector at = Rec(moving[r]).holder->GetPosition();
            if (started[r] == -1 && at.y > Field().cell[4][r].pos.y + 0.5f) started[r] = t;
        }
    }
    // The lowest first, then 39, 79, 119 and 159 ms later (to the next 10 ms frame).
    const int expected[5] = {160, 120, 80, 40, 0};
    for (int r = 0; r <= 4; ++r) EXPECT_NEAR(started[r] - started[4], expected[r], 10) << r;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Colours(4), std::vector<int>({0, 1, 2, 3, 4, 5, 9, 9, 9, 9, 9}));  // a puzzle-like board: no refill
    for (int r = 0; r < kFieldRows; ++r) EXPECT_EQ(s_am.fall_state[4][r], 0);
    EXPECT_FALSE(Field().IsCellBusy(4, 1));
}

TEST_F(FallTest, WithoutRefillPiecesStillFallAndWithItTheColumnIsFilledFromAbove) {
    for (const bool refill : {false, true}) {
        SCOPED_TRACE(refill);
        Field().Reset(0);
        Field().Layout();
        Store().Init(0);
        OnlyColumn(4, 2, 10);  // the column's top cells are not present: row 2 is its top
        Put(ElId::kChip, 4, 2, 7);
        s_field.refill_enabled = refill;
        ASSERT_TRUE(Settle());
        const std::vector<int> expected =
            refill ? std::vector<int>({0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 7}) : std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7});
        EXPECT_EQ(Colours(4), expected);
    }
}

TEST_F(FallTest, BordersRopesCloudsAndTargetsDecideWhatFallsWhere) {
    struct Case {
        const char* what;
        int kind;  // put on the cell named by at_row (with add)
        int at_row;
        int add;
        int chip_row;  // where the chip of row 2 ends
    };
    const Case cases[] = {
        {"a border on the chip's lower side", ElId::kBorder, 2, kDirDown, 2},
        {"a border on the upper side of the cell below", ElId::kBorder, 3, kDirUp, 2},
        {"a rope pins the chip", ElId::kRope, 2, 1, 2},
        {"a cloud pins the chip", ElId::kCloud, 2, 1, 2},
        {"a cloud below receives nothing", ElId::kCloud, 3, 1, 2},
        {"a tile below receives", ElId::kTile, 3, 1, 10},
        {"a rope below receives, and pins", ElId::kRope, 3, 1, 3},
        {"a top piece below receives", ElId::kPhoenix, 3, 0, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Field().Reset(0);
        Field().Layout();
        Store().Init(0);
        OnlyColumn(4);
        Put(ElId::kChip, 4, 2, 6);
        Put(k.kind, 4, k.at_row, k.add);
        ASSERT_TRUE(Settle());
        std::vector<int> expected(kFieldRows, 0);
        expected[k.chip_row] = 6;
        EXPECT_EQ(Colours(4), expected);
    }
}

TEST_F(FallTest, ABorderOnTheTopSideOfRowZeroStopsTheRefill) {
    OnlyColumn(4);
    Put(ElId::kBorder, 4, 0, kDirUp);
    s_field.refill_enabled = true;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Colours(4), std::vector<int>(kFieldRows, 0));
    OnlyColumn(5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Colours(5), std::vector<int>(kFieldRows, 3));
}

TEST_F(FallTest, ATopPieceRidesAlongAndStaysBehindWhenTheTargetHasOne) {
    OnlyColumn(4);
    Put(ElId::kChip, 4, 2, 6);
    const int phoenix = Put(ElId::kPhoenix, 4, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stack(4, 10), std::vector<int>({ElId::kChip, ElId::kPhoenix}));
    EXPECT_EQ(Rec(phoenix).row, 10);

    // With a top piece below, the chip falls on and its own stays.
    Field().Reset(0);
    Field().Layout();
    Store().Init(0);
    OnlyColumn(4, 0, 3);
    Put(ElId::kChip, 4, 2, 6);
    Put(ElId::kSign, 4, 2, 1);
    Put(ElId::kPhoenix, 4, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stack(4, 2), std::vector<int>({ElId::kSign}));
    EXPECT_EQ(Stack(4, 3), std::vector<int>({ElId::kPhoenix, ElId::kChip}));
}

TEST_F(FallTest, CollectiblesAndFirestonesDropOutWhereNothingIsBelowAndChipsStay) {
    struct Case {
        const char* what;
        int kind;
        int row;       // the piece's row; the column ends under it
        bool gap;      // a gap under it with cells further down
        bool dropped;
    };
    const Case cases[] = {
        {"a gem on row 10", ElId::kGem, 10, false, true},
        {"a firestone over a gap", ElId::kFirestone, 5, true, true},
        {"a key over a gap", ElId::kKey, 5, true, true},
        {"a chip on row 10", ElId::kChip, 10, false, false},
        {"a chip over a gap", ElId::kChip, 5, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Field().Reset(0);
        Field().Layout();
        Store().Init(0);
        s_am.Init();
        s_field.field_busy = s_field.busy_request = false;
        OnlyColumn(4, k.row, k.row);
        if (k.gap) Field().cell[4][k.row + 2].state = CellState::kPresent;
        Put(k.kind, 4, k.row, 1);
        const int sounds = FallSounds();
        s_field.fall_pending = true;
        Frame();
        EXPECT_EQ(Field().cell[4][k.row].num_el, k.dropped ? 0 : 1);
        EXPECT_EQ(FallSounds() - sounds, k.dropped ? 1 : 0);
        EXPECT_EQ(Field().IsCellBusy(4, k.row), k.dropped);
        if (!k.dropped) continue;
        // Held 550 ms, then a fall pass is wanted again.
        for (int t = 10; t < 540; t += 10) Frame();
        EXPECT_TRUE(Field().IsCellBusy(4, k.row));
        for (int t = 0; t < 30; t += 10) Frame();
        EXPECT_FALSE(Field().IsCellBusy(4, k.row));
    }
}

TEST_F(FallTest, APresentCellUnderAMidBoardGapIsRefilledLikeATopCell) {
    OnlyColumn(4);
    Field().cell[4][5].state = CellState::kNone;
    Field().cell[4][6].state = CellState::kLater;  // a cell still to come counts as a gap
    s_field.refill_enabled = true;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Colours(4), std::vector<int>({3, 3, 3, 3, 3, 0, 0, 3, 3, 3, 3}));
}

TEST_F(FallTest, ManyLandingsInOneFramePlayOneSound) {
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = r >= 9 ? CellState::kPresent : CellState::kNone;
        Put(ElId::kChip, c, 9, 3);
    }
    const int sounds = FallSounds();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(FallSounds() - sounds, 1);
    for (int c = 0; c < kFieldCols; ++c) EXPECT_EQ(Stack(c, 10), std::vector<int>({ElId::kChip})) << c;
}

TEST_F(FallTest, FallsInMotionFinishUnderABusyRequestAndTheRefillResumesTwoFramesAfterTheLast) {
    OnlyColumn(4);
    const int chip = Put(ElId::kChip, 4, 8, 6);
    s_field.refill_enabled = true;
    s_field.fall_pending = true;
    Frame();
    ASSERT_EQ(s_am.fall_state[4][9], 1);
    for (int k = 0; k < 60; ++k) {
        S_SetBusy();
        Frame();
    }
    EXPECT_EQ(Rec(chip).row, 10);
    EXPECT_EQ(s_am.fall_state[4][10], 0);  // landed and done
    EXPECT_EQ(Field().cell[4][0].num_el, 0);
    Frame();
    EXPECT_EQ(Field().cell[4][0].num_el, 0);  // the frame after the last request
    Frame();
    EXPECT_EQ(Stack(4, 0), std::vector<int>({ElId::kChip}));
}

TEST_F(FallTest, APieceLeavingAChainCellCancelsTheChainAndAnArrivalDoesNot) {
    OnlyColumn(4);
    Put(ElId::kChip, 4, 5, 3);
    for (const int chain_row : {6, 5}) {
        SCOPED_TRACE(chain_row);
        s_input.selecting = true;
        for (auto& column : s_input.chain_index)
            for (int& k : column) k = -1;
        s_input.chain_index[4][chain_row] = 0;
        s_field.fall_pending = true;
        Frame();
        EXPECT_EQ(s_input.selecting, chain_row == 6) << "the chip moves from row 5 to row 6";
        ASSERT_TRUE(Settle());
        Field().MoveEl(4, 10, 0, 4, 5);
    }
}

TEST_F(FallTest, SettlingClearsTheWishForAFallAndRunsTheScenariosOnce) {
    OnlyColumn(4);
    Put(ElId::kChip, 4, 3, 3);
    // A rope appearing on a chip at every settled board after a move.
    GameData().DoString("levels_ver = { t = { { el = 800, add = 1, flag = { 0, 0 }, scens_num = 1, "
                        "scens = { { 10, 11, 100, 1 } } } } }");
    s_gen.Load();
    GameData().DoString("levels_ver = nil");
    s_gen.run_request = true;
    s_field.fall_pending = true;
    // The rope's arrival holds the board in its turn; once it stands, nothing more comes.
    int frames = 0, arrivals = 0;
    while ((s_field.fall_pending || s_am.CountWork(AmKind::kCoverEl) > 0) && frames < 500) {
        const int before = s_am.CountWork(AmKind::kCoverEl);
        Frame();
        ++frames;
        arrivals += s_am.CountWork(AmKind::kCoverEl) > before;
    }
    EXPECT_FALSE(s_field.fall_pending);
    EXPECT_FALSE(s_gen.run_request);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NE(Field().FindElAny(ElId::kRope, -1, 4, 10), -1);
}

}  // namespace
