// The element generator: its entries read from "levels_ver", the weighted pick, the scenarios,
// the level-start fill and the mix plan, on field 0 with a seeded random.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/z_random.h"
#include "tests/game/field/field_fixture.h"

namespace {

class GenTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        EngineRandom::Seed(11);
        s_field.chip_num = 3;
        s_field.chip_skin[0] = 3;
        s_field.chip_skin[1] = 5;
        s_field.chip_skin[2] = 7;
        s_field.refill_enabled = false;
    }
    void TearDown() override {
        GameData().DoString("levels_ver = nil");
        AmFieldTest::TearDown();
    }
    // Loads the generator from a "levels_ver" list for the level "t" (nil: none).
    static void Load(const std::string& list) {
        GameData().DoString("levels_ver = { t = " + list + " }");
        s_gen.Load();
    }
    // The set-0 index of an element, -1 when it is not in the set.
    static int InSet(int el, int add) {
        for (int i = 0; i < s_gen.set_count[0]; ++i)
            if (s_gen.set_el[0][i] == el && s_gen.set_add[0][i] == add) return i;
        return -1;
    }
    static int Weight(int el, int add) {
        const int i = InSet(el, add);
        return i == -1 ? -1 : s_gen.set_weight[0][i];
    }
    // Counts the picks of each chip colour over n picks of set 0.
    static void CountPicks(int n, int (&by_colour)[11]) {
        for (int& c : by_colour) c = 0;
        for (int k = 0; k < n; ++k) {
            const int i = s_gen.Pick(0);
            ASSERT_NE(i, -1);
            if (s_gen.set_el[0][i] == ElId::kChip) ++by_colour[s_gen.set_add[0][i]];
        }
    }
    // An entry of a kind with one scenario of a weight.
    static std::string Entry(int el, int add, int weight, const std::string& more = "") {
        return "{ el = " + std::to_string(el) + ", add = " + std::to_string(add) +
               ", flag = { 0, 0 }, scens_num = 1, scens = { { 10000, 10001, " + std::to_string(weight) + " } }" + more +
               " }";
    }
};

TEST_F(GenTest, WithoutAListEveryLevelColourIsGeneratedAtWeightOneHundred) {
    GameData().DoString("levels_ver = nil");
    s_gen.Load();
    ASSERT_EQ(s_gen.set_count[0], 3);
    for (int c : {3, 5, 7}) EXPECT_EQ(Weight(ElId::kChip, c), 100) << c;
    EXPECT_TRUE(s_gen.skip_step);
    EXPECT_FALSE(s_gen.bonus);
}

TEST_F(GenTest, AColourAtWeightThreeHundredIsThreeTimesAsLikelyAsEachOther) {
    Load("{ " + Entry(100, 3, 300) + " }");
    EXPECT_EQ(Weight(ElId::kChip, 3), 300);
    EXPECT_EQ(Weight(ElId::kChip, 5), 100);  // the default entry fills only the missing colours
    int picks[11];
    CountPicks(5000, picks);
    EXPECT_NEAR(picks[3] / 5000.0, 0.6, 0.03);
    EXPECT_NEAR(picks[5] / 5000.0, 0.2, 0.03);
    EXPECT_NEAR(picks[7] / 5000.0, 0.2, 0.03);
}

TEST_F(GenTest, AnEntryWithMaxNumIsPickedAtMostThatOftenBetweenRebuildsAndLeavesTheSetWhileOnTheBoard) {
    Load("{ " + Entry(200, 4, 1000000, ", max_num = 2") + " }");
    ASSERT_NE(InSet(ElId::kGem, 4), -1);
    int gems = 0;
    for (int k = 0; k < 50; ++k) gems += s_gen.set_el[0][s_gen.Pick(0)] == ElId::kGem;
    EXPECT_EQ(gems, 2);
    Put(ElId::kGem, 1, 1, 4);
    s_gen.Rebuild();
    EXPECT_EQ(s_gen.set_on_board[0][InSet(ElId::kGem, 4)], 1);
    Put(ElId::kGem, 2, 1, 4);
    Put(ElId::kGem, 3, 1, 9);  // another look counts apart
    s_gen.Rebuild();
    EXPECT_EQ(InSet(ElId::kGem, 4), -1);
}

