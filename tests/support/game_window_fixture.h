// The real executable in a real window: the built game and its data copied into a program folder
// of the test's own (so a case may change it), fresh per-user folders under the same temporary
// folder, and the game started on a private X server; the helpers wait for its window, read the
// screen and close the game as its close box does. Skipped without Xvfb or xdotool.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/image_decode.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/x_server.h"

namespace ztest {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Guards against a hung game only: a sanitised build on a busy machine stays well inside them.
constexpr auto kGuard = std::chrono::seconds(90);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};
// A point of the game's window, in its pixels.
struct At {
    int x = 0, y = 0;
};

// What a player at the screen does with one game window, points in the window's own terms: reads
// it, points, clicks, drags with the button held, waits for frames, reads the gameplay log.
struct ScreenHands {
    std::function<platform::DecodedImage()> screen;
    std::function<void(int, int)> move;
    std::function<void(int, int)> click;
    std::function<void(const std::vector<std::pair<int, int>>&)> drag;
    std::function<void(int)> wait_frames;
    std::function<std::string()> game_log;
};

// The part of the screen inside the rectangle; a rectangle reaching off the screen gives only the
// part on it, so that a reader of the crop never reads past its texels.
inline platform::DecodedImage Crop(const platform::DecodedImage& screen, Rect r) {
    platform::DecodedImage out;
    // A row at a time: the tests' unoptimised build reads whole screens many times a second.
    const int left = std::max(r.x, 0), right = std::min(r.x + r.w, screen.width);
    const int top = std::max(r.y, 0), bottom = std::min(r.y + r.h, screen.height);
    if (left < right && top < bottom &&
        out.texels.Allocate(static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top))) {
        std::uint32_t* to = out.texels.data();
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* row = screen.texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width);
            to = std::copy(row + left, row + right, to);
        }
        out.width = right - left;
        out.height = bottom - top;
    }
    return out;
}

// The world map: the sky above (between the interface's panels) and the land's green below.
inline bool ShowsTheMap(const platform::DecodedImage& window) {
    int green = 0, sky = 0;
    const std::uint32_t* texels = window.texels.data();  // not the checked accessor: whole screens, many times a second
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            const std::uint32_t p = texels[static_cast<std::size_t>(y) * window.width + x];
            const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
            if (y > window.height / 2 && g > r + 25 && g > b + 25) ++green;
            if (y < window.height / 6 && b > r + 40) ++sky;
        }
    }
    return green > window.width * window.height / 8 && sky > window.width * window.height / 40;
}

// The share of texels of two images of one size that differ clearly.
inline double Changed(const platform::DecodedImage& a, const platform::DecodedImage& b) {
    int changed = 0;
    const std::uint32_t *pa = a.texels.data(), *pb = b.texels.data();  // whole windows, many times a second
    const std::size_t n = std::min(a.texels.size(), b.texels.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t ta = pa[i], tb = pb[i];
        const int d = std::abs(static_cast<int>(ta & 0xFF) - static_cast<int>(tb & 0xFF)) +
                      std::abs(static_cast<int>((ta >> 8) & 0xFF) - static_cast<int>((tb >> 8) & 0xFF)) +
                      std::abs(static_cast<int>((ta >> 16) & 0xFF) - static_cast<int>((tb >> 16) & 0xFF));
        if (d > 60) ++changed;
    }
    return a.texels.empty() ? 0 : static_cast<double>(changed) / static_cast<double>(a.texels.size());
}

// This process's sanitizer options, with the leak check off.
inline std::string AsanOptionsWithoutLeakCheck() {
    const char* current = std::getenv("ASAN_OPTIONS");
    std::string options = current ? current : "";
    return options + (options.empty() ? "" : ":") + "detect_leaks=0";
}

class RealGameTest : public ::testing::Test {
protected:
    // The least time between two of the game's frames in a real window: some 20 a second. The
    // software driver draws every frame on the processor, most of a case's work; the cases wait
    // on what they see, not on a count of frames in a time.
    static constexpr int kFrameMs = 50;

