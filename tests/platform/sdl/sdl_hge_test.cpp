// The SDL backend's interface: main loop, display modes, log and snapshot files, start-up
// failure, the shared interface object, the keyboard, text and mouse events of one frame
// (key codes, typed characters, held keys, wheel and mouse positions), and a layout scaled and
// centred on the canvas, for drawing and for the pointer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/sdl/sdl_window_fixture.h"
#include "tests/support/failing_allocations.h"

namespace {

struct LoopRecord {
    std::vector<std::string> calls;
    int frames = 0;
    int end_at_frame = 0;
    bool exit_allows = false;
    std::vector<float> deltas;
    std::vector<float> times;
};
LoopRecord g_loop;

void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}

bool LoopFrame() {
    HGE* hge = CreateSdlHge();
    ++g_loop.frames;
    g_loop.calls.push_back("frame" + std::to_string(g_loop.frames));
    g_loop.deltas.push_back(hge->Timer_GetDelta());
    g_loop.times.push_back(hge->Timer_GetTime());
    hge->Release();
    if (g_loop.frames == 1) {
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        SDL_Delay(5);
    }
    return g_loop.frames == g_loop.end_at_frame;
}
bool LoopRender() {
    g_loop.calls.push_back("render" + std::to_string(g_loop.frames));
    return false;
}
bool LoopExit() {
    g_loop.calls.push_back("exit");
    return g_loop.exit_allows;
}
bool LoopFocusLost() {
    g_loop.calls.push_back("lost");
    return false;
}
bool LoopFocusGain() {
    g_loop.calls.push_back("gain");
    return false;
}

int g_mode_switches = 0;
bool CountModeSwitch() {
    ++g_mode_switches;
    return true;
}

}  // namespace

TEST_F(SdlWindowTest, LoopRunsFramesUntilTheFrameFunctionEndsIt) {
    hge_->System_SetState(HGE_FRAMEFUNC, &LoopFrame);
    hge_->System_SetState(HGE_RENDERFUNC, &LoopRender);
    hge_->System_SetState(HGE_EXITFUNC, &LoopExit);
    hge_->System_SetState(HGE_FOCUSLOSTFUNC, &LoopFocusLost);
    hge_->System_SetState(HGE_FOCUSGAINFUNC, &LoopFocusGain);

    // The exit function refuses the close; the frame function ends the loop on frame 3, which
    // is not drawn.
    g_loop = LoopRecord{};
    g_loop.end_at_frame = 3;
    ASSERT_TRUE(hge_->System_Start());
    EXPECT_EQ(g_loop.calls, (std::vector<std::string>{"frame1", "render1", "lost", "gain", "exit", "frame2",
                                                       "render2", "frame3"}));
    ASSERT_EQ(g_loop.deltas.size(), 3u);
    EXPECT_GE(g_loop.deltas[1], 0.004f) << "real frame time, the 5 ms of frame 1 included";
    EXPECT_LT(g_loop.deltas[1], 5.0f);
    EXPECT_GT(g_loop.times[2], g_loop.times[0]);

    // An allowed close ends the loop before the frame function runs.
    g_loop = LoopRecord{};
    g_loop.exit_allows = true;
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    ASSERT_TRUE(hge_->System_Start());
    EXPECT_EQ(g_loop.calls, (std::vector<std::string>{"exit"}));
}

