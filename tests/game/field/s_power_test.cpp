// The hero powers on field 0: the mix, the aimed strike and the shots, through their frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/z_input.h"
#include "engine/core/z_random.h"
#include "tests/game/field/field_fixture.h"

namespace {

// Fixture whose tests start a power with Fire and then drive it frame by frame through Step. The
// two hooks append the slot passed to Fire to starts and dones, so a test can check how often and
// for which slot a power began its action and finished.
class PowerTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        // Shots and strikes fly for 100 ms.
        RunLua("FX.g_h02_fire = { stopflags = 1, lifetime = 100 } FX.s_coin_fly = { stopflags = 1, lifetime = 100 } "
               "FX.stop_empty_2000 = { stopflags = 1, lifetime = 2000 }");
        // The pair in fire_timeout bounds the random gap between shots: with h05's 300 and 600 the
        // second shot is due from 300 up to but not including 600 ms. fire_num is only an upper
        // limit, since Fire also stops at the number of targets.
        GameData().DoString(
            "g_heroes = { h03 = { fire_num = { 1, 2, 3 }, fire_timeout = { 300, 600 } }, "
            "h04 = { fire_num = { 2, 2, 2 }, fire_timeout = { 100, 200 } }, "
            "h05 = { fire_num = { 5, 5, 5 }, fire_timeout = { 300, 600 } }, "
            "h06 = { fire_num = { 1, 1, 1 }, fire_timeout = { 100, 200 } }, "
            "h07 = { fire_num = { 20, 20, 20 }, fire_timeout = { 10, 20 } } }");
        // The hooks capture this fixture, so TearDown has to replace s_power with a fresh one
        // before the fixture goes away.
        s_power.fire_start_hook = [this](int slot) { starts.push_back(slot); };
        s_power.fire_done_hook = [this](int slot) { dones.push_back(slot); };
    }
    void TearDown() override {
        GameData().DoString("g_heroes = nil");
        s_power = S_POWER{};
        AmFieldTest::TearDown();
    }
    // One frame: the pointer and button, the power, the manager, the drawing that runs effects.
    void Step(int ms) {
        // The order matters: time moves first, then the input is sampled, so the power sees the
        // pointer and button set just before this step.
        FrameMs(ms);
        InputState::Update();
        s_power.Update();
        s_am.Update();
        Hge().Gfx_BeginScene(0);
        s_power.Render();
        Hge().Gfx_EndScene();
    }
    void Pointer(float x, float y, bool down) {
        Hge().SetMouse(x, y);
        Hge().SetKey(HGEK_LBUTTON, down);
    }
    // Steps until the power ends and returns the frames used. The limit keeps a power that never
    // finishes from hanging the test, so callers check active afterwards.
    int Frames(int ms, int limit) {
        int n = 0;
        while (s_power.active && n < limit) {
            Step(ms);
            ++n;
        }
        return n;
    }
    // A mark holds the index of the marker shown on that cell, or -1 for none.
    static int Marked() {
        int n = 0;
        for (auto& column : s_power.marks)
            for (int m : column) n += m != -1;
        return n;
    }

    std::vector<int> starts, dones;
};

TEST_F(PowerTest, TheMixRerollsItsShareOfFreeChipsInFourTimedSteps) {
    // Only columns 0 to 9 of rows 0 and 1 are present, which gives exactly 20 chips to take the
    // share from.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = r <= 1 && c <= 9 ? CellState::kPresent : CellState::kNone;
    std::vector<int> chips;
    for (int c = 0; c <= 9; ++c)
        for (int r = 0; r <= 1; ++r) chips.push_back(Put(ElId::kChip, c, r, 3));
    Put(ElId::kTile, 0, 0, 1);  // a goal piece: the trio is planned beside it
    GameData().DoString("levels_ver = nil");
    s_field.chip_num = 3;
    s_field.chip_skin[0] = 3;
    s_field.chip_skin[1] = 5;
    s_field.chip_skin[2] = 7;
    s_field.refill_enabled = false;
    EngineRandom::Seed(11);
    s_gen.Load();
    s_power.Fire("h01", 2, 1);
    // 10 ms, then the plan: 30 % of 20 chips, a trio among them.
    Step(5);
    EXPECT_EQ(s_power.stage, 0);
    EXPECT_TRUE(s_field.input_locked);
    EXPECT_TRUE(s_field.field_busy);
    Step(10);
    ASSERT_EQ(s_power.stage, 1);
    int rerolled = 0, trio = 0;
    // States 2 and 3 both mean a rerolled cell, 3 being one of the planned trio. 30 % of 20 is 6,
    // and the trio is part of those 6, not added to them.
    for (auto& column : s_gen.mix_state)
        for (int s : column) {
            rerolled += s == 2 || s == 3;
            trio += s == 3;
        }
    EXPECT_EQ(rerolled, 6);
    EXPECT_EQ(trio, 3);
    EXPECT_EQ(s_am.CountWork(AmKind::kGFEffect), 1);
    // 1600 ms later the chosen chips leave; 10 ms later the planned ones come; 600 ms later done.
    Step(1590);
    EXPECT_EQ(s_power.stage, 1);
    Step(20);
    EXPECT_EQ(s_power.stage, 2);
    // Counts the original chips by their records while the replacements are still to come: 20 - 6
    // = 14.
    int left = 0;
    for (int e : chips) left += Rec(e).in_use != 0;
    EXPECT_EQ(left, 14);
    Step(20);
    EXPECT_EQ(s_power.stage, 3);
    EXPECT_EQ(Field().CountElFree(ElId::kChip, 0, 0, false), 20);
    Step(590);
    EXPECT_TRUE(dones.empty());
    Step(20);
    EXPECT_FALSE(s_power.active);
    // The mix reports its end for slot 2 but never calls the start hook.
    EXPECT_EQ(dones, std::vector<int>{2});
    EXPECT_TRUE(starts.empty());
}