    void SetUp() override {
        if (!ztest::OnPath("Xvfb") || !ztest::OnPath("xdotool")) GTEST_SKIP() << "no Xvfb or no xdotool";
        // The program folder: the built game's data, copied so that a case may change it, and its
        // program, which no case changes, linked (a sanitised build's is some 140 MB).
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
        ASSERT_TRUE(fs::exists(built / "veldra")) << built;
        fs::create_directories(program_);
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            const fs::path to = program_ / entry.path().filename();
            std::error_code linked;
            if (entry.path().filename() == "veldra") fs::create_hard_link(entry.path(), to, linked);
            if (entry.path().filename() != "veldra" || linked) fs::copy(entry.path(), to, fs::copy_options::recursive);
        }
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
    fs::path UserFolder() const { return ztest::UserFolderUnder(root_.Path(), "VeldraRising_Tome2_GX"); }
    std::string Stderr() const { return ztest::ReadWholeFile(Path("stderr.txt")); }

    // Starts the game on the server with fresh per-user folders; then waits for its window. A
    // launcher (a program and its arguments) may run the game.
    void StartGame(const ztest::XServer& x, const std::vector<std::string>& launcher = {}) {
        ztest::SpawnOptions options;
        std::vector<std::string> env = {
            "DISPLAY=" + x.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
            // Mesa draws on the game's own thread: no rasteriser thread of a driver unloaded at
            // exit is left for the leak check to trip over.
            "LP_NUM_THREADS=0", "MESA_SHADER_CACHE_DISABLE=true",
            // Xvfb has no vertical blank to wait on, so the game would draw as fast as the
            // software driver goes, a core of its own per case: it is held to a steady pace
            // (a launcher may set a slower one).
            std::string("LD_PRELOAD=") + ZE_SLOW_FRAMES_LIBRARY, "ZE_SLOW_FRAME_MS=" + std::to_string(kFrameMs),
            // The X and GL drivers unloaded at exit leave blocks whose stacks cannot be read back;
            // the game's own leaks are checked by the headless runs in the test processes. The
            // preloaded pace comes before the sanitizer's runtime.
            "ASAN_OPTIONS=" + AsanOptionsWithoutLeakCheck() + ":verify_asan_link_order=0"};
        for (const auto& [name, folder] : ztest::UserLocationsUnder(root_.Path())) env.push_back(name + "=" + folder);
        options.env = ztest::WithEnvironment(ztest::CurrentEnvironment(), env);
        options.stderr_path = Path("stderr.txt");
        std::vector<std::string> argv = launcher;
        argv.push_back((program_ / executable_).string());
        game_ = ztest::Spawn(argv, options);
        ASSERT_GT(game_, 0);
        const Clock::time_point end = Clock::now() + kGuard;
        int searched = -1;  // the last search's exit code
        while (window_.empty() && Clock::now() < end) {
            std::string found;
            searched = x.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(game_)}, &found);
            if (searched == 0) window_ = found.substr(0, found.find('\n'));
            int status = 0;
            if (::waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                FAIL() << "the game ended before its window showed (wait status " << status << ")\n" << Stderr();
            }
            if (window_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_FALSE(window_.empty()) << "no window of the game's showed in " << kGuard.count()
                                      << " s (the last search ended with " << searched << ")\n"
                                      << Stderr();
        x.ForgetFrames();
    }

