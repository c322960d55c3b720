// The real executable in a real window, each case on an X server of its own with a fresh home
// folder: the window takes the size chosen for the desktop; the logo shows, a key leads on through
// the cloud cover, or with the debug start level into the test level's board, where a drag with
// the mouse draws a chain and its release takes it off and the board refills, and where a timed
// player sees the level's panels with the sand sinking; a named player reaches the world map, which
// scrolls at the screen's edge, lifts its levels button under the pointer and slides out a
// building's card under it, and whose clouds drift while the land stays still; closing the window
// saves and ends the game with exit code 0; its server ended under the map ends it with the reason
// and every file as it was.
// Skipped without Xvfb or xdotool. With ZE_SCREENSHOT_DIR set, the title's, the test level's board,
// the world map's screens and the building's card are written there as "screenshot-title.png",
// "screenshot-board.png", "screenshot-map.png" and "screenshot-map-card.png".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_reset.h"
#include "platform/system/image_decode.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/image_files.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Clock;
using ztest::Changed;
using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
using ztest::ShowsTheBoard;
using ztest::ShowsTheMap;
namespace fs = std::filesystem;

class GameWindowTest : public ztest::RealGameTest {
protected:
    // Starts the game with its prompt kept waiting for a key; where its window is once it has the
    // size and shows the logo (nothing, with the failure recorded, when it did not).
    std::optional<Rect> StartUntilTheLogo(const ztest::XServer& x, int w, int h);
    // A named player with a new game's profile, for the title's key to lead to the world map;
    // playing timed levels when asked.
    void WriteNamedPlayer(bool timed = false);
    // The game started for a named player and keyed on to the world map, on a 1024x768 desktop;
    // where its window is (nothing, with the failure recorded, when the map never showed).
    std::optional<Rect> StartOnTheMap(const ztest::XServer& x);
    // With the debug start level set: keys lead from the logo through the title into the test
    // level until its board shows; whether it did in time.
    bool KeysUntilTheBoard(const ztest::XServer& x, Rect window);
};

TEST_F(GameWindowTest, OpensAWindowOfTheChosenSizeAndEndsWithExitCodeZeroWhenItIsClosed) {
    // A 1280x1024 desktop without panels: the largest size of the game's list that fits.
    const ztest::XServer x(1280, 1024);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    PlayInAWindow();
    StartGame(x);
    if (HasFatalFailure()) return;
    WindowRect(x, 1280, 768);  // the failure added when it never takes the size
    CloseAndExpectACleanExit(x);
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
    KeepThePromptWaiting();
    if (HasFatalFailure()) return std::nullopt;
    const std::optional<Rect> window = StartInAWindow(x, w, h);
    if (!window) return std::nullopt;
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
    std::optional<platform::DecodedImage> last_title;  // the title as the key left it
    const Clock::time_point end = Clock::now() + kGuard;
    while (!clouds && Clock::now() < end) {
        TapKey(x, "space");
        clouds = WaitForScreen(
            x, *window,
            [&](const platform::DecodedImage& w) {
                // Clouds also lead from the logo to the title: only those after the title count.
                if (ShowsTheTitle(w) && !ShowsTheClouds(w)) last_title = w;
                title = title || ShowsTheTitle(w);
                return title && ShowsTheClouds(w);
            },
            std::chrono::seconds(3));
    }
    EXPECT_TRUE(title) << "the title screen never showed";
    EXPECT_TRUE(clouds) << "no cloud cover after the keys";
    if (last_title) SaveScreenshot(*last_title, "screenshot-title.png");

    CloseAndExpectACleanExit(x);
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
    const std::optional<platform::DecodedImage> title =
        ScreenWhen(x, *window, [&](const platform::DecodedImage& w) { return ShowsTheTitle(w) && letters(w) > art_gold * 49 / 50; });
    ASSERT_TRUE(title) << "the title's letters never showed in full\n" << Stderr();
    double middle = 0;
    gold_span(*title, band.y, band.h, &middle);
    EXPECT_NEAR(middle - 1366 / 2.0, art_middle - art.width / 2.0, 3) << "the gold letters off the window's middle";
    // The margins, 171 pixels each, show the sky, not black.
    EXPECT_GT(ztest::MeanBrightness(Crop(*title, {0, 0, 171, 768})), 80);
    EXPECT_GT(ztest::MeanBrightness(Crop(*title, {1366 - 171, 0, 171, 768})), 80);
}