TEST_F(GenTest, AScenarioSwitchesAnEntryOffForThreeOrFourMovesAfterTheFirstChainWhichStepsNothing) {
    Load("{ { el = 100, add = 3, flag = { 0, 0 }, scens_num = 2, scens = { { 3, 5, 0, 0 }, { 2, 3, 100, 0 } } } }");
    const int len = s_gen.scen_len[0][0];
    ASSERT_TRUE(len == 3 || len == 4) << len;
    EXPECT_EQ(Weight(ElId::kChip, 3), 0);
    s_gen.Step();  // the first accepted chain
    EXPECT_EQ(s_gen.scen_moves[0], 0);
    EXPECT_FALSE(s_gen.run_request);
    for (int move = 1; move < len; ++move) {
        s_gen.Step();
        s_gen.Rebuild();
        EXPECT_EQ(Weight(ElId::kChip, 3), 0) << move;
    }
    s_gen.Step();
    s_gen.Rebuild();
    EXPECT_TRUE(s_gen.run_request);
    EXPECT_EQ(s_gen.scen[0], 1);
    EXPECT_EQ(Weight(ElId::kChip, 3), 100);
    // Two moves later the cycle starts over.
    s_gen.Step();
    s_gen.Step();
    EXPECT_EQ(s_gen.scen[0], 0);
    // Weight 0: never picked.
    s_gen.Rebuild();
    int picks[11];
    CountPicks(300, picks);
    EXPECT_EQ(picks[3], 0);
}

TEST_F(GenTest, ABonusLevelsThreeChestsComeEarlyWhateverTheirWeight) {
    CurrentLevel.mode = "bonus";
    Load("{ " + Entry(201, 0, 0, ", max_num = 5") + " }");
    ASSERT_TRUE(s_gen.bonus);
    int chests[3] = {};
    int found = 0;
    for (int k = 1; k <= 40; ++k) {
        if (s_gen.set_el[0][s_gen.Pick(0)] == ElId::kChest && found < 3) chests[found++] = k;
    }
    ASSERT_EQ(found, 3);
    EXPECT_LE(chests[0], 3);
    EXPECT_GE(chests[1] - chests[0], 3);
    EXPECT_LE(chests[1] - chests[0], 6);
    EXPECT_GE(chests[2] - chests[1], 6);
    EXPECT_LE(chests[2] - chests[1], 9);
}

TEST_F(GenTest, TheFirstFillLeavesKeptCellsAndPiecesAloneOnEveryField) {
    s_field.refill_enabled = true;
    lea_amount = 2;
    s_gf[1].Reset(1);
    s_gf[1].Layout();
    s_el[1].Init(1);
    s_gf[1].cell[0][0].state = CellState::kPresent;
    s_gf[1].cell[1][0].state = CellState::kLater;
    Field().keep_empty[4][4] = 1;
    Put(ElId::kGem, 5, 5, 1);
    Field().cell[6][6].state = CellState::kNone;
    GameData().DoString("levels_ver = nil");
    s_gen.Load();
    EXPECT_EQ(Field().cell[4][4].num_el, 0);
    EXPECT_EQ(Field().cell[6][6].num_el, 0);
    EXPECT_EQ(Stack(5, 5), std::vector<int>({ElId::kGem}));
    EXPECT_TRUE(Field().HasClass(ElClass::kChip, 0, 0));
    EXPECT_TRUE(Field().HasClass(ElClass::kChip, 16, 10));
    EXPECT_EQ(s_gf[1].cell[0][0].el_id[0], ElId::kChip);
    EXPECT_EQ(s_gf[1].cell[1][0].el_id[0], ElId::kChip);  // a cell to come later is filled too
    EXPECT_EQ(s_gf[1].cell[2][0].num_el, 0);
}

TEST_F(GenTest, MixPlansATrioBesideAGoalPieceAndRerollsItsShareOfTheFreePlainChips) {
    // 20 plain chips in rows 0 and 1 (columns 0..9), a tile under the first.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = r <= 1 && c <= 9 ? CellState::kPresent : CellState::kNone;
    for (int c = 0; c <= 9; ++c)
        for (int r = 0; r <= 1; ++r) Put(ElId::kChip, c, r, 3);
    Put(ElId::kTile, 0, 0, 1);
    GameData().DoString("levels_ver = nil");
    s_gen.Load();
    const auto count = [](int state) {
        int n = 0;
        for (auto& column : s_gen.mix_state)
            for (int s : column) n += s == state;
        return n;
    };
    s_gen.Mix(30);
    EXPECT_TRUE(s_gen.slot_used[0]);
    EXPECT_EQ(s_gen.slot_cols[0][0], 0);
    EXPECT_EQ(s_gen.slot_rows[0][0], 0);
    EXPECT_EQ(count(3), 3);
    EXPECT_EQ(count(2), 3);
    EXPECT_EQ(count(1), 14);
    const int trio = s_gen.mix_add[s_gen.slot_cols[0][0]][s_gen.slot_rows[0][0]];
    for (int j = 0; j < 3; ++j) EXPECT_EQ(s_gen.mix_add[s_gen.slot_cols[0][j]][s_gen.slot_rows[0][j]], trio);

    s_gen.Mix(100);
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(count(2) + count(3), 20);
    for (int c = 0; c <= 9; ++c)
        for (int r = 0; r <= 1; ++r) EXPECT_EQ(s_gen.mix_el[c][r], ElId::kChip);
}