    // Where the window is on the screen and its size, once it has the size wanted; nothing, with
    // the failure added (the geometry last read and the game's stderr), when it never took it.
    std::optional<Rect> WindowRect(const ztest::XServer& x, int w, int h) const {
        const Clock::time_point end = Clock::now() + kGuard;
        std::string seen = "no geometry could be read";
        // A busy server may report the window before it takes its final size.
        while (Clock::now() < end) {
            std::string shell;
            Rect r;
            if (x.Xdotool({"getwindowgeometry", "--shell", window_}, &shell) == 0 &&
                std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &r.x, &r.y, &r.w, &r.h) == 4) {
                if (r.w == w && r.h == h) return r;
                seen = "last read " + std::to_string(r.w) + "x" + std::to_string(r.h) + " at " + std::to_string(r.x) +
                       "," + std::to_string(r.y);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the window never took the size " << w << "x" << h << " (" << seen << ")\n" << Stderr();
        return std::nullopt;
    }
    // Starts the game on the server (as StartGame does) and waits until its window has the size;
    // where it is, or nothing, with the failure added, when the server, the start or the window
    // failed.
    std::optional<Rect> StartInAWindow(const ztest::XServer& x, int w, int h, const std::vector<std::string>& launcher = {}) {
        if (x.Name().empty()) {
            ADD_FAILURE() << "Xvfb did not start";
            return std::nullopt;
        }
        StartGame(x, launcher);
        if (HasFatalFailure()) return std::nullopt;
        return WindowRect(x, w, h);
    }
    // Keys through the logo and the title's prompt until the world map shows; the pointer rests in
    // the window's middle, where the map does not scroll.
    bool KeysUntilTheMap(const ztest::XServer& x, Rect window) const {
        Move(x, {window.w / 2, window.h / 2});
        return KeysUntil(x, window, &ShowsTheMap);
    }
    // The game started in a window of that size and keyed on to the world map (a named player's
    // way there): where the window is, or nothing, with the failure added.
    std::optional<Rect> StartOnTheMap(const ztest::XServer& x, int w = 1024, int h = 768) {
        const std::optional<Rect> window = StartInAWindow(x, w, h);
        if (!window) return std::nullopt;
        if (!KeysUntilTheMap(x, *window)) {
            ADD_FAILURE() << "the world map never showed\n" << Stderr();
            return std::nullopt;
        }
        return window;
    }

    // The window's part of the screen as it is now (black, with the failure added, when the
    // screen cannot be read).
    platform::DecodedImage Screen(const ztest::XServer& x, Rect window) const {
        if (std::optional<platform::DecodedImage> screen = x.Screen(window.x, window.y, window.w, window.h)) return std::move(*screen);
        ADD_FAILURE() << "the screen could not be read";
        platform::DecodedImage black;
        if (black.texels.Allocate(static_cast<std::size_t>(window.w) * static_cast<std::size_t>(window.h))) {
            std::fill(black.texels.data(), black.texels.data() + black.texels.size(), 0xFF000000u);
            black.width = window.w;
            black.height = window.h;
        }
        return black;
    }

    // Reads the screen until the test passes on the window's part of it; whether it did in time.
    bool WaitForScreen(const ztest::XServer& x, Rect window, const std::function<bool(const platform::DecodedImage&)>& test,
                       std::chrono::milliseconds guard = kGuard) const {
        const Clock::time_point end = Clock::now() + guard;
        platform::DecodedImage screen;
        while (Clock::now() < end) {
            if (x.ReadScreen(window.x, window.y, window.w, window.h, screen) && test(screen)) return true;
            // The screen changes only when the game presents a frame: a read each frame (a read
            // every so often when frames cannot be counted or none come).
            if (!WaitNextFrame(x)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The frames the game's window presents.
    ztest::FrameCounter& Frames(const ztest::XServer& x) const { return x.Frames(std::stoul(window_)); }
    // Waits up to a short while for the game's next frame; false when there is no window whose
    // frames can be counted (the wait was none).
    bool WaitNextFrame(const ztest::XServer& x) const {
        if (window_.empty()) return false;
        ztest::FrameCounter& frames = Frames(x);
        if (!frames.Ok()) return false;
        frames.WaitFrames(1, std::chrono::milliseconds(50));
        return true;
    }
    // Waits until the game has drawn n more frames: input sent before now has been read by the
    // last of them once n >= 2 (the frame being drawn may have read its input before).
    bool WaitFrames(const ztest::XServer& x, int n, std::chrono::milliseconds guard = kGuard) const {
        ztest::FrameCounter& frames = Frames(x);
        EXPECT_TRUE(frames.Ok()) << "the window's frames cannot be counted (no DAMAGE extension?)";
        return frames.Ok() && frames.WaitFrames(n, guard);
    }
    // Waits, looking once a frame, until done() holds; whether it did in time.
    bool WaitUntil(const ztest::XServer& x, const std::function<bool()>& done, std::chrono::milliseconds guard = kGuard) const {
        for (const Clock::time_point end = Clock::now() + guard; Clock::now() < end; WaitFrames(x, 1, std::chrono::seconds(1)))
            if (done()) return true;
        return done();
    }
    // The window's picture once it passes the test (the first read that did), or nothing.
    std::optional<platform::DecodedImage> ScreenWhen(const ztest::XServer& x, Rect window,
                                                     const std::function<bool(const platform::DecodedImage&)>& test,
                                                     std::chrono::milliseconds guard = kGuard) const {
        std::optional<platform::DecodedImage> shown;
        WaitForScreen(x, window, [&](const platform::DecodedImage& w) {
            if (test(w)) shown = w;
            return shown.has_value();
        }, guard);
        return shown;
    }
    // The pointer at a point of the screen, once a frame has seen it there (what lies under it
    // takes hover before a press). No --sync: the tool has closed its display, a round trip, once
    // it returns, so the server has moved the pointer; and --sync waits some fifteen seconds for a
    // move when the pointer is already there.
    void PointAt(const ztest::XServer& x, int sx, int sy) const {
        x.Xdotool({"mousemove", std::to_string(sx), std::to_string(sy)});
        WaitFrames(x, 3);
    }
    // A click at a point of the screen: held until a frame has read the press (the game polls its
    // input once a frame, and a press and release between two polls are no click), then released
    // and the frame that read the release drawn.
    void ClickAtScreen(const ztest::XServer& x, int sx, int sy) const {
        PointAt(x, sx, sy);
        ClickHere(x);
    }
    // A click where the pointer stands, held as above.
    void ClickHere(const ztest::XServer& x) const {
        x.Xdotool({"mousedown", "1"});
        WaitFrames(x, 3);
        x.Xdotool({"mouseup", "1"});
        WaitFrames(x, 3);
    }
    // The pointer at a point of the window, and a click there, as above.
    void Move(const ztest::XServer& x, At at) const {
        x.Xdotool({"mousemove", "--window", window_, std::to_string(at.x), std::to_string(at.y)});
        WaitFrames(x, 3);
    }
    void Click(const ztest::XServer& x, At at) const {
        Move(x, at);
        ClickHere(x);
    }
    // Clicks at a point of the window until the screen passes the test, each click given the
    // time to show: a click that came before its button took input (still sliding in) is given
    // again. Whether it passed.
    bool ClickUntil(const ztest::XServer& x, Rect window, At at, const std::function<bool(const platform::DecodedImage&)>& test,
                    int tries = 3, std::chrono::milliseconds each = std::chrono::seconds(15)) const {
        for (int i = 0; i < tries; ++i) {
            Click(x, at);
            if (WaitForScreen(x, window, test, each)) return true;
        }
        return false;
    }
    // A key typed into the window, held as a click is.
    void TapKey(const ztest::XServer& x, const std::string& key) const {
        x.Xdotool({"windowfocus", "--sync", window_});
        x.Xdotool({"keydown", key});
        WaitFrames(x, 3);
        x.Xdotool({"keyup", key});
        WaitFrames(x, 3);
    }
    // A drag with the button held through the points of the window, each read by a frame before
    // the next; the button is released at the last.
    void DragThrough(const ztest::XServer& x, Rect window, const std::vector<std::pair<int, int>>& points) const {
        if (points.empty()) return;
        PointAt(x, window.x + points.front().first, window.y + points.front().second);
        x.Xdotool({"mousedown", "1"});
        WaitFrames(x, 3);
        for (std::size_t i = 1; i < points.size(); ++i) PointAt(x, window.x + points[i].first, window.y + points[i].second);
        x.Xdotool({"mouseup", "1"});
        WaitFrames(x, 3);
    }
    // Space, again and again, until the window passes the test (through the logo and the title's
    // prompt, each of which takes a key only once it is in).
    bool KeysUntil(const ztest::XServer& x, Rect window, const std::function<bool(const platform::DecodedImage&)>& test) const {
        for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
            TapKey(x, "space");
            if (WaitForScreen(x, window, test, std::chrono::seconds(3))) return true;
        }
        return false;
    }
    // Waits until the part of the window holds still: unchanged over several frames and at least
    // a few tenths of a second (a window has finished coming in, a fade is over).
    bool WaitStill(const ztest::XServer& x, Rect window, Rect part, std::chrono::milliseconds guard = kGuard) const {
        const Clock::time_point end = Clock::now() + guard;
        std::optional<platform::DecodedImage> last;
        while (Clock::now() < end) {
            const Clock::time_point next = Clock::now() + std::chrono::milliseconds(300);
            if (!WaitFrames(x, 3, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()))) return false;
            while (Clock::now() < next) WaitFrames(x, 1, std::chrono::milliseconds(300));
            // The part of the window, clipped to the window as well as to the screen.
            const int left = std::max(part.x, 0), top = std::max(part.y, 0);
            std::optional<platform::DecodedImage> screen =
                x.Screen(window.x + left, window.y + top, std::min(part.x + part.w, window.w) - left, std::min(part.y + part.h, window.h) - top);
            if (!screen) continue;
            platform::DecodedImage now = std::move(*screen);
            if (last && Changed(*last, now) < 0.005) return true;
            last = std::move(now);
        }
        return false;
    }
    bool WaitStill(const ztest::XServer& x, Rect window, std::chrono::milliseconds guard = kGuard) const {
        return WaitStill(x, window, {0, 0, window.w, window.h}, guard);
    }

    // The hands of a player at the window w, as the helpers above act; good while x and the game
    // live.
    ScreenHands Hands(const ztest::XServer& x, Rect w) const {
        ScreenHands h;
        h.screen = [&x, w] {
            std::optional<platform::DecodedImage> screen = x.Screen(w.x, w.y, w.w, w.h);
            return screen ? std::move(*screen) : platform::DecodedImage{};
        };
        h.move = [this, &x, w](int px, int py) { PointAt(x, w.x + px, w.y + py); };
        h.click = [this, &x, w](int px, int py) { ClickAtScreen(x, w.x + px, w.y + py); };
        h.drag = [this, &x, w](const std::vector<std::pair<int, int>>& points) { DragThrough(x, w, points); };
        h.wait_frames = [this, &x](int n) { WaitFrames(x, n); };
        h.game_log = [this] { return GameLog(); };
        return h;
    }

    // The gameplay log (on when the game data's debug table says so).
    std::string GameLog() const { return ztest::ReadWholeFile(UserFolder() / "gameplay.log"); }
    static int Occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // Waits until the gameplay log holds the line `times` times.
    bool WaitForLog(const ztest::XServer& x, const std::string& line, int times = 1, std::chrono::milliseconds guard = kGuard) const {
        return WaitUntil(x, [&] { return Occurrences(GameLog(), line) >= times; }, guard);
    }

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
    // Closes the window as its close box does; the game must end by itself, with status 0.
    void CloseAndExpectACleanExit(const ztest::XServer& x) {
        const std::optional<int> status = CloseAndWait(x);
        ASSERT_TRUE(status) << "the game did not end after its window was closed";
        ASSERT_TRUE(WIFEXITED(*status)) << *status;
        EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    }

    // The game in a window, not on the full screen, from its first start: a config.lua in the
    // fresh per-user folder.
    void PlayInAWindow() const {
        fs::create_directories(UserFolder());
        std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 0 }\n";
    }

    // With ZE_SCREENSHOT_DIR naming a folder, the picture is written there under the name.
    static void SaveScreenshot(const platform::DecodedImage& shot, const char* name) {
        if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR")) {
            EXPECT_TRUE(platform::WritePng((fs::path(dir) / name).c_str(), shot.width, shot.height, shot.texels.data()))
                << name;
        }
    }
    // The window's part of the screen as it is now, saved so.
    static void SaveScreenshot(const ztest::XServer& x, Rect w, const char* name) {
        if (!std::getenv("ZE_SCREENSHOT_DIR")) return;
        if (const std::optional<platform::DecodedImage> screen = x.Screen(w.x, w.y, w.w, w.h)) SaveScreenshot(*screen, name);
    }

    TempDir root_;
    fs::path program_ = root_.Path() / "program";
    // The program StartGame runs from the program folder.
    std::string executable_ = "veldra";
    pid_t game_ = -1;
    std::string window_;
};

}  // namespace ztest
