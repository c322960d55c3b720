// The way out of the game through a reel that limits the map, in the real game in a real window: a
// named player whose first level's reel waits for Play (a new game's last reel). Escape asks the
// exit question over it, the reel holding out of sight; no gives the reel back; the exit button
// asks again and yes ends the game, the reel saved to play at the next start.
// With ZE_SCREENSHOT_DIR set, the question over the reel is written there. Skipped without Xvfb or
// xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <sys/wait.h>

#include "platform/system/image_decode.h"
#include "tests/game/windows/map_buttons.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::At;
using ztest::Crop;
using ztest::Rect;

// The first level's speech: its parchment over the map's middle and its arrow over Play.
bool ShowsTheFirstReel(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {420, 400, 380, 140}), 245, 232, 200, 30) > 380 * 140 * 3 / 4 &&
           ztest::CountColor(Crop(w, {60, 560, 64, 80}), 245, 194, 89, 45) > 900;
}
// The exit question: its green yes and red no side by side below its title.
bool ShowsTheQuestion(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {347, 470, 100, 30}), 60, 160, 80, 70) > 300 &&
           ztest::CountColor(Crop(w, {577, 470, 100, 30}), 200, 60, 40, 70) > 300;
}
// The question with the reel held: no speech, no arrow.
bool ShowsTheQuestionAlone(const platform::DecodedImage& w) {
    return ShowsTheQuestion(w) && ztest::CountColor(Crop(w, {60, 560, 64, 80}), 245, 194, 89, 45) < 200;
}

constexpr At kYes{397, 484};
constexpr At kNo{627, 484};
constexpr At kExit{static_cast<int>(ztest::kMapExit.x), static_cast<int>(ztest::kMapExit.y)};

class ExitQuestionWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        KeepThePromptWaiting();
        ztest::WriteNamedPlayer(program_, UserFolder(), [] { PlayerProfile.reel_name = "e1_plant"; });
    }
};

TEST_F(ExitQuestionWindowTest, EscapeAndTheExitButtonAskToLeaveOverTheFirstReelWhichIsSavedForTheNextStart) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x);
    if (!window) return;
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsTheFirstReel)) << "no first reel\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));

    // Escape asks; the reel holds out of sight.
    bool asked = false;
    for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
        TapKey(x, "Escape");
        asked = WaitForScreen(x, *window, &ShowsTheQuestionAlone, std::chrono::seconds(15));
    }
    ASSERT_TRUE(asked) << "Escape did not ask to leave over the reel\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));
    SaveScreenshot(x, *window, "screenshot-exit-over-reel.png");

    // No: the question goes and the reel stands again, still waiting for Play.
    ASSERT_TRUE(ClickUntil(x, *window, kNo, &ShowsTheFirstReel)) << "no did not give the reel back\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));

    // The exit button asks too; yes ends the game.
    ASSERT_TRUE(ClickUntil(x, *window, kExit, &ShowsTheQuestionAlone)) << "the exit button did not ask\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));
    Click(x, kYes);
    const std::optional<int> end = ztest::WaitFor(game_, ztest::kGuard);
    game_ = -1;
    ASSERT_TRUE(end) << "the game did not end after yes";
    ASSERT_TRUE(WIFEXITED(*end)) << *end;
    EXPECT_EQ(WEXITSTATUS(*end), 0) << Stderr();
    // Saved with the reel still to come: the next start plays it again.
    const std::string profile = ztest::ReadWholeFile(UserFolder() / "profile_0.lua");
    EXPECT_NE(profile.find("reel_name = \"e1_plant\";"), std::string::npos) << profile.substr(0, 400);
}

}  // namespace
