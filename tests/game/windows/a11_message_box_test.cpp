// The message box over the shipped data: every kind blocks the window that asks while it is up
// and carries out its answer when it closes; a dismissal answers no.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/app/screen_transition.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/minigame/minigame_frame.h"
#include "game/services/dialog_shadow.h"
#include "game/windows/a11_message_box.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

constexpr int kNoAsker = -1;
constexpr int kMinigame = -2;

struct BoxCase {
    int kind;
    int asker;           // the window blocked while the box is up
    const char* button;  // nullptr: dismissed by Escape
    int transition;      // started at the close, -1 none
    const char* log;     // the gameplay-log line the answer writes, or nullptr
};

bool Blocked(int asker) {
    if (asker == kMinigame) return P_Main.input_blocked && MapInputLock;
    return asker == kNoAsker || DialogFrame(asker).child_open;
}

bool Free(int asker) {
    if (asker == kMinigame) return !P_Main.input_blocked && !MapInputLock;
    return asker == kNoAsker || !DialogFrame(asker).child_open;
}

TEST_F(DialogRunTest, EachKindBlocksItsAskerAndCarriesOutItsAnswerAtTheClose) {
    const std::vector<BoxCase> cases = {
        {7, 9, "a11_player_active_delete_ok", -1, nullptr},
        {8, 20, "a11_change_dif_ok", -1, nullptr},
        {9, 7, "a11_extra_yes", -1, nullptr},
        {10, 7, "a11_extra_no", -1, nullptr},
        {11, kMinigame, "a11_p_menu_no", -1, nullptr},
        {13, 4, "a11_gamerestart_no", -1, nullptr},
        {13, 4, nullptr, -1, nullptr},
        {14, kNoAsker, "a11_extraforb_ok", -1, nullptr},
        {15, kMinigame, "a11_p_solve_yes", -1, "--- SOLVE MINIGAME ---"},
        {16, kNoAsker, "a11_battle_dif_1", -1, nullptr},
        {16, kNoAsker, "a11_battle_dif_3", -1, nullptr},
        {17, 36, nullptr, -1, nullptr},
        {18, 5, "a11_restart_ok", -1, nullptr},
        {19, 18, "a11_extra_no", -1, nullptr},
        {13, 4, "a11_gamerestart_yes", RestartLevel, "--- RESTART GAME ---"},
    };
    // In play each box stands over its asking window, which covers the map: the map's own Escape
    // (the exit question) stays out of the way here too.
    Do([] {
        GameLog::SetEnabled(true);
        MapCovered = true;
    });
    for (const BoxCase& c : cases) {
        const std::string name = "kind " + std::to_string(c.kind) + (c.button ? std::string(" ") + c.button : " Escape");
        Do([&c] { A11_Open(c.kind, 0); });
        WaitOpen(11);
        Do([&c, name] { EXPECT_TRUE(Blocked(c.asker)) << name; });
        if (c.button)
            ClickElement(11, c.button);
        else
            Tap(HGEK_ESCAPE);
        WaitClosed(11);
        Do([this, &c, name] {
            EXPECT_TRUE(Free(c.asker)) << name;
            EXPECT_EQ(TransitionTarget(), c.transition) << name;
            if (c.log) {
                EXPECT_NE(ReadUserFile("gameplay.log").find(c.log), std::string::npos) << name;
            }
            EXPECT_FALSE(ShadowUp) << name;
        });
    }
    EXPECT_TRUE(RunSteps());
}

// Kind 11 answered yes gives up the minigame: the shadow flag is off whatever the box found,
// the stamped log line is written and the router leaves for the map.
TEST_F(DialogRunTest, TheMinigameAbortClearsTheShadowLogsAndLeavesForTheMap) {
    Do([] {
        GameLog::SetEnabled(true);
        ShadowUp = true;  // the minigame's pause window is up under the box
        A11_Open(11, 0);
    });
    WaitOpen(11);
    ClickElement(11, "a11_p_menu_yes");
    WaitClosed(11);
    Do([this] {
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(P_Main.input_blocked);
        EXPECT_EQ(TransitionTarget(), MinigameToMap);
        EXPECT_TRUE(std::regex_search(ReadUserFile("gameplay.log"), std::regex(R"(\d{3}:\d{2}\| --- ABORT MINIGAME ---\n)")));
    });
    EXPECT_TRUE(RunSteps());
}

// Kind 4's answers do not close the box; Escape does, and the window that asked is free again.
TEST_F(DialogRunTest, TheNewGameQuestionStaysOnItsAnswersUntilDismissed) {
    Do([] { A11_Open(4, 0); });
    WaitOpen(11);
    ClickElement(11, "a11_newgame_yes");
    ClickElement(11, "a11_newgame_no");
    WaitFrames(20);
    Do([] {
        EXPECT_TRUE(WindowRegistry::IsOpen(11));
        EXPECT_FALSE(DialogFrame(11).vanishing);
        EXPECT_TRUE(DialogFrame(15).child_open);
    });
    Tap(HGEK_ESCAPE);
    WaitClosed(11);
    Do([] { EXPECT_FALSE(DialogFrame(15).child_open); });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
