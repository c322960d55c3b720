// The world map's sliding interface and its notice badge: slides from wherever the groups stand,
// nothing while the map view is open, snaps, the re-placement after a wide-screen change, and the
// badge's count of new awards and shells.
#include <gtest/gtest.h>

#include "tests/game/map/map_fixture.h"

namespace {

// The fixture opens the world map on a small shell table and lets its groups slide in, so every
// test starts with the interface standing at its shown places. Tests then change the profile or
// call the screen's show, hide and notice functions directly, and read the result from the state
// that A3_Screen() returns. Positions and effects move on only through Run, so a check made
// without it sees what the call itself did.
class MapGroupsTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The three shells must be in the Lua data before LoadGameTables reads it, and the badge
        // test's loops over shells 0 to 2 rely on that count.
        ASSERT_EQ(
            GameData().DoString("a6_heroopen.shell_info = { { mode = 2, nodeobj = 'a' }, { mode = 1, nodeobj = 'b' }, "
                                "{ mode = 3, nodeobj = 'c' } }"),
            0);
        LoadGameTables(GameData());
        A3_Open(false, kWin13Logo, true);
        Run(10);
    }
    // Drawing is part of the step because effects run in it; Run(10) is 200 ms of game time.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(20);
            A3_Update();
            A3_Render();
        }
    }
    static const z_engine::NodePtr& Exit() { return A3_Screen().exit_group; }
};

TEST_F(MapGroupsTest, TheBadgeCountsNewAwardsAndCollectedShellsUpToNine) {
    struct Case {
        int awards;
        int collecting;  // shells of status 2, collected by the count
        const wchar_t* text;
        bool visible;
    };
    // The total is awards plus shells: 7 + 2 gives "9", the last plain number, while 12 gives "9+"
    // and 0 hides the badge.
    const Case cases[] = {
        {0, 0, L"", false}, {12, 0, L"9+", true}, {9, 0, L"9", true}, {7, 2, L"9", true}, {0, 1, L"1", true}};
    for (const Case& c : cases) {
        for (int a = 0; a < kAwards; ++a)
            PlayerProfile.award_ach[a] = PlayerProfile.award_new[a] = a < c.awards ? 1 : 0;
        // Index 30 lies past the largest case of 12, so the loop above has left its award_new at
        // 0.
        PlayerProfile.award_ach[30] = 1;  // unlocked and seen: not new
        for (int s = 0; s < 3; ++s) PlayerProfile.shell[s] = s < c.collecting ? 2 : 0;
        A3_UpdateNotice();
        EXPECT_EQ(A3_Screen().notice->IsVisible(), c.visible) << c.awards << "+" << c.collecting;
        if (c.visible) {
            EXPECT_EQ(A3_Screen().notice_text->GetText(), c.text) << c.awards << "+" << c.collecting;
        }
        for (int s = 0; s < c.collecting; ++s) EXPECT_EQ(PlayerProfile.shell[s], 10);
    }
}

TEST_F(MapGroupsTest, ANewTotalPopsTheBadgeAndAnEqualOneOnlyRedrawsIt) {
    for (int a = 0; a < 3; ++a) PlayerProfile.award_ach[a] = PlayerProfile.award_new[a] = 1;
    A3_UpdateNotice();
    EXPECT_EQ(FxId(A3_Screen().notice), 8001);  // "a3_not_new"
    // Clearing the effect first lets the check below tell a fresh pop from the one already played.
    A3_Screen().notice->StartFx("nofx");
    A3_UpdateNotice();
    EXPECT_EQ(FxId(A3_Screen().notice), 0);
    EXPECT_EQ(A3_Screen().notice_text->GetText(), L"3");
}

TEST_F(MapGroupsTest, WhileAShellFliesShellsBeingCollectedWait) {
    PlayerProfile.shell[0] = 2;
    A33_StartShellFlight(1, 10, 10);
    A3_UpdateNotice();
    EXPECT_EQ(PlayerProfile.shell[0], 2);
}

TEST_F(MapGroupsTest, ShowAllDoesNothingWhileTheMapViewIsOpen) {
    A3_HideAll();
    Run(50);  // past the slide-in's hold on the count-up
    WindowRegistry::Open(31);
    // Taken once the slide-out has ended, so a later difference could only come from A3_ShowAll.
    const hgeVector hidden = Exit()->GetPosition();
    A3_ShowAll();
    Run(5);
    EXPECT_FALSE(A3_GroupsShown());
    EXPECT_EQ(Exit()->GetPosition(), hidden);
    EXPECT_TRUE(A3_Screen().refresh_timer.IsStopped());
}

TEST_F(MapGroupsTest, AShowRightAfterAHideSlidesFromWhereTheGroupsStand) {
    A3_HideAll();
    // One 20 ms frame leaves the exit group on its way to y 850, so its start point differs from
    // the hidden place.
    Run(1);
    const hgeVector between = Exit()->GetPosition();
    ASSERT_NE(between, hgeVector(196, 850));
    A3_ShowAll();
    EXPECT_EQ(Exit()->GetFx()->GetStartPoint(), between);
    EXPECT_EQ(Exit()->GetFx()->GetEndPoint(), hgeVector(196, 722));
}

TEST_F(MapGroupsTest, AfterAWideScreenChangeTheGroupsStandAtTheirNewPlacesAtOnce) {
    A3_FastHideAll();
    EXPECT_EQ(A3_Screen().buildings[1].group->GetPosition(), hgeVector(200, -90));
    SetOffset(100);
    // With an offset of 100 the exit group moves left from 196 to 96, while the player group and
    // the building keep their x.
    EXPECT_EQ(Exit()->GetPosition(), hgeVector(96, 850));
    EXPECT_EQ(A3_Screen().levels_group->GetPosition(), hgeVector(1048, 870));
    EXPECT_EQ(A3_Screen().player_group->GetPosition(), hgeVector(150, -70));
    A3_FastShowAll();
    EXPECT_EQ(Exit()->GetPosition(), hgeVector(96, 722));
    EXPECT_EQ(A3_Screen().buildings[1].group->GetPosition(), hgeVector(200, 60));
    EXPECT_TRUE(A3_GroupsShown());
}

}  // namespace
