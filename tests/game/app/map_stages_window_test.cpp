// The first stages of the woodcutters' village and of the farm in the real game in a real window,
// at 1024x768 and at 1366x768: a named player's map opens with the woodcutters' stage reel pending
// and the farm's first threshold won; each reel scrolls the map to its building and pitches the
// tent there before its words show. With ZE_SCREENSHOT_DIR set, each speech is written there as
// "screenshot-stage-tent-forest-<width>.png" and "screenshot-stage-tent-fields-<width>.png".
// Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/save/level_records.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::At;
using ztest::Crop;
using ztest::Rect;

class MapStagesWindowTest : public ztest::RealGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapStagesWindowTest, TheFirstStagesPitchTheirTentsOnTheMapBeforeTheirWordsShow) {
    const int width = GetParam();
    // The game takes the widest window of its sizes that the screen holds.
    const ztest::XServer x(width == 1024 ? 1024 : 1400, width == 1024 ? 768 : 900);
    PlayInAWindow();
    ztest::WriteNamedPlayer(program_, UserFolder(), [] {
        ztest::SeeEveryTip();
        PlayerProfile.reel_name = "a3_res_3_1";
        PlayerProfile.res_cur[2] = PlayerProfile.res_show[2] = PlayerProfile.res_need[2][0];
        PlayerProfile.res_cur[1] = PlayerProfile.res_need[1][0];
    });
    KeepThePromptWaiting();
    if (HasFatalFailure()) return;
    const std::optional<Rect> window = StartOnTheMap(x, width, 768);
    if (!window) return;
    // The design's 1024 pixels stand in the middle of a wider window.
    const int margin = (window->w - 1024) / 2;
    const Rect design{margin, 0, 1024, 768};
    const auto speech = [&](const platform::DecodedImage& w) { return ztest::ShowsASpeech(Crop(w, design)); };
    const At ok{ztest::kSpeechOkX + margin, ztest::kSpeechOkY};
    for (const char* place : {"forest", "fields"}) {
        if (!WaitForScreen(x, *window, speech, std::chrono::seconds(60))) {
            const std::string failed = std::string("failed-stage-tent-") + place + "-" + std::to_string(width) + ".png";
            SaveScreenshot(x, *window, failed.c_str());
            FAIL() << "no speech by the " << place << " (the screen as it was: " << failed << " in ZE_SCREENSHOT_DIR)\n"
                   << Stderr();
        }
        WaitStill(x, *window, {margin + 420, 490, 380, 140}, std::chrono::seconds(20));
        const std::string name = std::string("screenshot-stage-tent-") + place + "-" + std::to_string(width) + ".png";
        SaveScreenshot(x, *window, name.c_str());
        ASSERT_TRUE(ClickUntil(x, *window, ok, [&](const platform::DecodedImage& w) { return !speech(w); }))
            << "the speech by the " << place << " did not close";
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, MapStagesWindowTest, ::testing::Values(1024, 1366));

}  // namespace
