// The level's sequences in the real game in a real window: a timed player with the debug start
// level and the gameplay log on goes from the title into the test level by a key. In the first
// case a chain takes the level's one flower: the banner, the level-win window and a click back to
// the map, the win in the player's save. In the second, the level's time is three seconds: a chain
// starts the timer and the level-failed window opens. With ZE_SCREENSHOT_DIR set, the win window
// and the failed window are written there. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "game/save/level_records.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

namespace fs = std::filesystem;
using ztest::At;
using ztest::Crop;
using ztest::Rect;

// Three blue stars above the level's one flower: (12, 5), (12, 6), (13, 6).
const std::vector<std::pair<int, int>> kStars = {{728, 384}, {728, 446}, {782, 477}};
// The menu panel's menu button, and the help button of the pause window it opens.
constexpr At kMenu{54, 726};
constexpr At kHelp{512, 410};
constexpr At kPausedResume{512, 260};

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
        const std::optional<Rect> window = StartInAWindow(x, 1024, 768);
        if (!window || !KeysUntil(x, *window, &ztest::ShowsTheBoard)) return std::nullopt;
        return window;
    }
    // Each step of the drag is read by a frame before the next; the pointer leaves the board.
    void DragTheStars(const ztest::XServer& x, Rect w) const {
        DragThrough(x, w, kStars);
        x.Xdotool({"mousemove", std::to_string(w.x + 1016), std::to_string(w.y + 400)});
    }
    // The board has taken its place: the panels are in and the sand has risen.
    void WaitForTheBoardToSettle(const ztest::XServer& x, Rect w) const { WaitStill(x, w, std::chrono::seconds(30)); }
};

TEST_F(LevelWindowTest, AChainReachesTheGoalTheWinWindowShowsAndAClickLeavesForTheMapWithTheWinSaved) {
    ChangeGameData("levels_task.test_level = { { type = 0, num = 0 } }", "levels_task.test_level = { { type = 10, num = 1 } }");
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    WaitForTheBoardToSettle(x, *window);
    DragTheStars(x, *window);
    // The banner, the panels and board leaving, the window, the prize's flight and its landing.
    EXPECT_TRUE(WaitForScreen(x, *window, [](const platform::DecodedImage& w) { return !ztest::ShowsTheBoard(w); }))
        << "the board never left after the chain\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(30));
    SaveScreenshot(x, *window, "screenshot-level-win.png");
    EXPECT_TRUE(ClickUntil(x, *window, {512, 300}, &ztest::ShowsTheMap, 4, std::chrono::seconds(20))) << "the map never showed after the win\n" << Stderr();
    CloseAndExpectACleanExit(x);
    const std::string log = GameLog();
    EXPECT_NE(log.find("--- LEVEL START - test_level"), std::string::npos) << log;
    const std::string profile = ztest::ReadWholeFile(UserFolder() / "profile_0.lua");
    EXPECT_NE(profile.find("level_num = 1;"), std::string::npos) << profile.substr(0, 400);
}

TEST_F(LevelWindowTest, WhenTheTimeRunsOutAfterAChainTheLevelFailedWindowOpens) {
    ChangeGameData("levels_timer.test_level = { ttime1 = 240 }", "levels_timer.test_level = { ttime1 = 3 }");
    const ztest::XServer x(1024, 768);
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
    const std::optional<Rect> window = StartIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    WaitForTheBoardToSettle(x, *window);
    // The pause window's green Resume; it fades when the help comes over it.
    const auto resume_shows = [&](const platform::DecodedImage& w) {
        return ztest::CountColor(Crop(w, {430, 255, 160, 30}), 60, 170, 80, 50) > 1000;
    };
    // Each click is tried again only while its window has not answered.
    ASSERT_TRUE(ClickUntil(x, *window, kMenu, resume_shows)) << "the pause window never showed\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));
    EXPECT_TRUE(ClickUntil(x, *window, kHelp, [&](const platform::DecodedImage& w) { return !resume_shows(w); }))
        << "the help never came over the pause window\n" << Stderr();
    CloseAndExpectACleanExit(x);
}

