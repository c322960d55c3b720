// Cover elements arriving and wings firing, on field 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

// Queues cover and wings items on s_am, moves time on with Advance or RunOut, then compares the
// cell stacks, busy flags, records and effect nodes of field 0 with what the item should have
// left. The helpers look up an effect node by the start of its name and write a trigger list
// straight into field 0 for the wings to read.
class CoverTest : public ztest::AmFieldTest {
protected:
    static std::string FreeNodeNamed(const std::string& prefix) {
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        // The lowest occupied slot wins, and an empty string comes back when none fits.
        for (int i = 0; i < kFreeNodes; ++i)
            if (s_freenode.state[i] != 0 && s_freenode.node_name[i].rfind(prefix, 0) == 0) return s_freenode.node_name[i];
        return "";
    }
    // One trigger list of field 0: entries of a kind, an add and a cell.
    static void SetList(const std::vector<std::vector<int>>& entries) {
        // Only list slot 0 is filled. The wings test refers to it as list 1, because 0 on a record
        // means no list.
        Field().extra_amount = 1;
        Field().extra_num[0] = static_cast<int>(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            int* rec = Field().extra[0][k];
            // The whole record is zeroed first, so fields not set below hold no leftovers. Each
            // entry must have four values, in the order id, add, column, row; the length is not
            // checked.
            std::fill(rec, rec + kStagingSize, 0);
            rec[Staging::kId] = entries[k][0];
            rec[Staging::kAdd] = entries[k][1];
            rec[Staging::kCol] = entries[k][2];
            rec[Staging::kRow] = entries[k][3];
        }
    }
};

TEST_F(CoverTest, ABlackChipKeepsTheColourOfTheChipItCovers) {
    Put(ElId::kTile, 3, 3, 1);
    Put(ElId::kChip, 3, 3, 4);
    const int i = s_am.AddWorkCoverEl(ElId::kBlackChip, 0, 1, 3, 3);
    // The item keeps the colour of the covered chip, 4, since the chip itself is already gone from
    // the stack. The node name ends with the same number.
    EXPECT_EQ(s_am.work[i].value2, 4);
    EXPECT_EQ(FreeNodeNamed("s_coverel_"), "s_coverel_blackchip_app_4");
    EXPECT_EQ(Stack(3, 3), std::vector<int>{ElId::kTile});  // the chip goes at once
    EXPECT_TRUE(Field().IsCellBusy(3, 3));
    // The new element must arrive between two checks: still absent after 490 ms, present after 510
    // ms.
    Advance(490);
    EXPECT_EQ(Stack(3, 3), std::vector<int>{ElId::kTile});
    Advance(20);
    EXPECT_EQ(Stack(3, 3), (std::vector<int>{ElId::kTile, ElId::kBlackChip}));
    // The tile is el[0], so the black chip is el[1], and its add carries the colour 4 of the chip
    // it replaced.
    EXPECT_EQ(Rec(Field().cell[3][3].el[1]).add, 4);
    RunOut(AmKind::kCoverEl);
    // The cell stays busy past the arrival and is released by the time the item has ended.
    EXPECT_FALSE(Field().IsCellBusy(3, 3));
}

TEST_F(CoverTest, CloudsAndMonolithsGetARandomSkinAndARopeKeepsItsAdd) {
    struct Case {
        int kind;
        int add;
        const char* node;
        int lo, hi;  // the skin's range
    };
    // The skin is random for clouds and monoliths, so only a range can be checked. The rope and
    // the eye have 0 as both ends, which pins their skin to 0.
    for (const Case k : {Case{ElId::kCloud, 0, "s_coverel_cloud_app_", 1, 5}, Case{ElId::kMono, 2, "s_coverel_mono_app_2_", 1, 3},
                         Case{ElId::kRope, 2, "s_coverel_rope_app_2", 0, 0}, Case{ElId::kEye, 0, "s_coverel_eye_app", 0, 0}}) {
        SCOPED_TRACE(k.node);
        // Nodes and pieces of the previous case must go, or the prefix search could find an old
        // node and the stack count below would be too high.
        s_freenode.Reset();
        Field().DelElFromGF(6, 6, -1, true);
        Put(ElId::kChip, 6, 6, 3);
        const int i = s_am.AddWorkCoverEl(k.kind, k.add, 0, 6, 6);
        const int skin = s_am.work[i].param1;
        EXPECT_GE(skin, k.lo);
        EXPECT_LE(skin, k.hi);
        // Only the start of the name is compared, because a random skin number may follow it.
        EXPECT_EQ(FreeNodeNamed("s_coverel_").rfind(k.node, 0), 0u);
        RunOut(AmKind::kCoverEl);
        const S_CELL& c = Field().cell[6][6];
        ASSERT_GE(c.num_el, 1);
        // The new element is the last of the stack, whether it covers the chip or has replaced it.
        const ElRecord& made = Rec(c.el[c.num_el - 1]);
        EXPECT_EQ(made.id, k.kind);
        EXPECT_EQ(made.add, k.add);
        EXPECT_EQ(made.skin, skin);
        // A monolith takes the chip's place; the others cover it.
        EXPECT_EQ(c.num_el, k.kind == ElId::kMono ? 1 : 2);
    }
}

