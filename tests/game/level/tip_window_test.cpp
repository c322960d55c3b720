// The real game in a real window, started with the debug start level set to the first level (the
// test level's board under that name): once the board is in play the first tip shows its panel
// with the mentor, waits, and an OK click takes it away for good. And the shipped levels that bring
// a piece: as each starts, before any chain, the tips of its pieces open one after another.
// With ZE_SCREENSHOT_DIR set, each tip is written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/level/tip_names.h"
#include "platform/system/image_formats.h"
#include "tests/support/game_screens.h"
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
        // A player who has seen the flowers' tip, which would come next in the chain tip's place.
        ztest::WriteNamedPlayer(program_, UserFolder(), [] { PlayerProfile.is_tip[1] = false; });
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
    if (!window) return;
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

// A level that brings pieces, the tips its player has already seen on the levels before, a change
// of its data, the tips that must open as it starts, and the one whose picture is written.
struct LevelStart {
    const char* level;
    std::vector<int> seen;
    const char* data_from;
    const char* data_to;
    std::vector<std::string> tips;
    const char* picture_tip;
    const char* picture;
};

class LevelStartTipWindowTest : public ztest::RealGameTest, public ::testing::WithParamInterface<LevelStart> {};

// Every tip but the one given, for a player who has met all else.
std::vector<int> EveryTipBut(int tip) {
    std::vector<int> seen;
    for (int i = 0; i < kTipCount; ++i)
        if (i != tip) seen.push_back(i);
    return seen;
}

TEST_P(LevelStartTipWindowTest, ThePiecesTipsOpenAsTheLevelStartsBeforeAnyChain) {
    const LevelStart& c = GetParam();
    ChangeGameData("play_level = \"\"", std::string("play_level = \"") + c.level + "\"");
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    if (*c.data_from) ChangeGameData(c.data_from, c.data_to);
    KeepThePromptWaiting();
    ztest::WriteNamedPlayer(program_, UserFolder(), [&c] {
        for (int tip : c.seen) PlayerProfile.is_tip[tip] = false;
    });
    if (HasFatalFailure()) return;
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartInAWindow(x, 1024, 768);
    if (!window) return;
    const auto started = [&](const platform::DecodedImage&) {
        return GameLog().find(std::string("--- LEVEL START - ") + c.level) != std::string::npos;
    };
    ASSERT_TRUE(KeysUntil(x, *window, started)) << "the level never started\n" << Stderr();
    // Each tip as it opens: looked at once it stands, then closed by a click beside the board.
    std::vector<std::string> opened;
    for (std::size_t n = 0; n < c.tips.size(); ++n) {
        std::string name;
        const bool open = WaitUntil(x, [&] {
            const std::string log = GameLog();
            std::size_t at = std::string::npos;
            for (std::size_t k = 0; k <= n; ++k) {
                at = log.find("A8_Open - ", at == std::string::npos ? 0 : at + 1);
                if (at == std::string::npos) return false;
            }
            name = log.substr(at + 10, log.find('\n', at) - at - 10);
            return true;
        }, std::chrono::seconds(60));
        if (!open) break;
        opened.push_back(name);
        WaitStill(x, *window, std::chrono::seconds(20));
        if (name == c.picture_tip) SaveScreenshot(x, *window, c.picture);
        const std::string closed = "A8_Close - " + name;
        for (int attempt = 0; attempt < 3 && Occurrences(GameLog(), closed) == 0; ++attempt) {
            Click(x, {512, 760});
            WaitForLog(x, closed, 1, std::chrono::seconds(10));
        }
        ASSERT_EQ(Occurrences(GameLog(), closed), 1) << name << " did not close";
    }
    // Whichever of them the board let come first (a piece's tip waits for the board to settle).
    std::vector<std::string> expected = c.tips;
    std::sort(opened.begin(), opened.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected) << Stderr();
    CloseAndExpectACleanExit(x);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelStartTipWindowTest,
    ::testing::Values(
        LevelStart{"level_001_flower", {}, "", "", {"TIP_G_CHAIN", "TIP_G_CRASH"}, "", ""},
        LevelStart{"level_002_flower", {0, 1}, "", "", {"TIP_G_COIN", "TIP_G_MONOOBJ", "TIP_G_TRANS_APP"}, "", ""},
        LevelStart{"level_003_heart", {0, 1, 7, 21, 68}, "", "", {"TIP_G_ETILE_1", "TIP_G_CLOUD", "TIP_G_ETILE_2"},
                   "TIP_G_CLOUD", "screenshot-tip-cloud.png"},
        // Three tiles to find: the tip on the few left comes with the one on the tiles.
        LevelStart{"level_006_gold_tile", {9}, "levels_task.level_006_gold_tile = { { type = 0, num = 20 } }",
                   "levels_task.level_006_gold_tile = { { type = 0, num = 3 } }", {"TIP_G_TILE", "TIP_G_TILE_LITTLE1"},
                   "TIP_G_TILE_LITTLE1", "screenshot-tip-tiles-left.png"},
        // The bomb's tip points at the bomb and stands clear of it.
        LevelStart{"level_008_flower", EveryTipBut(24), "", "", {"TIP_G_BOMB"}, "TIP_G_BOMB", "screenshot-tip-bomb.png"},
        // The medusa stone's tip points at the stone in its corner, the sword's at the sword; the
        // door's and the key's at theirs.
        LevelStart{"level_014_flower", [] {
                       std::vector<int> seen = EveryTipBut(43);
                       seen.erase(std::find(seen.begin(), seen.end(), 44));
                       return seen;
                   }(),
                   "", "", {"TIP_G_MEDUZA", "TIP_G_MEDUZA2"}, "TIP_G_MEDUZA2", "screenshot-tip-sword.png"},
        LevelStart{"level_007_laureal", [] {
                       std::vector<int> seen = EveryTipBut(45);
                       seen.erase(std::find(seen.begin(), seen.end(), 46));
                       return seen;
                   }(),
                   "", "", {"TIP_G_DOOR", "TIP_G_KEY"}, "TIP_G_DOOR", "screenshot-tip-door.png"}));

}  // namespace
