// The world map screen: what opening it builds and starts, what its input leads to under each reel
// restriction, the idle time-out, the levels button's hover and release, the buttons' pop-ups on a
// wide screen, the pending reel (one the data lacks is dropped), the level start, and a hostile
// profile opening the map.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "game/app/screen_transition.h"
#include "game/map/a10_exit_confirm.h"
#include "game/save/profile_file.h"
#include "game/save/save_ranges.h"
#include "tests/game/map/map_fixture.h"

namespace {

using enum TransitionId;

class MapScreenTest : public ztest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        InitTransition();
    }
    void TearDown() override {
        InitTransition();
        MapTest::TearDown();
    }
    // Frames of the screen and its scene as the dispatch runs them, drawn so that effects run.
    void Run(int frames, int ms = 20) {
        for (int i = 0; i < frames; ++i) {
            Frame(ms);
            A33_Input();
            A3_Input();
            A33_Update();
            A3_Update();
            A33_Render();
            A3_Render();
        }
    }
    void Open() {
        A3_Open(false, kWin13Logo, true);
        Run(10);  // the groups slide in
    }
    // The absolute place of a button of the screen.
    static hgeVector At(const MapButtonPtr& b) {
        b->UpdateTransform(true);
        return hgeVector(b->GetAbsoluteTransform().x, b->GetAbsoluteTransform().y);
    }
    // A frame of input only: what the input opens is still open (the next update closes the
    // windows that are not built yet).
    void InputOnly() {
        Frame(20);
        A33_Input();
        A3_Input();
    }
    // A key pressed and released; the frame of the release runs its input only.
    void Press(int key) {
        Hge().SetKey(key, true);
        Run(1);
        Hge().SetKey(key, false);
        InputOnly();
    }
    void ClickAt(const hgeVector& p) {
        Mouse(p.x, p.y);
        Run(2);
        Press(HGEK_LBUTTON);
    }
};

TEST_F(MapScreenTest, OpeningBuildsTheSceneAndSlidesTheGroupsInFromTheirHiddenPlaces) {
    A3_Open(false, kWin13Logo, true);
    EXPECT_TRUE(WindowRegistry::IsOpen(3));
    EXPECT_TRUE(WindowRegistry::IsOpen(33));
    EXPECT_TRUE(A3_GroupsShown());
    EXPECT_EQ(A3_Screen().play_group->GetFx()->GetStartPoint(), hgeVector(92, 850));
    EXPECT_EQ(A3_Screen().play_group->GetFx()->GetEndPoint(), hgeVector(92, 690));
    EXPECT_EQ(Sounds("menu_show"), 1);
    Run(10);
    EXPECT_EQ(A3_Screen().play_group->GetPosition(), hgeVector(92, 690));
    EXPECT_EQ(A3_Screen().player_group->GetPosition(), hgeVector(150, 40));
    A3_Close(true);
    EXPECT_FALSE(WindowRegistry::IsOpen(3));
    EXPECT_FALSE(WindowRegistry::IsOpen(33));
}

TEST_F(MapScreenTest, OpeningLiftsTheReelRestrictionAndTheSecondHighlightIsNeverShown) {
    ReelRunning = true;
    ReelRestriction = "all";
    A3_Open(false, kWin1Level, true);
    EXPECT_FALSE(ReelRunning);
    EXPECT_EQ(ReelRestriction, "");
    EXPECT_EQ(A3_Screen().highlight[0]->GetParent(), A3_Screen().play_group.get());
    EXPECT_FALSE(A3_Screen().highlight[1]->HasParent());
    EXPECT_FALSE(A3_Screen().highlight[0]->GetChild(0)->IsVisible());  // until the first blink
    Run(55);  // the blink period of 1000 ms before the first level
    EXPECT_TRUE(A3_Screen().highlight[0]->GetChild(0)->IsVisible());
}

TEST_F(MapScreenTest, ThePlayerButtonNamesTheActivePlayer) {
    A3_Open(false, kWin13Logo, true);
    EXPECT_EQ(A3_Screen().player->GetNormalText()->GetText(), L"Hello Ann");
    ProfileList.active_num = -1;
    A3_ShowPlayerName();
    EXPECT_EQ(A3_Screen().player->GetNormalText()->GetText(), L"New player");
}