TEST_F(SdlWindowTest, FullScreenFitsTheCanvasToTheDesktop) {
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_WINDOWED, false);
    hge_->System_SetState(HGE_SCREENWIDTH, 64);
    hge_->System_SetState(HGE_SCREENHEIGHT, 32);
    hge_->System_SetState(FullscreenWidthState, -1);
    hge_->System_SetState(FullscreenHeightState, -1);
    hge_->System_SetState(ModeSwitchFuncState, &CountModeSwitch);
    ASSERT_TRUE(Initiate()) << hge_->System_GetErrorMessage();

    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(hge_->System_GetState(FullscreenWidthState), desktop.w);
    EXPECT_EQ(hge_->System_GetState(FullscreenHeightState), desktop.h);
    auto* window = static_cast<SDL_Window*>(hge_->System_GetState(HGE_HWND));
    ASSERT_NE(window, nullptr);
    int window_w = 0, window_h = 0;
    SDL_GetWindowSize(window, &window_w, &window_h);
    EXPECT_EQ(window_w, desktop.w);
    EXPECT_EQ(window_h, desktop.h);

    // The mouse over the letterboxed canvas reads in canvas pixels.
    const float scale = std::min(static_cast<float>(window_w) / 64.0f, static_cast<float>(window_h) / 32.0f);
    const float left = (static_cast<float>(window_w) - 64.0f * scale) / 2.0f;
    const float top = (static_cast<float>(window_h) - 32.0f * scale) / 2.0f;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<int>(left + 48.0f * scale);
    motion.motion.y = static_cast<int>(top + 10.0f * scale);
    SDL_PushEvent(&motion);
    hge_->System_SetState(HGE_FRAMEFUNC, +[] { return true; });
    ASSERT_TRUE(hge_->System_Start());
    float x = 0, y = 0;
    hge_->Input_GetMousePos(&x, &y);
    EXPECT_NEAR(x, 48.0f, 0.5f);
    EXPECT_NEAR(y, 10.0f, 0.5f);

    // Drawing and snapshots keep the logical size.
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF00FF00);
    hge_->Gfx_EndScene();
    const platform::DecodedImage shot = Shot();
    EXPECT_EQ(shot.width, 64);
    EXPECT_EQ(shot.height, 32);
    EXPECT_TRUE(RgbNear(Pixel(shot, 63, 31), 0x00FF00));

    // Switching at run time: a window of the canvas size, then the desktop again, each reported.
    g_mode_switches = 0;
    hge_->System_SetState(HGE_WINDOWED, true);
    EXPECT_EQ(g_mode_switches, 1);
    SDL_GetWindowSize(window, &window_w, &window_h);
    EXPECT_EQ(window_w, 64);
    EXPECT_EQ(window_h, 32);
    hge_->System_SetState(HGE_WINDOWED, true);
    EXPECT_EQ(g_mode_switches, 1) << "no switch, no report";
    hge_->System_SetState(HGE_WINDOWED, false);
    EXPECT_EQ(g_mode_switches, 2);
    EXPECT_EQ(hge_->System_GetState(FullscreenWidthState), desktop.w);
}

TEST_F(SdlWindowTest, LogAndSnapshotFiles) {
    // The log file is truncated when set and takes each line verbatim.
    const std::string log = TempFile("game.log");
    std::ofstream(log) << "old run\n";
    hge_->System_SetState(HGE_LOGFILE, log.c_str());
    hge_->System_Log("100% %s done");
    hge_->System_Log("second");
    EXPECT_EQ(ztest::ReadWholeFile(log), "100% %s done\nsecond\n");
    hge_->System_SetState(HGE_LOGFILE, "");
    hge_->System_Log("dropped");
    EXPECT_EQ(ztest::ReadWholeFile(log), "100% %s done\nsecond\n");

    // A snapshot without a name takes the first free "shotNNN.png" of the working folder.
    const std::filesystem::path old_dir = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::ofstream("shot001.png") << "taken";
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF336699);
    hge_->Gfx_EndScene();
    hge_->System_Snapshot(nullptr);
    std::filesystem::current_path(old_dir);
    EXPECT_EQ(ztest::ReadWholeFile(TempFile("shot001.png")), "taken");
    platform::DecodedImage image;
    ASSERT_TRUE(DecodeFile(TempFile("shot002.png"), image));
    EXPECT_TRUE(RgbNear(Pixel(image, 5, 5), 0x336699));
}

