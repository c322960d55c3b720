// The message box over the shipped data: every window that asks blocks itself while its box is up
// and carries out the answer when the box closes; a dismissal answers no.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/app/screen_transition.h"
#include "game/level/a36_level_failed.h"
#include "game/level/a4_ingame_menu.h"
#include "game/map/a15_new_lap.h"
#include "game/map/a18_extras.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a7_levels_window.h"
#include "game/minigame/a28_minigame_pause.h"
#include "game/minigame/minigame_frame.h"
#include "game/services/dialog_shadow.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a20_game_mode.h"
#include "game/windows/a5_options.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::DialogRunTest;

constexpr int kNoAsker = -1;
constexpr int kMinigame = -2;

struct BoxCase {
    int kind;
    std::function<void()> ask;  // opens the box as its asker does
    int asker;           // the window blocked while the box is up
    const char* button;  // nullptr: dismissed by Escape
    std::optional<TransitionId> transition;  // started at the close
    const char* log;     // the gameplay-log line the answer writes, or nullptr
};

bool Blocked(int asker) {
    if (asker == kMinigame) return P_Main.input_blocked && MapInputLock();
    return asker == kNoAsker || DialogFrame(asker).child_open;
}

bool Free(int asker) {
    if (asker == kMinigame) return !P_Main.input_blocked && !MapInputLock();
    return asker == kNoAsker || !DialogFrame(asker).child_open;
}

// Nothing in the game shows the notice of kind 7: the test asks it as the player list would.
void AskAsThePlayerList() {
    DialogFrame(9).child_open = true;
    A11_Open(7, [](bool) { DialogFrame(9).child_open = false; });
}

TEST_F(DialogRunTest, EachAskerIsBlockedWhileItsBoxIsUpAndCarriesOutTheAnswerAtTheClose) {
    const auto plain = [](int kind) { return [kind] { A11_Open(kind); }; };
    const std::vector<BoxCase> cases = {
        {7, &AskAsThePlayerList, 9, "a11_player_active_delete_ok", std::nullopt, nullptr},
        {8, &A20_TellDifficultyChange, 5, "a11_change_dif_ok", std::nullopt, nullptr},
        {9, [] { A7_AskReplay(true); }, 7, "a11_extra_yes", std::nullopt, nullptr},
        {10, [] { A7_AskReplay(false); }, 7, "a11_extra_no", std::nullopt, nullptr},
        {11, &A28_AskAbort, kMinigame, "a11_p_menu_no", std::nullopt, nullptr},
        {13, &A4_AskRestart, 4, "a11_gamerestart_no", std::nullopt, nullptr},
        {13, &A4_AskRestart, 4, nullptr, std::nullopt, nullptr},
        {14, plain(14), kNoAsker, "a11_extraforb_ok", std::nullopt, nullptr},
        {15, &A28_AskSolve, kMinigame, "a11_p_solve_yes", std::nullopt, "--- SOLVE MINIGAME ---"},
        {16, plain(16), kNoAsker, "a11_battle_dif_1", std::nullopt, nullptr},
        {16, plain(16), kNoAsker, "a11_battle_dif_3", std::nullopt, nullptr},
        {17, &A36_AskSkip, 36, nullptr, std::nullopt, nullptr},
        {18, &A5_TellNoWindowedMode, 5, "a11_restart_ok", std::nullopt, nullptr},
        {19, &A18_AskReplay, 18, "a11_extra_no", std::nullopt, nullptr},
        {kA11LevelUnreadable, plain(kA11LevelUnreadable), kNoAsker, "a11_level_unreadable_ok", std::nullopt, nullptr},
        {kA11LevelUnreadable, plain(kA11LevelUnreadable), kNoAsker, nullptr, std::nullopt, nullptr},
        {13, &A4_AskRestart, 4, "a11_gamerestart_yes", RestartLevel, "--- RESTART GAME ---"},
    };
    // The box covers the map as its asking window does in play: the map's own Escape (the exit
    // question) stays out of the way.
    Do([] { GameLog::SetEnabled(true); });
    for (const BoxCase& c : cases) {
        const std::string name = "kind " + std::to_string(c.kind) + (c.button ? std::string(" ") + c.button : " Escape");
        Do([&c] { c.ask(); });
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
        A28_AskAbort();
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
    Do([] { A15_OnNewGame(nullptr); });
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
