// The real game in a real window, started with the debug start level set to the first level (the
// test level's board under that name): once the board is in play the first tip shows its panel
// with the mentor, waits, and an OK click takes it away for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/system/image_formats.h"
#include "tests/support/game_window_fixture.h"

namespace {

namespace fs = std::filesystem;
using ztest::Crop;
using ztest::Rect;

// The tip's panel stands at (512, 150) in the design, over the board's top rows: parchment over
// most of it and the mentor's purple hood at its left end.
bool ShowsTheTip(const platform::DecodedImage& window) {
    const platform::DecodedImage panel = Crop(window, {300, 80, 450, 120});
    const platform::DecodedImage mentor = Crop(window, {262, 90, 100, 100});
    return ztest::CountColor(panel, 248, 232, 196, 30) > panel.width * panel.height / 3 &&
           ztest::CountColor(mentor, 130, 80, 180, 50) > 400;
}

class TipWindowTest : public ztest::RealGameTest {
protected:
    // The first level as the test level: its file and every table of the test level under its name.
    void FirstLevelIsTheTestLevel() {
        ChangeGameData("play_level = \"\"", "play_level = \"level_001_flower\"");
        KeepThePromptWaiting();
        const fs::path game_data = program_ / "z_game.lua";
        // The program's own levels folder, never the checkout's.
        const fs::path levels = program_ / "levels";
        if (fs::is_symlink(levels)) fs::remove(levels);
        fs::create_directories(levels);
        fs::copy_file(fs::path(ZE_TEST_DATA_DIR) / "levels/test_level.lua", levels / "level_001_flower.lua",
                      fs::copy_options::overwrite_existing);
        std::ofstream(game_data, std::ios::app)
            << "\nfor _, t in ipairs({ levels_mode, levels_chips, levels_fieldappear, levels_ver, levels_task, levels_timer }) do\n"
               "  t.level_001_flower = t.test_level\nend\n"
               "levels_levels.main[#levels_levels.main + 1] = { name = \"level_001_flower\", reel = \"\", res_uin = 0, "
               "res_num = 0, shell = 0, shellspy = 0 }\n";
    }
};

TEST_F(TipWindowTest, TheFirstLevelsChainTipShowsItsMentorAndAnOkClickTakesItAway) {
    const ztest::XServer x(1024, 768);
    if (x.Name().empty()) GTEST_SKIP() << "Xvfb did not start";
    FirstLevelIsTheTestLevel();
    if (HasFatalFailure()) return;
    StartGame(x);
    if (HasFatalFailure()) return;
    const std::optional<Rect> window = WindowRect(x, 1024, 768);
    ASSERT_TRUE(window) << "the window never took its size";
    // Keys through the logo and the title's prompt, until the tip shows over the board.
    bool tip = false;
    std::optional<platform::DecodedImage> shot;
    for (const ztest::Clock::time_point end = ztest::Clock::now() + ztest::kGuard; !tip && ztest::Clock::now() < end;) {
        TapKey(x, "space");
        tip = WaitForScreen(
            x, *window,
            [&](const platform::DecodedImage& w) {
                if (ShowsTheTip(w)) shot = w;
                return shot.has_value();
            },
            std::chrono::seconds(3));
    }
    ASSERT_TRUE(tip) << "the first tip never showed\n" << Stderr();
    // Its appear has run out: the panel stands still.
    WaitStill(x, *window, {300, 40, 424, 500}, std::chrono::seconds(20));
    if (const std::optional<platform::DecodedImage> s = x.Screen()) shot = Crop(*s, *window);
    ASSERT_TRUE(shot && ShowsTheTip(*shot));
    // The OK button at the panel's lower right, held until a frame has read the press.
    bool gone = false;
    for (int attempt = 0; attempt < 3 && !gone; ++attempt) {
        ClickAtScreen(x, window->x + 682, window->y + 220);
        gone = WaitForScreen(x, *window, [](const platform::DecodedImage& w) { return !ShowsTheTip(w); },
                             std::chrono::seconds(15));
    }
    EXPECT_TRUE(gone) << "the tip stayed after its OK\n" << Stderr();
    // Seen: it does not come back while the level goes on (looked for in each of thirty frames
    // and two seconds at the least).
    bool back = false;
    const ztest::Clock::time_point shown_until = ztest::Clock::now() + std::chrono::seconds(2);
    for (int frame = 0; (frame < 30 || ztest::Clock::now() < shown_until) && !back; ++frame) {
        if (!WaitFrames(x, 1, std::chrono::seconds(10))) break;
        if (const std::optional<platform::DecodedImage> s = x.Screen()) back = ShowsTheTip(Crop(*s, *window));
    }
    EXPECT_FALSE(back);

    CloseAndExpectACleanExit(x);
    // The profile saved on the way out knows the tip was seen.
    bool saved_seen = false;
    for (const auto& e : fs::recursive_directory_iterator(UserFolder())) {
        if (!e.is_regular_file() || e.path().extension() == ".bak") continue;
        const std::string text = ztest::ReadWholeFile(e.path());
        const auto at = text.find("is_tip = { false,");
        if (at != std::string::npos) saved_seen = true;
    }
    EXPECT_TRUE(saved_seen) << "no saved profile marks the tip as seen";
}

}  // namespace
