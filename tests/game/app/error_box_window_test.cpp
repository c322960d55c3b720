// The real executable's error box on a real display: a display that fails every connection of the
// game's start (each of its tries) and serves the next leaves SDL on its offscreen driver, which
// the game refuses; the box then shows on the display with the reason, also written to stderr,
// and closing it ends the game with exit code 1. Where no connection is served, the reason goes to
// stderr alone. Skipped without Xvfb or xdotool. With
// ZE_SCREENSHOT_DIR set, the box is written there as "screenshot-error-box-<w>x<h>.png".
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_video.h"
#include "tests/support/child_process.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_relay.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Clock;
using ztest::kGuard;
using ztest::Rect;

constexpr const char* kRefusal = "Can't initialise SDL video: no display to open a window on";
// The desktop's query and the window's start each try the display that many times.
constexpr int kStartConnections = 2 * sdl_backend::kVideoStartTries;

class ErrorBoxWindowTest : public ztest::RealGameTest {
protected:
    // Starts the game on the display with SDL free to choose its video driver, as a player's
    // desktop leaves it.
    void StartOn(const std::string& display) {
        ztest::SpawnOptions options;
        std::vector<std::string> env = {"DISPLAY=" + display, "SDL_VIDEODRIVER=", "WAYLAND_DISPLAY=",
                                        "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=0", "MESA_SHADER_CACHE_DISABLE=true",
                                        "ASAN_OPTIONS=" + ztest::AsanOptionsWithoutLeakCheck()};
        for (const auto& [name, folder] : ztest::UserLocationsUnder(root_.Path())) env.push_back(name + "=" + folder);
        options.env = ztest::WithEnvironment(ztest::CurrentEnvironment(), env);
        options.stderr_path = Path("stderr.txt");
        game_ = ztest::Spawn({(program_ / executable_).string()}, options);
        ASSERT_GT(game_, 0);
    }

    // The box's window on the server once it shows; nothing, with the failure added, when the
    // game ended first or the guard ran out.
    std::optional<std::string> WaitForTheBox(const ztest::XServer& x, const ztest::XRelay& relay) {
        for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
            // The box names itself in UTF-8, which xdotool's name search does not read: each
            // window shown at the top is asked its name instead.
            std::string shown;
            x.Xdotool({"search", "--onlyvisible", "--maxdepth", "1", ""}, &shown);
            std::istringstream ids(shown);
            for (std::string id, name; std::getline(ids, id);)
                if (x.Xdotool({"getwindowname", id}, &name) == 0 && name == "Error\n") return id;
            int status = 0;
            if (::waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                // Whether the box's own connection was refused, or the box failed on a display
                // that served it.
                ADD_FAILURE() << "the game ended (wait status " << status << ") and no box showed; the relay refused "
                              << relay.Refused() << " connections (the start makes " << kStartConnections << ")\n"
                              << Stderr();
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "no box showed in " << kGuard.count() << " s; the relay refused " << relay.Refused()
                      << " connections (the start makes " << kStartConnections << ")\n"
                      << Stderr();
        return std::nullopt;
    }

    // Where the window is on the screen, once it has a size.
    static std::optional<Rect> Geometry(const ztest::XServer& x, const std::string& window) {
        std::string shell;
        Rect r;
        if (x.Xdotool({"getwindowgeometry", "--shell", window}, &shell) != 0 ||
            std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &r.x, &r.y, &r.w, &r.h) != 4)
            return std::nullopt;
        return r;
    }
};

TEST_F(ErrorBoxWindowTest, WhenTheStartsConnectionsFailTheRefusalShowsInABoxAndClosingItEndsTheGame) {
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1366, 768}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        const ztest::XServer x(w, h);
        ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
        const ztest::XRelay relay(x, kStartConnections);
        ASSERT_FALSE(relay.Name().empty()) << "no display number free for the relay";
        std::filesystem::remove(Path("stderr.txt"));
        StartOn(relay.Name());
        if (HasFatalFailure()) return;
        const std::optional<std::string> box = WaitForTheBox(x, relay);
        if (!box) return;
        EXPECT_EQ(relay.Refused(), kStartConnections) << "the start did not try the display as often as it should";

        // A dark dialog with the reason's light letters on it.
        std::optional<Rect> at;
        std::optional<platform::DecodedImage> shot;
        bool drawn = false;
        for (const Clock::time_point end = Clock::now() + kGuard; !drawn && Clock::now() < end;) {
            at = Geometry(x, *box);
            const std::optional<platform::DecodedImage> screen = x.Screen();
            if (at && screen) {
                shot = ztest::Crop(*screen, *at);
                drawn = at->w >= 100 && at->h >= 40 && ztest::MeanBrightness(*shot) < 120 &&
                        ztest::CountColor(*shot, 210, 210, 210, 50) > 200;
            }
            if (!drawn) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(drawn) << "the box shows no text: "
                           << (at ? std::to_string(at->w) + "x" + std::to_string(at->h) : std::string("no geometry read"))
                           << (shot ? ", mean brightness " + std::to_string(ztest::MeanBrightness(*shot)) : std::string());
        if (shot) SaveScreenshot(*shot, ("screenshot-error-box-" + size + ".png").c_str());

        ASSERT_TRUE(x.SendCloseRequest(std::stoul(*box)));
        const std::optional<int> status = ztest::WaitFor(game_, kGuard);
        game_ = -1;
        ASSERT_TRUE(status) << "the game did not end after its box was closed";
        ASSERT_TRUE(WIFEXITED(*status)) << *status << "\n" << Stderr();
        EXPECT_EQ(WEXITSTATUS(*status), 1);
        // Stderr hears of it as well.
        EXPECT_NE(Stderr().find(kRefusal), std::string::npos) << Stderr();
    }
}

TEST_F(ErrorBoxWindowTest, WhenNoConnectionIsServedTheRefusalGoesToStderr) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    const ztest::XRelay relay(x, 1000);
    ASSERT_FALSE(relay.Name().empty()) << "no display number free for the relay";
    StartOn(relay.Name());
    if (HasFatalFailure()) return;
    const std::optional<int> status = ztest::WaitFor(game_, kGuard);
    game_ = -1;
    ASSERT_TRUE(status) << "the game did not end\n" << Stderr();
    ASSERT_TRUE(WIFEXITED(*status)) << *status << "\n" << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_NE(Stderr().find(kRefusal), std::string::npos) << Stderr();
    EXPECT_GT(relay.Refused(), kStartConnections) << "the box never tried the display";
}

}  // namespace
