// Real key and mouse events, sent with xdotool to the engine's window on an X server of the
// test's own, reach InputState through the engine's frame. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/core/z_input.h"
#include "engine/core/z_userdata.h"
#include "engine/frame/z_core.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/instance_lock.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_start_fixture.h"
#include "tests/support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// The tests run the engine's own frame loop and let a script of steps drive it from inside.
// TypedScriptFrame sends a step's action in one frame and polls its condition in the later ones,
// so the events pass through the real window and queue in between. The script is a local of the
// test, reached through g_typed, which must be set before Run. The fixture has to choose the
// display, backend and window size before Init opens the window. A step that outlasts this timeout
// ends the run and leaves its name for the checks after Shutdown.
constexpr auto kStepTimeout = std::chrono::seconds(10);

// Runs xdotool on the test's own X server (this process's DISPLAY, set by the fixture).
int Xdotool(const std::vector<std::string>& args, std::string* out = nullptr) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return ztest::RunTool(argv, out);
}

// Reads one number from lines of the form KEY=value: "X=200" with key "X" gives 200. The key must
// start the line and be followed by "=", so a longer name ending in X does not match. Gives -1
// when no line has the key.
int ShellValue(const std::string& shell_output, const std::string& key) {
    std::istringstream in(shell_output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) return std::atoi(line.c_str() + key.size() + 1);
    return -1;
}

// One step of the script: an action sent once, then a condition awaited frame by frame.
struct Step {
    std::string name;
    // May be null for a step that only waits.
    std::function<void()> action;
    // May be null too; the step then passes in the frame after its action.
    std::function<bool()> done;
};

struct TypedScript {
    std::vector<Step> steps;
    // Equals steps.size() only once every step has passed, which the tests check at the end.
    std::size_t current = 0;
    bool started = false;
    Clock::time_point step_start;
    std::string failed_step;
    std::u16string typed;  // every character of every frame
    int frames = 0;
};
// The frame function takes no arguments, so it finds the running script here.
TypedScript* g_typed = nullptr;

bool TypedScriptFrame() {
    TypedScript& s = *g_typed;
    ++s.frames;
    // Collected before any step runs, so text that arrives in a frame that starts or ends a step
    // is kept, and an action that clears it drops this frame's text as well.
    s.typed += InputState::GetTypedText();
    if (s.current >= s.steps.size()) {
        EngineCore::RequestExit();
        return false;
    }
    Step& step = s.steps[s.current];
    if (!s.started) {
        s.started = true;
        s.step_start = Clock::now();
        if (step.action) step.action();
        return false;  // events sent now arrive with a later frame
    }
    if (!step.done || step.done()) {
        ++s.current;
        s.started = false;
    } else if (Clock::now() - s.step_start > kStepTimeout) {
        // The step index stays where it is, so a timed-out script also fails the check that all
        // steps were passed.
        s.failed_step = step.name;
        EngineCore::RequestExit();
    }
    return false;
}

bool Typed(const TypedScript& s, char16_t c) { return s.typed.find(c) != std::u16string::npos; }