TEST_F(PowerTest, TheAimedStrikeMarksByRankAndPointerHalfAndHitsOnRelease) {
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Put(ElId::kChip, c, r, 1 + (c + r) % 2);
    // A cloud over an upper neighbour of (8, 5): neither marked nor hit.
    Put(ElId::kCloud, 8, 4, 0, 0, 1);
    // Rank 2 covers the aimed cell and three neighbours on one side; the pointer's height against
    // the cell centre picks the side.
    s_power.Fire("h02", 1, 2);
    const hgeVector centre = Field().GetCellPos(8, 5);
    Pointer(centre.x, centre.y - 10, false);
    Step(10);
    EXPECT_EQ(s_power.aim_col, 8);
    EXPECT_EQ(s_power.area_mode, 1);
    EXPECT_EQ(Marked(), 3);  // the cell and two upper neighbours; the clouded one is left out
    EXPECT_EQ(s_power.marks[8][4], -1);
    Pointer(centre.x, centre.y + 10, false);
    Step(10);
    EXPECT_EQ(s_power.area_mode, 2);
    EXPECT_EQ(Marked(), 4);  // the cell and its three lower neighbours
    EXPECT_NE(s_power.marks[8][6], -1);
    EXPECT_EQ(s_power.marks[7][4], -1);
    EXPECT_TRUE(starts.empty());
    // The button goes down in one frame and up in the next, because the strike starts on the
    // release.
    Pointer(centre.x, centre.y + 10, true);
    Step(10);
    Pointer(centre.x, centre.y + 10, false);
    Step(10);
    ASSERT_EQ(s_power.stage, 1);
    EXPECT_EQ(starts, std::vector<int>{1});
    EXPECT_FLOAT_EQ(s_power.strike_at.y, centre.y + 31);
    Frames(20, 50);
    EXPECT_FALSE(s_power.active);
    EXPECT_EQ(dones, std::vector<int>{1});
    // The release came in the lower half, so the aimed cell and the one below lose their chips
    // while (8, 4) and (8, 3) keep theirs.
    EXPECT_EQ(Field().FindEl(ElId::kChip, -1, 8, 5), -1);
    EXPECT_EQ(Field().FindEl(ElId::kChip, -1, 8, 6), -1);
    EXPECT_NE(Field().FindElAny(ElId::kChip, -1, 8, 4), -1);  // under its cloud
    EXPECT_NE(Field().FindEl(ElId::kChip, -1, 8, 3), -1);
}

TEST_F(PowerTest, AStrikeReusesTheFirstMarkerWhenAllTenAreShown) {
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Put(ElId::kChip, c, r, 1);
    s_power.Fire("h02", 0, 3);
    // With every marker taken beforehand, no free one can be found and all the marks fall back to
    // index 0.
    for (bool& used : s_power.marker_used) used = true;
    const hgeVector centre = Field().GetCellPos(8, 5);
    Pointer(centre.x, centre.y, false);
    Step(10);
    // Rank 3 marks the cell and all six neighbours, whichever half the pointer is in.
    EXPECT_EQ(Marked(), 7);
    for (auto& column : s_power.marks)
        for (int m : column)
            if (m != -1) {
                EXPECT_EQ(m, 0);
            }
    // Stopping clears the marks without calling the done hook.
    s_power.Stop();
    EXPECT_EQ(Marked(), 0);
    EXPECT_TRUE(dones.empty());
}

