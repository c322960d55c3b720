// The second main level's board in the real game in a real window: a named player with every tip
// seen and the debug start level level_002_flower goes from the title into the level by a key; the
// level comes into play, as the gameplay log tells (a level the game cannot load goes back to the
// map), its board with its gold rim. With ZE_SCREENSHOT_DIR set, the board is written there.
// Skipped without Xvfb or xdotool, and while the level file is not shipped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/image_files.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Clock;
using ztest::Crop;
using ztest::Rect;
namespace fs = std::filesystem;

constexpr const char* kLevel = "level_002_flower";

class CampaignWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(ZE_TEST_DATA_DIR) / "levels" / (std::string(kLevel) + ".lua")))
            GTEST_SKIP() << kLevel << " is not shipped";
        RealGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ChangeGameData("play_level = \"\"", std::string("play_level = \"") + kLevel + "\"");
        ChangeGameData("is_gamelog = false", "is_gamelog = true");
        KeepThePromptWaiting();
        ztest::WriteNamedPlayer(program_, UserFolder(), [] {
            PlayerProfile.is_time = true;
            ztest::SeeEveryTip();
        });
    }
};

// The title's gold letters across the upper middle of the screen.
bool ShowsTheTitleLetters(const platform::DecodedImage& window) {
    return ztest::CountColor(Crop(window, {150, 140, 724, 130}), 240, 170, 60, 60) > 3000;
}

// Cloud cover between two screens: white over most of the screen.
bool ShowsTheClouds(const platform::DecodedImage& window) {
    return ztest::CountColor(window, 245, 245, 245, 25) > window.width * window.height / 2;
}

TEST_F(CampaignWindowTest, TheSecondLevelsBoardComesIntoPlayFromTheTitle) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    StartGame(x);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<Rect> window = WindowRect(x, 1024, 768);
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsTheTitleLetters)) << "the title never showed\n" << Stderr();
    // A key at the title's prompt until the title has gone.
    bool left_title = false;
    for (const Clock::time_point end = Clock::now() + ztest::kGuard; Clock::now() < end && !left_title;) {
        x.Xdotool({"windowfocus", "--sync", window_});
        x.Xdotool({"keydown", "space"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x.Xdotool({"keyup", "space"});
        left_title = WaitForScreen(
            x, *window, [](const platform::DecodedImage& w) { return !ShowsTheTitleLetters(w) && !ShowsTheClouds(w); },
            std::chrono::seconds(2));
    }
    ASSERT_TRUE(left_title) << Stderr();
    // The panels sliding in and the board's appearance.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    const std::optional<platform::DecodedImage> screen = x.Screen();
    ASSERT_TRUE(screen);
    const platform::DecodedImage board = Crop(*screen, *window);
    EXPECT_FALSE(ztest::ShowsTheMap(board)) << "the level went back to the map\n" << Stderr();
    // The board's gold rim around its cells.
    EXPECT_GT(ztest::CountColor(Crop(board, {0, 300, 1024, 468}), 214, 150, 48, 60), 5000);
    EXPECT_GT(ztest::MeanBrightness(board), 60);
    if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR")) {
        EXPECT_TRUE(platform::WritePng((fs::path(dir) / "screenshot-campaign.png").c_str(), board.width, board.height,
                                       board.texels.data()));
    }
    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Stderr();
    const std::string log = ztest::ReadWholeFile((UserFolder() / "gameplay.log").string());
    EXPECT_NE(log.find(std::string("--- LEVEL START - ") + kLevel), std::string::npos) << log;
}

}  // namespace