TEST_F(GenTest, BrokenEntriesAreLoggedAndSkippedAndAFreshLoadTakesNothingOfTheLastLevel) {
    ScreenLog::Clear();
    Load("{ { el = 100, add = 3 }, { el = 100, add = 5, flag = { 0, 0 }, scens_num = 1, scens = { 7 } }, 5, " +
         Entry(100, 7, 300) + " }");
    EXPECT_EQ(s_gen.count, 2);  // the good entry and the default
    EXPECT_EQ(Weight(ElId::kChip, 7), 300);
    EXPECT_EQ(Weight(ElId::kChip, 3), 100);
    EXPECT_EQ(ScreenLogCount("_S_GEN::Load: levels_ver[t] entry 1 has no flag"), 1);
    EXPECT_EQ(ScreenLogCount("_S_GEN::Load: levels_ver[t] entry 2 has a scenario that is not a table"), 1);
    EXPECT_EQ(ScreenLogCount("_S_GEN::Load: levels_ver[t] entry 3 is not a table"), 1);

    // An entry without scenarios has weight 0 and is not stepped, whatever the last level left.
    Load("{ { el = 100, add = 7, flag = { 0, 0 } } }");
    EXPECT_EQ(Weight(ElId::kChip, 7), 0);
    s_gen.skip_step = false;
    s_gen.Step();
    EXPECT_EQ(s_gen.scen_moves[0], 0);

    // A negative counter is never on; one above 99 is counter 0.
    Load("{ { el = 200, add = 1, flag = { -1, 0 }, scens_num = 1, scens = { { 1, 2, 50 } } }, "
         "{ el = 200, add = 2, flag = { 120, 0 }, scens_num = 1, scens = { { 1, 2, 50 } } } }");
    EXPECT_EQ(InSet(ElId::kGem, 1), -1);
    EXPECT_NE(InSet(ElId::kGem, 2), -1);
}

TEST_F(GenTest, FullListsAndSetsKeepTheirBounds) {
    // 50 entries without the default: the last gives way to it.
    std::string list = "{ ";
    for (int i = 0; i < 50; ++i) list += Entry(102, i % 5 + 1, 10) + ", ";
    Load(list + "}");
    EXPECT_EQ(s_gen.count, 50);
    EXPECT_EQ(s_gen.el[49], ElId::kChip);
    EXPECT_EQ(s_gen.add[49], -100);

    // 48 gems, the default's 10 colours and 5 lightning sets overflow the 50 of a set.
    s_field.chip_num = 10;
    for (int c = 0; c < 10; ++c) s_field.chip_skin[c] = c + 1;
    list = "{ ";
    for (int i = 0; i < 48; ++i) list += Entry(200, i + 1, 10) + ", ";
    list += Entry(102, -100, 10) + ", " + Entry(100, -100, 100) + " }";
    ScreenLog::Clear();
    Load(list);
    EXPECT_EQ(s_gen.set_count[0], 50);
    EXPECT_EQ(ScreenLogCount("_S_GEN::Rebuild: full"), 1);
}

TEST_F(GenTest, NothingToPickLeavesTheCellEmptyAndAFullStoreSkipsIt) {
    Load("{ { el = 100, add = -100, flag = { 0, 0 }, scens_num = 1, scens = { { 10, 11, 0 } } } }");
    EXPECT_EQ(s_gen.Pick(0), -1);
    EXPECT_EQ(s_gen.Pick(7), -1);
    int tc = -1, tr = -1;
    s_field.refill_enabled = true;
    EXPECT_EQ(Field().FallStep(4, -1, tc, tr, 0, -1), 0);
    EXPECT_EQ(Field().cell[4][0].num_el, 0);
    s_field.refill_enabled = false;
    s_gen.FillEmpty();
    EXPECT_EQ(Field().cell[4][0].num_el, 0);

    // Every record taken: the cell is left for a later pass.
    GameData().DoString("levels_ver = nil");
    s_gen.Load();
    for (ElRecord& r : Store().el) r.in_use = 2;
    s_field.refill_enabled = true;
    EXPECT_EQ(Field().FallStep(4, -1, tc, tr, 0, -1), 0);
    EXPECT_EQ(Field().cell[4][0].num_el, 0);
    EXPECT_FALSE(Field().IsCellBusy(4, 0));
}

}  // namespace