// The level at a few frames a second: every frame held to 300 ms by a library preloaded into the
// game, in a 4:3 and a wide window (whose board stands the wide-screen offset to the right; the
// menu button keeps to the left edge). A drag of the three stars given within one frame is taken
// whole; the menu button's pop-up stays beside the button when a click on it is taken late and the
// pointer goes on to the board. With ZE_SCREENSHOT_DIR set, the screens are written there as
// "slow-drag-*-<width>.png" and "slow-menu-*-<width>.png".
class SlowLevelWindowTest : public LevelWindowTest, public ::testing::WithParamInterface<int> {
protected:
    int Width() const { return GetParam(); }
    int Offset() const { return (Width() - 1024) / 2; }
    std::optional<Rect> StartSlowIntoTheLevel(const ztest::XServer& x) {
        const std::optional<Rect> window =
            StartInAWindow(x, Width(), 768, {"env", std::string("LD_PRELOAD=") + ZE_SLOW_FRAMES_LIBRARY, "ZE_SLOW_FRAME_MS=300",
                                             "ASAN_OPTIONS=" + ztest::AsanOptionsWithoutLeakCheck() + ":verify_asan_link_order=0"});
        if (!window || !KeysUntil(x, *window, [this](const platform::DecodedImage& i) { return ShowsTheBoard(i); }))
            return std::nullopt;
        return window;
    }
    // The board in the design's part of the window.
    bool ShowsTheBoard(const platform::DecodedImage& i) const { return ztest::ShowsTheBoard(Crop(i, {Offset(), 0, 1024, 768})); }
    // A point of the screen as xdotool's two arguments.
    static std::vector<std::string> ScreenArgs(Rect w, int x, int y) { return {std::to_string(w.x + x), std::to_string(w.y + y)}; }
    std::string Shot(const char* name) const { return std::string(name) + "-" + std::to_string(Width()) + ".png"; }
};

// The menu button's pop-up: its cream bubble, above right of a pointer on the button.
bool ShowsTheMenuPopup(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {90, 560, 220, 110}), 250, 238, 210, 30) > 220 * 110 / 3;
}
// A pop-up's cream anywhere over the board's middle, away from the button.
int PopupCreamOverTheBoard(const platform::DecodedImage& w, int offset) {
    return ztest::CountColor(Crop(w, {offset + 240, 60, 560, 560}), 250, 238, 210, 12);
}

TEST_P(SlowLevelWindowTest, ADragOfThreeCellsWithinOneFrameIsTaken) {
    ChangeGameData("levels_task.test_level = { { type = 0, num = 0 } }", "levels_task.test_level = { { type = 10, num = 1 } }");
    const ztest::XServer x(Width(), 768);
    const std::optional<Rect> window = StartSlowIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    const Rect w = *window;
    WaitForTheBoardToSettle(x, w);
    SaveScreenshot(x, w, Shot("slow-drag-before").c_str());
    // One call: the press, the moves over the stars and the release reach the game within a few
    // milliseconds, inside one of its frames.
    std::vector<std::string> drag;
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        drag.push_back("mousemove");
        for (const std::string& a : ScreenArgs(w, Offset() + kStars[i].first, kStars[i].second)) drag.push_back(a);
        if (i == 0) drag.insert(drag.end(), {"mousedown", "1"});
    }
    drag.insert(drag.end(), {"mouseup", "1"});
    x.Xdotool(drag);
    WaitFrames(x, 2);
    SaveScreenshot(x, w, Shot("slow-drag-after").c_str());
    EXPECT_TRUE(WaitForScreen(x, w, [this](const platform::DecodedImage& i) { return !ShowsTheBoard(i); }))
        << "the chain was not taken: the board never left\n" << Stderr();
    CloseAndExpectACleanExit(x);
}

