// Doors, sign monoliths, the medusa sword and the eye on field 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

// Starts door, sign, sword and eye items on s_am and steps time in 10 ms frames, checking when
// pieces vanish, when the board is busy and whether borrowed grids come back. The items share a
// fixed pool of kAmGrids grids, so several tests end by looking at grid_used. The set-up gives the
// eye's effect a known lifetime, which lets a test wait for it to run out.
class DoorsTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        // The eye's marks show for 500 ms.
        RunLua("FX.s_eye_show = { stopflags = 1, lifetime = 500 }");
    }
    // Counts the occupied free nodes that play the eye's effect, one for each visible mark.
    int Eyes() const {
        int n = 0;
        for (int i = 0; i < kFreeNodes; ++i) n += s_freenode.state[i] != 0 && s_freenode.fx_name[i] == "s_eye_show";
        return n;
    }
};

TEST_F(DoorsTest, ADoorOpensItsNumberOnlyAndNotUnderARope) {
    Put(ElId::kDoor, 2, 2, 3);
    Put(ElId::kDoor, 4, 4, 3);
    Put(ElId::kDoor, 6, 6, 1);
    Put(ElId::kDoor, 8, 8, 3);
    Put(ElId::kRope, 8, 8, 1, 0, 1);
    s_am.AddWorkDoor(3, 100);
    // The request is already set when the call returns, before any frame runs.
    EXPECT_TRUE(s_field.busy_request);
    // 50 ms is still inside the delay of 100 ms, so the door must be whole.
    Advance(50);
    EXPECT_EQ(Stack(2, 2), std::vector<int>{ElId::kDoor});
    const int ms = 50 + RunOut(AmKind::kDoor);
    // The 50 ms already passed are included: the delay of 100 ms and then 2500 ms for the opening.
    EXPECT_GE(ms, 100 + 2500);
    EXPECT_TRUE(Stack(2, 2).empty());
    EXPECT_TRUE(Stack(4, 4).empty());
    // Two doors stay for different reasons: this one has number 1, the next has number 3 but lies
    // under a rope.
    EXPECT_EQ(Stack(6, 6), std::vector<int>{ElId::kDoor});
    EXPECT_EQ(Stack(8, 8), (std::vector<int>{ElId::kDoor, ElId::kRope}));
    // The grid the item borrowed is free again once it has ended.
    EXPECT_EQ(s_am.grid_used[0], 0);
}

TEST_F(DoorsTest, AnAbsentDoorHoldsTheBoardForItsDelayAndTwoAndAHalfSeconds) {
    s_am.AddWorkDoor(2, 400);
    int busy = 0, ms = 0;
    while (s_am.CountWork(AmKind::kDoor) > 0 && ms < 10000) {
        Advance(10);
        ms += 10;
        // Adds one for each 10 ms step with the board busy, so 290 such steps cover the 2900 ms
        // checked below.
        busy += s_field.field_busy;
    }
    EXPECT_GE(ms, 400 + 2500);
    EXPECT_LE(ms, 400 + 2500 + 40);
    EXPECT_GE(busy * 10, 400 + 2500);
}

TEST_F(DoorsTest, NumbersOutsideTheTemplatesEndTheItemWithALogLine) {
    struct Case {
        bool door;
        int number;
        const char* line;
    };
    for (const Case k : {Case{true, 0, "_S_AM::DoDoor: no number 0"}, Case{true, 5, "_S_AM::DoDoor: no number 5"},
                         Case{false, 11, "_S_AM::DoSign: no number 11"}, Case{false, -1, "_S_AM::DoSign: no number -1"}}) {
        SCOPED_TRACE(k.line);
        if (k.door)
            s_am.AddWorkDoor(k.number, 10);
        else
            s_am.AddWorkSign(k.number, 10);
        EXPECT_EQ(ScreenLog::GetLine(0), k.line);
        // No frame has run since the item was added, so a refused number ends it within the call
        // itself.
        EXPECT_EQ(s_am.CountWork(AmKind::kDoor) + s_am.CountWork(AmKind::kSign), 0);
    }
}

TEST_F(DoorsTest, WithoutAGridSlotDoorsSignsAndEyesEndPlayingNothing) {
    Put(ElId::kDoor, 2, 2, 1);
    Put(ElId::kMonoSign, 3, 3, 2);
    Put(ElId::kEHidden, 4, 4, 1);
    // Twenty items hold every grid; the twenty-first borrower gets none.
    for (int k = 0; k < kAmGrids; ++k) s_am.AddWorkDoor(1, 100000);
    // The delay of 100000 ms keeps these items waiting, and their grids taken, for the whole test.
    EXPECT_EQ(s_am.CountWork(AmKind::kDoor), kAmGrids);
    s_am.AddWorkDoor(1, 10);
    s_am.AddWorkSign(2, 10);
    s_am.AddWorkEye(0, 0);
    Advance(10);
    // The door without a grid has gone after one step, and those that hold one are undisturbed.
    EXPECT_EQ(s_am.CountWork(AmKind::kDoor), kAmGrids);
    EXPECT_EQ(s_am.CountWork(AmKind::kSign), 0);
    EXPECT_EQ(s_am.CountWork(AmKind::kEye), 0);
    EXPECT_EQ(Eyes(), 0);
    EXPECT_EQ(ScreenLog::GetLine(0), "_S_AM::AddWorkGF: full");
}

