// The first levels of the campaign in the real game in a real window, as a new player meets them:
// the debug start opens the level, keys lead from the title onto its board.
// - The start banner that names the goal stands on its dark band while the board forms under it,
//   on each of the first eight levels and again after a restart.
// - On the first level, a new timed player with no tip seen: the chain tip over the board, the
//   settled board, a chain being drawn, the refill and the game help from the pause window; in a
//   second session, chains of the first hero's gems until the tip that her gauge is full shows,
//   and her pop-up under the pointer.
// With ZE_SCREENSHOT_DIR set, the first level's pictures are written there as the README's
// "screenshot-tip.png", "screenshot-level.png", "screenshot-chain.png", "screenshot-refill.png",
// "screenshot-level-panels.png", "screenshot-level-heroes.png", "screenshot-level-popup.png" and
// "screenshot-help.png"; with ZE_PLAY_SHOTS_DIR set, each banner is written there under its
// level's name. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/screen_board.h"
#include "tests/support/x_server.h"

namespace {

namespace fs = std::filesystem;
using ztest::At;
using ztest::Crop;
using ztest::Rect;

// The banner's middle in the 1024x768 design, and its band across the screen.
constexpr int kBannerY = 330;

// How the banner's parts read on a screen: the share of dark texels in the rows of its band above
// and below the letters (which stay dark whatever stands under them: gems, sky, the empty scene),
// and the count of the letters' gold texels between them.
struct BannerReading {
    int dark_percent = 0;
    int gold = 0;
    bool Shows() const { return dark_percent >= 90 && gold > 150; }
};
BannerReading ReadTheBanner(const platform::DecodedImage& window) {
    int dark = 0, all = 0;
    for (const Rect r : {Rect{0, kBannerY - 42, window.width, 8}, Rect{0, kBannerY + 34, window.width, 8}}) {
        for (const std::uint32_t p : Crop(window, r).texels) {
            const int red = static_cast<int>((p >> 16) & 0xFF), green = static_cast<int>((p >> 8) & 0xFF),
                      blue = static_cast<int>(p & 0xFF);
            if (std::max({red, green, blue}) < 110) ++dark;
            ++all;
        }
    }
    return {all > 0 ? dark * 100 / all : 0, ztest::CountColor(Crop(window, {262, kBannerY - 18, 500, 36}), 255, 214, 120, 60)};
}
// The start banner in full.
bool ShowsTheBanner(const platform::DecodedImage& window) { return ReadTheBanner(window).Shows(); }

// A picture for a look at the play, written when ZE_PLAY_SHOTS_DIR names a folder.
void SavePlayShot(const platform::DecodedImage& shot, const std::string& name) {
    if (const char* dir = std::getenv("ZE_PLAY_SHOTS_DIR")) {
        EXPECT_TRUE(platform::WritePng((fs::path(dir) / name).c_str(), shot.width, shot.height, shot.texels.data())) << name;
    }
}

// The first hero's slot; the tip that tells her gauge is full points its arrow at her from the
// left, at (900, 470) in the design (the level's other tips point at the board).
constexpr At kHeroSlot{964, 470};
bool ShowsTheHerosRankTip(const platform::DecodedImage& window) {
    return ztest::ShowsATip(window) && ztest::CountColor(Crop(window, {850, 445, 70, 50}), 245, 177, 79, 30) > 300;
}
// Her pop-up with the pointer on her slot: its cream bubble above left of the pointer.
bool ShowsTheHeroPopup(const platform::DecodedImage& window) {
    return ztest::CountColor(Crop(window, {700, 330, 200, 80}), 250, 238, 210, 30) > 200 * 80 / 2;
}
// The pause window's green Resume.
bool ShowsThePause(const platform::DecodedImage& w) { return ztest::CountColor(Crop(w, {430, 255, 160, 30}), 60, 170, 80, 50) > 1000; }
// The menu panel's button, and the pause window's Help, Restart and the restart question's Yes.
constexpr At kMenu{54, 726}, kHelp{512, 410}, kRestart{512, 480}, kRestartYes{397, 484};
// The gameplay log's line for a chain taken once the board has played it out, refilled.
constexpr const char* kChainSettled = "| - chain ";

// Whether a chain through the cell would bloom a wilted flower beside it.
bool BesideAFlower(const ztest::ScreenBoard& board, ztest::ScreenCell c) {
    for (const ztest::ScreenCell& n : ztest::ScreenNeighbours(board, c)) {
        const auto it = board.find(n);
        if (it != board.end() && it->second == ztest::kScreenFlower) return true;
    }
    return false;
}

// The longest chain of one kind of gem on the board, up to six cells, drawn cell to neighbour;
// with `spare_flowers`, only through cells beside no wilted flower, so that the chain brings the
// level's goal no nearer.
std::vector<ztest::ScreenCell> LongestChainOf(const ztest::ScreenBoard& board, int kind, bool spare_flowers) {
    const auto fits = [&](ztest::ScreenCell c) {
        const auto it = board.find(c);
        return it != board.end() && it->second == kind && !(spare_flowers && BesideAFlower(board, c));
    };
    std::vector<ztest::ScreenCell> best, path;
    const std::function<void(ztest::ScreenCell)> walk = [&](ztest::ScreenCell c) {
        path.push_back(c);
        if (path.size() > best.size()) best = path;
        if (path.size() < 6)
            for (const ztest::ScreenCell& n : ztest::ScreenNeighbours(board, c))
                if (fits(n) && std::find(path.begin(), path.end(), n) == path.end()) walk(n);
        path.pop_back();
    };
    for (const auto& [cell, what] : board)
        if (fits(cell)) walk(cell);
    return best.size() >= 3 ? best : std::vector<ztest::ScreenCell>{};
}

class FirstLevelsWindowTest : public ztest::RealGameTest {
protected:
    // The debug start names the level, the title's prompt waits, the gameplay log is on; a named
    // player, changed by `adjust`; the game in a 1024x768 window.
    std::optional<Rect> StartInLevel(const ztest::XServer& x, const std::string& level, void (*adjust)()) {
        KeepThePromptWaiting();
        ChangeGameData("play_level = \"\"", "play_level = \"" + level + "\"");
        ChangeGameData("is_gamelog = false", "is_gamelog = true");
        if (HasFatalFailure()) return std::nullopt;
        PlayInAWindow();
        ztest::WriteNamedPlayer(program_, UserFolder(), adjust);
        if (HasFatalFailure()) return std::nullopt;
        return StartInAWindow(x, 1024, 768);
    }
    // The start banner held for `ms`: a look at a sanitised build's screen on a busy machine takes
    // seconds, longer than the banner's 1.7 s, and a frame held up by a load counts in the
    // banner's time. How it reads does not change.
    void HoldTheBanner(int ms) {
        const fs::path engine_data = program_ / "z_engine.lua";
        std::string text = ztest::ReadWholeFile(engine_data);
        const std::string from = "FX.g_start_text_life = lv_banner(1700)";
        ASSERT_NE(text.find(from), std::string::npos);
        text.replace(text.find(from), from.size(), "FX.g_start_text_life = lv_banner(" + std::to_string(ms) + ")");
        std::ofstream(engine_data, std::ios::binary | std::ios::trunc) << text;
    }
    // Keys through the logo and the title until the gameplay log says the level has started (a
    // screen read before could take a passing picture for the banner); then the banner, as it
    // shows while the board forms. Nothing, with what the screen last showed added to `why`.
    std::optional<platform::DecodedImage> BannerOfTheStart(const ztest::XServer& x, Rect w, const std::string& level,
                                                           std::chrono::milliseconds guard, std::string& why) {
        const std::string start = "--- LEVEL START - " + level;
        if (!KeysUntil(x, w, [&](const platform::DecodedImage&) { return GameLog().find(start) != std::string::npos; })) {
            why = "the level never started";
            return std::nullopt;
        }
        std::optional<platform::DecodedImage> shown, last;
        WaitForScreen(x, w, [&](const platform::DecodedImage& s) {
            if (ShowsTheBanner(s)) shown = s;
            last = s;
            return shown.has_value();
        }, guard);
        if (!shown) {
            const BannerReading r = last ? ReadTheBanner(*last) : BannerReading{};
            why = last ? "the band's rows " + std::to_string(r.dark_percent) + "% dark, " + std::to_string(r.gold) +
                             " gold texels in the letters' place"
                       : "no screen read";
        }
        return shown;
    }