// A driver that doesn't exist, or no display to open where SDL would run offscreen unasked: the
// start fails with its reason, and nothing runs windowless.
TEST(SdlInterfaceTest, FailedStartReportsWhy) {
    struct Case {
        const char* what;
        const char* driver;   // nullptr: unset
        const char* display;  // nullptr: unset
    };
    const Case cases[] = {
        {"no such driver", "no-such-driver", nullptr},
        {"a display nobody serves", nullptr, ":919"},
    };
    const char* const names[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::pair<bool, std::string>> saved;
    for (const char* n : names) {
        const char* v = std::getenv(n);
        saved.emplace_back(v != nullptr, v ? v : "");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unsetenv("WAYLAND_DISPLAY");
        if (c.driver) setenv("SDL_VIDEODRIVER", c.driver, 1);
        else unsetenv("SDL_VIDEODRIVER");
        if (c.display) setenv("DISPLAY", c.display, 1);
        else unsetenv("DISPLAY");
        HGE* hge = CreateSdlHge();
        hge->System_SetState(HGE_WINDOWED, true);
        EXPECT_FALSE(hge->System_Initiate());
        EXPECT_NE(std::string(hge->System_GetErrorMessage()), "");
        EXPECT_EQ(hge->System_GetState(HGE_HWND), nullptr);
        EXPECT_FALSE(hge->Gfx_BeginScene());
        EXPECT_EQ(hge->Texture_Create(4, 4), 0u);
        hge->Release();
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i].first) setenv(names[i], saved[i].second.c_str(), 1);
        else unsetenv(names[i]);
    }
}

// Memory short at the start, as under an address-space limit below the game's need (the
// renderer's large blocks refused): the start fails with its reason instead of ending the
// process, and a later start, with the memory there, opens the window.
TEST(SdlInterfaceTest, AStartShortOfMemoryFailsWithItsReasonAndALaterOneOpens) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    HGE* hge = CreateSdlHge();
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_SCREENWIDTH, 64);
    hge->System_SetState(HGE_SCREENHEIGHT, 64);
    {
        const ztest::FailingAllocations short_of_memory(256u << 10);
        EXPECT_FALSE(hge->System_Initiate());
        EXPECT_GT(short_of_memory.Refused(), 0);
    }
    EXPECT_EQ(std::string(hge->System_GetErrorMessage()), "Can't open the window: out of memory");
    EXPECT_EQ(hge->System_GetState(HGE_HWND), nullptr);
    EXPECT_TRUE(hge->System_Initiate()) << hge->System_GetErrorMessage();
    ztest::PinLoadedLibraries();
    hge->Release();
}

TEST(SdlInterfaceTest, OneObjectSharedByReference) {
    HGE* first = CreateSdlHge();
    HGE* second = CreateSdlHge();
    EXPECT_EQ(first, second);
    first->System_SetState(HGE_SCREENWIDTH, 320);
    first->Release();
    EXPECT_EQ(second->System_GetState(HGE_SCREENWIDTH), 320) << "alive while referenced";
    second->Release();
    HGE* fresh = CreateSdlHge();
    EXPECT_EQ(fresh->System_GetState(HGE_SCREENWIDTH), 800) << "a new object after the last release";
    fresh->Release();
}

// ---- Input

