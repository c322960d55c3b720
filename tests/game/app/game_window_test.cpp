// The real executable in a real window, each case on an X server of its own with a fresh home
// folder: the window takes the size chosen for the desktop; the logo shows, a key leads on through
// the cloud cover; closing the window saves and ends the game with exit code 0. Skipped without
// Xvfb or xdotool.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Clock;
using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
namespace fs = std::filesystem;

class GameWindowTest : public ztest::RealGameTest {
protected:
    // Starts the game with its prompt kept waiting for a key; where its window is once it has the
    // size and shows the logo (nothing, with the failure recorded, when it did not).
    std::optional<Rect> StartUntilTheLogo(const ztest::XServer& x, int w, int h);
};

TEST_F(GameWindowTest, OpensAWindowOfTheChosenSizeAndEndsWithExitCodeZeroWhenItIsClosed) {
    // A 1280x1024 desktop without panels: the largest size of the game's list that fits.
    const ztest::XServer x(1280, 1024);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    fs::create_directories(UserFolder());
    std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 0 }\n";
    StartGame(x);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WindowRect(x, 1280, 768)) << "the window never took the size 1280x768";
    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    EXPECT_TRUE(fs::exists(UserFolder() / "options.lua"));  // the game's saves ran at exit
}

// The studio logo on black: not a black frame, and the three chips of the logo in their colours
// where the logo stands (above the middle of the screen).
bool ShowsTheLogo(const platform::DecodedImage& window) {
    const double mean = ztest::MeanBrightness(window);
    const platform::DecodedImage logo = Crop(window, {window.width / 2 - 110, window.height / 2 - 120, 220, 120});
    return mean > 1 && mean < 60 && ztest::CountColor(logo, 86, 180, 233) > 150 &&
           ztest::CountColor(logo, 230, 159, 0) > 150 && ztest::CountColor(logo, 0, 158, 115) > 150;
}

std::optional<Rect> GameWindowTest::StartUntilTheLogo(const ztest::XServer& x, int w, int h) {
    if (x.Name().empty()) {
        ADD_FAILURE() << "Xvfb did not start";
        return std::nullopt;
    }
    KeepThePromptWaiting();
    if (HasFatalFailure()) return std::nullopt;
    StartGame(x);
    if (HasFatalFailure()) return std::nullopt;
    const std::optional<Rect> window = WindowRect(x, w, h);
    if (!window) {
        ADD_FAILURE() << "the window never took the size " << w << "x" << h;
        return std::nullopt;
    }
    if (!WaitForScreen(x, *window, &ShowsTheLogo)) {
        ADD_FAILURE() << "the logo never showed\n" << Stderr();
        return std::nullopt;
    }
    return window;
}

// The title screen under the prompt: a blue sky, neither dark nor washed out by clouds.
bool ShowsTheTitle(const platform::DecodedImage& window) {
    const double mean = ztest::MeanBrightness(window);
    return mean > 110 && mean < 190 && ztest::CountColor(window, 245, 245, 245, 25) < window.width * window.height / 20 &&
           ztest::CountColor(window, 230, 159, 0) > 1000;  // the title's gold letters
}

// The cloud cover: white over most of the screen.
bool ShowsTheClouds(const platform::DecodedImage& window) {
    return ztest::CountColor(window, 245, 245, 245, 25) > window.width * window.height / 2;
}

TEST_F(GameWindowTest, ShowsTheLogoLeadsOnThroughTheCloudsOnAKeyAndSavesWhenClosed) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartUntilTheLogo(x, 1024, 768);
    if (!window) return;

    // A key skips the logo; the loading runs, and at the prompt a key leaves through the clouds.
    bool title = false, clouds = false;
    const Clock::time_point end = Clock::now() + kGuard;
    while (!clouds && Clock::now() < end) {
        x.Xdotool({"windowfocus", "--sync", window_});
        x.Xdotool({"keydown", "space"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // held over a few frames
        x.Xdotool({"keyup", "space"});
        clouds = WaitForScreen(
            x, *window,
            [&](const platform::DecodedImage& w) {
                // Clouds also lead from the logo to the title: only those after the title count.
                title = title || ShowsTheTitle(w);
                return title && ShowsTheClouds(w);
            },
            std::chrono::seconds(2));
    }
    EXPECT_TRUE(title) << "the title screen never showed";
    EXPECT_TRUE(clouds) << "no cloud cover after the keys";

    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    for (const char* name : {"options.lua", "profile_list.lua", "config.lua"})
        EXPECT_TRUE(fs::exists(UserFolder() / name)) << name;
}

// On a wide window the 1024x768 design is drawn centred with its margins filled: the title's gold
// letters stand around the window's middle, and the sky reaches both edges.
TEST_F(GameWindowTest, CentresTheTitleScreenOnAWideWindow) {
    const ztest::XServer x(1366, 768);
    const std::optional<Rect> window = StartUntilTheLogo(x, 1366, 768);
    if (!window) return;

    // The band of the title's letters, above the board's chips: their warm gold, light yellow at
    // the top to orange at the foot, which neither the sky nor the white subtitle has.
    const Rect band = {0, 130, 1366, 150};
    const auto is_gold = [](std::uint32_t p) {
        const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                  b = static_cast<int>(p & 0xFF);
        return r > 200 && g > 130 && r - b > 90;
    };
    // The number of gold pixels in the rows and the middle of the columns they span (columns of a
    // few stray pixels aside).
    const auto gold_span = [&](const platform::DecodedImage& image, int top, int rows, double* middle = nullptr) {
        int gold = 0, first = -1, last = -1;
        for (int x_at = 0; x_at < image.width; ++x_at) {
            int column = 0;
            for (int y = top; y < std::min(top + rows, image.height); ++y) {
                const std::uint32_t p = image.texels[static_cast<std::size_t>(y) * image.width + x_at];
                if ((p >> 24) > 200 && is_gold(p)) ++column;
            }
            gold += column;
            if (column >= 3) {
                if (first < 0) first = x_at;
                last = x_at;
            }
        }
        if (middle) *middle = (first + last) / 2.0;
        return gold;
    };
    const auto letters = [&](const platform::DecodedImage& w) { return gold_span(w, band.y, band.h); };
    // The letters are not symmetric in their picture (the title's top part): where they stand in
    // it, its middle on the design's.
    platform::DecodedImage art;
    {
        const std::string bytes = ztest::ReadWholeFile(program_ / "a13/title.png");
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), art));
    }
    double art_middle = 0;
    const int art_gold = gold_span(art, 0, 150, &art_middle);
    ASSERT_GT(art_gold, 5000);
    // The logo ends by itself; the title fades in behind the loading, and the prompt waits.
    std::optional<platform::DecodedImage> title;
    WaitForScreen(x, *window, [&](const platform::DecodedImage& w) {
        if (ShowsTheTitle(w) && letters(w) > art_gold * 49 / 50) title = w;
        return title.has_value();
    });
    ASSERT_TRUE(title) << "the title's letters never showed in full\n" << Stderr();
    double middle = 0;
    gold_span(*title, band.y, band.h, &middle);
    EXPECT_NEAR(middle - 1366 / 2.0, art_middle - art.width / 2.0, 3) << "the gold letters off the window's middle";
    // The margins, 171 pixels each, show the sky, not black.
    EXPECT_GT(ztest::MeanBrightness(Crop(*title, {0, 0, 171, 768})), 80);
    EXPECT_GT(ztest::MeanBrightness(Crop(*title, {1366 - 171, 0, 171, 768})), 80);
}

}  // namespace
