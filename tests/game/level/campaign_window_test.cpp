// The campaign's second level in the real game in a real window: the debug start names it, a key
// at the title leads in (the gameplay log names the level) and its board shows the first of its
// two fields.
// With ZE_SCREENSHOT_DIR set, the board is written there. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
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

class CampaignWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ChangeGameData("play_level = \"\"", "play_level = \"level_002_flower\"");
        ChangeGameData("is_gamelog = false", "is_gamelog = true");
        KeepThePromptWaiting();
        ztest::WriteNamedPlayer(program_, UserFolder(), [] { ztest::SeeEveryTip(); });
    }
};

TEST_F(CampaignWindowTest, TheSecondLevelOpensFromTheTitleWithItsBoard) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    StartGame(x);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<Rect> window = WindowRect(x, 1024, 768);
    ASSERT_TRUE(window);
    // Space at the title until the level starts: the gameplay log names it.
    const std::string start = "--- LEVEL START - level_002_flower";
    const auto started = [&] {
        return ztest::ReadWholeFile((UserFolder() / "gameplay.log").string()).find(start) != std::string::npos;
    };
    for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end && !started();) {
        TapKey(x, "space");
        WaitFrames(x, 3);
    }
    ASSERT_TRUE(started()) << "the level never started\n" << Stderr();
    // The panels are in, the board has lit up.
    WaitForScreen(x, *window, [](const platform::DecodedImage& w) { return ztest::MeanBrightness(Crop(w, {300, 200, 424, 360})) > 60; },
                  std::chrono::seconds(30));
    WaitStill(x, *window, std::chrono::seconds(30));
    const std::optional<platform::DecodedImage> screen = x.Screen();
    ASSERT_TRUE(screen);
    const platform::DecodedImage shot = Crop(*screen, *window);
    // The board's cells over the background: a lit middle with the chips' colours.
    EXPECT_GT(ztest::MeanBrightness(Crop(shot, {300, 200, 424, 360})), 60);
    SaveScreenshot(shot, "screenshot-campaign.png");
    CloseAndExpectACleanExit(x);
}

}  // namespace
