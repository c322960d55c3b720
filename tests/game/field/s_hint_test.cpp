// Hints and no-move detection on field 0 with every cell present: which cells make a takeable
// group, which group a hint shows, and what the idle and no-move timers decide.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/z_random.h"
#include "tests/game/field/field_fixture.h"

namespace {

constexpr int kRed = 1, kBlue = 2;

class HintTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        EngineRandom::Seed(5);
        s_input.hint_ms = 300;
        s_input.nomove_ms = 700;
        s_input.poll_timer = CountdownTimer();
        s_input.hint_timer.Start(s_input.hint_ms);
        s_input.nomove_timer.Start(s_input.nomove_ms);
        s_field.refill_enabled = true;
    }

    static void Chip(int col, int row, int colour) { Put(ElId::kChip, col, row, colour); }
    // The idle player: the field reports itself idle every frame of 10 ms.
    void Idle(int ms) {
        for (int t = 0; t < ms; t += 10) {
            FrameMs(10);
            board.field_idle = true;
            s_field.fall_pending = false;
            s_input.UpdateHint();
        }
    }
    int Hints() const { return CountLog("sound not found [g_hint]"); }
    // Idles until the next hint; false when none comes within a second.
    bool IdleUntilHint() {
        const int before = Hints();
        for (int t = 0; t < 1000 && Hints() == before; t += 10) Idle(10);
        return Hints() == before + 1;
    }
    // The cells of a group slot, as (col, row) pairs.
    static std::set<std::pair<int, int>> Cells(int g) {
        std::set<std::pair<int, int>> out;
        for (int k = 0; k < s_input.group_size[g]; ++k) out.insert({s_input.group_cols[g][k], s_input.group_rows[g][k]});
        return out;
    }
    // The chips on the cells whose holders started an effect since `before` was taken.
    static std::set<std::pair<int, int>> Lit(const std::vector<std::pair<std::pair<int, int>, void*>>& before) {
        std::set<std::pair<int, int>> out;
        for (const auto& [cell, fx] : before) {
            const int e = Field().FindEl(ElId::kChip, -1, cell.first, cell.second);
            if (e != -1 && Rec(e).holder->GetFx().get() != fx) out.insert(cell);
        }
        return out;
    }
    static std::vector<std::pair<std::pair<int, int>, void*>> Effects() {
        std::vector<std::pair<std::pair<int, int>, void*>> out;
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) {
                const int e = Field().FindEl(ElId::kChip, -1, c, r);
                if (e != -1) out.push_back({{c, r}, Rec(e).holder->GetFx().get()});
            }
        return out;
    }
};

TEST_F(HintTest, WhatMakesAGroup) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> pieces;  // kind (chip colour 0..15, or a colourless kind), one per cell
        int groups;
    };
    const Case cases[] = {
        {"red, red and a coin", {{ElId::kChip, kRed}, {ElId::kChip, kRed}, {ElId::kCoin, 0}}, 1},
        {"red, a bomb and a lightning", {{ElId::kChip, kRed}, {ElId::kBomb, 0}, {ElId::kLightning, 1}}, 1},
        {"three coins", {{ElId::kCoin, 0}, {ElId::kCoin, 0}, {ElId::kCoin, 0}}, 0},
        {"three chips of colour 0", {{ElId::kChip, 0}, {ElId::kChip, 0}, {ElId::kChip, 0}}, 0},
        {"red, red and blue", {{ElId::kChip, kRed}, {ElId::kChip, kRed}, {ElId::kChip, kBlue}}, 0},
        {"red and a coin", {{ElId::kChip, kRed}, {ElId::kCoin, 0}}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int r = 3; r < 6; ++r) Field().DelElFromGF(4, r, -1, true);
        int row = 3;
        for (const auto& [kind, add] : k.pieces) Put(kind, 4, row++, add);
        EXPECT_EQ(s_input.ScanGroups(false), k.groups);
    }
}

