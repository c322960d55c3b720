// The campaign's second level in the real game in a real window: the debug start names it, a key
// at the title leads in (the gameplay log names the level) and its board shows the first of its
// two fields.
// With ZE_SCREENSHOT_DIR set, the board is written there. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Crop;
using ztest::Rect;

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
    const std::optional<Rect> window = StartInAWindow(x, 1024, 768);
    if (!window) return;
    // Space at the title until the level starts: the gameplay log names it.
    const auto started = [this](const platform::DecodedImage&) {
        return GameLog().find("--- LEVEL START - level_002_flower") != std::string::npos;
    };
    ASSERT_TRUE(KeysUntil(x, *window, started)) << "the level never started\n" << Stderr();
    // The panels are in, the board has lit up.
    WaitForScreen(x, *window, [](const platform::DecodedImage& w) { return ztest::MeanBrightness(Crop(w, {300, 200, 424, 360})) > 60; },
                  std::chrono::seconds(30));
    WaitStill(x, *window, std::chrono::seconds(30));
    const platform::DecodedImage shot = Screen(x, *window);
    // The board's cells over the background: a lit middle with the chips' colours.
    EXPECT_GT(ztest::MeanBrightness(Crop(shot, {300, 200, 424, 360})), 60);
    SaveScreenshot(shot, "screenshot-campaign.png");
    CloseAndExpectACleanExit(x);
}

}  // namespace
