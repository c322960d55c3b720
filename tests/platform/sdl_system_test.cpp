// The SDL backend's main loop, display modes, log and snapshot files, start-up failure and the
// shared interface object.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/sdl_window_fixture.h"

namespace {

// Runs the SDL backend through complete starts, loops and shutdowns and checks the results from
// outside: callback order, window size, pixels, files and object lifetime. The loop callbacks
// append their names to one shared record, which also tells them when to end and whether to allow
// a close, so it must be reset and configured before each start. Mode switches are counted in a
// separate global. The last two tests do without the window fixture, because they need control
// over the start or over the final release of the shared object.
struct LoopRecord {
    std::vector<std::string> calls;
    int frames = 0;
    int end_at_frame = 0;
    bool exit_allows = false;
    std::vector<float> deltas;
    std::vector<float> times;
};
LoopRecord g_loop;

// Only the kind of event is filled in and the window id stays 0, so the backend has to accept it
// without matching an id.
void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}

// Counts first, so labels begin at 1. With end_at_frame left at 0 the result is never true, and
// only a close can end the loop.
bool LoopFrame() {
    HGE* hge = CreateSdlHge();
    ++g_loop.frames;
    g_loop.calls.push_back("frame" + std::to_string(g_loop.frames));
    g_loop.deltas.push_back(hge->Timer_GetDelta());
    g_loop.times.push_back(hge->Timer_GetTime());
    hge->Release();
    // Done in the first frame only, otherwise each refused close would be followed by another. The
    // events wait in SDL's queue until the next pass, after render1.
    if (g_loop.frames == 1) {
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        SDL_Delay(5);
    }
    return g_loop.frames == g_loop.end_at_frame;
}
bool LoopRender() {
    // Uses the counter as the frame function left it, so a drawing carries the number of its
    // frame.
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

// Opens the file anew on each call and keeps its bytes unchanged; a file that can't be opened
// gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(sdl_window, LoopRunsFramesUntilTheFrameFunctionEndsIt) {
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
    // Focus and close events are handled between render1 and frame2, in the order they were
    // pushed.
    EXPECT_EQ(g_loop.calls, (std::vector<std::string>{"frame1", "render1", "lost", "gain", "exit", "frame2",
                                                       "render2", "frame3"}));
    ASSERT_EQ(g_loop.deltas.size(), 3u);
    EXPECT_GE(g_loop.deltas[1], 0.004f) << "real frame time, the 5 ms of frame 1 included";
    // Deltas are in seconds: a value left in milliseconds would read 5 or more here.
    EXPECT_LT(g_loop.deltas[1], 5.0f);
    EXPECT_GT(g_loop.times[2], g_loop.times[0]);

    // An allowed close ends the loop before the frame function runs.
    g_loop = LoopRecord{};
    // The reset put end_at_frame back to 0, so this run relies on the close alone.
    g_loop.exit_allows = true;
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    ASSERT_TRUE(hge_->System_Start());
    EXPECT_EQ(g_loop.calls, (std::vector<std::string>{"exit"}));
}

TEST_F(sdl_window, FullScreenFitsTheCanvasToTheDesktop) {
    // The fixture's window is closed first, so that the settings below apply to a fresh start.
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_WINDOWED, false);
    hge_->System_SetState(HGE_SCREENWIDTH, 64);
    hge_->System_SetState(HGE_SCREENHEIGHT, 32);
    // -1 asks for the desktop's own size; after the start the states read back as the real
    // figures.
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
    // On a 1920 x 1080 desktop the scale is min(30, 33.75) = 30, left is 0 and top is (1080 - 960)
    // / 2 = 60. Canvas point 48, 10 then lies at window pixel 1440, 360.
    const float left = (static_cast<float>(window_w) - 64.0f * scale) / 2.0f;
    const float top = (static_cast<float>(window_h) - 32.0f * scale) / 2.0f;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<int>(left + 48.0f * scale);
    motion.motion.y = static_cast<int>(top + 10.0f * scale);
    SDL_PushEvent(&motion);
    // The plus turns the lambda into a plain function pointer. One pass is enough to take in the
    // motion event, and the position stays readable after the loop.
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
    // The far corner shows that the clear reached the last pixel of the logical canvas.
    EXPECT_TRUE(RgbNear(Pixel(shot, 63, 31), 0x00FF00));

    // Switching at run time: a window of the canvas size, then the desktop again, each reported.
    g_mode_switches = 0;
    hge_->System_SetState(HGE_WINDOWED, true);
    EXPECT_EQ(g_mode_switches, 1);
    // This is the handle fetched before the switch, so the switch must resize that window and not
    // replace it.
    SDL_GetWindowSize(window, &window_w, &window_h);
    EXPECT_EQ(window_w, 64);
    EXPECT_EQ(window_h, 32);
    hge_->System_SetState(HGE_WINDOWED, true);
    EXPECT_EQ(g_mode_switches, 1) << "no switch, no report";
    hge_->System_SetState(HGE_WINDOWED, false);
    EXPECT_EQ(g_mode_switches, 2);
    EXPECT_EQ(hge_->System_GetState(FullscreenWidthState), desktop.w);
}

