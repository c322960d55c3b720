// The second main level's board in the real game in a real window: a named player with every tip
// seen and the debug start level level_002_flower goes from the title into the level by a key; the
// level comes into play (the game would go back to the map with a level it cannot load). With
// ZE_SCREENSHOT_DIR set, the board is written there. Skipped without Xvfb or xdotool, and while the
// level file is not shipped.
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
        KeepThePromptWaiting();
        ztest::WriteNamedPlayer(program_, UserFolder(), [] {
            PlayerProfile.is_time = true;
            ztest::SeeEveryTip();
        });
    }
};

TEST_F(CampaignWindowTest, TheSecondLevelsBoardComesIntoPlayFromTheTitle) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    StartGame(x);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<Rect> window = WindowRect(x, 1024, 768);
    ASSERT_TRUE(window);
    // The title's prompt, bright and steady, then a key into the level.
    std::optional<platform::DecodedImage> title;
    ASSERT_TRUE(WaitForScreen(x, *window, [&](const platform::DecodedImage& w) {
        if (ztest::MeanBrightness(w) < 40) return false;
        title = w;
        return true;
    }));
    bool left_title = false;
    for (const Clock::time_point end = Clock::now() + ztest::kGuard; Clock::now() < end && !left_title;) {
        x.Xdotool({"windowfocus", "--sync", window_});
        x.Xdotool({"keydown", "space"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x.Xdotool({"keyup", "space"});
        left_title = WaitForScreen(
            x, *window, [&](const platform::DecodedImage& w) { return ztest::Changed(w, *title) > 0.5; },
            std::chrono::seconds(2));
    }
    ASSERT_TRUE(left_title) << Stderr();
    // The level's entry, the panels sliding in and the board's appearance.
    std::this_thread::sleep_for(std::chrono::seconds(8));
    const std::optional<platform::DecodedImage> screen = x.Screen();
    ASSERT_TRUE(screen);
    const platform::DecodedImage board = Crop(*screen, *window);
    EXPECT_FALSE(ztest::ShowsTheMap(board)) << "the level went back to the map\n" << Stderr();
    EXPECT_GT(ztest::MeanBrightness(board), 60);
    EXPECT_GT(ztest::Changed(board, *title), 0.5);
    EXPECT_EQ(Stderr().find("can't load level"), std::string::npos) << Stderr();
    if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR")) {
        EXPECT_TRUE(platform::WritePng((fs::path(dir) / "screenshot-campaign.png").c_str(), board.width, board.height,
                                       board.texels.data()));
    }
    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Stderr();
}

}  // namespace