TEST_F(MapScreenTest, EachReelRestrictionLeavesItsButtonsAndTheWayOutAndTheIdleTimeRunsOnlyWithoutOne) {
    struct Case {
        bool running;
        const char* restriction;
        bool play;  // a click on play starts the level
        bool idle;  // the bare map shows after the idle time
    };
    const Case cases[] = {{false, "", true, true},
                          {true, "all", false, false},
                          {true, "play", true, false},
                          {true, "shellspy", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restriction);
        InitTransition();
        WindowRegistry::Init();
        Open();
        ReelRunning = c.running;
        ReelRestriction = c.restriction;
        ClickAt(At(A3_Screen().play));
        EXPECT_EQ(TransitionTarget(), c.play ? std::optional(MapToLevel) : std::nullopt);
        InitTransition();
        // The way out, under every limit: Escape asks the question (the exit button too, see the
        // question's own tests).
        Press(HGEK_ESCAPE);
        EXPECT_TRUE(WindowRegistry::IsOpen(10));
        EXPECT_FALSE(A3_GroupsShown());
        A10_Close();  // the question's own frames do not run here
        EXPECT_TRUE(A3_GroupsShown());
        Run(10);
        EXPECT_FALSE(WindowRegistry::IsOpen(10));
        Mouse(500, 500);
        Run(60, 100);
        EXPECT_EQ(WindowRegistry::IsOpen(31), c.idle);
        A3_Close(true);
    }
}

TEST_F(MapScreenTest, TheExitQuestionUnderAReelThatPutTheButtonsAwayLeavesThemAwayWhenAnsweredNo) {
    for (const bool reel : {true, false}) {
        SCOPED_TRACE(reel ? "under a reel" : "without a reel");
        WindowRegistry::Init();
        Open();
        ReelRunning = reel;
        ReelRestriction = reel ? "all" : "";
        A3_FastHideAll();
        const int hides = Sounds("menu_hide");
        Press(HGEK_ESCAPE);
        ASSERT_TRUE(WindowRegistry::IsOpen(10));
        EXPECT_EQ(Sounds("menu_hide"), hides);  // nothing slides out that was not in
        A10_Close();
        // Without a reel the map gives its buttons back as ever; a reel brings them back itself.
        EXPECT_EQ(A3_GroupsShown(), !reel);
        ReelRunning = false;
        A3_Close(true);
    }
}

TEST_F(MapScreenTest, MouseJitterOfOnePixelKeepsTheIdleCountAndAWiderMoveResetsIt) {
    Open();
    for (int i = 0; i < 49; ++i) {
        Mouse(500 + static_cast<float>(i % 2), 500);
        Run(1, 100);
    }
    EXPECT_FALSE(WindowRegistry::IsOpen(31));
    Mouse(502, 500);
    Run(2, 100);
    EXPECT_FALSE(WindowRegistry::IsOpen(31));
    Run(49, 100);
    EXPECT_FALSE(WindowRegistry::IsOpen(31));
    Run(2, 100);
    EXPECT_TRUE(WindowRegistry::IsOpen(31));
    EXPECT_FALSE(A3_GroupsShown());
}

TEST_F(MapScreenTest, TheLevelsButtonLiftsUnderThePointerAndItsReleaseOpensTheLevels) {
    IntersectShapes::LoadText("a3_map = { but_levels = { nr = 1, rect = { { 900, 660, 100, 90 } } } }");
    SetOffset(100);  // the shape moves with the group, which sticks to the right edge
    Open();
    Mouse(1050, 700);
    Run(1);
    EXPECT_TRUE(A3_Screen().levels_hover);
    EXPECT_EQ(Sounds("a3_but_levels_cover"), 1);
    EXPECT_EQ(Dispatch.frame_cursor, "cursor_hand");
    EXPECT_EQ(A3_Screen().levels_hovered->GetFx()->GetEndPoint(), hgeVector(0, -10));
    Mouse(700, 700);
    Run(1);
    EXPECT_FALSE(A3_Screen().levels_hover);
    EXPECT_EQ(A3_Screen().levels_normal->GetFx()->GetEndPoint(), hgeVector(0, 0));
    ClickAt(hgeVector(1050, 700));
    EXPECT_TRUE(WindowRegistry::IsOpen(7));
    EXPECT_FALSE(A3_GroupsShown());
}

