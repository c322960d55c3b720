// The quit question with a portrait: over the comics it ends the program without asking; over the
// map it asks, its face follows the pointer over yes and no, and no (or Escape) closes it.
#include <gtest/gtest.h>

#include "engine/frame/z_core.h"
#include "game/services/window_registry.h"
#include "game/windows/a22_character_dialog.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

TEST_F(DialogRunTest, TheQuitQuestionAsksOverTheMapShowsItsFacesAndEscapeClosesIt) {
    Do([] {
        A22_Open();
        EXPECT_TRUE(WindowRegistry::IsOpen(22));
        const auto& bg = DialogFrame(22).background;
        ASSERT_TRUE(bg);
        A22_OnCoverYes(nullptr);
        int visible = 0;
        for (int i = 0; i < bg->GetChildCount(); ++i) visible += bg->GetChild(i)->IsVisible();
        EXPECT_EQ(visible, 3);  // the layout, one face, the menu
        A22_OnUncover(nullptr);
    });
    WaitOpen(22);
    Tap(HGEK_ESCAPE);
    WaitClosed(22);
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TheQuitQuestionOverTheComicsEndsTheProgramAtOnce) {
    bool ended = false;
    Do([] { WindowRegistry::Open(23); });
    Do([&ended] {
        A22_Open();
        EXPECT_FALSE(WindowRegistry::IsOpen(22));
        ended = true;
    });
    // The exit ends the run before the steps are done.
    RunSteps(200);
    EXPECT_TRUE(ended);
}

}  // namespace