bool GameWindowTest::KeysUntilTheBoard(const ztest::XServer& x, Rect window) { return KeysUntil(x, window, &ShowsTheBoard); }

TEST_F(GameWindowTest, AKeyAtTheTitleLeadsIntoTheTestLevelsBoardWithTheDebugStartLevel) {
    const ztest::XServer x(1024, 768);
    ChangeGameData("play_level = \"\"", "play_level = \"test_level\"");
    // A player who has seen every tip: the test level shows every piece, and a new player gets
    // their tips, which wait for a click, over the board.
    WriteNamedPlayer(false);
    if (HasFatalFailure()) return;
    const std::optional<Rect> window = StartUntilTheLogo(x, 1024, 768);
    if (!window) return;
    ASSERT_TRUE(KeysUntilTheBoard(x, *window)) << "the board never showed\n" << Stderr();
    // Once every cell has lit up, the board stands still; the pointer waits in a corner.
    PointAt(x, 1016, 760);
    WaitStill(x, *window, std::chrono::seconds(30));
    const std::optional<platform::DecodedImage> shot = ScreenWhen(x, *window, &ShowsTheBoard);
    EXPECT_TRUE(shot);
    if (shot) SaveScreenshot(*shot, "screenshot-board.png");

    CloseAndExpectACleanExit(x);
}

// One named player with a new game's profile, written as the game writes them.
void GameWindowTest::WriteNamedPlayer(bool timed) {
    ztest::WriteNamedPlayer(program_, UserFolder(), [timed] {
        PlayerProfile.is_time = timed;
        ztest::SeeEveryTip();
    });
}

std::optional<Rect> GameWindowTest::StartOnTheMap(const ztest::XServer& x) {
    WriteNamedPlayer();
    if (HasFatalFailure()) return std::nullopt;
    const std::optional<Rect> window = StartUntilTheLogo(x, 1024, 768);
    if (!window) return std::nullopt;
    if (!KeysUntilTheMap(x, *window)) {
        ADD_FAILURE() << "the world map never showed\n" << Stderr();
        return std::nullopt;
    }
    return window;
}

TEST_F(GameWindowTest, ANamedPlayerReachesTheWorldMapWhichScrollsAtTheEdgeAndLiftsItsLevelsButton) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x);
    if (!window) return;
    // Its interface slides in: the levels button at the bottom right.
    WaitStill(x, *window, {600, 768 - 140, 424, 140}, std::chrono::seconds(20));
    const Rect land = {0, 300, 1024, 300}, levels = {948 - 70, 704 - 60, 140, 120};
    const platform::DecodedImage before = Screen(x, *window);

    // The pointer held still long enough would show the bare map: it keeps moving a pixel or two.
    const auto point_while = [&](int px, int py, const std::function<bool(const platform::DecodedImage&)>& test) {
        const Clock::time_point until = Clock::now() + std::chrono::seconds(20);
        for (int step = 0; Clock::now() < until; ++step) {
            x.Xdotool({"mousemove", "--window", window_, std::to_string(px + step % 2 * 2), std::to_string(py)});
            if (WaitForScreen(x, *window, test, std::chrono::milliseconds(300))) return true;
        }
        return false;
    };
    // The pointer rests at the right edge: the land moves.
    EXPECT_TRUE(point_while(1020, 384, [&](const platform::DecodedImage& w) { return ztest::Changed(Crop(before, land), Crop(w, land)) > 0.3; }))
        << "the map did not scroll\n" << Stderr();

    // Over the levels button it lifts and lights up.
    x.Xdotool({"mousemove", "--window", window_, "700", "704"});
    WaitStill(x, *window, levels, std::chrono::seconds(20));
    const platform::DecodedImage away = Screen(x, *window);
    EXPECT_TRUE(point_while(948, 704, [&](const platform::DecodedImage& w) { return ztest::Changed(Crop(away, levels), Crop(w, levels)) > 0.08; }))
        << "the levels button did not react to the pointer" << Stderr();
    WaitStill(x, *window, levels, std::chrono::seconds(20));
    SaveScreenshot(x, *window, "screenshot-map.png");

    // Over the farm (the second building) its card slides out with its next stage and words.
    const Rect card_words = {420, 262, 150, 56};
    const auto shows_the_card = [&](const platform::DecodedImage& w) {
        return ztest::CountColor(Crop(w, card_words), 248, 236, 206, 12) > 150 * 56 / 3;
    };
    if (point_while(496, 60, shows_the_card)) {
        WaitStill(x, *window, {376, 136, 240, 236}, std::chrono::seconds(20));
        SaveScreenshot(x, *window, "screenshot-map-card.png");
    } else {
        ADD_FAILURE() << "the building's card did not slide out\n" << Stderr();
    }

    CloseAndExpectACleanExit(x);
    // The map's place was saved with the player.
    const std::string profile = ztest::ReadWholeFile(UserFolder() / "profile_0.lua");
    EXPECT_EQ(profile.find("feat_cx = 700;"), std::string::npos) << "the map's scroll was not saved";
}

