// A press and its release that reach the real window inside one frame (a slow frame of a loaded
// machine) are one click for the engine's input state: pressed in the next frame, released in
// the one after; a double click is two clicks. Sent with xdotool to the SDL backend's window on
// an X server of the test's own. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/z_input.h"
#include "engine/frame/z_core.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_start_fixture.h"
#include "tests/support/window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGuard = std::chrono::seconds(10);

struct QuickInput {
    const char* name;
    std::vector<std::string> xdotool;  // sends all of the input before it returns
    Uint32 last_type;                  // the SDL event that ends the input
    int last_count;                    // how many of those it sends
    int key;
    std::string edges;  // the key frame by frame after the one that sent it
};

// The key in this frame: P pressed (and down), D held, R released, - up, ? anything else.
char EdgeOf(int key) {
    const bool pressed = InputState::IsKeyPressed(key), down = InputState::IsKeyDown(key),
               released = InputState::IsKeyReleased(key);
    if (pressed && down && !released) return 'P';
    if (!pressed && down && !released) return 'D';
    if (!pressed && !down && released) return 'R';
    if (!pressed && !down && !released) return '-';
    return '?';
}

// Waits until SDL's queue holds the input's last events, so that the next frame takes all of it.
bool AllQueued(const QuickInput& input) {
    SDL_Event events[16];
    for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(events, 16, SDL_PEEKEVENT, input.last_type, input.last_type) >= input.last_count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

struct Script {
    const ztest::XServer* x = nullptr;
    std::vector<QuickInput> inputs;
    std::size_t current = 0;
    bool sent = false;
    std::string edges;  // of the current input so far
    std::vector<std::string> seen;
    std::string failure;
};
Script* g_script = nullptr;

// The engine's frame, then one step of the script: an input sent and queued whole inside one
// frame, then its key's edges recorded over the frames after.
bool ScriptFrame() {
    EngineCore::FrameFunc();
    Script& s = *g_script;
    if (s.current >= s.inputs.size() || !s.failure.empty()) return true;
    const QuickInput& input = s.inputs[s.current];
    if (!s.sent) {
        s.sent = true;
        if (s.x->Xdotool(input.xdotool) != 0 || !AllQueued(input)) s.failure = std::string(input.name) + ": not queued";
        return false;
    }
    s.edges += EdgeOf(input.key);
    if (s.edges.size() == input.edges.size()) {
        s.seen.push_back(s.edges);
        s.edges.clear();
        s.sent = false;
        ++s.current;
    }
    return false;
}

class QuickClickWindowTest : public ztest::WindowTest {
protected:
    void SetUp() override {
        if (!ztest::OnPath("xdotool")) GTEST_SKIP() << "no xdotool";
        x_ = std::make_unique<ztest::XServer>(320, 240);
        if (x_->Name().empty()) GTEST_SKIP() << "no X server could be started";
        env_.Set("DISPLAY", x_->Name());
        env_.Set("SDL_VIDEODRIVER", "x11");
        OpenWindow(64, 64);
        if (IsSkipped()) return;
        const std::string title = "quick click " + std::to_string(::getpid());
        hge_->System_SetState(HGE_TITLE, title.c_str());
        std::string found;
        x_->Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, &found);
        window_ = found.substr(0, found.find('\n'));
        ASSERT_FALSE(window_.empty()) << "the window was not found";
    }
    void TearDown() override { CloseWindow(); }

    std::unique_ptr<ztest::XServer> x_;
    ztest::ScopedEnv env_;
    std::string window_;
};

TEST_F(QuickClickWindowTest, APressAndItsReleaseInsideOneFrameAreOneClick) {
    // The pointer over the window and the keyboard's focus on it.
    ASSERT_EQ(x_->Xdotool({"windowfocus", "--sync", window_}), 0);
    ASSERT_EQ(x_->Xdotool({"mousemove", "--window", window_, "32", "32"}), 0);

    Script script;
    script.x = x_.get();
    script.inputs = {
        {"a click", {"click", "1"}, SDL_MOUSEBUTTONUP, 1, HGEK_LBUTTON, "PR-"},
        {"a double click", {"click", "--repeat", "2", "--delay", "1", "1"}, SDL_MOUSEBUTTONUP, 2, HGEK_LBUTTON, "PRPR-"},
        {"a key's press and release", {"key", "a"}, SDL_KEYUP, 1, HGEK_A, "PR-"},
    };
    g_script = &script;
    hge_->System_SetState(HGE_FRAMEFUNC, &ScriptFrame);
    ASSERT_TRUE(hge_->System_Start());
    g_script = nullptr;

    EXPECT_EQ(script.failure, "");
    ASSERT_EQ(script.seen.size(), script.inputs.size());
    for (std::size_t i = 0; i < script.inputs.size(); ++i)
        EXPECT_EQ(script.seen[i], script.inputs[i].edges) << script.inputs[i].name;
}

}  // namespace
