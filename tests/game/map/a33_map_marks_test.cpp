// Click marks, hidden-object spots and shell flights of the map scene: the click mode by mouse
// speed and scroll zone, marks made and removed, the spots' lighted look near the game's end,
// collecting a shell by its spot, the spots around a minigame, and a flight's phases.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/map/map_fixture.h"

namespace {

class MapMarksTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(z_engine::Lua::Instance().DoString(R"(
NODES.spot = { type = 0, id = "spot", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.spot_light = { type = 0, id = "spot_light", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)"),
                  0);
        // Four map shells on sheet 1 and one of the board.
        ASSERT_EQ(GameData().DoString(R"(
a6_heroopen.shell_info = { { mode = 1, colnum = 1, nodeobj = "board", nodefly = "fly" } }
for i = 1, 4 do
  a6_heroopen.shell_info[i + 1] = { mode = 2, colnum = 1, nodeobj = "spot", nodefly = "fly", sheet = 1, pos = { 100 * i + 200, 400 } }
end
)"),
                  0);
        LoadGameTables(GameData());
        IntersectShapes::LoadText("a3_map = { spot = { nr = 1, rect = { { -10, -10, 20, 20 } } } }");
    }
    // One sample of the mouse speed after the mouse moved to (x, y).
    int ModeAfterMoveTo(float x, float y) {
        Mouse(x, y);
        Frame(51);
        A33_UpdateClickMarks();
        return A33_Marks().click_mode;
    }
    void Click() {
        Hge().SetKey(HGEK_LBUTTON, true);
        Frame(20);
        Hge().SetKey(HGEK_LBUTTON, false);
        Frame(20);
    }
    static int UsedMarks() {
        int n = 0;
        for (const ClickMark& m : A33_Marks().marks) n += m.used ? 1 : 0;
        return n;
    }
};

TEST_F(MapMarksTest, TheClickModeFollowsTheMouseSpeedWithStrictCircles) {
    Mouse(500, 500);
    A33_Open();
    struct Move {
        float dx;
        int mode;
    };
    // Radii 5, 10, 20: a move of exactly 5 is outside the first circle.
    const Move moves[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {300, 3}};
    float x = 500;
    for (const Move& m : moves) {
        x += m.dx;
        EXPECT_EQ(ModeAfterMoveTo(x, 500), m.mode) << m.dx;
    }
}

TEST_F(MapMarksTest, AScrollingMapRaisesTheClickModeToItsZoneExceptAtAnEnd) {
    Mouse(980, 384);  // right zone 2
    A33_Open();
    A33_Input();
    ASSERT_EQ(A33_Scene().zone, 2);
    EXPECT_EQ(ModeAfterMoveTo(980, 384), 2);
    A33_SetMapX(100000);  // the right end
    EXPECT_EQ(ModeAfterMoveTo(980, 384), 0);
}

TEST_F(MapMarksTest, AHeldButtonLeavesAMarkPerDelayOfTheModeAndMarksGoWithTheirEffect) {
    Mouse(400, 500);
    A33_Open();
    Hge().SetKey(HGEK_LBUTTON, true);
    Frame(20);
    A33_Input();
    EXPECT_EQ(UsedMarks(), 0);  // the mode's timer runs from the open
    int made = 0, frames = 0;
    for (; frames < 20; ++frames) {  // 400 ms, the mouse still: mode 0, one mark each 100 ms and a frame
        Frame(20);
        A33_Input();
        made = std::max(made, UsedMarks());
    }
    EXPECT_EQ(made, 3);
    const ClickMark& first = A33_Marks().marks[0];
    ASSERT_TRUE(first.used);
    EXPECT_EQ(first.sheet, 1);
    EXPECT_EQ(first.node->GetPosition(), hgeVector(400 - A33_Scene().sheets[1].shift, 500));
    // The marks' 100 ms effects run while the sheet is drawn; then the next update removes them.
    Hge().SetKey(HGEK_LBUTTON, false);
    for (int i = 0; i < 10; ++i) {
        Frame(20);
        A33_Render();
        A33_Input();
    }
    EXPECT_EQ(UsedMarks(), 0);
}

TEST_F(MapMarksTest, AMarkWithoutAnEffectIsRemovedAtItsNextUpdate) {
    ASSERT_EQ(z_engine::Lua::Instance().DoString("for k = 1, 4 do NODES['a33_click_' .. k].fx = nil end"), 0);
    A33_Open();
    Frame(200);
    A33_UpdateClickMarks();
    A33_SpawnClickMark(1);
    EXPECT_EQ(UsedMarks(), 1);
    A33_UpdateClickMarks();
    EXPECT_EQ(UsedMarks(), 0);
    EXPECT_EQ(A33_SheetNode(1)->GetChildCount(), 0);
}

TEST_F(MapMarksTest, OpenShellsGetSpotsWhichGlowWhenFewAreLeftAfterTheGameIsWon) {
    struct Case {
        bool game_won;
        int open;
        const char* node;
    };
    for (const Case& c : {Case{true, 3, "spot_light"}, Case{true, 4, "spot"}, Case{false, 1, "spot"}}) {
        PlayerProfile.is_game_win = c.game_won;
        for (int i = 1; i <= 4; ++i) PlayerProfile.shell[i] = i <= c.open ? 1 : 0;
        A33_Open();
        EXPECT_EQ(A33_Marks().spots[1].node->GetId(), c.node) << c.open;
        EXPECT_EQ(A33_Marks().spots[1].name, "spot");
        EXPECT_FALSE(A33_Marks().spots[0].node) << "a board shell has no spot";
        int attached = 0;
        for (int i = 1; i <= 4; ++i) attached += A33_Marks().spots[i].attached ? 1 : 0;
        EXPECT_EQ(attached, c.open);
    }
}

TEST_F(MapMarksTest, ClickingAnOpenShellsSpotCollectsItAndCountsItOnTheBadge) {
    PlayerProfile.shell[2] = 1;
    A33_Open();
    // Shell 2 lies at x 400 of sheet 1; the map's left is 188.
    Mouse(400 - 188, 400);
    Frame(20);
    A33_Input();
    EXPECT_EQ(Dispatch.frame_cursor, "cursor_hand");
    EXPECT_EQ(PlayerProfile.shell[2], 1);
    Click();
    A33_Input();
    EXPECT_EQ(PlayerProfile.shell[2], 10);
    EXPECT_EQ(FxId(A33_Marks().spots[2].node), 6002);
    Click();
    A33_Input();  // a collected shell is tested no more
    EXPECT_EQ(PlayerProfile.shell[2], 10);
}

TEST_F(MapMarksTest, UnderTheShellspyRestrictionSpotsReactButNoMarkIsMade) {
    PlayerProfile.shell[1] = 1;
    A33_Open();
    ReelRunning = true;
    ReelRestriction = "shellspy";
    Mouse(300 - 188, 400);
    Hge().SetKey(HGEK_LBUTTON, true);
    for (int i = 0; i < 10; ++i) {
        Frame(20);
        A33_Input();
    }
    EXPECT_EQ(UsedMarks(), 0);
    Hge().SetKey(HGEK_LBUTTON, false);
    Frame(20);
    A33_Input();
    EXPECT_EQ(PlayerProfile.shell[1], 10);
}

TEST_F(MapMarksTest, AroundAMinigameSpotsFadeTakeNoClickAndNewlyOpenedOnesAreAttached) {
    PlayerProfile.shell[1] = 1;
    A33_Open();
    A33_HideSpyMarks(true);
    EXPECT_EQ(FxId(A33_Marks().spots[1].node), 6000);
    EXPECT_EQ(FxId(A33_Marks().spots[2].node), -1);  // not attached: not faded
    Mouse(300 - 188, 400);
    Click();
    A33_Input();
    EXPECT_EQ(PlayerProfile.shell[1], 1);
    PlayerProfile.shell[2] = 1;  // won in the minigame
    A33_AttachSpyMarks();
    A33_HideSpyMarks(false);
    EXPECT_TRUE(A33_Marks().spots[2].attached);
    EXPECT_EQ(FxId(A33_Marks().spots[2].node), 6001);
}

TEST_F(MapMarksTest, AShellFlightCollectsItsShellAndFreesItsSlotAfterItsPhases) {
    A33_Open();
    EXPECT_FALSE(A33_IsShellFlying());
    A33_StartShellFlight(1, 50, 60);
    EXPECT_TRUE(A33_IsShellFlying());
    EXPECT_EQ(PlayerProfile.shell[1], 2);
    for (int i = 0; i < 100 && A33_IsShellFlying(); ++i) {
        Frame(20);
        A33_Update();
        A33_Render();  // the flying shell's effect runs as it is drawn
    }
    EXPECT_FALSE(A33_IsShellFlying());
    EXPECT_EQ(PlayerProfile.shell[1], 10);
}

}  // namespace