    // The first level for a new timed player with no tip seen, its one field read from its file;
    // where the window is, or nothing with the failure added.
    std::optional<Rect> StartTheFirstLevel(const ztest::XServer& x, ztest::ScreenField& field) {
        const std::string level = "level_001_flower";
        // Time for a sanitised build on a busy machine to play the level as far as it goes here.
        ChangeGameData("levels_timer.level_001_flower = { ttime1 = 60,", "levels_timer.level_001_flower = { ttime1 = 1200,");
        const std::vector<ztest::ScreenField> fields =
            ztest::ReadScreenFields(fs::path(ZE_TEST_DATA_DIR) / "levels" / (level + ".lua"));
        EXPECT_EQ(fields.size(), 1u);
        EXPECT_EQ(ztest::BoardPicturesError(), "");
        if (fields.size() != 1 || !ztest::BoardPicturesError().empty()) return std::nullopt;
        field = fields[0];
        return StartInLevel(x, level, [] { PlayerProfile.is_time = true; });
    }
    // Keys through the logo and the title until the gameplay log says the level has started, then
    // no key more (a key could close the tip it waits for) until its first tip shows; whether it
    // did.
    bool KeysUntilTheFirstTip(const ztest::XServer& x, Rect w, const std::string& level) {
        const std::string start = "--- LEVEL START - " + level;
        return KeysUntil(x, w, [&](const platform::DecodedImage&) { return GameLog().find(start) != std::string::npos; }) &&
               WaitForScreen(x, w, &ztest::ShowsATip, std::chrono::seconds(60));
    }
    // Closes the tips that stand over the board, one after another, by a click beside it.
    void CloseTips(const ztest::XServer& x, Rect w) const {
        for (int i = 0; i < 6; ++i) {
            WaitStill(x, w, std::chrono::seconds(20));
            if (!ztest::ShowsATip(Screen(x, w))) return;
            Click(x, {ztest::kBesideTheBoard.x, ztest::kBesideTheBoard.y});
            WaitForScreen(x, w, [](const platform::DecodedImage& s) { return !ztest::ShowsATip(s); }, std::chrono::seconds(10));
        }
    }
    // A cell's reading: a chip's colour, a coin, a flower or an empty socket (which read alike), or
    // what could not be read.
    static const char* Reading(int on) {
        switch (on) {
            case 0: return "orange";
            case 1: return "blue";
            case 2: return "green";
            case 3: return "yellow";
            case ztest::kScreenCoin: return "a coin";
            case ztest::kScreenFlower: return "a flower or nothing";
            default: return "unread";
        }
    }
    // What the cells show on the screen, in order.
    static std::string CellsRead(const platform::DecodedImage& s, const ztest::ScreenField& field,
                                 const std::vector<ztest::ScreenCell>& cells) {
        const ztest::ScreenBoard b = ztest::ReadScreenBoard(s, field);
        std::string read;
        for (const ztest::ScreenCell& c : cells) {
            const auto it = b.find(c);
            read += (read.empty() ? "" : ", ") + std::string(Reading(it == b.end() ? ztest::kScreenUnread : it->second));
        }
        return read;
    }
    // How many cells of the board read each way.
    static std::string BoardRead(const ztest::ScreenBoard& b) {
        std::map<std::string, int> counts;
        for (const auto& [cell, on] : b) ++counts[Reading(on)];
        std::string read;
        for (const auto& [what, n] : counts) read += (read.empty() ? "" : ", ") + std::to_string(n) + " " + what;
        return read;
    }
    std::vector<std::pair<int, int>> Points(const ztest::ScreenField& field, const std::vector<ztest::ScreenCell>& chain) const {
        std::vector<std::pair<int, int>> points;
        for (const ztest::ScreenCell& c : chain) {
            const ztest::ScreenPoint p = ztest::ScreenCellAt(field, c);
            points.emplace_back(p.x, p.y);
        }
        return points;
    }
};

class LevelStartWindowTest : public FirstLevelsWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelStartWindowTest, TheBannerNamingTheGoalStandsOnItsDarkBandWhileTheBoardForms) {
    const std::string level = GetParam();
    const ztest::XServer x(1024, 768);
    HoldTheBanner(90000);
    const std::optional<Rect> window = StartInLevel(x, level, &ztest::SeeEveryTip);
    if (!window) return;
    std::string why;
    const std::optional<platform::DecodedImage> banner = BannerOfTheStart(x, *window, level, ztest::kGuard, why);
    ASSERT_TRUE(banner) << "no banner read clearly at the level's start: " << why << "\n" << Stderr();
    SavePlayShot(*banner, level + "-banner.png");
    CloseAndExpectACleanExit(x);
}

