// The exit question over the world map: yes leaves the game through the screen router (the window
// stays until the game goes down); no, Escape or a click outside close it and give the map back.
// Under every limit a shipped reel puts on the map, Escape and the exit button still ask, the reel
// holding until the answer.
#include <gtest/gtest.h>

#include "game/app/screen_transition.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/services/dialog_shadow.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::DialogRunTest;

TEST_F(DialogRunTest, YesLeavesTheGameAndTheWindowStaysUntilTheGameEnds) {
    ClickMap(ztest::kMapExit);
    WaitOpen(10);
    Do([] { EXPECT_TRUE(MapCovered()); });
    ClickElement(10, "a10_yes");
    Then([] {
        EXPECT_EQ(TransitionTarget(), Quit);
        EXPECT_TRUE(WindowRegistry::IsOpen(10));
        EXPECT_FALSE(DialogFrame(10).vanishing);
        return true;
    });
    WaitFrames(200);  // the transition ends the game before this wait is over
    EXPECT_FALSE(RunSteps());
}

TEST_F(DialogRunTest, NoClosesTheQuestionAndTheMapsButtonsComeBack) {
    ClickMap(ztest::kMapExit);
    WaitOpen(10);
    ClickElement(10, "a10_no");
    WaitClosed(10);
    Do([] {
        EXPECT_FALSE(MapCovered());
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(IsTransitionActive());
    });
    // The map's buttons take clicks again.
    ClickMap(ztest::kMapExit);
    WaitOpen(10);
    EXPECT_TRUE(RunSteps());
}

// A shipped reel that limits the map, the limit it sets, and whether the exit button or Escape asks.
struct ReelLimit {
    const char* reel;
    const char* limit;
    bool by_key;
};

class ExitUnderReelTest : public DialogRunTest, public ::testing::WithParamInterface<ReelLimit> {};

TEST_P(ExitUnderReelTest, TheQuestionComesThroughTheLimitAndNoGivesTheReelBack) {
    const ReelLimit c = GetParam();
    WaitMapButtons();
    Do([c] {
        PlayerProfile.reel_name = c.reel;
        A30_Open(c.reel);
    });
    // The reel stands at its speech, the map limited.
    Then([c] {
        const ReelPlayerState& r = A30_State();
        return ReelRestriction == c.limit && r.loaded && !A33_Scene().goto_active && r.position < r.count &&
               r.actions[r.position].type.starts_with("win_");
    });
    WaitFrames(30);
    auto at = std::make_shared<int>(-1);
    Do([at] { *at = A30_State().position; });
    if (c.by_key)
        Tap(HGEK_ESCAPE);
    else
        Click(ztest::kMapExit.x, ztest::kMapExit.y);
    WaitOpen(10);
    WaitFrames(20);
    Do([c, at] {
        EXPECT_TRUE(ReelRunning);
        EXPECT_EQ(ReelRestriction, c.limit);
        EXPECT_EQ(A30_State().position, *at);  // held where it was
    });
    ClickElement(10, "a10_no");
    WaitClosed(10);
    WaitFrames(20);
    Do([c, at] {
        EXPECT_TRUE(A30_State().loaded);
        EXPECT_EQ(A30_State().position, *at);
        EXPECT_EQ(ReelRestriction, c.limit);
        EXPECT_TRUE(A3_GroupsShown());
        EXPECT_EQ(PlayerProfile.reel_name, c.reel);  // should the player have left, the next start plays it
    });
    EXPECT_TRUE(RunSteps());
}

INSTANTIATE_TEST_SUITE_P(Reels, ExitUnderReelTest,
                         ::testing::Values(ReelLimit{"e1_plant", "play", true}, ReelLimit{"e1_plant", "play", false},
                                           ReelLimit{"a3_res_1_1", "all", true}, ReelLimit{"a3_res_1_1", "all", false},
                                           ReelLimit{"shellspy", "shellspy", true},
                                           ReelLimit{"shellspy", "shellspy", false}));

}  // namespace