TEST_F(HintTest, ABorderSplitsAGroupAndAColourlessPieceJoinsEveryGroupAroundIt) {
    // Red above the coin, blue below it: the coin belongs to both.
    Chip(4, 2, kRed);
    Chip(4, 3, kRed);
    Put(ElId::kCoin, 4, 4);
    Chip(4, 5, kBlue);
    Chip(4, 6, kBlue);
    ASSERT_EQ(s_input.ScanGroups(false), 2);
    EXPECT_EQ(Cells(0), (std::set<std::pair<int, int>>{{4, 2}, {4, 3}, {4, 4}}));
    EXPECT_EQ(Cells(1), (std::set<std::pair<int, int>>{{4, 4}, {4, 5}, {4, 6}}));
    EXPECT_EQ(s_input.group_mark[4][4], 4);
    EXPECT_EQ(s_input.group_mark[4][3], 5);
    // A border under the coin: the blue pair is alone.
    Put(ElId::kBorder, 4, 4, kDirDown);
    EXPECT_EQ(s_input.ScanGroups(false), 1);
}

TEST_F(HintTest, AOneColourBoardIsOneGroupStoredWithItsFirst186Cells) {
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Chip(c, r, kRed);
    ASSERT_EQ(s_input.ScanGroups(false), 1);
    EXPECT_EQ(s_input.group_size[0], 186);
    EXPECT_EQ(s_input.group_cols[0][185], 15);
    EXPECT_EQ(s_input.group_rows[0][185], 10);
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) EXPECT_EQ(s_input.group_mark[c][r], 5);
}

TEST_F(HintTest, AFiftiethGroupIsWrittenOverTheSpareSlot) {
    // A vertical trio of its own colour on rows 0..8 of every column, neighbouring columns drawing
    // from colours 1..3 and 4..6: 51 groups, seeded row 0 first, then rows 3 and 6.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < 9; ++r) Chip(c, r, 1 + (c % 2) * 3 + r / 3);
    EXPECT_EQ(s_input.ScanGroups(false), 49);
    EXPECT_EQ(Cells(48), (std::set<std::pair<int, int>>{{14, 6}, {14, 7}, {14, 8}}));
    EXPECT_EQ(Cells(49), (std::set<std::pair<int, int>>{{16, 6}, {16, 7}, {16, 8}}));
}

TEST_F(HintTest, PrioritiesFromWhatAGroupTouchesAndHolds) {
    struct Case {
        const char* what;
        int kind, col, row;  // what lies on or around the red trio on column 4, rows 3..5
        int found, ranked;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 0},
        {"a plant beside it", ElId::kPlant, 5, 4, 3, 3},
        {"a gem right above it", ElId::kGem, 4, 2, 1, 1},
        {"a gem beside it", ElId::kGem, 5, 4, 0, 0},
        {"a tile under a chip", ElId::kTile, 4, 4, 0, 3},
        {"wings", ElId::kWings, 4, 6, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int c = 3; c < 6; ++c)
            for (int r = 1; r < 8; ++r) Field().DelElFromGF(c, r, -1, true);
        for (int r = 3; r < 6; ++r) Chip(4, r, kRed);
        // Wings take part in the group in the colour of their add.
        if (k.kind != 0) Put(k.kind, k.col, k.row, k.kind == ElId::kWings ? kRed : 1);
        ASSERT_EQ(s_input.ScanGroups(false), 1);
        EXPECT_EQ(s_input.group_priority[0], k.found);
        s_input.RankGroups();
        EXPECT_EQ(s_input.best_priority, k.ranked);
    }
}