INSTANTIATE_TEST_SUITE_P(FirstEight, LevelStartWindowTest,
                         ::testing::Values("level_001_flower", "level_002_flower", "level_003_heart", "level_004_heart",
                                           "level_005_gold_gem", "level_006_gold_tile", "level_007_laureal",
                                           "level_008_flower"));

TEST_F(FirstLevelsWindowTest, AfterARestartTheBannerStandsOnItsBandAgain) {
    const std::string level = "level_003_heart";
    const ztest::XServer x(1024, 768);
    HoldTheBanner(30000);
    const std::optional<Rect> window = StartInLevel(x, level, &ztest::SeeEveryTip);
    if (!window) return;
    std::string why;
    ASSERT_TRUE(BannerOfTheStart(x, *window, level, std::chrono::seconds(30), why)) << "no banner at the start: " << why << "\n"
                                                                                      << Stderr();
    // The start's banner has gone before the restart brings its own.
    ASSERT_TRUE(WaitForScreen(x, *window, [](const platform::DecodedImage& s) { return !ShowsTheBanner(s); },
                              std::chrono::seconds(90)));
    WaitStill(x, *window, std::chrono::seconds(30));
    ASSERT_TRUE(ClickUntil(x, *window, kMenu, &ShowsThePause)) << "the pause window never showed\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));
    Click(x, kRestart);
    WaitStill(x, *window, std::chrono::seconds(20));
    // The question's Yes; the board is rebuilt under the banner.
    Click(x, kRestartYes);
    const std::optional<platform::DecodedImage> banner = ScreenWhen(x, *window, &ShowsTheBanner, std::chrono::seconds(30));
    EXPECT_TRUE(banner) << "no banner read clearly after the restart\n" << Stderr();
    if (banner) SavePlayShot(*banner, level + "-restart-banner.png");
    EXPECT_NE(GameLog().find("--- LEVEL RESTART"), std::string::npos) << GameLog();
    CloseAndExpectACleanExit(x);
}