namespace {

struct FrameRecord {
    std::vector<hgeInputEvent> events;
    int chr = 0, wheel = 0;
    float mouse_x = 0, mouse_y = 0;
    bool shift = false, a = false, backspace = false, rbutton = false, lbutton = false;
};
FrameRecord g_frame;

bool RecordFrame() {
    HGE* hge = CreateSdlHge();  // the same interface, one more reference
    hgeInputEvent e;
    while (hge->Input_GetEvent(&e)) g_frame.events.push_back(e);
    g_frame.chr = hge->Input_GetChar();
    g_frame.wheel = hge->Input_GetMouseWheel();
    hge->Input_GetMousePos(&g_frame.mouse_x, &g_frame.mouse_y);
    g_frame.shift = hge->Input_GetKeyState(HGEK_SHIFT);
    g_frame.a = hge->Input_GetKeyState(HGEK_A);
    g_frame.backspace = hge->Input_GetKeyState(HGEK_BACKSPACE);
    g_frame.rbutton = hge->Input_GetKeyState(HGEK_RBUTTON);
    g_frame.lbutton = hge->Input_GetKeyState(HGEK_LBUTTON);
    hge->Release();
    return true;  // one frame
}

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event Key(bool down, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event Button(bool down, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace

TEST_F(SdlWindowTest, InputEventsOfOneFrame) {
    struct Step {
        SDL_Event sdl;
        bool reported;  // false: the event must not produce an input event
        hgeInputEvent expected;
    };
    const auto key = [](int type, int code, int chr, int flags = 0) {
        hgeInputEvent e;
        e.type = type;
        e.key = code;
        e.chr = chr;
        e.flags = flags;
        return e;
    };
    const auto mouse = [](int type, int code, float x, float y, int wheel = 0) {
        hgeInputEvent e;
        e.type = type;
        e.key = code;
        e.x = x;
        e.y = y;
        e.wheel = wheel;
        return e;
    };
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    SDL_Event wheel_up{};
    wheel_up.type = SDL_MOUSEWHEEL;
    wheel_up.wheel.y = 2;
    SDL_Event wheel_down = wheel_up;
    wheel_down.wheel.y = -1;
    const Step steps[] = {
        {Key(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), true, key(INPUT_KEYDOWN, HGEK_SHIFT, 0, HGEINP_SHIFT)},
        {Key(true, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), true, key(INPUT_KEYDOWN, HGEK_A, 'A', HGEINP_SHIFT)},
        {Text("A"), false, {}},
        {Key(false, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), true, key(INPUT_KEYUP, HGEK_A, 0, HGEINP_SHIFT)},
        // The right Shift goes down before the left one comes up: Shift stays held.
        {Key(true, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_SHIFT), true, key(INPUT_KEYDOWN, HGEK_SHIFT, 0, HGEINP_SHIFT)},
        {Key(false, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_RSHIFT), true, key(INPUT_KEYUP, HGEK_SHIFT, 0, HGEINP_SHIFT)},
        {Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), true, key(INPUT_KEYDOWN, HGEK_BACKSPACE, 8)},
        {Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, true), true,
         key(INPUT_KEYDOWN, HGEK_BACKSPACE, 8, HGEINP_REPEAT)},
        {Key(true, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM), true,
         key(INPUT_KEYDOWN, HGEK_ENTER, 13, HGEINP_NUMLOCK)},
        {Key(true, SDL_SCANCODE_KP_5, SDLK_KP_5), true, key(INPUT_KEYDOWN, HGEK_NUMPAD0 + 5, '5')},
        {Text("5"), false, {}},
        {Key(true, SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON), true, key(INPUT_KEYDOWN, HGEK_SEMICOLON, ';')},
        {Text(";"), false, {}},
        {Key(true, SDL_SCANCODE_F12, SDLK_F12), true, key(INPUT_KEYDOWN, HGEK_F12, 0)},
        // AZERTY: the key labelled A sits where Q is; the digit row types symbols.
        {Key(true, SDL_SCANCODE_Q, SDLK_a), true, key(INPUT_KEYDOWN, HGEK_A, 0)},
        {Key(true, SDL_SCANCODE_1, SDLK_AMPERSAND), true, key(INPUT_KEYDOWN, HGEK_0 + 1, '&')},
        {Text("&"), false, {}},
        {Key(true, SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN), false, {}},
        {Text("\xC3\xA9"), true, key(INPUT_KEYDOWN, 0, 0xE9)},  // Latin-1 fits one byte
        {Text("\xE2\x82\xAC"), false, {}},                    // the euro sign does not
        {motion, true, mouse(INPUT_MOUSEMOVE, 0, 10, 20)},
        {Button(true, SDL_BUTTON_RIGHT, 5, 6), true, mouse(INPUT_MBUTTONDOWN, HGEK_RBUTTON, 5, 6)},
        {Button(true, SDL_BUTTON_LEFT, 7, 8), true, mouse(INPUT_MBUTTONDOWN, HGEK_LBUTTON, 7, 8)},
        {Button(false, SDL_BUTTON_LEFT, 9, 8), true, mouse(INPUT_MBUTTONUP, HGEK_LBUTTON, 9, 8)},
        {wheel_up, true, mouse(INPUT_MOUSEWHEEL, 0, 9, 8, 2)},
        {wheel_down, true, mouse(INPUT_MOUSEWHEEL, 0, 9, 8, -1)},
        // Text with no key-down waiting for it arrives as a key-down of its own.
        {Text("x"), true, key(INPUT_KEYDOWN, 0, 'x')},
    };
    for (const Step& s : steps) Push(s.sdl);

    // A button that goes down and up again inside the frame lets what follows wait for later
    // frames, a key only its own later changes: the frames run until nothing is left.
    hge_->System_SetState(HGE_FRAMEFUNC, &RecordFrame);
    std::vector<FrameRecord> frames;
    std::vector<hgeInputEvent> events;
    const auto held = [](const FrameRecord& r) {
        return std::vector<bool>{r.shift, r.a, r.backspace, r.rbutton, r.lbutton};
    };
    bool idle = false;
    do {
        g_frame = FrameRecord{};
        ASSERT_TRUE(hge_->System_Start());
        idle = !frames.empty() && g_frame.events.empty() && held(g_frame) == held(frames.back());
        frames.push_back(g_frame);
        events.insert(events.end(), g_frame.events.begin(), g_frame.events.end());
    } while (!idle && frames.size() < 20);
    frames.pop_back();  // the frame with nothing left
    ASSERT_FALSE(frames.empty());

    std::vector<hgeInputEvent> expected;
    for (const Step& s : steps)
        if (s.reported) expected.push_back(s.expected);
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        const hgeInputEvent& got = events[i];
        const hgeInputEvent& want = expected[i];
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.key, want.key);
        EXPECT_EQ(got.chr, want.chr);
        if (want.type == INPUT_KEYDOWN || want.type == INPUT_KEYUP) {
            EXPECT_EQ(got.flags, want.flags);
        } else {
            EXPECT_EQ(got.wheel, want.wheel);
            EXPECT_FLOAT_EQ(got.x, want.x);
            EXPECT_FLOAT_EQ(got.y, want.y);
        }
    }
    // The events' own readings from the last frame that had events; the keys as they stay.
    const auto with_events =
        std::find_if(frames.rbegin(), frames.rend(), [](const FrameRecord& r) { return !r.events.empty(); });
    ASSERT_NE(with_events, frames.rend());
    EXPECT_EQ(with_events->chr, 'x') << "the last key-down's character";
    EXPECT_EQ(with_events->wheel, 1);
    EXPECT_FLOAT_EQ(with_events->mouse_x, 9);
    EXPECT_FLOAT_EQ(with_events->mouse_y, 8);
    const FrameRecord& last = frames.back();
    EXPECT_TRUE(last.shift);
    EXPECT_TRUE(last.a) << "the AZERTY A is still down";
    EXPECT_TRUE(last.backspace);
    EXPECT_TRUE(last.rbutton);
    EXPECT_FALSE(last.lbutton);
    EXPECT_FALSE(hge_->Input_GetKeyState(300));

    // Every key event before the click came in the first frame, whatever key waited; the text
    // typed after the click waited for its release. The typed A read down, up, and down again
    // (the AZERTY A), each in a frame of its own.
    for (std::size_t f = 1; f < frames.size(); ++f)
        for (const hgeInputEvent& e : frames[f].events)
            if (e.type == INPUT_KEYDOWN || e.type == INPUT_KEYUP) {
                EXPECT_TRUE(f == 1 && e.chr == 'x') << "a key event in frame " << f << ": " << e.key << " " << e.chr;
            }
    std::string a;
    for (const FrameRecord& r : frames) a += r.a ? 'D' : 'U';
    EXPECT_EQ(a.substr(0, 3), "DUD");
    // The left button read down in a frame of its own with the pointer where it was pressed.
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const FrameRecord& r = frames[f];
        SCOPED_TRACE("frame " + std::to_string(f));
        for (const hgeInputEvent& e : r.events) {
            if (e.type == INPUT_MBUTTONDOWN && e.key == HGEK_LBUTTON) {
                EXPECT_TRUE(r.lbutton);
                EXPECT_FLOAT_EQ(r.mouse_x, 7);
                EXPECT_FLOAT_EQ(r.mouse_y, 8);
            } else if (e.type == INPUT_MBUTTONUP && e.key == HGEK_LBUTTON) {
                EXPECT_FALSE(r.lbutton);
            }
        }
    }
}

