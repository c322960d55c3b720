// The dialog windows in the real game in a real window, reached as a player reaches them from
// the title and the world map: the player list with a rename typed in; the main menu and the
// options (music dragged up, the game's cursor switched off, full screen switched on). The
// choices are in the player's files afterwards; a start over such files comes up with them, and
// its exit question answered yes ends the game. With ZE_SCREENSHOT_DIR set, the main menu, the options and the player list
// are written there as PNG files. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/image_decode.h"
#include "tests/game/windows/map_buttons.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
using ztest::ShowsTheMap;
namespace fs = std::filesystem;

// Where the windows' parts stand, in design units.
struct At {
    float x, y;
};
constexpr At kMenuOptions{512, 268};
constexpr At kMusicKnob{572, 230};
constexpr At kMusicEnd{700, 230};
constexpr At kCursorBox{272, 350};
constexpr At kFullScreenBox{272, 400};
constexpr At kListRename{732, 312};
constexpr At kListOk{512, 608};
constexpr At kExitYes{397, 484};

class DialogWindowsWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) return;
        PlayInAWindow();
        std::ofstream(UserFolder() / "options.lua") << "sound_volume = 50;\nmusic_volume = 50;\nis_cursor_system = false;\n";
        ztest::WritePlayerList(UserFolder(), "Ann");
    }

    // The screen point of a design point: the 1024x768 design scaled to fit the window, centred.
    static std::pair<int, int> ScreenAt(Rect w, float x, float y) {
        const double s = std::min(w.w / 1024.0, w.h / 768.0);
        return {static_cast<int>(w.x + (w.w - 1024 * s) / 2 + x * s), static_cast<int>(w.y + (w.h - 768 * s) / 2 + y * s)};
    }
    // The window's point of a design point.
    static ztest::At WindowAt(Rect w, At at) {
        const auto [sx, sy] = ScreenAt(w, at.x, at.y);
        return {sx - w.x, sy - w.y};
    }
    // A map button's design point in the window: on a wide window the edge's buttons move out by
    // the margin on each side of the design.
    static At MapAt(Rect w, const ztest::MapButtonAt& b) {
        const double s = std::min(w.w / 1024.0, w.h / 768.0);
        const float offset = static_cast<float>((w.w / s - 1024) / 2);
        return {b.x + static_cast<float>(b.edge) * offset, b.y};
    }
    // Clicks at a design point until the screen passes the test (a window still coming in takes
    // no click).
    bool ClickUntil(const ztest::XServer& x, Rect w, At at, const std::function<bool(const platform::DecodedImage&)>& test) const {
        return RealGameTest::ClickUntil(x, w, WindowAt(w, at), test);
    }
    // A key typed into the rename window's name field, pressed again until the field shows a change:
    // the edit takes one character a frame, and a slow frame may have taken the key before.
    bool TypeSeen(const ztest::XServer& x, Rect w, const char* key) const {
        const auto field = [w](const platform::DecodedImage& screen) {
            const auto [left, top] = ScreenAt(w, 400, 360);
            const auto [right, bottom] = ScreenAt(w, 624, 392);
            return Crop(screen, {left, top, right - left, bottom - top});
        };
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<platform::DecodedImage> before = x.Screen();
            if (!before) return false;
            TapKey(x, key);
            if (WaitForScreen(x, {0, 0, before->width, before->height},
                              [&](const platform::DecodedImage& now) { return ztest::Changed(field(*before), field(now)) > 0.01; },
                              std::chrono::seconds(8)))
                return true;
        }
        return false;
    }
    // Waits until the middle of the window holds still: a window has finished coming in or going.
    bool WaitStill(const ztest::XServer& x, Rect w) const {
        return RealGameTest::WaitStill(x, w, {w.w / 4, w.h / 4, w.w / 2, w.h / 2}, std::chrono::seconds(20));
    }
    std::string UserText(const char* name) const { return ztest::ReadWholeFile(UserFolder() / name); }
};

// A parchment window in the middle of the screen.
bool ShowsAWindow(const platform::DecodedImage& w) {
    const Rect middle{w.width / 4, w.height / 4, w.width / 2, w.height / 2};
    return ztest::CountColor(Crop(w, middle), 245, 232, 200, 30) > w.width * w.height / 24;
}
bool ShowsNoWindow(const platform::DecodedImage& w) { return ShowsTheMap(w) && !ShowsAWindow(w); }

TEST_F(DialogWindowsWindowTest, ThePlayerListRenamesThePlayerByTyping) {
    const ztest::XServer x(1280, 1024);
    const std::optional<Rect> window = StartOnTheMap(x, 1280, 768);
    if (!window) return;
    // The player list: Ann renamed to Zed by typing; the list is saved when it closes.
    const auto rename_up = [](const platform::DecodedImage& w) { return ztest::CountColor(w, 200, 60, 40, 35) > 2000; };
    bool renamed = false;
    for (int attempt = 0; attempt < 3 && !renamed; ++attempt) {
        ASSERT_TRUE(ClickUntil(x, *window, MapAt(*window, ztest::kMapPlayer), &ShowsAWindow)) << "no player list";
        WaitStill(x, *window);
        ASSERT_TRUE(ClickUntil(x, *window, kListRename, rename_up)) << "no rename window";
        WaitStill(x, *window);
        // The first key replaces the old name: a Backspace clears all of it.
        for (const char* key : {"BackSpace", "Z", "e", "d", "Return"})
            ASSERT_TRUE(TypeSeen(x, *window, key)) << key;
        ASSERT_TRUE(WaitForScreen(x, *window, [&](const platform::DecodedImage& w) { return !rename_up(w); }));
        WaitStill(x, *window);
        if (attempt == 0) SaveScreenshot(x, *window, "screenshot-player-list.png");
        ASSERT_TRUE(ClickUntil(x, *window, kListOk, &ShowsNoWindow)) << "the list did not close";
        renamed = UserText("profile_list.lua").find("\"Zed\"") != std::string::npos;
    }
    ASSERT_TRUE(renamed) << UserText("profile_list.lua");

    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    EXPECT_NE(UserText("profile_list.lua").find("\"Zed\""), std::string::npos);
}

