// The game-mode window over the shipped data: a new player must pick before leaving; a pick is
// written to the profile at once (index 0 untimed, 1 and 2 timed); the first pick during a level
// whose mode knows difficulties is acknowledged by the message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "game/windows/a20_game_mode.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

float OkRed() { return ztest::WindowElement(20, "a20_ok")->GetColor().r; }

TEST_F(DialogRunTest, ANewPlayerCannotLeaveBeforeAPick) {
    Do([] { A20_Open(true); });
    WaitOpen(20);
    Do([] { EXPECT_LT(OkRed(), 1.0f); });
    Tap(HGEK_ESCAPE);
    Click(5, 5);
    ClickElement(20, "a20_ok");
    WaitFrames(10);
    Do([] {
        EXPECT_TRUE(WindowRegistry::IsOpen(20));
        EXPECT_FALSE(DialogFrame(20).vanishing);
    });
    ClickElement(20, "a20_mode_2");
    Do([] {
        EXPECT_EQ(PlayerProfile.dif, 1);
        EXPECT_EQ(OkRed(), 1.0f);
    });
    Tap(HGEK_ESCAPE);
    WaitClosed(20);
    Do([] { EXPECT_FALSE(ShadowUp); });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, APickWritesTheDifficultyAndTheClockAtOnce) {
    struct Case {
        const char* button;
        int dif;
        bool timed;
    };
    const std::vector<Case> cases = {{"a20_mode_2", 1, true}, {"a20_mode_3", 2, true}, {"a20_mode_1", 0, false}};
    Do([] { A20_Open(false); });
    WaitOpen(20);
    for (const Case& c : cases) {
        ClickElement(20, c.button);
        Do([&c] {
            EXPECT_EQ(PlayerProfile.dif, c.dif) << c.button;
            EXPECT_EQ(PlayerProfile.is_time, c.timed) << c.button;
            EXPECT_TRUE(WindowRegistry::IsOpen(20));
        });
    }
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TheFirstPickDuringABattleLevelOpensTheMessageBoxButNotTheSecond) {
    struct Case {
        const char* mode;
        bool box;
    };
    const std::vector<Case> cases = {{"battle", true}, {"p_ispy", false}, {"p_diff", false}, {"gold", true}};
    for (const Case& c : cases) {
        Do([&c] {
            WindowRegistry::Open(1);
            CurrentLevel.mode = c.mode;
            A20_Open(false);
        });
        WaitOpen(20);
        ClickElement(20, PlayerProfile.dif == 1 ? "a20_mode_3" : "a20_mode_2");
        Do([&c] {
            EXPECT_EQ(WindowRegistry::IsOpen(11), c.box) << c.mode;
            EXPECT_EQ(DialogFrame(20).child_open, c.box) << c.mode;
        });
        if (c.box) {
            WaitOpen(11);
            Tap(HGEK_ESCAPE);
            WaitClosed(11);
        }
        ClickElement(20, "a20_mode_1");
        Do([&c] { EXPECT_FALSE(WindowRegistry::IsOpen(11)) << c.mode; });
        Tap(HGEK_ESCAPE);
        WaitClosed(20);
    }
    EXPECT_TRUE(RunSteps());
}

}  // namespace