// The window's icon as the window manager reads it (_NET_WM_ICON: width, height, then ARGB
// texels); nothing while the window has none.
std::optional<std::vector<unsigned long>> WindowIcon(const ztest::XServer& x, const std::string& window) {
    std::string out;
    if (x.Tool({"xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"}, &out) != 0)
        return std::nullopt;
    const std::size_t at = out.find(" = ");
    if (at == std::string::npos) return std::nullopt;
    std::vector<unsigned long> values;
    std::istringstream in(out.substr(at + 3));
    for (std::string item; std::getline(in, item, ',');) values.push_back(std::stoul(item));
    if (values.size() < 2) return std::nullopt;
    return values;
}

// An icon image larger than a window icon can be is scaled down to 256 a side; one that would
// take 1 GiB decoded (a small file of 16384 x 16384) is refused undecoded: the window shows at
// once, without an icon, and the game ends as always.
TEST_F(GameWindowTest, AnIconTooLargeIsScaledDownAndAHugeOneRefused) {
    struct Case {
        const char* what;
        std::string png;
        unsigned long width, height;  // of the icon the window gets; 0: none
    };
    const Case cases[] = {
        {"1024 x 512", ztest::SolidPng(1024, 512, 0xFFE69F00), 256, 128},
        {"16384 x 16384", ztest::BlackBitmapPng(16384, 16384), 0, 0},
    };
    if (!ztest::OnPath("xprop")) GTEST_SKIP() << "no xprop";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ztest::XServer x(1024, 768);
        ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
        std::ofstream(program_ / "icon_101.png", std::ios::binary | std::ios::trunc) << c.png;
        window_.clear();
        StartGame(x);
        if (HasFatalFailure()) return;
        std::optional<std::vector<unsigned long>> icon;
        const Clock::time_point end = Clock::now() + std::chrono::seconds(c.width ? 30 : 2);
        while (!(icon = WindowIcon(x, window_)) && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (c.width == 0) {
            EXPECT_FALSE(icon) << "an icon was set";
        } else {
            ASSERT_TRUE(icon) << "no icon was set";
            ASSERT_EQ((*icon)[0], c.width);
            ASSERT_EQ((*icon)[1], c.height);
            ASSERT_EQ(icon->size(), 2 + c.width * c.height);
            EXPECT_EQ((*icon)[2 + c.width * c.height / 2], 0xFFE69F00ul) << "the colour of the image";
        }
        CloseAndExpectACleanExit(x);
    }
}

