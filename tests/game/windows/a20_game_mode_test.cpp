// The game-mode window over the shipped data: a new player must pick before leaving; a pick is
// written to the profile at once (index 0 untimed, 1 and 2 timed); opened from the options, its OK
// brings them back, with the message box over them for a change during a level whose mode knows
// difficulties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "game/windows/a20_game_mode.h"
#include "game/windows/a5_options.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

float OkRed() { return ztest::WindowElement(20, "a20_ok")->GetColor().r; }

// A new player cannot leave the window before a pick; Escape over it belongs to the map, which asks
// whether to leave the game, before the pick and after it; after the pick a click outside goes on.
TEST_F(DialogRunTest, ANewPlayerCannotLeaveBeforeAPickAndEscapeAsksWhetherToLeaveTheGame) {
    Do([] { A20_Open(true); });
    WaitOpen(20);
    Do([] { EXPECT_LT(OkRed(), 1.0f); });
    Click(5, 5);
    ClickElement(20, "a20_ok");
    WaitFrames(10);
    Do([] {
        EXPECT_TRUE(WindowRegistry::IsOpen(20));
        EXPECT_FALSE(DialogFrame(20).vanishing);
    });
    for (bool picked : {false, true}) {
        if (picked) {
            ClickElement(20, "a20_mode_2");
            Do([] {
                EXPECT_EQ(PlayerProfile.dif, 1);
                EXPECT_EQ(OkRed(), 1.0f);
            });
        }
        Tap(HGEK_ESCAPE);
        WaitOpen(10);
        Do([] { EXPECT_FALSE(DialogFrame(20).vanishing); });
        ClickElement(10, "a10_no");
        WaitClosed(10);
        Do([] { EXPECT_TRUE(WindowRegistry::IsOpen(20)); });
    }
    Click(5, 5);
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

// Opened by the options: no pick opens a box over the window, so its OK closes it at the first
// click and the options come back. A level whose mode knows difficulties, left with another mode
// than at the open, gets the message box over the options, which wait beneath it; picks that come
// back to the mode of the open, a minigame level or the map tell nothing.
TEST_F(DialogRunTest, FromTheOptionsTheFirstOkClosesAndTheOptionsComeBackTellingAChangeInALevel) {
    struct Case {
        const char* level_mode;  // nullptr: no level runs
        std::vector<const char*> picks;
        bool told;
    };
    const std::vector<Case> cases = {{"battle", {"a20_mode_2"}, true},
                                     {"gold", {"a20_mode_3", "a20_mode_2"}, true},
                                     {"crash", {"a20_mode_2", "a20_mode_1"}, false},
                                     {"p_ispy", {"a20_mode_2"}, false},
                                     {nullptr, {"a20_mode_3"}, false}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.level_mode ? c.level_mode : "the map") + " after " + c.picks.back();
        Do([&c] {
            PlayerProfile.dif = 0;
            if (c.level_mode) {
                WindowRegistry::Open(1);
                CurrentLevel.mode = c.level_mode;
            } else {
                WindowRegistry::Close(1);
            }
            A5_Open();
        });
        WaitOpen(5);
        ClickElement(5, "a5_dif");
        WaitOpen(20);
        for (const char* pick : c.picks) {
            ClickElement(20, pick);
            Do([name] {
                EXPECT_FALSE(WindowRegistry::IsOpen(11)) << name;
                EXPECT_FALSE(DialogFrame(20).child_open) << name;
            });
        }
        ClickElement(20, "a20_ok");
        Do([name] { EXPECT_TRUE(DialogFrame(20).vanishing) << name << ": the first OK was not taken"; });
        WaitClosed(20);
        Do([&c, name] {
            EXPECT_TRUE(WindowRegistry::IsOpen(5)) << name << ": the options did not come back";
            EXPECT_EQ(WindowRegistry::IsOpen(11), c.told) << name;
            EXPECT_EQ(DialogFrame(5).child_open, c.told) << name;
        });
        if (c.told) {
            WaitOpen(11);
            ClickElement(11, "a11_change_dif_ok");
            WaitClosed(11);
        }
        WaitOpen(5);
        ClickElement(5, "a5_ok");
        WaitClosed(5);
    }
    Do([] { WindowRegistry::Close(1); });
    EXPECT_TRUE(RunSteps(8000));
}

}  // namespace
