// The way out of the game through a reel that limits the map, in the real game in a real window: a
// named player whose first level's reel waits for Play (a new game's last reel). Escape asks the
// exit question over it, the reel holding out of sight; no gives the reel back; the exit button
// asks again and yes ends the game, the reel saved to play at the next start.
// With ZE_SCREENSHOT_DIR set, the question over the reel is written there. Skipped without Xvfb or
// xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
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
bool ShowsTheQuestion(const platform::DecodedImage& w, int margin) {
    return ztest::CountColor(Crop(w, {margin + 347, 470, 100, 30}), 60, 160, 80, 70) > 300 &&
           ztest::CountColor(Crop(w, {margin + 577, 470, 100, 30}), 200, 60, 40, 70) > 300;
}
bool ShowsTheQuestion(const platform::DecodedImage& w) { return ShowsTheQuestion(w, 0); }
// The question with the reel held: no speech, no arrow.
bool ShowsTheQuestionAlone(const platform::DecodedImage& w) {
    return ShowsTheQuestion(w) && ztest::CountColor(Crop(w, {60, 560, 64, 80}), 245, 194, 89, 45) < 200;
}

constexpr At kYes{397, 484};
constexpr At kSpeechOk{710, 619};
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

// The exit button: its red disc with the door, at its place at the window's bottom left.
bool ShowsTheExit(const platform::DecodedImage& w) {
    int red = 0;
    for (std::uint32_t p : Crop(w, {kExit.x - 30, kExit.y - 30, 60, 60}).texels) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        red += r > 70 && r > g + 30 && r > b + 30;  // under a window's shadow too
    }
    return red > 400;
}
// A speech of the reel at its usual place, the lower middle of the map.
bool ShowsASpeech(const platform::DecodedImage& w, int margin) {
    return ztest::CountColor(Crop(w, {margin + 430, 540, 160, 40}), 245, 232, 200, 30) > 160 * 40 * 3 / 4;
}

// A new game's first reel on a screen of the design's size and on a wide one: its welcome and its
// game-mode window show the exit button, and Escape asks over each; no gives each back.
class FirstReelWayOutWindowTest : public ztest::RealGameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        KeepThePromptWaiting();
        ztest::WriteNamedPlayer(program_, UserFolder(), [] { PlayerProfile.reel_name = "gamestart"; });
    }
    // Escape until the question stands alone, then no until `back` shows again.
    void AskAndDecline(const ztest::XServer& x, Rect window, const std::function<bool(const platform::DecodedImage&)>& back,
                       const char* where) {
        bool asked = false;
        for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
            TapKey(x, "Escape");
            asked = WaitForScreen(
                x, window, [&](const platform::DecodedImage& w) { return ShowsTheQuestion(w, (window.w - 1024) / 2); },
                std::chrono::seconds(15));
        }
        ASSERT_TRUE(asked) << "Escape did not ask to leave over " << where << "\n" << Stderr();
        const int margin = (window.w - 1024) / 2;
        WaitStill(x, window, {margin + 250, 220, 520, 330}, std::chrono::seconds(20));
        ASSERT_TRUE(ClickUntil(x, window, {kNo.x + margin, kNo.y}, back)) << "no did not give back " << where << "\n"
                                                                        << Stderr();
    }
};

TEST_P(FirstReelWayOutWindowTest, TheWelcomeAndTheGameModeWindowShowTheExitAndEscapeAsks) {
    const int width = GetParam();
    const int margin = (width - 1024) / 2;
    const ztest::XServer x(width, 768);
    const std::optional<Rect> window = StartOnTheMap(x, width, 768);
    if (!window) return;
    const auto welcome = [margin](const platform::DecodedImage& w) { return ShowsASpeech(w, margin); };
    ASSERT_TRUE(WaitForScreen(x, *window, welcome)) << "no welcome\n" << Stderr();
    const Rect speech{margin + 370, 470, 620, 180}, bottom_left{0, 640, 300, 128};
    WaitStill(x, *window, speech, std::chrono::seconds(20));
    WaitStill(x, *window, bottom_left, std::chrono::seconds(20));
    const platform::DecodedImage shown = Screen(x, *window);
    SaveScreenshot(shown, width == 1024 ? "screenshot-first-reel-exit.png" : "screenshot-first-reel-exit-wide.png");
    EXPECT_TRUE(ShowsTheExit(shown)) << "no exit button beside the welcome";
    AskAndDecline(x, *window, welcome, "the welcome");
    if (HasFatalFailure()) return;
    WaitStill(x, *window, bottom_left, std::chrono::seconds(20));
    EXPECT_TRUE(ShowsTheExit(Screen(x, *window))) << "no exit button once the welcome is back";

    // On to the game-mode window (the player is named): its navy scroll over the map's middle.
    const auto mode_window = [margin](const platform::DecodedImage& w) {
        return ztest::CountColor(Crop(w, {margin + 560, 562, 80, 16}), 32, 41, 88, 20) > 80 * 16 * 3 / 4;
    };
    ClickUntil(x, *window, {margin + kSpeechOk.x, kSpeechOk.y}, [margin](const platform::DecodedImage& w) {
        return !ShowsASpeech(w, margin);
    });
    WaitStill(x, *window, {margin + 340, 40, 680, 640}, std::chrono::seconds(20));
    const platform::DecodedImage mode = Screen(x, *window);
    SaveScreenshot(mode, width == 1024 ? "screenshot-game-mode-exit.png" : "screenshot-game-mode-exit-wide.png");
    ASSERT_TRUE(mode_window(mode)) << "no game-mode window\n" << Stderr();
    EXPECT_TRUE(ShowsTheExit(mode)) << "no exit button beside the game-mode window";
    AskAndDecline(x, *window, mode_window, "the game-mode window");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstReelWayOutWindowTest, ::testing::Values(1024, 1366));

}  // namespace
