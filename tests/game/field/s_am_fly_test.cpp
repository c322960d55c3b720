// Flying elements and chests on field 0.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/z_random.h"
#include "game/level/int_res.h"
#include "tests/game/field/field_fixture.h"

namespace {

// Runs element flights and chests through the animation manager's work pool on field 0 and checks
// targets, landings, stage times and coin counts. SetUp gives the effects known lifetimes, so the
// time a stage takes shows which effect ran. A test places pieces, queues an item with
// AddWorkFlyEl or AddWorkChest, and steps frames with Advance or RunOut. The target is settled in
// the first frames, so tests that disturb a flight advance once before changing the board.
class FlyTest : public ztest::AmFieldTest {
protected:
    void SetUp() override {
        AmFieldTest::SetUp();
        RunLua("local function fly(ms) return { stopflags = 1, lifetime = ms, pos = { -1000, -1000, -1000, -1000 } } end "
               "FX.s_am_flyel_move_left = fly(200) FX.s_am_flyel_move_right = fly(200) "
               "FX.s_am_flyel_move_left_chest = fly(200) FX.s_am_flyel_move_right_chest = fly(200) "
               "FX.g_fly_chest_start = fly(300) FX.g_fly_key_dis = fly(300) "
               "FX.g_fly_chest_show_right_short = fly(200) FX.g_fly_chest_show_right = fly(300) "
               "FX.g_fly_chest_show_left_short = fly(400) FX.g_fly_chest_show_left = fly(500)");
        GameData().DoString("g_interface.tile_fly_pause_len = { 100, 600 } g_interface.tile_fly_pause_k = { 1, 2 }");
        // The field at its place on the screen.
        Field().pos = hgeVector(512, 384);
        // Layout must follow the change of pos: the chest test compares cell positions with screen
        // coordinates 512 and 250.
        Field().Layout();
        for (AmWork& w : s_am.work)
            if (w.kind != AmKind::kFall) w.active = 0;  // the idle glints stay out of the counts
    }
    // A frame includes drawing as well as the update, because finished effect nodes are cleared
    // when they are drawn. Render has to stand between the begin and end of a scene.
    void Advance(int ms) override {
        FrameMs(ms);
        S_Update();
        Hge().Gfx_BeginScene(0);
        s_freenode.Render();
        Hge().Gfx_EndScene();
    }
    // Gives the first active item of the kind in pool order, or nullptr. The pointer leads into
    // the pool itself, so read it before the item ends and its slot is reused.
    static const AmWork* Find(int kind) {
        for (const AmWork& w : s_am.work)
            if (w.active && w.kind == kind) return &w;
        return nullptr;
    }
};

// The speed follows distance / 700 between its limits: 840 gives 1.2 and 900 about 1.286. 100
// would give 0.14 and is raised to 0.6, while 920 gives 1.314, past 1.3, and falls back to 1.2.
TEST_F(FlyTest, FlightsRunAtTheirDistancesSpeed) {
    struct Case {
        int distance;
        float speed;
    };
    // Near flights slow to 0.6; far ones speed up to 1.3 and above it drop to 1.2.
    for (const Case k : {Case{700, 1.0f}, Case{100, 0.6f}, Case{420, 0.6f}, Case{840, 1.2f}, Case{900, 900 / 700.0f},
                         Case{920, 1.2f}, Case{1400, 1.2f}}) {
        SCOPED_TRACE(k.distance);
        EXPECT_NEAR(S_AM::FlySpeed(k.distance), k.speed, 1e-4);
    }
}

TEST_F(FlyTest, ARandomTargetIsAChipNotUnderACloudRopeOrTopPiece) {
    Put(ElId::kChip, 1, 1, 1);
    Put(ElId::kCloud, 1, 1, 0, 0, 1);
    Put(ElId::kChip, 2, 2, 1);
    Put(ElId::kRope, 2, 2, 1, 0, 1);
    Put(ElId::kChip, 3, 3, 1);
    Put(ElId::kSign, 3, 3, 1);
    // Target -1, -1 asks for a random chip. All three chips on the board are covered, so the item
    // has to end in its first frame.
    s_am.AddWorkFlyEl(-1, -1, 100, 100, -1, -1, ElId::kCoin, 0, 0, 0, 0, 0, 2, 0);
    Advance(10);
    EXPECT_EQ(s_am.CountWork(AmKind::kFlyEl), 0);  // none to land on
    // The only uncovered chip, which makes the random choice certain.
    const int tile = Put(ElId::kTile, 9, 4, 1);
    Put(ElId::kChip, 9, 4, 4);
    s_am.AddWorkFlyEl(-1, -1, 100, 100, -1, -1, ElId::kCoin, 0, 0, 0, 0, 0, 3, 0);
    Advance(10);
    const AmWork* w = Find(AmKind::kFlyEl);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->col2, 9);
    EXPECT_EQ(w->row2, 4);
    // The target cell is held while the element is in the air, and let go after the landing.
    EXPECT_TRUE(Field().IsCellBusy(9, 4));
    EXPECT_TRUE(s_field.field_busy);
    RunOut(AmKind::kFlyEl);
    // Only the piece of the new element's layer is replaced: the tile stays.
    EXPECT_EQ(Stack(9, 4), (std::vector<int>{ElId::kTile, ElId::kCoin}));
    EXPECT_TRUE(Rec(tile).in_use);
    EXPECT_FALSE(Field().IsCellBusy(9, 4));
}