TEST_F(HintTest, TheHintFallsOnAGroupOnTilesAndOnEachOfTwoEqualBestGroups) {
    for (int r = 0; r < 3; ++r) Chip(2, r, kRed);  // found first, plain
    for (int r = 5; r < 8; ++r) {
        Put(ElId::kTile, 8, r, 1);
        Chip(8, r, kBlue);
    }
    s_input.nomove_ms = 100000;
    s_input.nomove_timer.Start(s_input.nomove_ms);
    for (int i = 0; i < 8; ++i) {
        const auto before = Effects();
        ASSERT_TRUE(IdleUntilHint());
        EXPECT_EQ(Lit(before), (std::set<std::pair<int, int>>{{8, 5}, {8, 6}, {8, 7}}));
    }

    for (int r = 5; r < 8; ++r) Field().DelElFromGF(8, r, -1, true);
    for (int r = 5; r < 8; ++r) Chip(8, r, kBlue);
    std::set<std::set<std::pair<int, int>>> shown;
    for (int i = 0; i < 20; ++i) {
        const auto before = Effects();
        s_input.ScanGroups(false);
        s_input.ShowHint();
        shown.insert(Lit(before));
    }
    EXPECT_EQ(shown, (std::set<std::set<std::pair<int, int>>>{{{2, 0}, {2, 1}, {2, 2}}, {{8, 5}, {8, 6}, {8, 7}}}));
}

TEST_F(HintTest, AHeldReadyChainOrABusyBoardHoldsBothTimers) {
    Chip(4, 3, kRed);
    Chip(4, 4, kRed);
    Chip(4, 5, kRed);
    s_input.selecting = true;
    s_input.colour = kRed;
    s_input.len = 3;
    Idle(1500);
    EXPECT_EQ(Hints(), 0);
    // A chain of two cells holds nothing back.
    s_input.len = 2;
    Idle(400);
    EXPECT_EQ(Hints(), 1);
    s_input.selecting = false;

    // A board busy with work (a fall pending) holds them too.
    for (int t = 0; t < 1500; t += 10) {
        FrameMs(10);
        board.field_idle = true;
        s_field.fall_pending = true;
        s_input.UpdateHint();
    }
    EXPECT_EQ(Hints(), 1);
}

TEST_F(HintTest, WhenBothTimersEndInOneFrameTheNoMoveCheckWins) {
    for (int r = 3; r < 6; ++r) Chip(4, r, kRed);
    s_input.hint_ms = s_input.nomove_ms = 300;
    s_input.hint_timer.Start(300);
    s_input.nomove_timer.Start(300);
    Idle(1000);
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(s_am.CountWork(AmKind::kNoMoves), 0);
}

TEST_F(HintTest, NoMoveLeftRedealsTheBoardOrIsReportedToTheLevelWithoutRefill) {
    Chip(4, 3, kRed);
    Chip(4, 4, kBlue);
    Chip(4, 5, kRed);
    Idle(690);
    EXPECT_EQ(s_am.CountWork(AmKind::kNoMoves), 0);
    Idle(20);
    EXPECT_EQ(s_am.CountWork(AmKind::kNoMoves), 1);
    EXPECT_EQ(CountLog("sound not found [g_no_moves]"), 1);  // its first stage ran at once
    EXPECT_EQ(board.no_moves_refill, 1);
    EXPECT_EQ(board.no_moves_left, 0);
    EXPECT_EQ(Hints(), 0);

    s_am.Init();
    s_field.refill_enabled = false;
    Idle(720);
    EXPECT_EQ(s_am.CountWork(AmKind::kNoMoves), 0);
    EXPECT_EQ(board.no_moves_left, 1);
}

TEST_F(HintTest, TheLevelStartRestartsTheIdleTimersButNotThePoll) {
    s_input.poll_timer.Start(100);
    s_input.hint_timer = CountdownTimer();
    s_input.Init();
    EXPECT_TRUE(s_input.poll_timer.IsActive());
    EXPECT_TRUE(s_input.hint_timer.IsActive());
    EXPECT_TRUE(s_input.nomove_timer.IsActive());
}

}  // namespace