// ---- A layout on the canvas

class SdlLayoutTest : public SdlWindowTest {
protected:
    // A 96x48 canvas with a 64x64 layout: scaled by 0.75 to 48x48, 24 pixels of margin each side.
    void SetUp() override {
        SdlWindowTest::SetUp();
        if (IsSkipped()) return;
        hge_->System_Shutdown();
        hge_->System_SetState(HGE_SCREENWIDTH, 96);
        hge_->System_SetState(HGE_SCREENHEIGHT, 48);
        hge_->System_SetState(LayoutWidthState, 64);
        hge_->System_SetState(LayoutHeightState, 64);
        ASSERT_TRUE(Initiate()) << hge_->System_GetErrorMessage();
    }
};

TEST_F(SdlLayoutTest, TheLayoutIsDrawnScaledAndCentredWithItsMarginsShowing) {
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000);
    // A wide background past both edges of the layout, the layout itself, a mark at its origin.
    const hgeQuad background = Rect(-32, 0, 96, 64, 0xFF0000FF);
    const hgeQuad layout = Rect(0, 0, 64, 64, 0xFFFF0000);
    const hgeQuad mark = Rect(0, 0, 8, 8, 0xFF00FF00);
    hge_->Gfx_RenderQuad(&background);
    hge_->Gfx_RenderQuad(&layout);
    hge_->Gfx_RenderQuad(&mark);
    const platform::DecodedImage shot = Shot();
    hge_->Gfx_EndScene();
    ASSERT_EQ(shot.width, 96);
    ASSERT_EQ(shot.height, 48);
    struct Probe {
        int x, y;
        DWORD rgb;
    };
    const Probe probes[] = {
        {0, 0, 0x0000FF},  {23, 24, 0x0000FF}, {95, 47, 0x0000FF}, {72, 24, 0x0000FF},  // the margins
        {24, 0, 0x00FF00}, {29, 5, 0x00FF00},                                          // the mark, 6 pixels
        {30, 5, 0xFF0000}, {24, 47, 0xFF0000}, {71, 24, 0xFF0000},                     // the layout
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(RgbNear(Pixel(shot, p.x, p.y), p.rgb)) << "at " << p.x << "," << p.y;
}