class XdotoolInputTest : public ztest::EngineStartTest {
protected:
    void SetUp() override {
        // The base goes first, as the lines below build on its environment, folders and program
        // folder. A skip leaves SetUp only; TearDown still runs.
        EngineStartTest::SetUp();
        if (!ztest::OnPath("xdotool")) GTEST_SKIP() << "no xdotool";
        // An X server of the test's own: no other test's window takes the focus or the keys.
        x_ = std::make_unique<ztest::XServer>(640, 480);
        if (x_->Name().empty()) GTEST_SKIP() << "no X server could be started";
        env_.Set("DISPLAY", x_->Name());
        env_.Set("SDL_VIDEODRIVER", "x11");
        // The real window, over the fixture's program folder.
        sdl_backend_ = SdlBackend();
        sdl_backend_.program_folder = HeadlessBackend().program_folder;
        // The engine is handed the address of a member, so TearDown must install the headless
        // backend again before this fixture is destroyed.
        InstallHgeBackend(&sdl_backend_);
        // The process id keeps the title distinct, and the window search matches the whole title.
        title_ = "xdotool input " + std::to_string(::getpid());
        root_.Write("program/z_title.lua", "TITLE = { title = '" + title_ + "' }\n");
        WriteConfig("CONFIG = { fullscreen = false }\n");
        // Smaller than the 640 x 480 screen, so the window fits on it whole. The pointer targets
        // 100, 60 and 200, 150 both lie inside.
        EngineConfig::screen_width = 320;
        EngineConfig::screen_height = 240;
        EngineCore::SetFrameFunc(&TypedScriptFrame);
    }
    void TearDown() override {
        EngineStartTest::TearDown();
        InstallHgeBackend(&HeadlessBackend());
    }
    std::string title_;
    HgeBackend sdl_backend_{};
    std::unique_ptr<ztest::XServer> x_;
};

TEST_F(XdotoolInputTest, KeysButtonsWheelAndPointerReachTheInputState) {
    TypedScript script;
    g_typed = &script;
    std::string window;
    int raises_before = 0;

    // The order matters: A stays down from its key-down step through the held step until the
    // key-up. Pressed and released are looked at in every frame, so a state that lasts a single
    // frame is still seen.
    script.steps = {
        {"find and focus the window",
         [&] {
             std::string found;
             Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title_ + "$"}, &found);
             // Keeps the first match only. When nothing was found the name stays empty, and the
             // step runs into its timeout.
             window = found.substr(0, found.find('\n'));
             // A corner away from other tests' centred windows, on top, with the keyboard focus.
             Xdotool({"windowmove", "--sync", window, "0", "0"});
             Xdotool({"windowraise", window});
             Xdotool({"windowfocus", "--sync", window});
         },
         [&] { return !window.empty(); }},
        {"key A goes down", [] { Xdotool({"keydown", "a"}); }, [] { return InputState::IsKeyPressed(HGEK_A); }},
        {"key A is held",
         nullptr,
         [] { return InputState::IsKeyDown(HGEK_A) && !InputState::IsKeyPressed(HGEK_A); }},
        {"key A goes up", [] { Xdotool({"keyup", "a"}); }, [] { return InputState::IsKeyReleased(HGEK_A); }},
        {"Backspace types 8", [] { Xdotool({"key", "BackSpace"}); }, [&] { return Typed(script, 8); }},
        {"Enter types 13", [] { Xdotool({"key", "Return"}); }, [&] { return Typed(script, 13); }},
        // Faster than frames: every letter arrives, in order, the doubled one twice.
        {"a word typed fast arrives whole",
         [&] {
             // Drops the earlier Backspace, Enter and letters, so that the count of four below is
             // of this word alone.
             script.typed.clear();
             Xdotool({"type", "--delay", "1", "abba"});
         },
         [&] { return script.typed.size() >= 4; }},
        {"pointer moves",
         [&] { Xdotool({"mousemove", "--window", window, "100", "60"}); },
         [] {
             const hgeVector p = InputState::GetMousePos();
             return std::fabs(p.x - 100) <= 1 && std::fabs(p.y - 60) <= 1;
         }},
        {"left button goes down", [] { Xdotool({"mousedown", "1"}); },
         [] { return InputState::IsKeyPressed(HGEK_LBUTTON); }},
        {"left button goes up", [] { Xdotool({"mouseup", "1"}); },
         [] { return InputState::IsKeyReleased(HGEK_LBUTTON); }},
        {"wheel turns", [] { Xdotool({"click", "4"}); }, [] { return InputState::GetMouseWheel() > 0; }},
        {"pointer is warped",
         [] { InputState::SetMousePos(200, 150); },
         [&] {
             // The other direction: the engine moves the pointer and the X server is asked where
             // it is. Both answers are in screen coordinates, so the window's origin is
             // subtracted; with the window at 0, 0 the pointer must be at 200, 150. A failed query
             // only means another try in the next frame.
             std::string where, geometry;
             if (Xdotool({"getmouselocation", "--shell"}, &where) != 0) return false;
             if (Xdotool({"getwindowgeometry", "--shell", window}, &geometry) != 0) return false;
             return ShellValue(where, "X") - ShellValue(geometry, "X") == 200 &&
                    ShellValue(where, "Y") - ShellValue(geometry, "Y") == 150;
         }},
        {"a later start's raise request is served on the real window",
         [&] {
             // Only growth counts, so requests served before this step do not matter.
             raises_before = z_engine::SingleInstance::RequestsServed();
             platform::InstanceLock::NotifyHolder(Path("run"), UserFolder(), std::string("QuillonGames.") + kProduct);
         },
         [&] { return z_engine::SingleInstance::RequestsServed() > raises_before; }},
    };

    ASSERT_TRUE(EngineCore::Init()) << "the window did not open";
    // After Init, which loads the libraries, and before Shutdown, which could let go of them.
    ztest::PinLoadedLibraries();
    EngineCore::Run();
    EngineCore::Shutdown();
    g_typed = nullptr;

    EXPECT_EQ(script.failed_step, "") << "after " << script.frames << " frames";
    EXPECT_EQ(script.current, script.steps.size());
    EXPECT_TRUE(Typed(script, u'a')) << "the key-down of A typed its letter";
    // Looks for the letters side by side, so a swapped order or a single b fails even if four
    // characters came.
    EXPECT_NE(script.typed.find(u"abba"), std::u16string::npos) << "the word typed fast";
}