TEST_F(FlyTest, ABurstWithAFullElementStoreKeepsTheOldPiece) {
    Put(ElId::kChip, 5, 5, 2);
    s_am.AddWorkFlyEl(-1, -1, 0, 0, 5, 5, ElId::kBomb, 0, 0, 0, 0, 0, 2, 0);
    Advance(10);
    // The mark 3 tells records taken here from those really in use, so the clean-up below frees
    // only the former. The store is filled after the first frame, when the flight already has its
    // target.
    for (ElRecord& r : Store().el) r.in_use = r.in_use ? r.in_use : 3;  // every free record taken
    RunOut(AmKind::kFlyEl);
    // With no record for the bomb the chip must survive, and the cell must still be released.
    EXPECT_EQ(Stack(5, 5), std::vector<int>{ElId::kChip});
    EXPECT_FALSE(Field().IsCellBusy(5, 5));
    for (ElRecord& r : Store().el)
        if (r.in_use == 3) r.in_use = 0;
}

TEST_F(FlyTest, AGemThatFellIntoTheTargetStaysAndTheElementFliesOnToAChip) {
    Put(ElId::kChip, 5, 5, 2);
    // The one chip left once the first target is gone, so the new target is certain.
    Put(ElId::kChip, 2, 2, 3);
    s_am.AddWorkFlyEl(-1, -1, 0, 0, 5, 5, ElId::kBomb, 0, 0, 0, 0, 0, 2, 0);
    Advance(10);
    // A gem on its way down takes the target's place before the element lands.
    Field().DelElAt(5, 5, 0, true);
    const int gem = Put(ElId::kGem, 5, 5, 4);
    RunOut(AmKind::kFlyEl);
    EXPECT_EQ(Stack(5, 5), std::vector<int>{ElId::kGem});
    EXPECT_TRUE(Rec(gem).in_use);
    EXPECT_EQ(Stack(2, 2), std::vector<int>{ElId::kBomb});
    // Both holds have to end: the one on the abandoned target and the one on the cell finally hit.
    EXPECT_FALSE(Field().IsCellBusy(5, 5));
    EXPECT_FALSE(Field().IsCellBusy(2, 2));
}

