// New lap or continue over the world map: the new-lap layout leaves by "a15_no", Escape or a
// click outside and gives the map its buttons back; the continue layout's "a15_con" only logs and
// stays; a new game asks with the message box, which blocks the window while it is up.
#include <gtest/gtest.h>

#include "game/map/a15_new_lap.h"
#include "game/map/a3_map_screen.h"
#include "game/services/window_registry.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

TEST_F(DialogRunTest, TheNewLapWindowLeavesByItsNoAndByEscapeAndContinueOnlyLogs) {
    Do([] { A15_Open(true); });
    WaitOpen(15);
    Do([] {
        EXPECT_TRUE(MapCovered());
        A15_OnContinue(nullptr);  // "a15_no" in this layout
    });
    WaitClosed(15);
    Do([] {
        EXPECT_FALSE(MapCovered());
        A15_Open(false);
    });
    WaitOpen(15);
    Do([] { A15_OnContinue(nullptr); });  // "a15_con": the log line only
    WaitFrames(20);
    Do([] {
        EXPECT_TRUE(WindowRegistry::IsOpen(15));
        EXPECT_FALSE(DialogFrame(15).vanishing);
        A15_OnNewGame(nullptr);
        EXPECT_TRUE(WindowRegistry::IsOpen(11));
        EXPECT_TRUE(DialogFrame(15).child_open);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TheNewLapWindowLeavesOnEscape) {
    Do([] { A15_Open(true); });
    WaitOpen(15);
    Tap(HGEK_ESCAPE);
    WaitClosed(15);
    EXPECT_TRUE(RunSteps());
}

}  // namespace