TEST_F(SdlLayoutTest, ThePointerReadsInLayoutUnitsAndIsWarpedBackOntoTheSamePixel) {
    hge_->System_SetState(HGE_FRAMEFUNC, &RecordFrame);
    struct Pixel {
        int x, y;
    };
    for (const Pixel p : {Pixel{0, 0}, Pixel{23, 47}, Pixel{24, 10}, Pixel{41, 17}, Pixel{70, 1}, Pixel{95, 47}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = p.x;
        motion.motion.y = p.y;
        Push(motion);
        g_frame = FrameRecord{};
        ASSERT_TRUE(hge_->System_Start());
        const float want_x = static_cast<float>(p.x - 24) / 0.75f, want_y = static_cast<float>(p.y) / 0.75f;
        EXPECT_NEAR(g_frame.mouse_x, want_x, 1e-3f);
        EXPECT_NEAR(g_frame.mouse_y, want_y, 1e-3f);
        ASSERT_FALSE(g_frame.events.empty());
        EXPECT_NEAR(g_frame.events.back().x, want_x, 1e-3f);
        EXPECT_NEAR(g_frame.events.back().y, want_y, 1e-3f);

        hge_->Input_SetMousePos(g_frame.mouse_x, g_frame.mouse_y);
        int x = -1, y = -1;
        SDL_PumpEvents();
        SDL_GetMouseState(&x, &y);
        EXPECT_EQ(x, p.x);
        EXPECT_EQ(y, p.y);
        float read_x = 0, read_y = 0;
        hge_->Input_GetMousePos(&read_x, &read_y);
        EXPECT_NEAR(read_x, want_x, 1e-3f);
        EXPECT_NEAR(read_y, want_y, 1e-3f);
    }
}

// Full screen: the layout is fitted to the desktop's shape, not to the letterboxed canvas's, so
// its margins are the desktop's; a snapshot is still the canvas's size and shape.
TEST_F(SdlLayoutTest, InFullScreenTheLayoutFillsTheDesktopsShape) {
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_WINDOWED, false);
    hge_->System_SetState(FullscreenWidthState, -1);
    hge_->System_SetState(FullscreenHeightState, -1);
    ASSERT_TRUE(Initiate()) << hge_->System_GetErrorMessage();
    auto* window = static_cast<SDL_Window*>(hge_->System_GetState(HGE_HWND));
    ASSERT_NE(window, nullptr);
    int window_w = 0, window_h = 0;
    SDL_GetWindowSize(window, &window_w, &window_h);
    ASSERT_GT(window_w, 96);
    // The 64x64 layout fitted to the window, and the 96x48 canvas's rectangle in it.
    const float scale = std::min(static_cast<float>(window_w), static_cast<float>(window_h)) / 64.0f;
    const float left = (static_cast<float>(window_w) - 64.0f * scale) / 2.0f;
    const float canvas_scale = std::min(static_cast<float>(window_w) / 96.0f, static_cast<float>(window_h) / 48.0f);
    const float canvas_left = (static_cast<float>(window_w) - 96.0f * canvas_scale) / 2.0f;

    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000);
    const hgeQuad background = Rect(-1000, -1000, 1000, 1000, 0xFF0000FF);
    const hgeQuad layout = Rect(0, 0, 64, 64, 0xFFFF0000);
    hge_->Gfx_RenderQuad(&background);
    hge_->Gfx_RenderQuad(&layout);
    const platform::DecodedImage shot = Shot();
    hge_->Gfx_EndScene();
    ASSERT_EQ(shot.width, 96);
    ASSERT_EQ(shot.height, 48);
    // Each snapshot column red where its window pixels lie within the layout, blue beyond.
    for (int column = 0; column < 96; ++column) {
        const float from = canvas_left + static_cast<float>(column) * canvas_scale;
        const float to = from + canvas_scale;
        if (to <= left || from >= left + 64.0f * scale) {
            EXPECT_TRUE(RgbNear(Pixel(shot, column, 24), 0x0000FF)) << "column " << column;
        } else if (from >= left && to <= left + 64.0f * scale) {
            EXPECT_TRUE(RgbNear(Pixel(shot, column, 24), 0xFF0000)) << "column " << column;
        }
    }

    // The window's corner reads as the layout's margin; the layout's origin warps onto its pixel.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    Push(motion);
    hge_->System_SetState(HGE_FRAMEFUNC, &RecordFrame);
    g_frame = FrameRecord{};
    ASSERT_TRUE(hge_->System_Start());
    EXPECT_NEAR(g_frame.mouse_x, -std::floor(left) / scale, 1e-3f);
    EXPECT_NEAR(g_frame.mouse_y, 0, 1e-3f);
    hge_->Input_SetMousePos(0, 64);
    int x = -1, y = -1;
    SDL_PumpEvents();
    SDL_GetMouseState(&x, &y);
    EXPECT_NEAR(x, left, 1);
    EXPECT_NEAR(y, window_h, 1);
}
