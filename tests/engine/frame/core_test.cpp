/*
 * Drives the engine through Init, Run and Shutdown on the headless backend and checks the log, the
 * states set, the files written and the course of the frames. The fixture lays out a temporary
 * program folder with minimal engine data and a portable user folder; a test changes these, or the
 * registered callbacks, before it calls Init. The callbacks share the global g_script: knobs are
 * set before Run and counters are read after it. Time comes from the backend's clock, which the
 * callbacks advance themselves, so averages and sleeps can be compared exactly. While the backend
 * is up its log lines can be read from it; after Shutdown they are read from "game.log".
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/frame/z_core.h"
#include "engine/fx/z_algorithm_registry.h"
#include "engine/fx/z_distortion.h"
#include "engine/fx/z_distortion_registry.h"
#include "engine/gui/z_gui_element.h"
#include "engine/scene/z_cursor.h"
#include "engine/scene/z_text_node.h"
#include "platform/system/instance_lock.h"
#include "platform/system/message_box.h"
#include "platform/system/program_folder.h"
#include "platform/headless/headless_sound.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_sound.h"

namespace {

// Callbacks are plain function pointers: the test's knobs are globals.
struct Script {
    int frames = 0;
    int renders = 0;
    // Frames are counted from 1, so -1 matches none and the loop has to be ended some other way.
    int exit_after = -1;       // RequestExit inside this frame
    // Milliseconds by which the callback moves the backend's clock; no real time passes.
    std::uint32_t frame_work_ms = 0;
    std::uint32_t render_work_ms = 0;
    bool exit_allowed = true;
    int exit_calls = 0;
    int mode_switches = 0;
    // Counts the frames that found the covered flag already raised when they began.
    int covered_seen = 0;
    bool malformed = false;  // the callbacks index a value that is no table
};
Script g_script;

// The counter goes up first, so a frame cut short by the malformed read is still counted, and only
// the first one makes that read. Returning false tells HGE to go on; the exit is asked for through
// RequestExit.
bool Frame() {
    ++g_script.frames;
    // ENGINE_LOADED is the number 1, so looking up a key in it is a table read on a value that is
    // no table.
    if (g_script.malformed && g_script.frames == 1) (void)z_engine::Lua::Instance().GetGlobal("ENGINE_LOADED")["x"];
    if (HeadlessHge* h = GetHeadlessHge()) h->AdvanceClock(g_script.frame_work_ms);
    if (g_script.frames == g_script.exit_after) EngineCore::RequestExit();
    return false;
}

// Mirrors Frame, with a counter of its own: the malformed read comes in the first render,
// whichever frame that belongs to.
bool Render() {
    ++g_script.renders;
    if (g_script.malformed && g_script.renders == 1) (void)z_engine::Lua::Instance().GetGlobal("ENGINE_LOADED")["x"];
    if (HeadlessHge* h = GetHeadlessHge()) h->AdvanceClock(g_script.render_work_ms);
    return false;
}

// The answer decides about the close: true lets the loop end, false keeps it running.
bool Exit() {
    ++g_script.exit_calls;
    return g_script.exit_allowed;
}

bool ModeSwitch() {
    ++g_script.mode_switches;
    return true;
}

const char* const kTitle = "TITLE = { title = 'Hexa Quest', copyright = '(c) Makers', version = 2.5 }";
// Serves twice: reading the 1 back after Init proves that the engine data ran, and the malformed
// test uses it as a value that is no table.
const char* const kEngine = "ENGINE_LOADED = 1";

class CoreTest : public ::testing::Test {
protected:
    ztest::TempDir dir;
    // Init makes the program folder the working folder, so the old one is noted before any test
    // can change it.
    std::filesystem::path old_cwd = std::filesystem::current_path();

    void SetUp() override {
        ztest::ResetEngine();
        EngineConfig::SetDefaults();
        // The callbacks write to a global, so the counters of the test before have to be wiped
        // here.
        g_script = Script{};
        ClearHeadlessErrorBoxes();
        InstallHgeBackend(&HeadlessBackend());
        SetHeadlessProgramFolder(dir.Str());
        // This id becomes part of the lock file's name; ShutdownReleasesTheInstanceLockLast puts
        // the same name together from the same seed.
        EngineCore::SetProductId("CoreTest_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        EngineCore::SetPortable(true);
        EngineCore::SetLogEnabled(true);
        EngineCore::SetFrameFunc(&Frame);
        EngineCore::SetRenderFunc(&Render);
        ztest::ForgetEngineTables();  // the shared state keeps an earlier test's
        dir.Write("z_engine.lua", ztest::EmptyEngineTables() + kEngine);
        // Init reads "config.lua" from the portable user folder; without one it falls back to full screen.
        dir.Write("userdata/config.lua", "CONFIG = {}");
    }

    // Has to be called before Init, which reads the file; it replaces the one written by SetUp.
    void UseWindowedConfig() { dir.Write("userdata/config.lua", "CONFIG = { fullscreen = false }"); }

    void TearDown() override {
        ztest::ResetEngine();
        SetHeadlessProgramFolder("");
        // Leaves the temporary folder before the fixture's dir member is destroyed, so the process
        // does not stay in a folder that is gone.
        std::filesystem::current_path(old_cwd);
    }

    // Meant for the time between Init, even a failed one, and Shutdown, which releases the
    // interface.
    HeadlessHge& Hge() {
        HeadlessHge* h = GetHeadlessHge();
        EXPECT_NE(h, nullptr);
        return *h;
    }

    // Matches any part of any line, so a test can look for a message without its prefix or
    // position.
    bool HasLine(const std::string& text) {
        for (const std::string& line : Hge().LogLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CoreTest, InitWritesTheBannerAndSetsTheStates) {
    dir.Write("z_title.lua", kTitle);
    UseWindowedConfig();
    // Set in memory and not in the file: the configuration names only fullscreen, so reading it
    // leaves 800 by 600 standing.
    EngineConfig::screen_width = 800;
    EngineConfig::screen_height = 600;
    ASSERT_TRUE(EngineCore::Init());
    HeadlessHge& h = Hge();
    // The banner is one log entry with line breaks inside. The version is a Lua number, 2.5, and
    // is printed as "2.5".
    EXPECT_EQ(h.LogLines().front(), "Hexa Quest v.2.5\npowered by z_engine v.0.910 b2019-06-01\n(c) Makers");
    EXPECT_STREQ(h.System_GetState(HGE_TITLE), "Hexa Quest");
    EXPECT_TRUE(h.System_GetState(HGE_WINDOWED));
    EXPECT_TRUE(h.System_GetState(HGE_DONTSUSPEND));
    EXPECT_FALSE(h.System_GetState(HGE_USESOUND));
    EXPECT_FALSE(h.System_GetState(HGE_SHOWSPLASH));
    EXPECT_EQ(h.System_GetState(HGE_SCREENWIDTH), 800);
    // The backend gets the engine's own wrappers, not the test's Frame; the wrappers in turn call
    // the functions registered with EngineCore.
    EXPECT_EQ(h.System_GetState(HGE_FRAMEFUNC), &EngineCore::FrameFunc);
    EXPECT_EQ(h.System_GetState(ModeSwitchFuncState), &EngineCore::ModeSwitchFunc);
    EXPECT_TRUE(h.Initiated());
    EXPECT_EQ(EngineConfig::current_width, 800);
    EXPECT_EQ(z_engine::Lua::Instance().GetGlobal("ENGINE_LOADED").ToInt(), 1);
    // The working folder is the program folder, and the log file is opened there.
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()), std::filesystem::canonical(dir.Path()));
    EXPECT_STREQ(h.System_GetState(HGE_LOGFILE), "game.log");
    EXPECT_EQ(EngineCore::GetProgramFolder(), std::wstring(dir.Path().wstring()) + L"/");
}

TEST_F(CoreTest, FullScreenTakesTheDesktopSizeAfterInitiate) {
    EngineConfig::fullscreen = true;
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_FALSE(Hge().System_GetState(HGE_WINDOWED));
    // 1920 by 1080 is the headless desktop. In full screen the current size follows it and not the
    // configured screen size.
    EXPECT_EQ(EngineConfig::current_width, 1920);
    EXPECT_EQ(EngineConfig::current_height, 1080);
}

TEST_F(CoreTest, MissingTitleFileKeepsTheDefaultTitleAndEmptyBannerFields) {
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_EQ(Hge().LogLines()[1], "\"Z\" engine v.\npowered by z_engine v.0.910 b2019-06-01\n");
    EXPECT_TRUE(HasLine("can't do lua file [z_title.lua]"));
    EXPECT_EQ(EngineCore::GetTitle(), "\"Z\" engine");
}

TEST_F(CoreTest, TitleTableWithoutTitleKeyGivesAnEmptyTitle) {
    dir.Write("z_title.lua", "TITLE = { version = '1' }");
    ASSERT_TRUE(EngineCore::Init());
    // A TITLE table without the key overrides the default title. A missing file, or a TITLE that
    // is no table, leaves the default in place.
    EXPECT_STREQ(Hge().System_GetState(HGE_TITLE), "");
}

TEST_F(CoreTest, TitleThatIsNoTableIsIgnored) {
    dir.Write("z_title.lua", "TITLE = 5");
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_EQ(EngineCore::GetTitle(), "\"Z\" engine");
}

TEST_F(CoreTest, MissingFrameFunctionStopsInitAfterTheBanner) {
    EngineCore::SetFrameFunc(nullptr);
    EXPECT_FALSE(EngineCore::Init());
    HeadlessHge& h = Hge();
    // The banner is already in the log, so the check of the frame function comes after it and
    // before the window is opened.
    EXPECT_TRUE(HasLine("\"Z\" engine v."));
    EXPECT_TRUE(HasLine("| Critical  | frame function not set. | at z_core:"));
    EXPECT_FALSE(h.Initiated());
    // Shutdown also cleans up after an Init that failed: the interface is released and GetHGE
    // gives null.
    EngineCore::Shutdown();
    EXPECT_EQ(GetHGE(), nullptr);
}

TEST_F(CoreTest, BrokenEngineConfigStopsInit) {
    // The brace is never closed, so Lua rejects the file as a syntax error before any of it runs.
    dir.Write("z_engine.lua", "NODES = {");
    EXPECT_FALSE(EngineCore::Init());
    EXPECT_TRUE(HasLine("can't do lua file [z_engine.lua]. error: "));
    EXPECT_TRUE(HasLine("| Critical  | can't load engine config file."));
    EXPECT_FALSE(Hge().Initiated());
}

// Engine data that runs but lacks a descriptor table, or holds something else under its name, is
// refused as one that fails: the log names the table, the box is the one of broken data, and no
// window opens.
class EngineDataWithoutATableTest : public CoreTest,
                                    public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

// The parameters are a table's name and whether that name holds a string instead of being absent.
// Both kinds must end alike: one log line naming this table, one error box and no window.
TEST_P(EngineDataWithoutATableTest, StopsInitAndTheLogNamesTheTable) {
    const auto [name, present_as_text] = GetParam();
    // The helper writes the empty tables but leaves out the one named, which is then either
    // missing or put back as the text 'x'.
    dir.Write("z_engine.lua", ztest::EmptyEngineTables(name) + (present_as_text ? std::string(name) + " = 'x'\n" : ""));
    EXPECT_FALSE(EngineCore::Init());
    // Counts the complaints as well as checking their text: a second one would mean that a table
    // which is present was reported too.
    int named = 0;
    for (const std::string& line : Hge().LogLines())
        if (line.find(" is missing or not a table") != std::string::npos) {
            ++named;
            EXPECT_NE(line.find("| Error     | z_engine.lua: " + std::string(name) + " is missing or not a table."),
                      std::string::npos)
                << line;
        }
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(HasLine("| Critical  | can't load engine config file."));
    EXPECT_EQ(HeadlessErrorBoxes(), std::vector<std::string>{"Error|can't load engine config file z_engine.lua"});
    EXPECT_FALSE(Hge().Initiated());
}

// Pairs each table name with false and true, giving tests that end in "_missing" and "_text".
// Gtest allows only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Tables, EngineDataWithoutATableTest,
                         ::testing::Combine(::testing::ValuesIn(ztest::kEngineTableNames), ::testing::Bool()),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param)) + (std::get<1>(p.param) ? "_text" : "_missing");
                         });

// A start that stops anywhere in Init writes no file of the user's, whatever Init had read: a
// broken "config.lua" stays where it is (a start that runs keeps it aside as it saves), and the
// temporary file of an interrupted save waits for a start that comes up.
struct StoppedStart {
    const char* name;
    // Breaks one thing needed for the start. It is a plain function pointer, so the lambdas in the
    // list below must not capture anything.
    void (*spoil)(ztest::TempDir& dir);
};

// Gtest finds this by its name and argument type and prints the case name; otherwise it would dump
// the struct's bytes, which are just pointers.
void PrintTo(const StoppedStart& c, std::ostream* os) { *os << c.name; }

class StoppedStartTest : public CoreTest, public ::testing::WithParamInterface<StoppedStart> {};

TEST_P(StoppedStartTest, LeavesEveryFileOfTheUserAsItFoundIt) {
    dir.Write("userdata/config.lua", "CONFIG = { fullscreen = false, sound_volume = 7");
    dir.Write("userdata/options.lua.tmp.Ab12Cd", "half a save");
    // Maps each file name in the user folder to its content, so that comparing two maps shows
    // files added, removed or changed. Lock files are left out because a start may create its own
    // there.
    const auto files = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "userdata"))
            if (entry.path().extension() != ".lock")
                found[entry.path().filename().string()] = ztest::ReadWholeFile(entry.path());
        return found;
    };
    const std::map<std::string, std::string> before = files();
    // Done after the first snapshot and outside the user folder, so that any difference found
    // later comes from the start itself.
    GetParam().spoil(dir);
    EXPECT_FALSE(EngineCore::Init());
    // Shutdown belongs to the check: after a start that runs, this is where the configuration is
    // saved.
    EngineCore::Shutdown();
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StoppedStartTest,
    ::testing::Values(StoppedStart{"engine_data_missing",
                                   [](ztest::TempDir& d) { std::filesystem::remove(d.Path() / "z_engine.lua"); }},
                      StoppedStart{"engine_data_broken",
                                   [](ztest::TempDir& d) { d.Write("z_engine.lua", "NODES = {"); }},
                      StoppedStart{"engine_data_empty", [](ztest::TempDir& d) { d.Write("z_engine.lua", ""); }},
                      StoppedStart{"frame_function_missing",
                                   [](ztest::TempDir&) { EngineCore::SetFrameFunc(nullptr); }},
                      StoppedStart{"window_failing",
                                   [](ztest::TempDir&) { HeadlessHge::FailNextInitiate("no display"); }}),
    [](const ::testing::TestParamInfo<StoppedStart>& p) { return std::string(p.param.name); });

TEST_F(CoreTest, FailingWindowShowsTheErrorBox) {
    HeadlessHge::FailNextInitiate("no display");
    EXPECT_FALSE(EngineCore::Init());
    ASSERT_EQ(HeadlessErrorBoxes().size(), 1u);
    // A recorded box reads "Error|" followed by the message, here the very text handed to
    // FailNextInitiate.
    EXPECT_EQ(HeadlessErrorBoxes()[0], "Error|no display");
}

TEST_F(CoreTest, RequestExitInsideAFrameEndsTheLoopAfterThatFrame) {
    g_script.exit_after = 3;
    ASSERT_TRUE(EngineCore::Init());
    EngineCore::Run();
    EXPECT_EQ(g_script.frames, 3);
    EXPECT_EQ(g_script.renders, 2);  // the last frame is not drawn
}

// Looks at the flag before raising it, so covered_seen goes up only if the value left by the
// previous frame, or set before Run, is still there.
bool CoveredSeenAndRaised() {
    ++g_script.frames;
    if (z_engine::Gui::IsAnyButtonCovered()) ++g_script.covered_seen;
    z_engine::Gui::SetAnyButtonCovered(true);  // as a covered button would
    if (g_script.frames == g_script.exit_after) EngineCore::RequestExit();
    return false;
}

TEST_F(CoreTest, EveryFrameStartsWithNoButtonCovered) {
    EngineCore::SetFrameFunc(&CoveredSeenAndRaised);
    g_script.exit_after = 3;
    ASSERT_TRUE(EngineCore::Init());
    // Raised before the loop as well, so that the first frame is tested like the others.
    z_engine::Gui::SetAnyButtonCovered(true);
    EngineCore::Run();
    EXPECT_EQ(g_script.frames, 3);
    EXPECT_EQ(g_script.covered_seen, 0);
    EXPECT_TRUE(z_engine::Gui::IsAnyButtonCovered()) << "the game reads it after its frame";
}

TEST_F(CoreTest, AMalformedDescriptorCostsItsFrameNotTheProcess) {
    g_script.malformed = true;
    g_script.exit_after = 3;
    ASSERT_TRUE(EngineCore::Init());
    EngineCore::Run();
    // The first frame and the first render both hit the bad read, yet the loop goes on to the exit
    // in frame 3. Two renders are counted because the frame that asks for the exit is not drawn.
    EXPECT_EQ(g_script.frames, 3);
    EXPECT_EQ(g_script.renders, 2);
    EngineCore::Shutdown();
    const std::string log = dir.Read("game.log");
    EXPECT_NE(log.find("malformed descriptor read in the frame function"), std::string::npos) << log;
    EXPECT_NE(log.find("malformed descriptor read in the render function"), std::string::npos) << log;
}

TEST_F(CoreTest, RequestExitBeforeRunEndsAfterTheFirstFrame) {
    ASSERT_TRUE(EngineCore::Init());
    EngineCore::RequestExit();
    EngineCore::Run();
    // The request outlives the gap between Init and Run, but it is looked at only after a frame
    // has run, hence one frame and not none.
    EXPECT_EQ(g_script.frames, 1);
}

TEST_F(CoreTest, ShutdownLogsTheAveragesOfTheEngineFunctions) {
    g_script.exit_after = 10;
    g_script.frame_work_ms = 4;
    g_script.render_work_ms = 2;
    ASSERT_TRUE(EngineCore::Init());
    HeadlessHge& h = Hge();
    // Takes the focus away for a stretch in the middle of the ten frames, so that some of them
    // sleep while the averages are being gathered.
    h.SetBeforeFrame([&h](int frame) {
        if (frame == 2) h.LoseFocus();
        if (frame == 6) h.GainFocus();
    });
    EngineCore::Run();
    EngineCore::Shutdown();
    // Shutdown released the interface; the lines went through it before that. Read them from
    // the log file, which was enabled.
    const std::string log = dir.Read("game.log");
    // Ten frames of 4 ms each make 40 ms, and 40 / 10 is 4.
    EXPECT_NE(log.find("| Notice    | average update time: 4. | at z_core:"), std::string::npos) << log;
    // Nine frames were drawn in ten frames: 18 ms over 10 frames.
    EXPECT_NE(log.find("average render time: 1.8."), std::string::npos) << log;
    // Only the work of the callbacks counts: 40 ms of updates and 18 ms of rendering make 58 ms,
    // and 10 frames in 0.058 s are 172.414 a second. Had the sleep without focus been included,
    // the rate would be far lower.
    EXPECT_NE(log.find("average FPS: 172.414."), std::string::npos) << log;
}

TEST_F(CoreTest, FramesWithoutFocusSleepFiftyMilliseconds) {
    g_script.exit_after = 4;
    ASSERT_TRUE(EngineCore::Init());
    HeadlessHge& h = Hge();
    h.SetBeforeFrame([&h](int frame) {
        if (frame == 1) h.LoseFocus();
    });
    // Read after Init, so the start-up is not measured. The callbacks take 0 ms in this test,
    // which leaves only the sleeps: 3 * 50 = 150.
    const std::uint32_t start = h.ClockMs();
    EngineCore::Run();
    EXPECT_FALSE(EngineCore::HasFocus());
    EXPECT_EQ(h.ClockMs() - start, 150u);  // frames 2, 3 and 4 slept
}

TEST_F(CoreTest, ShutdownWithNoFramesLogsZeroAverages) {
    ASSERT_TRUE(EngineCore::Init());
    EngineCore::Shutdown();
    const std::string log = dir.Read("game.log");
    // With no frames there is nothing to divide by, so the averages must come out as plain zeros.
    EXPECT_NE(log.find("average update time: 0."), std::string::npos);
    EXPECT_NE(log.find("average FPS: 0."), std::string::npos);
}

TEST_F(CoreTest, FailedBeginSceneSkipsTheRenderCallbackAndTheFullscreenRefresh) {
    g_script.exit_after = 3;
    UseWindowedConfig();
    ASSERT_TRUE(EngineCore::Init());
    HeadlessHge& h = Hge();
    h.SetBeginSceneFails(true);
    // Changes the backend's state directly and not through EngineCore::SetFullscreen, so
    // EngineConfig::fullscreen stays false until the engine refreshes it from the backend.
    h.System_SetState(HGE_WINDOWED, false);
    EngineCore::Run();
    EXPECT_EQ(g_script.renders, 0);
    EXPECT_FALSE(EngineConfig::fullscreen);
    h.SetBeginSceneFails(false);
    // Called by hand to get a single successful render outside the loop; false is the answer that
    // lets a loop go on.
    EXPECT_TRUE(EngineCore::RenderFunc() == false);
    EXPECT_TRUE(EngineConfig::fullscreen);  // refreshed after a drawn frame
}

TEST_F(CoreTest, CloseAsksTheExitCallback) {
    EngineCore::SetExitFunc(&Exit);
    g_script.exit_allowed = false;
    ASSERT_TRUE(EngineCore::Init());
    HeadlessHge& h = Hge();
    // The refused close does not end the loop, so this limit has to.
    h.SetMaxFrames(5);
    h.SetBeforeFrame([&h](int frame) {
        if (frame == 1) h.RequestClose();
    });
    EngineCore::Run();
    EXPECT_EQ(g_script.exit_calls, 1);
    EXPECT_EQ(g_script.frames, 5);  // refused: the loop went on

    g_script.exit_allowed = true;
    h.SetBeforeFrame([&h](int frame) {
        // Frame numbers carry on from the first Run, which ended at 5. The close is granted this
        // time, and the total of 7 shows that the frame it arrived with still ran.
        if (frame == 7) h.RequestClose();
    });
    EngineCore::Run();
    EXPECT_EQ(g_script.exit_calls, 2);
    EXPECT_EQ(g_script.frames, 7);
}

TEST_F(CoreTest, ModeSwitchRefreshesTheCurrentSizeInTheOppositeSense) {
    UseWindowedConfig();
    EngineConfig::screen_width = 1024;
    EngineConfig::screen_height = 768;
    EngineCore::SetModeSwitchFunc(&ModeSwitch);
    ASSERT_TRUE(EngineCore::Init());
    HeadlessHge& h = Hge();
    // Gives the full-screen size values unlike the windowed 1024 by 768, so the result shows which
    // pair was read.
    h.System_SetState(FullscreenWidthState, 1600);
    h.System_SetState(FullscreenHeightState, 900);
    // Still windowed by the flag: the switch being reported is to full screen.
    EXPECT_TRUE(EngineCore::ModeSwitchFunc());
    EXPECT_EQ(EngineConfig::current_width, 1600);
    EXPECT_EQ(EngineConfig::current_height, 900);
    EXPECT_EQ(g_script.mode_switches, 1);
    // The opposite case: with the flag set, the switch counts as one to a window, and the width
    // comes from screen_width, 1024.
    EngineConfig::fullscreen = true;
    EngineCore::ModeSwitchFunc();
    EXPECT_EQ(EngineConfig::current_width, 1024);
}

TEST_F(CoreTest, SetFullscreenAndScreenshot) {
    ASSERT_TRUE(EngineCore::Init());
    HeadlessHge& h = Hge();
    // The fixture's configuration does not mention fullscreen, so the engine came up in full
    // screen and this is a real change. Both the backend's state and the configuration have to
    // follow it.
    EngineCore::SetFullscreen(false);
    EXPECT_TRUE(h.System_GetState(HGE_WINDOWED));
    EXPECT_FALSE(EngineConfig::fullscreen);
    EngineCore::TakeScreenshot("");
    EXPECT_EQ(h.SnapshotsTaken(), 1);
    EXPECT_EQ(h.LastSnapshotName(), "");
    EngineCore::TakeScreenshot("shot.png");
    EXPECT_EQ(h.LastSnapshotName(), "shot.png");
}

TEST_F(CoreTest, LogDisabledOpensNoFile) {
    EngineCore::SetLogEnabled(false);
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_STREQ(Hge().System_GetState(HGE_LOGFILE), "");
    EXPECT_FALSE(Hge().LogLines().empty());  // lines are still formatted and handed over
    EngineCore::Shutdown();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game.log"));
}

TEST_F(CoreTest, InitRegistersTheAlgorithmsAndBreaksLinesAtWhiteSpace) {
    // Starts from 0 so that the 1 read after Init can only have been set by Init.
    z_engine::TextNode::SetLineBreakMode(0);
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_EQ(z_engine::TextNode::GetLineBreakMode(), 1);
    for (const char* name : {"wave", "zoom", "move"}) EXPECT_TRUE(z_engine::TextAlgorithmRegistry().Has(name)) << name;
    // "wave" is asked of both registries, text and distortion: they are separate, and the same
    // name may stand in each.
    for (const char* name : {"flag", "twist", "rect", "wave"}) {
        // Create returns an object that the caller has to delete, which the unique_ptr takes care
        // of.
        const std::unique_ptr<z_engine::IDistortionAlgorithm> made(
            z_engine::DistortionAlgorithmRegistry::Instance().Create(name));
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->GetName(), name);
    }
}

TEST_F(CoreTest, CursorAndSoundStartWithTheConfigurationFollowEachFrameAndSoundPausesWithoutFocus) {
    namespace SM = z_engine::SoundManager;
    namespace CM = z_engine::CursorManager;
    // The device's script is static and outlives any one device, so whatever an earlier test left
    // there is cleared first.
    ztest::RecordingDevice::script = ztest::RecordingDevice::Script{};
    // Must be in place before Init, which creates the sound device.
    platform::SetSoundDeviceCreator([] { return std::make_unique<ztest::RecordingDevice>(); });
    dir.Write("userdata/config.lua", "CONFIG = { fullscreen = false, sound_volume = 30, music_volume = 70 }");
    g_script.exit_after = 4;
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_TRUE(SM::IsEnabled());
    // Group 0 takes sound_volume and group 2 takes music_volume; the values differ, so a mix-up
    // would show.
    EXPECT_EQ(SM::GetGroupVolume(0), 30);
    EXPECT_EQ(SM::GetGroupVolume(2), 70);
    ASSERT_TRUE(CM::GetHolder());

    HeadlessHge& h = Hge();
    bool paused_in_frame_2 = false;
    h.SetBeforeFrame([&](int frame) {
        if (frame == 1) h.SetMouse(40, 50);
        if (frame == 2) h.LoseFocus();
        if (frame == 3) {
            // This hook runs ahead of frame 3 and therefore sees what frame 2 did with the sound
            // after the focus was lost. The value is kept because the focus returns right
            // afterwards and the sound resumes.
            paused_in_frame_2 = ztest::RecordingDevice::script.paused;
            h.GainFocus();
        }
    });
    EngineCore::Run();
    EXPECT_TRUE(paused_in_frame_2);
    EXPECT_FALSE(ztest::RecordingDevice::script.paused);
    EXPECT_TRUE(CM::GetHolder()->IsRegistered());
    // The mouse was moved only once, before frame 1, and the cursor has taken that position over
    // from the backend.
    EXPECT_EQ(CM::GetHolder()->GetPosition(), hgeVector(40, 50));

    EngineCore::Shutdown();
    EXPECT_FALSE(SM::IsEnabled());
    EXPECT_EQ(SM::Device(), nullptr);
    EXPECT_FALSE(CM::GetHolder());
    // The creator is set for the whole process, so the headless one is put back for the tests that
    // follow.
    platform::SetSoundDeviceCreator(&platform::CreateHeadlessSoundDevice);
}

// The folder stays locked until the shutdown has written "config.lua" (the sound's release comes
// after it) and everything else: a second start in that moment is still refused.
TEST_F(CoreTest, ShutdownReleasesTheInstanceLockLast) {
    const std::string folder = (dir.Path() / "userdata").string();
    // Has to match the name the engine builds from the product id set in SetUp; with another name
    // the probe would look at a different lock and find it free.
    const std::string lock_name =
        "QuillonGames.CoreTest_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    // Asks from outside whether the lock is taken, with a new InstanceLock each time. The answer
    // is HeldElsewhere even though the holder is this same process.
    const auto held = [&] {
        platform::InstanceLock probe;
        return probe.Acquire(folder, "", lock_name) == platform::InstanceLock::Result::HeldElsewhere;
    };
    ztest::RecordingDevice::script = ztest::RecordingDevice::Script{};
    bool config_written = false;
    bool held_after_config = false;
    // Runs inside Shutdown, when the sound device is freed: a moment that the test could not reach
    // from its own code.
    ztest::RecordingDevice::script.on_free = [&] {
        // SetUp wrote "CONFIG = {}", which has no screen_width, so finding the word proves that
        // Shutdown has already saved the file.
        config_written = dir.Read("userdata/config.lua").find("screen_width") != std::string::npos;
        held_after_config = held();
    };
    platform::SetSoundDeviceCreator([] { return std::make_unique<ztest::RecordingDevice>(); });
    g_script.exit_after = 1;
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_TRUE(held());
    EngineCore::Run();
    EngineCore::Shutdown();
    EXPECT_TRUE(config_written);
    EXPECT_TRUE(held_after_config);
    EXPECT_FALSE(held());
    // The hook refers to local variables of this test by reference and must not stay behind in the
    // static script after they are gone.
    ztest::RecordingDevice::script = ztest::RecordingDevice::Script{};
    platform::SetSoundDeviceCreator(&platform::CreateHeadlessSoundDevice);
}

}  // namespace