int g_typed_mode_switches = 0;
bool CountTypedModeSwitch() {
    ++g_typed_mode_switches;
    return true;
}

TEST_F(XdotoolInputTest, AltEnterSwitchesToFullScreenAndBackAndTheGameSeesNoEnter) {
    TypedScript script;
    g_typed = &script;
    // A global outlives the test, so a repeated run would otherwise start from the old count.
    g_typed_mode_switches = 0;
    EngineCore::SetModeSwitchFunc(&CountTypedModeSwitch);
    std::string window;
    script.steps = {
        {"find and focus the window",
         [&] {
             std::string found;
             Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title_ + "$"}, &found);
             window = found.substr(0, found.find('\n'));
             Xdotool({"windowfocus", "--sync", window});
         },
         [&] { return !window.empty(); }},
        {"Alt+Enter: full screen", [] { Xdotool({"key", "alt+Return"}); },
         [] { return g_typed_mode_switches == 1 && EngineConfig::fullscreen; }},
        {"Alt+Enter again: the window", [&] {
             // Keys go to the focused window, so the focus is given again after the mode switch.
             Xdotool({"windowfocus", "--sync", window});
             Xdotool({"key", "alt+Return"});
         },
         [] { return g_typed_mode_switches == 2 && !EngineConfig::fullscreen; }},
        // A plain Enter afterwards is the game's again.
        {"Enter types 13", [] { Xdotool({"key", "Return"}); }, [&] { return Typed(script, 13); }},
    };

    ASSERT_TRUE(EngineCore::Init()) << "the window did not open";
    ztest::PinLoadedLibraries();
    EngineCore::Run();
    EngineCore::Shutdown();
    g_typed = nullptr;
    // The hook is global to the engine and would otherwise go on counting in later tests.
    EngineCore::SetModeSwitchFunc(nullptr);

    EXPECT_EQ(script.failed_step, "") << "after " << script.frames << " frames, " << g_typed_mode_switches << " switches";
    // Exactly two: a third would mean that one Alt+Enter switched more than once.
    EXPECT_EQ(g_typed_mode_switches, 2);
    // Return is sent three times, twice with Alt, and only the plain one may type its character
    // 13.
    EXPECT_EQ(std::count(script.typed.begin(), script.typed.end(), u'\r'), 1) << "an Alt+Enter typed its Enter";
}

}  // namespace