TEST_F(FirstLevelsWindowTest, ANewPlayersFirstLevelShowsItsTipTakesAChainRefillsAndOpensTheHelp) {
    const ztest::XServer x(1024, 768);
    ztest::ScreenField field;
    const std::optional<Rect> window = StartTheFirstLevel(x, field);
    if (!window) return;
    const Rect w = *window;

    // The first tip, once the board is in play.
    ASSERT_TRUE(KeysUntilTheFirstTip(x, w, "level_001_flower")) << "no tip showed\n" << Stderr();
    WaitStill(x, w, std::chrono::seconds(20));
    const platform::DecodedImage tip = Screen(x, w);
    EXPECT_TRUE(ztest::ShowsATip(tip));
    SaveScreenshot(tip, "screenshot-tip.png");
    CloseTips(x, w);
    const platform::DecodedImage board = Screen(x, w);
    EXPECT_FALSE(ztest::ShowsATip(board)) << "a tip stayed over the board";
    SaveScreenshot(board, "screenshot-level.png");

    // A chain toward the flowers, drawn with the button held.
    const ztest::ScreenBoard cells = ztest::ReadScreenBoard(board, field);
    const std::vector<ztest::ScreenCell> chain = ztest::ChooseScreenChain(cells);
    ASSERT_GE(chain.size(), 3u) << "the board offered no chain; its cells read " << BoardRead(cells) << "\n" << GameLog();
    const std::vector<std::pair<int, int>> points = Points(field, chain);
    PointAt(x, w.x + points[0].first, w.y + points[0].second);
    x.Xdotool({"mousedown", "1"});
    WaitFrames(x, 3);
    for (std::size_t i = 1; i < points.size(); ++i) PointAt(x, w.x + points[i].first, w.y + points[i].second);
    WaitFrames(x, 6);
    SaveScreenshot(Screen(x, w), "screenshot-chain.png");
    x.Xdotool({"mouseup", "1"});
    PointAt(x, w.x + 1016, w.y + 760);
    // Taken, and its cells refilled: the game logs the chain once the board has settled after it.
    // The screen tells neither: a refilled cell may hold a gem like the one taken, and the cells
    // stand empty only for moments a starved game's frames can pass over.
    EXPECT_TRUE(WaitForLog(x, kChainSettled))
        << "the chain was not logged as played out; its cells read " << CellsRead(board, field, chain) << " before it and "
        << CellsRead(Screen(x, w), field, chain) << " now; the gameplay log:\n"
        << GameLog() << Stderr();
    CloseTips(x, w);
    SaveScreenshot(Screen(x, w), "screenshot-refill.png");

    // The sand has sunk a little and the goal has counted the flowers so far.
    SaveScreenshot(Screen(x, w), "screenshot-level-panels.png");

    // The help from the pause window.
    ASSERT_TRUE(ClickUntil(x, w, kMenu, &ShowsThePause)) << "the pause window never showed\n" << Stderr();
    WaitStill(x, w, std::chrono::seconds(20));
    EXPECT_TRUE(ClickUntil(x, w, kHelp, [](const platform::DecodedImage& s) { return !ShowsThePause(s); }))
        << "the help never came over the pause window\n" << Stderr();
    WaitStill(x, w, std::chrono::seconds(20));
    SaveScreenshot(Screen(x, w), "screenshot-help.png");
    CloseAndExpectACleanExit(x);
}


