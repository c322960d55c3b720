// The real executable on an X display: it opens a window of the size chosen for the desktop, runs
// until the window is closed, then saves and ends with exit code 0. Skipped without an X display
// or xdotool.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/engine_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(30);

// Runs a program found on PATH with the arguments, without a shell; its exit code (-1 when it
// could not run or hung) and its output.
int RunTool(const std::vector<std::string>& args, std::string* out = nullptr) {
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    if (spawned != 0) {
        ::close(pipe_fds[0]);
        return -1;
    }
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW). Xlib is
// loaded at run time so that the test program does not link it.
bool SendCloseRequest(unsigned long window) {
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib) return false;
    auto open_display = reinterpret_cast<Display* (*)(const char*)>(::dlsym(xlib, "XOpenDisplay"));
    auto intern_atom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(::dlsym(xlib, "XInternAtom"));
    auto send_event = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(::dlsym(xlib, "XSendEvent"));
    auto flush = reinterpret_cast<int (*)(Display*)>(::dlsym(xlib, "XFlush"));
    auto close_display = reinterpret_cast<int (*)(Display*)>(::dlsym(xlib, "XCloseDisplay"));
    bool sent = false;
    if (open_display && intern_atom && send_event && flush && close_display) {
        if (Display* display = open_display(nullptr)) {
            XEvent event;
            std::memset(&event, 0, sizeof event);
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = intern_atom(display, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(intern_atom(display, "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            sent = send_event(display, window, False, NoEventMask, &event) != 0;
            flush(display);
            close_display(display);
        }
    }
    // Left loaded: an unloaded Xlib strands what it allocated.
    return sent;
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (RunTool({"xdotool", "getdisplaygeometry"}, &display_geometry_) != 0)
            GTEST_SKIP() << "no X display reachable or no xdotool";
        exe_ = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game" / "veldra";
        if (!fs::exists(exe_)) GTEST_SKIP() << "the game executable is not built";
    }

    // The environment of the game: this one with a fresh home and the real X display.
    std::vector<std::string> GameEnvironment() const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name == "HOME" || name == "XDG_DATA_HOME" || name == "XDG_RUNTIME_DIR" || name == "SDL_VIDEODRIVER" ||
                name == "SDL_AUDIODRIVER" || name == "LP_NUM_THREADS")
                continue;
            env.push_back(entry);
        }
        env.push_back("HOME=" + (root_.Path() / "home").string());
        env.push_back("XDG_RUNTIME_DIR=" + (root_.Path() / "run").string());
        env.push_back("SDL_VIDEODRIVER=x11");
        env.push_back("SDL_AUDIODRIVER=dummy");
        // Mesa draws on the game's own thread: no rasteriser thread of a driver unloaded at exit is
        // left for the leak check to trip over.
        env.push_back("LP_NUM_THREADS=0");
        return env;
    }

    fs::path UserFolder() const {
        return root_.Path() / "home/.local/share/BrenmoorEntertainment/QuillonGames/VeldraRising_Tome2_GX";
    }

    ztest::TempDir root_;
    fs::path exe_;
    std::string display_geometry_;
};

TEST_F(GameWindowTest, OpensAWindowOfTheChosenSizeAndEndsWithExitCodeZeroWhenItIsClosed) {
    int display_w = 0, display_h = 0;
    ASSERT_EQ(std::sscanf(display_geometry_.c_str(), "%d %d", &display_w, &display_h), 2);
    // The size the game must choose for a desktop without panels.
    const std::string expected = display_w >= 1366 && display_h >= 768   ? "1366x768"
                                 : display_w >= 1280 && display_h >= 768 ? "1280x768"
                                 : display_w >= 1024 && display_h >= 768 ? "1024x768"
                                                                         : "800x600";
    fs::create_directories(UserFolder());
    fs::create_directories(root_.Path() / "run");
    fs::permissions(root_.Path() / "run", fs::perms::owner_all);
    root_.Write(fs::relative(UserFolder() / "config.lua", root_.Path()).string(), "CONFIG = { fullscreen = 0 }\n");

    std::vector<std::string> env = GameEnvironment();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = exe_.string();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    std::string window;
    const Clock::time_point end = Clock::now() + kTimeout;
    while (window.empty() && Clock::now() < end) {
        std::string found;
        if (RunTool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}, &found) == 0)
            window = found.substr(0, found.find('\n'));
        if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended before its window showed";
    }
    // A busy X server may report the window before it takes its final size: the size must come,
    // not be there on the first look.
    std::string geometry;
    while (!window.empty() && Clock::now() < end) {
        RunTool({"xdotool", "getwindowgeometry", window}, &geometry);
        if (geometry.find("Geometry: " + expected) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const bool sent = !window.empty() && SendCloseRequest(std::stoul(window));

    int status = 0;
    bool ended = false;
    while (Clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ASSERT_FALSE(window.empty()) << "no window appeared";
    EXPECT_NE(geometry.find("Geometry: " + expected), std::string::npos) << geometry;
    EXPECT_TRUE(sent);
    ASSERT_TRUE(ended) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(UserFolder() / "options.lua"));  // the game's saves ran at exit
}

}  // namespace
