// The real executable in a real window, each case on an X server of its own with a fresh home
// folder: the window takes the size chosen for the desktop; the logo shows, a key leads on through
// the cloud cover, or with the debug start level into the test level's board, where a drag with
// the mouse draws a chain and its release takes it off; closing the window saves and ends the game
// with exit code 0. Skipped without Xvfb or xdotool. With ZE_SCREENSHOT_DIR set, the board's
// screen is written there as "screenshot-board.png" and the chain being drawn as
// "screenshot-chain.png".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
#include "tests/support/x_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Guards against a hung game only: a sanitised build on a busy machine stays well inside them.
constexpr auto kGuard = std::chrono::seconds(90);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The part of the screen inside the rectangle.
platform::DecodedImage Crop(const platform::DecodedImage& screen, Rect r) {
    platform::DecodedImage out;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, screen.height); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, screen.width); ++x)
            out.texels.push_back(screen.texels[static_cast<std::size_t>(y) * screen.width + x]);
    out.width = r.w;
    out.height = r.h;
    return out;
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ztest::OnPath("Xvfb") || !ztest::OnPath("xdotool")) GTEST_SKIP() << "no Xvfb or no xdotool";
        // The program folder: the built game and its data, copied so that a case may change it.
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
        ASSERT_TRUE(fs::exists(built / "veldra")) << built;
        fs::copy(built, program_, fs::copy_options::recursive);
        for (const char* dir : {"home", "xdg", "run", "tmp"}) fs::create_directories(root_.Path() / dir);
        fs::permissions(root_.Path() / "run", fs::perms::owner_all);
    }
    void TearDown() override {
        if (game_ > 0) {
            ::kill(game_, SIGKILL);
            ::waitpid(game_, nullptr, 0);
        }
    }

    std::string Path(const std::string& relative) const { return (root_.Path() / relative).string(); }
    fs::path UserFolder() const { return root_.Path() / "xdg/BrenmoorEntertainment/QuillonGames/VeldraRising_Tome2_GX"; }
    std::string Stderr() const { return ztest::ReadWholeFile(Path("stderr.txt")); }

    // Starts the game on the server with fresh per-user folders; then waits for its window.
    void StartGame(const ztest::XServer& x) {
        ztest::SpawnOptions options;
        options.env = ztest::WithEnvironment(
            ztest::CurrentEnvironment(),
            {"HOME=" + Path("home"), "XDG_DATA_HOME=" + Path("xdg"), "XDG_RUNTIME_DIR=" + Path("run"),
             "TMPDIR=" + Path("tmp"), "DISPLAY=" + x.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
             // Mesa draws on the game's own thread: no rasteriser thread of a driver unloaded at
             // exit is left for the leak check to trip over.
             "LP_NUM_THREADS=0"});
        options.stderr_path = Path("stderr.txt");
        game_ = ztest::Spawn({(program_ / "veldra").string()}, options);
        ASSERT_GT(game_, 0);
        const Clock::time_point end = Clock::now() + kGuard;
        while (window_.empty() && Clock::now() < end) {
            std::string found;
            if (x.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(game_)}, &found) == 0)
                window_ = found.substr(0, found.find('\n'));
            int status = 0;
            if (::waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                FAIL() << "the game ended before its window showed\n" << Stderr();
            }
            if (window_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_FALSE(window_.empty()) << "no window appeared";
    }

    // Where the window is on the screen and its size, once it has the size wanted.
    std::optional<Rect> WindowRect(const ztest::XServer& x, int w, int h) const {
        const Clock::time_point end = Clock::now() + kGuard;
        // A busy server may report the window before it takes its final size.
        while (Clock::now() < end) {
            std::string shell;
            Rect r;
            if (x.Xdotool({"getwindowgeometry", "--shell", window_}, &shell) == 0 &&
                std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &r.x, &r.y, &r.w, &r.h) == 4 &&
                r.w == w && r.h == h)
                return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    // Reads the screen until the test passes on the window's part of it; whether it did in time.
    bool WaitForScreen(const ztest::XServer& x, Rect window, const std::function<bool(const platform::DecodedImage&)>& test,
                       std::chrono::milliseconds guard = kGuard) const {
        const Clock::time_point end = Clock::now() + guard;
        while (Clock::now() < end) {
            if (const std::optional<platform::DecodedImage> screen = x.Screen())
                if (test(Crop(*screen, window))) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Starts the game with its prompt kept waiting for a key; where its window is once it has the
    // size and shows the logo (nothing, with the failure recorded, when it did not).
    std::optional<Rect> StartUntilTheLogo(const ztest::XServer& x, int w, int h);
    // With the debug start level set: keys lead from the logo through the title into the test
    // level until its board shows; whether it did in time.
    bool KeysUntilTheBoard(const ztest::XServer& x, Rect window);

    // Replaces a text of the program's game data.
    void ChangeGameData(const std::string& from, const std::string& to) {
        const fs::path game_data = program_ / "z_game.lua";
        std::string text = ztest::ReadWholeFile(game_data);
        ASSERT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
        std::ofstream(game_data, std::ios::binary | std::ios::trunc) << text;
    }
    // The title's prompt waits for a key: it would otherwise leave by itself after a while.
    void KeepThePromptWaiting() { ChangeGameData("time_go = 30000", "time_go = 3600000"); }

    // Closes the window as its close box does; the wait status, or nothing when it did not end.
    std::optional<int> CloseAndWait(const ztest::XServer& x) {
        if (!x.SendCloseRequest(std::stoul(window_))) return std::nullopt;
        const std::optional<int> status = ztest::WaitFor(game_, kGuard);
        game_ = -1;
        return status;
    }

    ztest::TempDir root_;
    fs::path program_ = root_.Path() / "program";
    pid_t game_ = -1;
    std::string window_;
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

// The test level's board on its backdrop, as the 1024x768 design places it: the first chips of
// the level in their colours on the left, a cell kept empty in the cells' blue, the gold outline
// at the board's left rim, and the sky above the board.
bool ShowsTheBoard(const platform::DecodedImage& window) {
    const auto near = [&](int x, int y, int r, int g, int b, int tolerance) {
        return ztest::CountColor(Crop(window, {x - 2, y - 2, 5, 5}), r, g, b, tolerance) >= 20;
    };
    // Chips of (1, 6), (2, 4) and (2, 6), read below their symbols; the empty cell (1, 3); the rim
    // along the board's left side, whichever variants its edges drew.
    return near(134, 477 + 17, 0, 150, 110, 60) && near(188, 322 + 17, 190, 85, 0, 60) &&
           near(188, 446 + 17, 66, 68, 80, 40) && near(134, 291, 146, 180, 222, 40) &&
           ztest::CountColor(Crop(window, {86, 250, 30, 200}), 214, 150, 48, 60) > 400 &&
           ztest::MeanBrightness(Crop(window, {400, 0, 200, 20})) > 100;
}

bool GameWindowTest::KeysUntilTheBoard(const ztest::XServer& x, Rect window) {
    const Clock::time_point end = Clock::now() + kGuard;
    while (Clock::now() < end) {
        x.Xdotool({"windowfocus", "--sync", window_});
        x.Xdotool({"keydown", "space"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x.Xdotool({"keyup", "space"});
        if (WaitForScreen(x, window, &ShowsTheBoard, std::chrono::seconds(2))) return true;
    }
    return false;
}

TEST_F(GameWindowTest, AKeyAtTheTitleLeadsIntoTheTestLevelsBoardWithTheDebugStartLevel) {
    const ztest::XServer x(1024, 768);
    ChangeGameData("play_level = \"\"", "play_level = \"test_level\"");
    const std::optional<Rect> window = StartUntilTheLogo(x, 1024, 768);
    if (!window) return;
    ASSERT_TRUE(KeysUntilTheBoard(x, *window)) << "the board never showed\n" << Stderr();
    // Once every cell has lit up, the board stands still; the pointer waits in a corner.
    x.Xdotool({"mousemove", "1016", "760"});
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::optional<platform::DecodedImage> shot;
    EXPECT_TRUE(WaitForScreen(x, *window, [&](const platform::DecodedImage& w) {
        if (ShowsTheBoard(w)) shot = w;
        return shot.has_value();
    }));
    if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR"); dir && shot) {
        EXPECT_TRUE(platform::WritePng((fs::path(dir) / "screenshot-board.png").c_str(), shot->width, shot->height,
                                       shot->texels.data()));
    }

    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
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

// Once it is taken: the three cells show their empty sockets instead of the chips' blue.
bool ShowsTheChainTaken(const platform::DecodedImage& window) {
    for (const auto& star : kStars)
        if (ztest::CountColor(Crop(window, {star[0] - 2, star[1] + 15, 5, 5}), 0, 114, 178, 40) > 0) return false;
    return ztest::CountColor(Crop(window, {kStars[0][0] - 2, kStars[0][1] + 15, 5, 5}), 150, 184, 226, 45) >= 20;
}

TEST_F(GameWindowTest, ADragOverThreeLikeChipsDrawsAChainAndItsReleaseTakesItOff) {
    const ztest::XServer x(1024, 768);
    ChangeGameData("play_level = \"\"", "play_level = \"test_level\"");
    const std::optional<Rect> window = StartUntilTheLogo(x, 1024, 768);
    if (!window) return;
    ASSERT_TRUE(KeysUntilTheBoard(x, *window)) << "the board never showed\n" << Stderr();
    std::this_thread::sleep_for(std::chrono::seconds(3));  // every cell has lit up

    // Press on the first star, then move over the other two, a few frames on each.
    const auto move_to = [&](const int (&at)[2]) {
        x.Xdotool({"mousemove", std::to_string(window->x + at[0]), std::to_string(window->y + at[1])});
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    };
    move_to(kStars[0]);
    x.Xdotool({"mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    move_to(kStars[1]);
    move_to(kStars[2]);
    std::optional<platform::DecodedImage> drawn;
    EXPECT_TRUE(WaitForScreen(
        x, *window,
        [&](const platform::DecodedImage& w) {
            if (ShowsTheChain(w)) drawn = w;
            return drawn.has_value();
        },
        std::chrono::seconds(10)))
        << "no marks and arrows while the chain is drawn\n" << Stderr();
    if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR"); dir && drawn) {
        EXPECT_TRUE(platform::WritePng((fs::path(dir) / "screenshot-chain.png").c_str(), drawn->width, drawn->height,
                                       drawn->texels.data()));
    }
    x.Xdotool({"mouseup", "1"});
    EXPECT_TRUE(WaitForScreen(x, *window, &ShowsTheChainTaken, std::chrono::seconds(10)))
        << "the chain's cells still show their chips\n" << Stderr();

    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
}

}  // namespace