TEST_F(MapScreenTest, TheButtonsPopupsOpenOverTheButtonsWhereverTheOffsetPutsThem) {
    IntersectShapes::LoadText(
        "a3_map = { but_levels = { nr = 1, rect = { { 900, 660, 100, 90 } } }, "
        "play_button = { nr = 1, rect = { { 40, 640, 100, 100 } } }, "
        "levels_button = { nr = 1, rect = { { 900, 660, 100, 90 } } } }");
    ASSERT_EQ(CoverNodeState().DoString(
                  "covernodes = { a3_map = { default_ttime = 100, default_win = 'w', default_intersect_group = 'a3_map', "
                  "play = { intersect = 'play_button', wide_s = 2 }, "
                  "levels = { intersect = 'levels_button', wide_s = 1 } } } "
                  "windows = { w = { node = {}, hotspot = { left_up = { 0, 0 }, right_up = { 0, 0 }, "
                  "right_down = { 0, 0 }, left_down = { 0, 0 } } } } "
                  "managers = { a3_map_info = { { 'a3_map', 'play' }, { 'a3_map', 'levels' } } }"),
              0);
    SetOffset(100);  // the play button sticks to the left edge, the levels button to the right
    Open();
    const CoverNodeManager& popups = A3_Popups();
    const CoverNode& play = popups.Slot(popups.Find("a3_map", "play"));
    const CoverNode& levels = popups.Slot(popups.Find("a3_map", "levels"));
    Mouse(1050, 700);
    Run(8);
    EXPECT_TRUE(levels.IsOpen());
    Mouse(0, 700);
    Run(8);
    EXPECT_TRUE(play.IsOpen());
    EXPECT_FALSE(levels.IsOpen());
    // A window over the map: the pop-up is gone at once.
    WindowRegistry::Open(kWin21MainMenu);
    Run(1);
    EXPECT_FALSE(play.IsVisible());
    WindowRegistry::Close(kWin21MainMenu);
    // Back to a narrow screen: the shapes go back with the buttons.
    SetOffset(0);
    EXPECT_EQ(play.ShapeX(), 0);
    EXPECT_EQ(levels.ShapeX(), 0);
    ReleaseCoverConfig();
}

TEST_F(MapScreenTest, WhileTheHeroWindowIsOpenNothingButTheDrawingRuns) {
    Open();
    WindowRegistry::Open(6);
    ClickAt(At(A3_Screen().play));
    EXPECT_FALSE(IsTransitionActive());
    WindowRegistry::Open(10);
    Run(1);
    EXPECT_TRUE(WindowRegistry::IsOpen(10));  // no update ran to close it
}

TEST_F(MapScreenTest, APendingReelStartsWhenItBelongsToTheMapAndOneTheDataLacksIsDropped) {
    struct Case {
        const char* pending;
        const char* started;
        const char* left;
        int logged;
    };
    const Case cases[] = {{"a3_res_2_1", "a3_res_2_1", "a3_res_2_1", 0},
                          {"other_place", "", "other_place", 0},
                          {"no_such_reel", "", "", 1}};
    for (const Case& c : cases) {
        ReelName.clear();
        PlayerProfile.reel_name = c.pending;
        Hge().ClearLog();
        A3_Open(false, kWin13Logo, true);
        EXPECT_EQ(ReelName, c.started) << c.pending;
        EXPECT_EQ(PlayerProfile.reel_name, c.left) << c.pending;  // the start itself keeps it
        EXPECT_EQ(CountLog("is not in a30_reel"), c.logged) << c.pending;
    }
}