// Saves that fail at exit (here files may not grow past 64 bytes, as on a full disk) leave every
// file whole and as it was, and the player is told, file by file, in a box that names the file;
// the game still ends with exit code 0.
TEST_F(GameWindowTest, SavesThatFailAtExitKeepTheFilesAndAreShownOneBoxPerFile) {
    if (!ztest::OnPath("prlimit")) GTEST_SKIP() << "no prlimit";
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    PlayInAWindow();
    // A first run makes the player's files.
    StartGame(x);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(CloseAndWait(x));
    // Its player, still unnamed, is given a name: the next start keeps it instead of making a new one.
    const char* const saves[] = {"options.lua", "profile_list.lua", "profile_0.lua"};
    std::vector<std::string> before;
    for (const char* name : saves) {
        std::string text = ztest::ReadWholeFile(UserFolder() / name);
        ASSERT_FALSE(text.empty()) << name;
        if (const std::size_t at = text.find("\"a1994505\""); at != std::string::npos) text.replace(at, 10, "\"Ann\"");
        std::ofstream(UserFolder() / name, std::ios::binary | std::ios::trunc) << text;
        before.push_back(text);
    }

    // Past the limit a write fails instead of the signal ending the process: the ignored signal
    // stays ignored in the child.
    void (*const old_handler)(int) = ::signal(SIGXFSZ, SIG_IGN);
    window_.clear();
    StartGame(x, {"prlimit", "--fsize=64", "--"});
    ::signal(SIGXFSZ, old_handler);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(x.SendCloseRequest(std::stoul(window_)));
    // The boxes are windows of their own, found by their titles (xdotool does not see them: they
    // have no class); each is closed as its close button would.
    std::vector<std::string> boxes;
    std::optional<int> status;
    const Clock::time_point end = Clock::now() + kGuard;
    while (!status && Clock::now() < end) {
        std::string tree;
        x.Tool({"xwininfo", "-root", "-children"}, &tree);
        std::istringstream lines(tree);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t title = line.find(" \"Can't save ");
            if (title == std::string::npos) continue;
            const std::string name = line.substr(title + 2, line.find('"', title + 2) - title - 2);
            if (boxes.empty() || boxes.back() != name) boxes.push_back(name);
            x.SendCloseRequest(std::stoul(line.substr(0, title), nullptr, 16));
        }
        int wait_status = 0;
        if (::waitpid(game_, &wait_status, WNOHANG) == game_) status = wait_status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    game_ = status ? -1 : game_;
    ASSERT_TRUE(status) << "the game did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Can't save options.lua", "Can't save profile_list.lua",
                                               "Can't save profile_0.lua", "Can't save config.lua"}));
    for (std::size_t i = 0; i < std::size(saves); ++i)
        EXPECT_EQ(ztest::ReadWholeFile(UserFolder() / saves[i]), before[i]) << saves[i];
}

TEST_F(GameWindowTest, TheMapsCloudsDriftAcrossItsSkyWhileTheLandStaysStill) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x);
    if (!window) return;
    // The interface slides in; the pointer rests in the middle, where the map does not scroll.
    x.Xdotool({"mousemove", "--window", window_, "512", "450"});
    // The heights the cloud chains draw from (a33_anim: 60 to 230), with half a picture above and
    // below; the land lower down, above the buttons.
    const Rect clouds = {0, 15, 1024, 280}, land = {0, 330, 1024, 270};
    WaitStill(x, *window, land, std::chrono::seconds(30));
    const platform::DecodedImage first = Screen(x, *window);
    // The clouds drift on, frame by frame: a look once they moved, two seconds on at the least
    // (over which the land must not move).
    const Clock::time_point start = Clock::now();
    platform::DecodedImage second = first;
    WaitForScreen(x, *window, [&](const platform::DecodedImage& w) {
        second = w;
        return Clock::now() - start >= std::chrono::seconds(2) && ztest::Changed(Crop(first, clouds), Crop(w, clouds)) > 0.002;
    }, std::chrono::seconds(30));
    EXPECT_GT(ztest::Changed(Crop(first, clouds), Crop(second, clouds)), 0.002) << "the clouds stood still\n" << Stderr();
    EXPECT_LT(ztest::Changed(Crop(first, land), Crop(second, land)), 0.001) << "the map itself moved";
    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status) << "the game did not end after its window was closed";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status << Stderr();
}

// The test level's chain of three blue stars: (12, 5), then down to (12, 6) and down-right to
// (13, 6), at their centres on the 1024x768 screen.
constexpr int kStars[3][2] = {{728, 384}, {728, 446}, {782, 477}};

// While the chain is drawn: the marks light the sockets round its cells (gold on a corner of each
// that no arrow covers: the left one of the first two, the right one of the last), and the
// arrows' white borders cross the rims between them.
bool ShowsTheChain(const platform::DecodedImage& window) {
    const auto count = [&](Rect r, int red, int green, int blue, int tolerance) {
        return ztest::CountColor(Crop(window, r), red, green, blue, tolerance);
    };
    for (int k = 0; k < 3; ++k) {
        const int corner = kStars[k][0] + (k < 2 ? -35 : 30);
        if (count({corner, kStars[k][1] - 3, 5, 7}, 250, 190, 60, 60) < 10) return false;
    }
    return count({kStars[0][0] - 8, 411, 17, 9}, 255, 255, 255, 20) >= 12 &&
           count({kStars[1][0] + 14, kStars[1][1] + 2, 26, 24}, 255, 255, 255, 20) >= 12;
}