TEST_F(sdl_window, LogAndSnapshotFiles) {
    // The log file is truncated when set and takes each line verbatim.
    const std::string log = TempFile("game.log");
    // The temporary stream closes at the end of the statement, so the old line is on disk before
    // the log is set.
    std::ofstream(log) << "old run\n";
    hge_->System_SetState(HGE_LOGFILE, log.c_str());
    hge_->System_Log("100% %s done");
    hge_->System_Log("second");
    // Read while the log is still in use: lines must reach the file as they are logged.
    EXPECT_EQ(ReadAll(log), "100% %s done\nsecond\n");
    hge_->System_SetState(HGE_LOGFILE, "");
    hge_->System_Log("dropped");
    EXPECT_EQ(ReadAll(log), "100% %s done\nsecond\n");

    // A snapshot without a name takes the first free "shotNNN.png" of the working folder.
    const std::filesystem::path old_dir = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    // Occupies the first number with something that is no image; the snapshot must move on to 002
    // and leave these bytes alone.
    std::ofstream("shot001.png") << "taken";
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF336699);
    hge_->Gfx_EndScene();
    hge_->System_Snapshot(nullptr);
    // The working folder belongs to the whole process, so it is put back before the files are
    // checked.
    std::filesystem::current_path(old_dir);
    EXPECT_EQ(ReadAll(TempFile("shot001.png")), "taken");
    platform::DecodedImage image;
    ASSERT_TRUE(DecodeFile(TempFile("shot002.png"), image));
    EXPECT_TRUE(RgbNear(Pixel(image, 5, 5), 0x336699));
}

TEST(sdl_interface, FailedStartReportsWhy) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied at once, since changing the variable may invalidate the pointer; later old serves
    // only to tell whether it was set.
    const std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    HGE* hge = CreateSdlHge();
    hge->System_SetState(HGE_WINDOWED, true);
    EXPECT_FALSE(hge->System_Initiate());
    EXPECT_NE(std::string(hge->System_GetErrorMessage()), "");
    EXPECT_EQ(hge->System_GetState(HGE_HWND), nullptr);
    // After a failed start the object stays usable: drawing is refused and textures come back as
    // 0.
    EXPECT_FALSE(hge->Gfx_BeginScene());
    EXPECT_EQ(hge->Texture_Create(4, 4), 0u);
    hge->Release();
    if (old) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
}

TEST(sdl_interface, OneObjectSharedByReference) {
    HGE* first = CreateSdlHge();
    HGE* second = CreateSdlHge();
    EXPECT_EQ(first, second);
    first->System_SetState(HGE_SCREENWIDTH, 320);
    first->Release();
    EXPECT_EQ(second->System_GetState(HGE_SCREENWIDTH), 320) << "alive while referenced";
    second->Release();
    HGE* fresh = CreateSdlHge();
    // The 320 set above is gone. A reference leaked anywhere earlier in the process would keep the
    // old object, and its width, alive.
    EXPECT_EQ(fresh->System_GetState(HGE_SCREENWIDTH), 800) << "a new object after the last release";
    fresh->Release();
}