TEST_F(CoverTest, WingsWithoutAListBurstThreeTimesAndGoAfterASecond) {
    const int wings = Put(ElId::kWings, 4, 4, 2);
    Rec(wings).extra = 0;
    s_input.selecting = true;  // a chain being drawn
    s_am.AddWorkWings(4, 4, 0);
    // Starting the wings ends the chain at once, before any frame has passed.
    EXPECT_FALSE(s_input.selecting);
    int ms = 0, locked = 0;
    // The limit of 10000 ms keeps an item that never ends from hanging the test.
    while (s_am.CountWork(AmKind::kWings) > 0 && ms < 10000) {
        Advance(10);
        ms += 10;
        locked += s_field.input_locked;
    }
    // The parts add up to 3110 ms. The upper bound leaves 40 ms, four steps of 10 ms, for rounding
    // to frames.
    EXPECT_GE(ms, 1000 + 1100 + 10 + 1000);
    EXPECT_LE(ms, 1000 + 1100 + 10 + 1000 + 40);
    // One is added for each step with input locked, so equality means the lock held in every step,
    // the last one included.
    EXPECT_EQ(locked * 10, ms);
    EXPECT_TRUE(Stack(4, 4).empty());
    EXPECT_FALSE(Rec(wings).in_use);
}

TEST_F(CoverTest, WingsApplyTheirListSpreadingOutAndFindThemselvesAgainByRecord) {
    Put(ElId::kTile, 2, 2, 1);
    const int wings = Put(ElId::kWings, 2, 2, 2);
    Rec(wings).extra = 1;
    Put(ElId::kChip, 3, 2, 1);
    Put(ElId::kChip, 14, 9, 1);
    // Two entries on (3, 2), one far off, one outside the grid, one changing the wings' own
    // cell's tile (which moves the wings down its stack).
    SetList({{ElId::kTile, 2, 3, 2}, {ElId::kRope, 1, 3, 2}, {ElId::kCloud, 0, 14, 9}, {ElId::kTile, 1, 30, 2},
             {ElId::kTile, 3, 2, 2}});
    s_am.AddWorkWings(2, 2, 1);
    const auto wings_item = [] {
        // The loop goes by reference, so the pointer leads into s_am.work itself and not to a
        // copy. It is searched for anew on each call, and null means the item has ended.
        for (const AmWork& w : s_am.work)
            if (w.active && w.kind == AmKind::kWings) return &w;
        return static_cast<const AmWork*>(nullptr);
    };
    while (wings_item() && wings_item()->stage < 3) Advance(10);
    // The wait above also stops when the item ends early; this tells the two outcomes apart.
    ASSERT_NE(wings_item(), nullptr);
    // Frames until the near cell's two entries are applied: both in one frame.
    int frames = 0;
    while (Stack(3, 2).size() < 3 && frames < 400) {
        Advance(10);
        ++frames;
        // The stack may go from one element straight to three. A size of two would mean the two
        // entries were applied in different frames.
        EXPECT_NE(Stack(3, 2).size(), 2u);
    }
    EXPECT_EQ(Stack(3, 2), (std::vector<int>{ElId::kChip, ElId::kTile, ElId::kRope}));
    // The mark is indexed by column, then row, like the cells.
    EXPECT_EQ(s_am.wings_mark_a[3][2], 1);
    EXPECT_EQ(Stack(14, 9), std::vector<int>{ElId::kChip});  // farther: later
    RunOut(AmKind::kWings);
    EXPECT_EQ(Stack(14, 9), (std::vector<int>{ElId::kChip, ElId::kCloud}));
    // The wings went, the new tile under them stayed.
    EXPECT_EQ(Stack(2, 2), std::vector<int>{ElId::kTile});
    // The tile was put with add 1, so 3 shows that the list entry was applied on the wings' own
    // cell before they were removed.
    EXPECT_EQ(Rec(Field().cell[2][2].el[0]).add, 3);
}

}  // namespace