// Once it is taken and the board has refilled: each of the three cells shows a piece over its
// socket again, and not the one it showed before the chain (what falls in is the level file's
// pieces above them, none a blue star).
bool ShowsTheRefill(const platform::DecodedImage& window, const platform::DecodedImage& before) {
    for (const auto& star : kStars) {
        if (ztest::CountColor(Crop(window, {star[0] - 2, star[1] + 15, 5, 5}), 150, 184, 226, 45) >= 5) return false;
        const Rect cell = {star[0] - 20, star[1] - 20, 40, 40};
        if (Changed(Crop(window, cell), Crop(before, cell)) < 0.15) return false;
    }
    return true;
}

TEST_F(GameWindowTest, ADragOverThreeLikeChipsDrawsAChainAndItsReleaseTakesItOffAndTheBoardRefills) {
    const ztest::XServer x(1024, 768);
    ChangeGameData("play_level = \"\"", "play_level = \"test_level\"");
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    WriteNamedPlayer(false);
    if (HasFatalFailure()) return;
    const std::optional<Rect> window = StartUntilTheLogo(x, 1024, 768);
    if (!window) return;
    ASSERT_TRUE(KeysUntilTheBoard(x, *window)) << "the board never showed\n" << Stderr();
    // Every cell has lit up and the first fill has settled: the board holds still over frames (a
    // starved game can take minutes over it).
    std::optional<platform::DecodedImage> before;
    if (WaitStill(x, *window, std::chrono::seconds(300))) before = Screen(x, *window);
    ASSERT_TRUE(before) << "the board never stood still\n" << Stderr();

    // Press on the first star, then move over the other two, each read by a frame.
    const auto move_to = [&](const int (&at)[2]) { PointAt(x, window->x + at[0], window->y + at[1]); };
    move_to(kStars[0]);
    x.Xdotool({"mousedown", "1"});
    WaitFrames(x, 3);
    move_to(kStars[1]);
    move_to(kStars[2]);
    const std::optional<platform::DecodedImage> drawn = ScreenWhen(x, *window, &ShowsTheChain, std::chrono::seconds(10));
    EXPECT_TRUE(drawn) << "no marks and arrows while the chain is drawn\n" << Stderr();
    x.Xdotool({"mouseup", "1"});
    x.Xdotool({"mousemove", std::to_string(window->x + 1016), std::to_string(window->y + 760)});
    // The game logs the chain once the board has played it out: the last pieces have landed and
    // the board stands full again, a frame later on the screen.
    const bool settled = WaitForLog(x, "| - chain 3");
    const auto refilled = [&](const platform::DecodedImage& w) { return ShowsTheRefill(w, *before); };
    std::optional<platform::DecodedImage> last;
    const bool shown = settled && WaitForScreen(x, *window, [&](const platform::DecodedImage& w) {
        last = w;
        return refilled(w);
    }, std::chrono::seconds(30));
    if (!shown) {
        if (!last) last = Screen(x, *window);
        std::ostringstream cells;  // what each cell showed
        for (const auto& star : kStars)
            cells << " (" << star[0] << ", " << star[1] << "): "
                  << ztest::CountColor(Crop(*last, {star[0] - 2, star[1] + 15, 5, 5}), 150, 184, 226, 45)
                  << " socket texels, " << Changed(Crop(*last, {star[0] - 20, star[1] - 20, 40, 40}),
                                                   Crop(*before, {star[0] - 20, star[1] - 20, 40, 40}))
                  << " of it changed;";
        ADD_FAILURE() << (settled ? "the board settled, but its screen did not show the chain's cells refilled:"
                                  : "the chain was not logged as played out; the screen showed")
                      << cells.str() << " the gameplay log:\n"
                      << GameLog() << Stderr();
    }

    CloseAndExpectACleanExit(x);
}