// Her gauge fills at a pace the board decides: the chains go on, away from the flowers, until it
// has (up to twice the chains a usual board needs), and a failure says what the turns met.
TEST_F(FirstLevelsWindowTest, ChainsOfTheFirstHerosGemsFillHerGaugeAndHerPopupOpensUnderThePointer) {
    const ztest::XServer x(1024, 768);
    ztest::ScreenField field;
    const std::optional<Rect> window = StartTheFirstLevel(x, field);
    if (!window) return;
    const Rect w = *window;
    ASSERT_TRUE(KeysUntilTheFirstTip(x, w, "level_001_flower")) << "the board never came into play\n" << Stderr();
    // Chains of the first hero's gems (the blue of the level's second kind, which the game data
    // gives her) until her gauge is full and the mentor's tip says so beside her.
    std::optional<platform::DecodedImage> rank;
    int chains = 0, tips = 0, idle = 0;
    bool won = false;
    for (int i = 0; i < 48 && !rank; ++i) {
        WaitStill(x, w, std::chrono::seconds(20));
        const platform::DecodedImage now = Screen(x, w);
        if (ShowsTheHerosRankTip(now)) {
            rank = now;
            break;
        }
        if (GameLog().find("--- LEVEL WIN") != std::string::npos) {
            won = true;
            break;
        }
        // Another tip: closed, and looked at again.
        if (ztest::ShowsATip(now)) {
            ++tips;
            Click(x, {ztest::kBesideTheBoard.x, ztest::kBesideTheBoard.y});
            continue;
        }
        // Her gems away from the flowers first, so that the level is not won before her gauge
        // fills; else other gems away from them, to bring new ones down; a flower only when the
        // board offers nothing else.
        const ztest::ScreenBoard board = ztest::ReadScreenBoard(now, field);
        std::vector<ztest::ScreenCell> gems = LongestChainOf(board, 1, true);
        for (const int other : {0, 2, 3})
            if (gems.empty()) gems = LongestChainOf(board, other, true);
        if (gems.empty()) gems = LongestChainOf(board, 1, false);
        if (gems.empty()) gems = ztest::ChooseScreenChain(board);
        if (gems.empty()) {
            ++idle;
            continue;
        }
        ++chains;
        DragThrough(x, w, Points(field, gems));
        PointAt(x, w.x + 1016, w.y + 760);
    }
    ASSERT_TRUE(rank) << "the first hero's gauge never filled: " << chains << " chains dragged, " << tips
                      << " other tips closed, " << idle << " turns with no chain read off the board"
                      << (won ? ", and the level was won" : "") << "\n"
                      << Stderr();
    WaitStill(x, w, std::chrono::seconds(20));
    const platform::DecodedImage hero = Screen(x, w);
    EXPECT_TRUE(ShowsTheHerosRankTip(hero));
    SaveScreenshot(hero, "screenshot-level-heroes.png");
    CloseTips(x, w);
    Move(x, kHeroSlot);
    EXPECT_TRUE(WaitForScreen(x, w, &ShowsTheHeroPopup, std::chrono::seconds(10))) << "her pop-up never opened\n" << Stderr();
    WaitStill(x, w, std::chrono::seconds(20));
    const platform::DecodedImage popup = Screen(x, w);
    EXPECT_TRUE(ShowsTheHeroPopup(popup));
    SaveScreenshot(popup, "screenshot-level-popup.png");
    Move(x, {600, 740});
    CloseAndExpectACleanExit(x);
}


}  // namespace