TEST_F(PowerTest, ShotsGoToDifferentTargetsOnADrawnTimetable) {
    Put(ElId::kCloud, 2, 3, 0, 0, 1);
    Put(ElId::kCloud, 9, 7, 0, 0, 1);
    EngineRandom::Seed(11);
    EXPECT_EQ(s_power.CountTargets("h05"), 2);
    s_power.Fire("h05", 0, 1);
    ASSERT_EQ(s_power.shot_count, 2);  // fire_num 5, two clouds
    // Column times 100 plus row gives each cell its own number: (2, 3) is 203 and (9, 7) is 907.
    EXPECT_NE(s_power.shot_col[0] * 100 + s_power.shot_row[0], s_power.shot_col[1] * 100 + s_power.shot_row[1]);
    EXPECT_EQ(s_power.shot_delay[0], 0);
    EXPECT_GE(s_power.shot_delay[1], 300);
    EXPECT_LT(s_power.shot_delay[1], 600);
    const hgeVector target = Field().GetCellPos(s_power.shot_col[0], s_power.shot_row[0]);
    // A shot starts at y = -50 and flies down at 0.5236 radians, about 30 degrees, from the
    // vertical. For a target at y = 300 it starts 0.577 * 350, about 202, to the left.
    EXPECT_NEAR(s_power.shot_start[0].x, target.x - std::tan(0.5236f) * (target.y + 50), 0.01);
    EXPECT_FLOAT_EQ(s_power.shot_start[0].y, -50);
    Frames(20, 200);
    EXPECT_FALSE(s_power.active);
    // The start hook runs once per shot, the done hook once for the whole power.
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_EQ(dones.size(), 1u);
    EXPECT_EQ(Field().CountElFree(ElId::kCloud, 0, 0, false), 0);
}

TEST_F(PowerTest, ShotsTurnBlackChipsIntoCoinsAndFirestonesIntoBombs) {
    Put(ElId::kBlackChip, 4, 4, 3);
    Put(ElId::kFirestone, 6, 6, 0, 0, 1);
    // fire_num is 2 but there is a single black chip, so one target is enough for the power to
    // finish.
    s_power.Fire("h04", 0, 1);
    Frames(20, 100);
    EXPECT_EQ(Stack(4, 4), std::vector<int>{ElId::kCoin});
    s_power.Fire("h06", 1, 1);
    Frames(20, 100);
    EXPECT_EQ(Stack(6, 6), std::vector<int>{ElId::kBomb});
    EXPECT_EQ(dones, (std::vector<int>{0, 1}));
}

TEST_F(PowerTest, ShotsStopAtFifteenAndMissingDataFiresNothing) {
    for (int c = 0; c < kFieldCols; ++c) Put(ElId::kMono, c, 2, 1);
    s_power.Fire("h07", 0, 1);
    // The smallest of the three limits wins: 20 asked for, 17 targets, 15 shots at most.
    EXPECT_EQ(s_power.shot_count, 15);  // fire_num 20, 17 monoliths
    s_power.Stop();
    // Three ways for the data to be missing: no table at all, no fire_timeout, and a number where
    // the hero's table belongs. Each still ends the power within a frame and reports done once.
    for (const char* data : {"g_heroes = nil", "g_heroes = { h07 = { fire_num = { 3 } } }", "g_heroes = { h07 = 4 }"}) {
        SCOPED_TRACE(data);
        GameData().DoString(data);
        ScreenLog::Clear();
        dones.clear();
        s_power.Fire("h07", 0, 1);
        EXPECT_EQ(s_power.shot_count, 0);
        EXPECT_EQ(ScreenLog::GetLine(0), "_S_POWER::Fire: g_heroes.h07 has no fire_num or fire_timeout");
        Step(10);
        EXPECT_FALSE(s_power.active);
        EXPECT_EQ(dones.size(), 1u);
        EXPECT_EQ(Field().CountElFree(ElId::kMono, 0, 0, false), 17);
    }
}

TEST_F(PowerTest, OnlyShotHeroesCountTargetsAndCoversHideThem) {
    Put(ElId::kFirestone, 1, 1, 0, 0, 1);
    Put(ElId::kFirestone, 2, 1, 0, 0, 1);
    Put(ElId::kCloud, 2, 1, 0, 0, 1);
    Put(ElId::kBlackChip, 3, 1, 1);
    Field().SetCellBusy(1, 1, 1);
    // h03 and h06 aim at firestones, h04 at black chips and h05 at clouds. Freeing cell (1, 1)
    // brings the count to 1, as the other firestone stays covered.
    EXPECT_EQ(s_power.CountTargets("h03"), 0);  // one busy, one under a cloud
    Field().SetCellBusy(1, 1, 0);
    EXPECT_EQ(s_power.CountTargets("h06"), 1);
    EXPECT_EQ(s_power.CountTargets("h04"), 1);
    EXPECT_EQ(s_power.CountTargets("h05"), 1);
    EXPECT_EQ(s_power.CountTargets("h01"), 0);
    EXPECT_EQ(s_power.CountTargets("h02"), 0);
    EXPECT_EQ(s_power.CountTargets("h99"), 0);
}

}  // namespace