// The level's panels on the 1024x768 screen: sand in the lower part of the glass at the top left and
// none near its top; the resources panel's cream plate at the top right; the menu's wooden plate
// at the bottom left.
bool ShowsThePanelsWithTheSand(const platform::DecodedImage& window, bool sunk) {
    const auto count = [&](Rect r, int red, int green, int blue, int tolerance) {
        return ztest::CountColor(Crop(window, r), red, green, blue, tolerance);
    };
    const bool sand_low = count({52, 160, 20, 30}, 230, 176, 70, 50) > 300;
    const bool sand_top = count({52, 45, 20, 20}, 230, 176, 70, 50) > 100;
    return sand_low && sand_top != sunk && count({880, 20, 100, 12}, 248, 232, 190, 30) > 500 &&
           count({82, 720, 16, 30}, 115, 75, 45, 40) > 250;
}
bool ShowsThePanels(const platform::DecodedImage& window) { return ShowsThePanelsWithTheSand(window, true); }
bool ShowsTheGlassFull(const platform::DecodedImage& window) { return ShowsThePanelsWithTheSand(window, false); }

// A timed player in the test level, shortened to 40 seconds: the panels slide in, the sand rises,
// and from a chain of three yellow chips, two of them over gold tiles, the sand sinks while the
// tiles' pieces fly to the resources panel and count.
TEST_F(GameWindowTest, InATimedLevelThePanelsSlideInTheSandSinksAndTheTilesCount) {
    const ztest::XServer x(1024, 768);
    ChangeGameData("play_level = \"\"", "play_level = \"test_level\"");
    ChangeGameData("levels_timer.test_level = { ttime1 = 240 }", "levels_timer.test_level = { ttime1 = 40 }");
    WriteNamedPlayer(true);
    if (HasFatalFailure()) return;
    const std::optional<Rect> window = StartUntilTheLogo(x, 1024, 768);
    if (!window) return;
    ASSERT_TRUE(KeysUntilTheBoard(x, *window)) << "the board never showed\n" << Stderr();
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsTheGlassFull)) << "the sand never rose in its glass\n" << Stderr();
    WaitStill(x, *window, {300, 100, 600, 600}, std::chrono::seconds(30));  // every cell has lit up

    // (10, 4), (11, 4) and (11, 5): the first two over tiles of two layers and of one.
    DragThrough(x, *window, {{620, 322}, {674, 353}, {674, 415}});
    x.Xdotool({"mousemove", std::to_string(window->x + 1016), std::to_string(window->y + 400)});
    // A quarter of the time and more: the sand sinks below the glass's upper part.
    const std::optional<platform::DecodedImage> shot = ScreenWhen(x, *window, &ShowsThePanels, std::chrono::seconds(60));
    EXPECT_TRUE(shot) << "the panels never showed with the sand sunk\n" << Stderr();

    CloseAndExpectACleanExit(x);
}

// The display going away under the map (its server ended while the game draws) ends the game at
// once, with the reason on stderr and exit code 1: no exit handler runs among the frame's state
// (the sanitiser saw one free what a handler after it used), and every file of the player's
// folder is as it was.
TEST_F(GameWindowTest, AServerEndedUnderTheMapEndsTheGameWithTheReasonAndLeavesEveryFileAsItWas) {
    std::optional<ztest::XServer> x;
    x.emplace(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(*x);
    if (!window) return;
    ASSERT_TRUE(WaitFrames(*x, 5)) << "the map draws no frames\n" << Stderr();
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(UserFolder()))
        if (file.is_regular_file()) files[file.path()] = ztest::ReadWholeFile(file.path());
    ASSERT_TRUE(files.count(UserFolder() / "profile_0.lua")) << "no save to keep";

    x.reset();
    const std::optional<int> status = ztest::WaitFor(game_, kGuard);
    ASSERT_TRUE(status) << "the game did not end with its display\n" << Stderr();
    game_ = -1;
    const std::string err = Stderr();
    ASSERT_TRUE(WIFEXITED(*status)) << "wait status " << *status << "\n" << err;
    EXPECT_EQ(WEXITSTATUS(*status), 1) << err;
    EXPECT_NE(err.find("Lost the connection to the display: the game ends."), std::string::npos) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    std::map<fs::path, std::string> after;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(UserFolder()))
        if (file.is_regular_file()) after[file.path()] = ztest::ReadWholeFile(file.path());
    for (const auto& [path, bytes] : files) EXPECT_EQ(after[path], bytes) << path;
    for (const auto& [path, bytes] : after) EXPECT_TRUE(files.count(path)) << "a new file: " << path;
}

}  // namespace