TEST_F(DialogWindowsWindowTest, TheMainMenusOptionsSetMusicCursorAndFullScreen) {
    const ztest::XServer x(1280, 1024);
    const std::optional<Rect> window = StartOnTheMap(x, 1280, 768);
    if (!window) return;
    ASSERT_TRUE(ClickUntil(x, *window, MapAt(*window, ztest::kMapMenu), &ShowsAWindow)) << "no main menu";
    WaitStill(x, *window);
    SaveScreenshot(x, *window, "screenshot-main-menu.png");
    // The options take the menu's place.
    ASSERT_TRUE(ClickUntil(x, *window, kMenuOptions, [](const platform::DecodedImage& w) {
        return ShowsAWindow(w) && ztest::CountColor(w, 60, 160, 70, 30) > 600;  // the sliders' green fill
    })) << "no options";
    WaitStill(x, *window);
    SaveScreenshot(x, *window, "screenshot-options.png");
    // The music knob dragged to the track's right end: its green fill then reaches the end.
    const auto music_full = [&](const platform::DecodedImage& w) {
        const auto [left, top] = ScreenAt({0, 0, w.width, w.height}, 600, 226);
        const auto [right, bottom] = ScreenAt({0, 0, w.width, w.height}, 668, 234);
        return ztest::CountColor(Crop(w, {left, top, right - left, bottom - top}), 80, 180, 80, 60) >
               (right - left) * (bottom - top) / 2;
    };
    bool dragged = false;
    for (int attempt = 0; attempt < 3 && !dragged; ++attempt) {
        // Each stage is read by a frame before the next.
        std::vector<std::pair<int, int>> points;
        for (int step = 0; step <= 5; ++step)
            points.push_back(ScreenAt({0, 0, window->w, window->h}, kMusicKnob.x + (kMusicEnd.x - kMusicKnob.x) * step / 5, kMusicKnob.y));
        DragThrough(x, *window, points);
        dragged = WaitForScreen(x, *window, music_full, std::chrono::seconds(10));
    }
    ASSERT_TRUE(dragged) << "the music knob did not reach the end";
    // The cursor box loses its green tick.
    const auto cursor_unticked = [](const platform::DecodedImage& w) {
        const auto [left, top] = ScreenAt({0, 0, w.width, w.height}, kCursorBox.x - 14, kCursorBox.y - 14);
        return ztest::CountColor(Crop(w, {left, top, 28, 28}), 40, 160, 70, 45) < 20;
    };
    ASSERT_TRUE(ClickUntil(x, *window, kCursorBox, cursor_unticked)) << "the cursor box stayed ticked";
    // Full screen: the switch is made and reported, which closes the options. (Without a window
    // manager, as here, the X server leaves the window its size until the next start.)
    ASSERT_TRUE(ClickUntil(x, *window, kFullScreenBox, [](const platform::DecodedImage& w) { return !ShowsAWindow(w); }))
        << "the options stayed";
    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    const std::string options = UserText("options.lua"), config = UserText("config.lua");
    EXPECT_NE(options.find("music_volume = 100;"), std::string::npos) << options;
    EXPECT_NE(options.find("is_cursor_system = true;"), std::string::npos) << options;
    EXPECT_NE(config.find("music_volume = 100"), std::string::npos) << config;
    EXPECT_NE(config.find("fullscreen = 1"), std::string::npos) << config;
}

// The files as the first run left them: the next start covers the screen, keeps the choices, and
// the exit question's yes ends the game.
TEST_F(DialogWindowsWindowTest, ASecondStartComesUpWithTheChoicesAndYesToTheExitQuestionEndsIt) {
    std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 1, music_volume = 100, custom_cursor = 0 }\n";
    std::ofstream(UserFolder() / "options.lua") << "sound_volume = 50;\nmusic_volume = 100;\nis_cursor_system = true;\n";
    ztest::WritePlayerList(UserFolder(), "Zed");
    const ztest::XServer x(1280, 1024);
    const std::optional<Rect> full = StartOnTheMap(x, 1280, 1024);
    if (!full) return;
    ASSERT_TRUE(ClickUntil(x, *full, MapAt(*full, ztest::kMapExit), &ShowsAWindow)) << "no exit question";
    WaitStill(x, *full);
    Click(x, WindowAt(*full, kExitYes));
    const std::optional<int> end = ztest::WaitFor(game_, kGuard);
    game_ = -1;
    ASSERT_TRUE(end) << "the game did not end after yes";
    ASSERT_TRUE(WIFEXITED(*end)) << *end;
    EXPECT_EQ(WEXITSTATUS(*end), 0) << Stderr();
    EXPECT_NE(UserText("options.lua").find("music_volume = 100;"), std::string::npos);
    EXPECT_NE(UserText("options.lua").find("is_cursor_system = true;"), std::string::npos);
    EXPECT_NE(UserText("config.lua").find("fullscreen = 1"), std::string::npos);
    EXPECT_NE(UserText("profile_list.lua").find("\"Zed\""), std::string::npos);
}

}  // namespace