TEST_F(FlyTest, TheChestShowsItselfByPosition) {
    struct Case {
        int col, row;
        int show_ms;  // the length of the show effect tells which one played
    };
    // Right of the middle the chest moves left, near the top a short way.
    for (const Case k : {Case{1, 1, 200}, Case{1, 9, 300}, Case{15, 1, 400}, Case{15, 9, 500}}) {
        SCOPED_TRACE(k.show_ms);
        const hgeVector at = Field().GetCellPos(k.col, k.row);
        // Confirms that the cell lies in the part of the screen its case is meant for; otherwise
        // the measured time would say nothing.
        ASSERT_EQ(at.x < 512, k.col < 8);
        ASSERT_EQ(at.y < 250, k.row < 5);
        const int i = s_am.AddWorkChest(k.col, k.row, -1, -1, ElId::kCoin, 0, 0, 0, 0, 0, 0, 0, 2);
        while (s_am.work[i].stage < 2) Advance(10);
        int ms = 0;
        while (s_am.work[i].stage == 2) {
            Advance(10);
            ms += 10;
        }
        EXPECT_NEAR(ms, k.show_ms, 20);
        RunOut(AmKind::kChest);
    }
}

TEST_F(FlyTest, AChestSpraysItsItemsAtAPaceOfItsCount) {
    // Chips everywhere give each of the 26 coins a piece to land on.
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r) Put(ElId::kChip, c, r, 1);
    struct Case {
        int items;
        int pace;
    };
    int total = 0;
    for (const Case k : {Case{5, 400}, Case{20, 150}, Case{1, 400}}) {
        SCOPED_TRACE(k.items);
        const int i = s_am.AddWorkChest(4, 10, -1, -1, ElId::kCoin, 0, 0, 0, 0, 0, k.items, k.items, 3);
        while (s_am.work[i].stage < 4) Advance(10);
        EXPECT_EQ(s_am.work[i].param8, k.pace);
        EXPECT_EQ(s_am.work[i].param4, k.items);
        int flights = 0, ms = 0;
        std::vector<int> at;
        // The kind is checked too, since the slot may go to another item once the chest is done.
        while (s_am.work[i].active && s_am.work[i].kind == AmKind::kChest && s_am.work[i].stage == 4) {
            const int left = s_am.work[i].param4;
            Advance(10);
            ms += 10;
            // A launch shows as a change in param4, the items left; leaving stage 4 counts as the
            // last one.
            if (s_am.work[i].param4 != left || s_am.work[i].stage != 4) {
                ++flights;
                at.push_back(ms);
            }
        }
        EXPECT_EQ(flights, k.items);
        for (std::size_t f = 1; f < at.size(); ++f) EXPECT_NEAR(at[f] - at[f - 1], k.pace, 10);
        RunOut(AmKind::kChest);
        RunOut(AmKind::kFlyEl);
        // Coins of earlier chests stay on the board, so the sum grows 5, 25, 26.
        EXPECT_EQ(Field().CountElFree(ElId::kCoin, 0, 0, false), total += k.items);
    }
}

TEST_F(FlyTest, AChestDrawingNoItemClosesAtOnce) {
    const int i = s_am.AddWorkChest(4, 10, -1, -1, ElId::kCoin, 0, 0, 0, 0, 0, 0, 0, 2);
    while (s_am.work[i].stage < 4 && s_am.work[i].active) Advance(10);
    // Stage 4, the spraying, is never seen between two frames: with nothing drawn the chest is
    // already at 5.
    EXPECT_EQ(s_am.work[i].stage, 5);
    RunOut(AmKind::kChest);
    EXPECT_EQ(s_am.CountWork(AmKind::kFlyEl), 0);
}

TEST_F(FlyTest, ABonusLevelsChestPaysGoldWithoutHoldingTheBoard) {
    // Set before the chest is queued, since flag and busy_request are checked straight after
    // AddWorkChest, with no frame run.
    CurrentLevel.mode = "bonus";
    const int i = s_am.AddWorkChest(4, 10, -1, -1, ElId::kCoin, 0, 0, 0, 0, 0, 3, 3, 2);
    EXPECT_EQ(s_am.work[i].flag, 1);
    EXPECT_FALSE(s_field.busy_request);
    RunOut(AmKind::kChest);
    EXPECT_EQ(board.Resources(8), 1);
    EXPECT_EQ(s_am.CountWork(AmKind::kFlyEl), 0);
}

}  // namespace