TEST_F(DoorsTest, ASignExplodesItsMonolithsAfterTheBurst) {
    Put(ElId::kMonoSign, 1, 1, 4);
    Put(ElId::kMonoSign, 9, 1, 4);
    Put(ElId::kMonoSign, 5, 5, 2);
    s_am.AddWorkSign(4, 10);
    Advance(20);
    // With the 20 ms before it this makes 1720 ms: the monoliths still stand. They must be gone at
    // 1840 ms, after the next advance.
    Advance(1700);
    EXPECT_EQ(Stack(1, 1), std::vector<int>{ElId::kMonoSign});
    Advance(120);
    EXPECT_TRUE(Stack(1, 1).empty());
    EXPECT_TRUE(Stack(9, 1).empty());
    EXPECT_EQ(Stack(5, 5), std::vector<int>{ElId::kMonoSign});
    // At most 320 ms remain, so the whole item ends by 2160 ms.
    EXPECT_LE(RunOut(AmKind::kSign), 320);
}

TEST_F(DoorsTest, TheSwordTakesTheLaterOfEquallyNearMedusasAndTwoSwordsTwoMonoliths) {
    // (4, 4) and (6, 4) lie at the same distance from the centre of (5, 4)'s column line.
    Put(ElId::kMonoMedusa, 4, 4, 0);
    Put(ElId::kMonoMedusa, 6, 4, 0);
    const hgeVector a = Field().GetCellPos(4, 4), b = Field().GetCellPos(6, 4);
    // The point halfway between the two cells, so neither medusa is nearer and only the tie rule
    // decides.
    const hgeVector from((a.x + b.x) / 2, a.y);
    const int first = s_am.AddWorkSword(from.x, from.y, 10);
    EXPECT_EQ(s_am.work[first].col2, 6);
    const int second = s_am.AddWorkSword(from.x, from.y, 10);
    // The first sword has claimed column 6 although its medusa still stands, so the second must
    // take the other.
    EXPECT_EQ(s_am.work[second].col2, 4);
    const int third = s_am.AddWorkSword(from.x, from.y, 10);
    // An index comes back even when the item has ended at once, so the slot itself is examined.
    EXPECT_FALSE(s_am.work[third].active && s_am.work[third].kind == AmKind::kSword);  // none left
    RunOut(AmKind::kSword);
    EXPECT_TRUE(Stack(4, 4).empty());
    EXPECT_TRUE(Stack(6, 4).empty());
    s_am.AddWorkSword(from.x, from.y, 10);  // no medusa: ends at once
    EXPECT_EQ(s_am.CountWork(AmKind::kSword), 0);
}

TEST_F(DoorsTest, EyeMarksVanishOneByOneAndItsSoundsOutliveACancel) {
    Put(ElId::kEHidden, 2, 2, 1);
    Put(ElId::kEHidden, 7, 3, 1);
    Put(ElId::kChip, 7, 3, 1);
    const int first = s_am.AddWorkEye(1, 1);
    Advance(10);
    EXPECT_EQ(Eyes(), 2);
    // A new eye ends the first at once and takes its item.
    EXPECT_EQ(s_am.AddWorkEye(1, 1), first);
    // The old marks go within the call, before a frame runs; the new ones appear with the next
    // step.
    EXPECT_EQ(Eyes(), 0);
    Advance(10);
    EXPECT_EQ(Eyes(), 2);
    // The hidden piece of (2, 2) is uncovered: its mark goes at once.
    Field().DelElFromGF(2, 2, ElId::kEHidden, true);
    Advance(10);
    EXPECT_EQ(Eyes(), 1);
    EXPECT_EQ(s_am.CountWork(AmKind::kEye), 1);
    // The second goes with its effect, then the item.
    for (int k = 0; k < 60; ++k) {
        // Sixty steps make 600 ms, longer than the 500 ms the marks live.
        Advance(10);
        S_Render();
    }
    EXPECT_EQ(Eyes(), 0);
    EXPECT_EQ(s_am.CountWork(AmKind::kEye), 0);
    // Neither the cancelled eye nor the finished one may keep a grid.
    EXPECT_EQ(std::count(s_am.grid_used, s_am.grid_used + kAmGrids, 1), 0);
    // Both shows' five sounds play.
    const int before = CountLog("sound not found [g_eye_2]");
    // Eighty frames of 100 ms give the delayed calls 8 seconds, with the eye items already gone.
    for (int k = 0; k < 80; ++k) {
        FrameMs(100);
        board.later.Update(-1);
    }
    // Ten is two shows of five sounds, so the sounds of the cancelled show were not withdrawn.
    EXPECT_EQ(CountLog("sound not found [g_eye_2]") - before, 10);
}

TEST_F(DoorsTest, AnEyeWithoutHiddenPiecesShowsNothing) {
    s_am.AddWorkEye(1, 1);
    Advance(10);
    EXPECT_EQ(s_am.CountWork(AmKind::kEye), 0);
    EXPECT_EQ(Eyes(), 0);
}

}  // namespace
