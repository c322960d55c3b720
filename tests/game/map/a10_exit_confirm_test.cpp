// The exit question over the world map: yes leaves the game through the screen router (the window
// stays until the game goes down); no, Escape or a click outside close it and give the map back.
#include <gtest/gtest.h>

#include "game/app/screen_transition.h"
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

}  // namespace