TEST_F(MapScreenTest, TheLevelStartLeavesForAMinigameOrALevelAndCutsARunningReel) {
    ASSERT_EQ(GameData().DoString("levels_levels.main[1].name = 'l2'"), 0);  // l2 is a minigame
    LoadGameTables(GameData());
    for (const auto& [level, transition] : {std::pair{0, MapToMinigame}, std::pair{2, MapToLevel}}) {
        InitTransition();
        PlayerProfile.level_num = level;
        WindowRegistry::Open(30);
        ReelRunning = true;
        A3_StartLevel();
        EXPECT_EQ(TransitionTarget(), transition) << level;
        EXPECT_FALSE(WindowRegistry::IsOpen(30));
        EXPECT_FALSE(ReelRunning);
    }
}

TEST_F(MapScreenTest, AHostileProfileOpensTheMapWithLogLinesAndIsSavedWhole) {
    ASSERT_EQ(GameData().DoString("a6_heroopen.shell_info = { { mode = 2, nodeobj = 's', sheet = 1, pos = { 1, 2 } }, "
                                  "{ mode = 1, nodeobj = 'b' } }"),
              0);
    LoadGameTables(GameData());
    for (int& b : PlayerProfile.res_build) b = 99;
    PlayerProfile.feat_cx = std::numeric_limits<float>::infinity();
    PlayerProfile.reel_name = "no_entry";
    for (int& s : PlayerProfile.shell) s = 7;
    A3_Open(true, kWin1Level, true);
    Run(100);
    EXPECT_TRUE(WindowRegistry::IsOpen(3));
    EXPECT_EQ(CountLog("feat_cx is no finite number"), 1);
    EXPECT_EQ(CountLog("pending reel [no_entry]"), 1);
    for (int b = 0; b < kResBuildings; ++b) EXPECT_TRUE(A3_BuildingComplete(b)) << b;
    // The profile the map saved, saved again at exit, reads back.
    SaveProfile();
    PlayerProfile = PlayerProfileState{};
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(PlayerProfile.feat_cx, 700);
    EXPECT_EQ(PlayerProfile.res_build[0], kResStages);  // read back inside its range
    EXPECT_EQ(PlayerProfile.reel_name, "");
    EXPECT_EQ(PlayerProfile.shell[0], 2);  // the nearest status below
    EXPECT_EQ(NewShellCount, 0);
}

// A saved count far past the one the map last showed (an int's top against its bottom) is read
// back at its range's top; the map counts up to it and gives its input back within 3.5 s of 20 ms
// frames (the slide-in, then 50 steps of 50 ms), and a level won onto that top keeps it there.
TEST_F(MapScreenTest, ACountFarAboveTheShownOneGivesTheMapBackWithinSecondsAndGoldStaysAtTheTop) {
    for (int b = 0; b < kResBuildings; ++b) {
        PlayerProfile.res_cur[b] = 2147483647;
        PlayerProfile.res_show[b] = -2147483647 - 1;
    }
    SaveProfile();
    PlayerProfile = PlayerProfileState{};
    ASSERT_TRUE(LoadProfile());
    const int top = SavedHigh("res_cur");
    EXPECT_EQ(PlayerProfile.res_cur[1], top);
    EXPECT_EQ(PlayerProfile.res_show[1], SavedLow("res_show"));
    A3_Open(false, kWin13Logo, true);
    ASSERT_TRUE(LevelUpPending);
    int frames = 0;
    for (; LevelUpPending && frames < 1000; ++frames) Run(1);
    EXPECT_LE(frames, 3500 / 20 + 2);
    EXPECT_FALSE(LevelUpPending);
    EXPECT_EQ(PlayerProfile.res_show[1], top);
    A30_Stop();
    A3_Close(true);

    SelectCurrentLevel();
    CurrentLevel.res_uin = 1;
    CurrentLevel.gold_earned = 2147483647;
    LevelWin();
    EXPECT_EQ(PlayerProfile.res_cur[1], top);
    Hge().ClearLog();
    PlayerProfile = PlayerProfileState{};
    ASSERT_TRUE(LoadProfile());
    EXPECT_EQ(PlayerProfile.res_cur[1], top);
    EXPECT_EQ(CountLog("values out of range"), 0) << LogText();
}

}  // namespace
