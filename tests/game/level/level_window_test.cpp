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
#include <thread>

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
constexpr int kHelpX = 512, kHelpY = 390;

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
            x.Xdotool({"windowfocus", "--sync", window_});
            x.Xdotool({"keydown", "space"});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            x.Xdotool({"keyup", "space"});
            if (WaitForScreen(x, *window, &ztest::ShowsTheBoard, std::chrono::seconds(2))) return window;
        }
        return std::nullopt;
    }
    void DragTheStars(const ztest::XServer& x, Rect w) const {
        const auto move_to = [&](const int (&at)[2]) {
            x.Xdotool({"mousemove", std::to_string(w.x + at[0]), std::to_string(w.y + at[1])});
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        };
        move_to(kStars[0]);
        x.Xdotool({"mousedown", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        move_to(kStars[1]);
        move_to(kStars[2]);
        x.Xdotool({"mouseup", "1"});
        x.Xdotool({"mousemove", std::to_string(w.x + 1016), std::to_string(w.y + 400)});
    }
    void Shot(const ztest::XServer& x, Rect w, const char* name) const {
        const char* dir = std::getenv("ZE_SCREENSHOT_DIR");
        if (!dir) return;
        const std::optional<platform::DecodedImage> screen = x.Screen();
        if (!screen) return;
        const platform::DecodedImage shot = Crop(*screen, w);
        EXPECT_TRUE(platform::WritePng((fs::path(dir) / name).c_str(), shot.width, shot.height, shot.texels.data()));
    }
    std::string GameLog() const { return ztest::ReadWholeFile((UserFolder() / "gameplay.log").string()); }
    void Close(const ztest::XServer& x) {
        const std::optional<int> status = CloseAndWait(x);
        ASSERT_TRUE(status) << "the game did not end after its window was closed";
        ASSERT_TRUE(WIFEXITED(*status)) << *status;
        EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    }
};

TEST_F(LevelWindowTest, AChainReachesTheGoalTheWinWindowShowsAndAClickLeavesForTheMapWithTheWinSaved) {
    ChangeGameData("levels_task.test_level = { { type = 0, num = 0 } }", "levels_task.test_level = { { type = 10, num = 1 } }");
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    const std::optional<Rect> window = StartIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    std::this_thread::sleep_for(std::chrono::seconds(4));  // the panels are in, the sand has risen
    Shot(x, *window, "screenshot-level.png");
    DragTheStars(x, *window);
    // The banner, the panels and board leaving, the window, the prize's flight and its landing.
    std::this_thread::sleep_for(std::chrono::seconds(9));
    Shot(x, *window, "screenshot-level-win.png");
    bool map = false;
    for (int attempt = 0; attempt < 8 && !map; ++attempt) {
        x.Xdotool({"mousemove", std::to_string(window->x + 512), std::to_string(window->y + 300)});
        x.Xdotool({"mousedown", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        x.Xdotool({"mouseup", "1"});
        map = WaitForScreen(x, *window, &ztest::ShowsTheMap, std::chrono::seconds(5));
    }
    EXPECT_TRUE(map) << "the map never showed after the win\n" << Stderr();
    Close(x);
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
    std::this_thread::sleep_for(std::chrono::seconds(4));
    DragTheStars(x, *window);
    // Three seconds of time, the failed text for 3.7 s, the window 0.9 s later, and its drop.
    std::this_thread::sleep_for(std::chrono::seconds(12));
    Shot(x, *window, "screenshot-level-failed.png");
    Close(x);
    const std::string log = GameLog();
    EXPECT_NE(log.find("--- LEVEL FAILED - test_level, mode: gold ---"), std::string::npos) << log;
}

TEST_F(LevelWindowTest, TheMenuButtonPausesTheLevelAndItsHelpOpensTheGameHelp) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    const std::optional<Rect> window = StartIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const auto click = [&](int at_x, int at_y) {
        x.Xdotool({"mousemove", std::to_string(window->x + at_x), std::to_string(window->y + at_y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        x.Xdotool({"mousedown", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        x.Xdotool({"mouseup", "1"});
    };
    // The pause window's green Resume; it fades when the help comes over it.
    const auto resume_shows = [&] {
        const std::optional<platform::DecodedImage> screen = x.Screen();
        return screen && ztest::CountColor(Crop(Crop(*screen, *window), {430, 240, 160, 30}), 60, 170, 80, 50) > 1000;
    };
    // A click can fall between two frames: each is tried until its window answers.
    bool paused = false;
    for (int attempt = 0; attempt < 6 && !paused; ++attempt) {
        click(kMenuX, kMenuY);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        paused = resume_shows();
    }
    ASSERT_TRUE(paused) << "the pause window never showed\n" << Stderr();
    bool help = false;
    for (int attempt = 0; attempt < 6 && !help; ++attempt) {
        click(kHelpX, kHelpY);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        help = !resume_shows();
    }
    EXPECT_TRUE(help) << "the help never came over the pause window\n" << Stderr();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Shot(x, *window, "screenshot-help.png");
    Close(x);
}

}  // namespace
