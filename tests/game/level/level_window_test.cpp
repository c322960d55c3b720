// The level's sequences in the real game in a real window: a timed player with the debug start
// level and the gameplay log on goes from the title into the test level by a key. In the first
// case a chain takes the level's one flower: the banner, the level-win window and a click back to
// the map, the win in the player's save. In the second, the level's time is three seconds: a chain
// starts the timer and the level-failed window opens. With ZE_SCREENSHOT_DIR set, the level, the
// win window and the failed window are written there. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/save/level_records.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/image_files.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Clock;
using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
namespace fs = std::filesystem;

// Three blue stars above the level's one flower: (12, 5), (12, 6), (13, 6).
constexpr int kStars[3][2] = {{728, 384}, {728, 446}, {782, 477}};
// The menu panel's menu button, and the help button of the pause window it opens.
constexpr int kMenuX = 54, kMenuY = 726;
constexpr int kHelpX = 512, kHelpY = 410;

class LevelWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ChangeGameData("play_level = \"\"", "play_level = \"test_level\"");
        ChangeGameData("is_gamelog = false", "is_gamelog = true");
        KeepThePromptWaiting();
        ztest::WriteNamedPlayer(program_, UserFolder(), [] {
            PlayerProfile.is_time = true;
            ztest::SeeEveryTip();
        });
    }
    // Space at the title until the board shows; where the window is.
    std::optional<Rect> StartIntoTheLevel(const ztest::XServer& x) {
        StartGame(x);
        if (HasFatalFailure()) return std::nullopt;
        const std::optional<Rect> window = WindowRect(x, 1024, 768);
        if (!window) return std::nullopt;
        for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
            TapKey(x, "space");
            if (WaitForScreen(x, *window, &ztest::ShowsTheBoard, std::chrono::seconds(3))) return window;
        }
        return std::nullopt;
    }
    // Each step of the drag is read by a frame before the next.
    void DragTheStars(const ztest::XServer& x, Rect w) const {
        const auto move_to = [&](const int (&at)[2]) { PointAt(x, w.x + at[0], w.y + at[1]); };
        move_to(kStars[0]);
        x.Xdotool({"mousedown", "1"});
        WaitFrames(x, 3);
        move_to(kStars[1]);
        move_to(kStars[2]);
        x.Xdotool({"mouseup", "1"});
        WaitFrames(x, 3);
        x.Xdotool({"mousemove", std::to_string(w.x + 1016), std::to_string(w.y + 400)});
    }
    // The board has taken its place: the panels are in and the sand has risen.
    void WaitForTheBoardToSettle(const ztest::XServer& x, Rect w) const { WaitStill(x, w, std::chrono::seconds(30)); }
    // Waits until the gameplay log has the text.
    bool WaitForLog(const ztest::XServer& x, const std::string& text) const {
        for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
            if (GameLog().find(text) != std::string::npos) return true;
            WaitFrames(x, 1, std::chrono::milliseconds(200));
        }
        return false;
    }
    std::string GameLog() const { return ztest::ReadWholeFile((UserFolder() / "gameplay.log").string()); }
};

TEST_F(LevelWindowTest, AChainReachesTheGoalTheWinWindowShowsAndAClickLeavesForTheMapWithTheWinSaved) {
    ChangeGameData("levels_task.test_level = { { type = 0, num = 0 } }", "levels_task.test_level = { { type = 10, num = 1 } }");
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    const std::optional<Rect> window = StartIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    WaitForTheBoardToSettle(x, *window);
    SaveScreenshot(x, *window, "screenshot-level.png");
    DragTheStars(x, *window);
    // The banner, the panels and board leaving, the window, the prize's flight and its landing.
    EXPECT_TRUE(WaitForScreen(x, *window, [](const platform::DecodedImage& w) { return !ztest::ShowsTheBoard(w); }))
        << "the board never left after the chain\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(30));
    SaveScreenshot(x, *window, "screenshot-level-win.png");
    bool map = false;
    for (int attempt = 0; attempt < 4 && !map; ++attempt) {
        ClickAtScreen(x, window->x + 512, window->y + 300);
        map = WaitForScreen(x, *window, &ztest::ShowsTheMap, std::chrono::seconds(20));
    }
    EXPECT_TRUE(map) << "the map never showed after the win\n" << Stderr();
    CloseAndExpectACleanExit(x);
    const std::string log = GameLog();
    EXPECT_NE(log.find("--- LEVEL START - test_level"), std::string::npos) << log;
    const std::string profile = ztest::ReadWholeFile((UserFolder() / "profile_0.lua").string());
    EXPECT_NE(profile.find("level_num = 1;"), std::string::npos) << profile.substr(0, 400);
}

TEST_F(LevelWindowTest, WhenTheTimeRunsOutAfterAChainTheLevelFailedWindowOpens) {
    ChangeGameData("levels_timer.test_level = { ttime1 = 240 }", "levels_timer.test_level = { ttime1 = 3 }");
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    const std::optional<Rect> window = StartIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    WaitForTheBoardToSettle(x, *window);
    DragTheStars(x, *window);
    // Three seconds of time, the failed text for 3.7 s, the window 0.9 s later, and its drop.
    EXPECT_TRUE(WaitForLog(x, "--- LEVEL FAILED")) << "the level-failed window never opened\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(30));
    SaveScreenshot(x, *window, "screenshot-level-failed.png");
    CloseAndExpectACleanExit(x);
    const std::string log = GameLog();
    EXPECT_NE(log.find("--- LEVEL FAILED - test_level, mode: gold ---"), std::string::npos) << log;
}

TEST_F(LevelWindowTest, TheMenuButtonPausesTheLevelAndItsHelpOpensTheGameHelp) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    const std::optional<Rect> window = StartIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    WaitForTheBoardToSettle(x, *window);
    const auto click = [&](int at_x, int at_y) { ClickAtScreen(x, window->x + at_x, window->y + at_y); };
    // The pause window's green Resume; it fades when the help comes over it.
    const auto resume_shows = [&](const platform::DecodedImage& w) {
        return ztest::CountColor(Crop(w, {430, 255, 160, 30}), 60, 170, 80, 50) > 1000;
    };
    // Each click is tried again only while its window has not answered.
    bool paused = false;
    for (int attempt = 0; attempt < 3 && !paused; ++attempt) {
        click(kMenuX, kMenuY);
        paused = WaitForScreen(x, *window, resume_shows, std::chrono::seconds(15));
    }
    ASSERT_TRUE(paused) << "the pause window never showed\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));
    bool help = false;
    for (int attempt = 0; attempt < 3 && !help; ++attempt) {
        click(kHelpX, kHelpY);
        help = WaitForScreen(x, *window, [&](const platform::DecodedImage& w) { return !resume_shows(w); },
                             std::chrono::seconds(15));
    }
    EXPECT_TRUE(help) << "the help never came over the pause window\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));
    SaveScreenshot(x, *window, "screenshot-help.png");
    CloseAndExpectACleanExit(x);
}

}  // namespace