TEST_P(SlowLevelWindowTest, TheMenuPopupStaysBesideItsButtonWhenTheClickIsTakenLate) {
    const ztest::XServer x(Width(), 768);
    const std::optional<Rect> window = StartSlowIntoTheLevel(x);
    ASSERT_TRUE(window) << "the board never showed\n" << Stderr();
    const Rect w = *window;
    WaitForTheBoardToSettle(x, w);
    const int board = PopupCreamOverTheBoard(Screen(x, w), Offset());
    x.Xdotool({"mousemove", std::to_string(w.x + kMenu.x), std::to_string(w.y + kMenu.y)});
    const std::optional<platform::DecodedImage> beside = ScreenWhen(x, w, &ShowsTheMenuPopup, std::chrono::seconds(20));
    ASSERT_TRUE(beside) << "the menu's pop-up never opened beside the button\n" << Stderr();
    SaveScreenshot(*beside, Shot("slow-menu-popup").c_str());
    // The click and the way on to the board in one call, inside a frame or two.
    std::vector<std::string> click = {"mousedown", "1", "mouseup", "1", "mousemove"};
    for (const std::string& a : ScreenArgs(w, Offset() + 600, 300)) click.push_back(a);
    x.Xdotool(click);
    // The pause window comes; then Resume, with the pointer left on the board.
    const int resume_x = Offset() + kPausedResume.x - 82;
    const auto resume_shows = [resume_x](const platform::DecodedImage& i) {
        return ztest::CountColor(Crop(i, {resume_x, 255, 160, 30}), 60, 170, 80, 50) > 1000;
    };
    ASSERT_TRUE(ScreenWhen(x, w, resume_shows, std::chrono::seconds(20))) << "the late click opened no pause window\n" << Stderr();
    WaitStill(x, w, std::chrono::seconds(20));
    SaveScreenshot(x, w, Shot("slow-menu-paused").c_str());
    ASSERT_TRUE(ClickUntil(x, w, {Offset() + kPausedResume.x, kPausedResume.y},
                           [&](const platform::DecodedImage& i) { return !resume_shows(i); }))
        << "the pause window took no Resume\n" << Stderr();
    // For a few frames the board shows no pop-up around the pointer.
    for (int frame = 0; frame < 6; ++frame) {
        WaitFrames(x, 1);
        const platform::DecodedImage now = Screen(x, w);
        if (frame == 1) SaveScreenshot(now, Shot("slow-menu-resumed").c_str());
        EXPECT_LE(PopupCreamOverTheBoard(now, Offset()), board + 200) << "a pop-up over the board " << frame << " frames after Resume";
    }
    CloseAndExpectACleanExit(x);
}

INSTANTIATE_TEST_SUITE_P(Widths, SlowLevelWindowTest, ::testing::Values(1024, 1366));

// The test level as a file whose every cell stands at a fraction: the board would have nothing to
// play, so the level is refused, and the map that comes back says why in a box whose OK gives the
// map back. On a 4:3 and a wide screen; with ZE_SCREENSHOT_DIR set, the box is written there.
class UnreadableLevelWindowTest : public LevelWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnreadableLevelWindowTest, LeavesForTheMapWithANoticeThatItsOkTakesAway) {
    const int width = GetParam();
    const fs::path levels = program_ / "levels";
    if (fs::is_symlink(levels)) {
        fs::remove(levels);
        fs::create_directories(levels);
    }
    std::string text = ztest::ReadWholeFile(fs::path(ZE_TEST_DATA_DIR) / "levels/test_level.lua");
    text = std::regex_replace(text, std::regex(R"(pos = \{(-?\d+),)"), "pos = {$1.5,");
    ASSERT_NE(text.find("pos = {1.5,3}"), std::string::npos);
    std::ofstream(levels / "test_level.lua", std::ios::trunc) << text;
    const ztest::XServer x(width, 768);
    const std::optional<Rect> window = StartInAWindow(x, width, 768);
    ASSERT_TRUE(window) << Stderr();
    // The box's parchment in the middle of the design, between its title and its words.
    const int middle = width / 2;
    const auto notice = [middle](const platform::DecodedImage& w) {
        return ztest::CountColor(Crop(w, {middle - 200, 300, 400, 36}), 245, 235, 212, 30) > 400 * 36 * 3 / 4;
    };
    if (!KeysUntil(x, *window, notice)) {
        const platform::DecodedImage seen = Screen(x, *window);
        SaveScreenshot(seen, ("screenshot-level-unreadable-" + std::to_string(width) + "-seen.png").c_str());
        FAIL() << "no notice over the map; the map " << (ztest::ShowsTheMap(seen) ? "shows" : "does not show") << "\n"
               << Stderr();
    }
    WaitStill(x, *window, std::chrono::seconds(20));
    SaveScreenshot(x, *window, ("screenshot-level-unreadable-" + std::to_string(width) + ".png").c_str());
    // The map, shaded under the box, comes back to full light.
    EXPECT_TRUE(ClickUntil(x, *window, {middle, 480}, [&](const platform::DecodedImage& w) { return !notice(w) && ztest::ShowsTheMap(w); }))
        << "the notice stayed after its OK\n" << Stderr();
    CloseAndExpectACleanExit(x);
    EXPECT_EQ(GameLog().find("--- LEVEL START"), std::string::npos) << GameLog();
}

INSTANTIATE_TEST_SUITE_P(Screens, UnreadableLevelWindowTest, ::testing::Values(1024, 1366));

}  // namespace
