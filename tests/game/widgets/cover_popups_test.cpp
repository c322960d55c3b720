// The hover files at start-up: "covertext.lua" and "covernode.lua" run from the shared
// configuration folder, each once into a state of its own that lasts until shutdown; a missing or
// broken file is logged and the start goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "game/app/game_entry.h"
#include "game/services/intersect_shapes.h"
#include "game/services/screen_log.h"
#include "game/widgets/cover_popups.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

// Follows the hover configuration from its two Lua files to what appears beside the pointer. The
// start-up tests write the files into a temporary folder and read values back from the two Lua
// states. The later fixtures fill those states directly, then play frames: pointer and frame time
// are set, the input state is refreshed, the hover step runs and the scene is drawn. That order
// matters, because waits grow by the frame time and drawing also reacts to the pointer. Sounds and
// faults are checked through the logs.
constexpr const char* kCoverText = R"(
runs = (runs or 0) + 1
covertext = { g_int = { default_time_wait = 700, timer = { intersect = "timer", text = "Time left" } } }
)";

constexpr const char* kCoverNode = R"(
runs = (runs or 0) + 1
covernodes = { g_tool = { default_ttime = 500, key_1 = { intersect = "tool_slot", node = "nt_key" } } }
windows = { cover_win = { node = { left_up = "win_lu" }, hotspot = { left_up = { 150, 64 } } } }
managers = { a3_map_info = { { "a3_map", "play" } } }
)";

// Gives each test a temporary folder and remembers the working folder, because the folder cases
// below change it for the whole process.
class CoverConfigTest : public ztest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        old_cwd_ = std::filesystem::current_path();
    }
    // The game is shut down first, while the configuration folder still exists. The working folder
    // then moves out of dir_ before that member is destroyed, and the global is cleared because
    // the Lua instance outlives the test.
    void TearDown() override {
        GameShutdown();
        std::filesystem::current_path(old_cwd_);
        z_engine::Lua::Instance().DoString("shared_config_dir = nil");
        HeadlessTest::TearDown();
    }
    // The argument is joined without a closing separator, so a folder name must bring its own
    // slash, as "data/" does. An empty argument leaves the path ending in the slash written here.
    void UseFolder(const std::string& relative) {
        z_engine::Lua::Instance().DoString("shared_config_dir = [[" + dir_.Str() + "/" + relative + "]]");
    }
    // Evaluates the expression inside the given state and turns it into text, so an absent global
    // reads as "nil". If the expression raises an error, such as indexing nil, the assignment does
    // not happen and probe keeps its earlier value, so parent tables should be known to exist.
    static std::string Text(z_engine::Lua& state, const char* chunk) {
        state.DoString(std::string("probe = tostring(") + chunk + ")");
        return state.GetGlobal("probe").ToString();
    }

    ztest::TempDir dir_;
    std::filesystem::path old_cwd_;
};

TEST_F(CoverConfigTest, TheStartUpRunsEachFileOnceIntoAStateOfItsOwnThatLastsUntilShutdown) {
    UseFolder("data/");
    dir_.Write("data/intersects.lua", "g_int = { tool_slot = { nr = 1, rect = { { 0, 0, 10, 10 } } } }");
    dir_.Write("data/covertext.lua", kCoverText);
    dir_.Write("data/covernode.lua", kCoverNode);
    ASSERT_TRUE(GameStartup());

    z_engine::Lua& text = CoverTextState();
    z_engine::Lua& node = CoverNodeState();
    // Both files raise the same counter. Had they run in one shared state, the second would have
    // read 2, and so would a file that ran twice; 1 in each state rules out both.
    EXPECT_EQ(Text(text, "runs"), "1");
    EXPECT_EQ(Text(text, "covertext.g_int.timer.text"), "Time left");
    EXPECT_EQ(Text(text, "covernodes"), "nil");
    EXPECT_EQ(Text(node, "runs"), "1");
    EXPECT_EQ(Text(node, "covernodes.g_tool.key_1.node"), "nt_key");
    EXPECT_EQ(Text(node, "windows.cover_win.hotspot.left_up[2]"), "64");
    EXPECT_EQ(Text(node, "managers.a3_map_info[1][2]"), "play");
    EXPECT_EQ(Text(node, "covertext"), "nil");
    EXPECT_EQ(Text(node, "g_int"), "nil");
    EXPECT_TRUE(IntersectShapes::Test("g_int", "tool_slot", 5, 5, IntersectShapes::kKeepPlace, 0));
    EXPECT_TRUE(z_engine::Lua::Instance().GetGlobal("covertext").IsNil());
    EXPECT_TRUE(z_engine::Lua::Instance().GetGlobal("covernodes").IsNil());
    EXPECT_EQ(LogText(), "");

    // The two accessors stay usable after shutdown, but what the files defined must be gone from
    // the states they return.
    GameShutdown();
    EXPECT_EQ(Text(CoverTextState(), "covertext"), "nil");
    EXPECT_EQ(Text(CoverNodeState(), "covernodes"), "nil");
}

TEST_F(CoverConfigTest, AMissingOrBrokenFileLogsOneErrorAndTheStartGoesOn) {
    UseFolder("");
    dir_.Write("covernode.lua", "managers = {} error('covernode stops here')");
    ASSERT_TRUE(GameStartup());
    // The text file was never written and the pop-up file raises an error halfway, so the two
    // lines cover both kinds of failure. Each must appear exactly once, with the full path that
    // was tried.
    EXPECT_EQ(CountLog("can't do lua file [" + dir_.Str() + "/covertext.lua]. error: "), 1) << LogText();
    EXPECT_EQ(CountLog("can't do lua file [" + dir_.Str() + "/covernode.lua]. error: "), 1) << LogText();
    EXPECT_EQ(CountLog("covernode stops here"), 1);
    EXPECT_EQ(Text(CoverTextState(), "covertext"), "nil");
    EXPECT_EQ(Text(CoverNodeState(), "type(managers)"), "table");  // what ran before the error stays

    // The step after a failed one still runs: a good pop-up file after a missing text file.
    dir_.Write("covernode.lua", kCoverNode);
    GameShutdown();
    ASSERT_TRUE(GameStartup());
    EXPECT_EQ(Text(CoverNodeState(), "covernodes.g_tool.default_ttime"), "500");
}

// One value of the folder global and the prefix it must turn into.
struct FolderCase {
    const char* name;
    const char* value;   // Lua expression for "shared_config_dir"
    const char* folder;  // where the files are looked up, relative to the working folder
};

class CoverFolderTest : public CoverConfigTest, public ::testing::WithParamInterface<FolderCase> {};

// The value is put in front of the file name as it is, with no separator added. The number 7
// therefore leads to "7covertext.lua" in the working folder, while nil, a table and a boolean
// count as empty text and lead to plain "covertext.lua".
TEST_P(CoverFolderTest, TheFolderIsTheGlobalReadAsText) {
    const FolderCase& c = GetParam();
    // The expected prefixes are relative, so the working folder has to be the temporary one for
    // the files to be found.
    std::filesystem::current_path(dir_.Path());
    z_engine::Lua::Instance().DoString(std::string("shared_config_dir = ") + c.value);
    dir_.Write(std::string(c.folder) + "covertext.lua", kCoverText);
    dir_.Write(std::string(c.folder) + "covernode.lua", kCoverNode);
    LoadCoverTextConfig();
    LoadCoverNodeConfig();
    EXPECT_EQ(Text(CoverTextState(), "covertext.g_int.default_time_wait"), "700");
    EXPECT_EQ(Text(CoverNodeState(), "covernodes.g_tool.default_ttime"), "500");
    EXPECT_EQ(LogText(), "");
}

INSTANTIATE_TEST_SUITE_P(Values, CoverFolderTest,
                         ::testing::Values(FolderCase{"Missing", "nil", ""}, FolderCase{"Folder", "'cfg/'", "cfg/"},
                                           FolderCase{"Number", "7", "7"}, FolderCase{"Table", "{}", ""},
                                           FolderCase{"Boolean", "true", ""}),
                         [](const ::testing::TestParamInfo<FolderCase>& p) { return std::string(p.param.name); });

}  // namespace

// --- The pop-ups ---

namespace {

// Shapes: a (100..300) and b (250..450) overlap in 250..300; all covers the layout and more; slot
// is a right-hand panel shape without a reference point of its own.
constexpr const char* kShapes =
    "shapes = { a = { nr = 1, rect = { { 100, 100, 200, 200 } } }, b = { nr = 1, rect = { { 250, 250, 200, 200 } } }, "
    "all = { nr = 1, rect = { { -500, -500, 3000, 2000 } } }, slot = { nr = 1, rect = { { 924, 430, 80, 80 } } } }";

// The group holds defaults that "own" overrides one by one, and "lost_win" and "half_win" point at
// a window that is absent or has one corner only. The sets differ in where their list breaks off,
// and "many" gets 51 pairs, one more than a set accepts.
constexpr const char* kPopups = R"(
covernodes = {
  g = { default_ttime = 100, default_win = "w", default_intersect_group = "shapes", default_fx_app = "pop_app",
        default_fx_dis = "pop_dis", sound_app_name = "pop_in", sound_dis_name = "pop_out",
        a = { intersect = "a", node = "content" }, b = { intersect = "b", node = "content" },
        all = { intersect = "all", node = "content" }, now = { intersect = "all", node = "content", ttime = 0 },
        own = { intersect = "b", node = "content", ttime = 250.9, win = "w2", intersect_group = "other",
                fx_app = "own_app", fx_dis = "own_dis", wide_s = 2 },
        wide0 = { intersect = "slot" }, wide1 = { intersect = "slot", wide_s = 1 }, wide2 = { intersect = "slot", wide_s = 2 },
        wide7 = { intersect = "slot", wide_s = 7 },
        lost_win = { intersect = "all", win = "missing" }, half_win = { intersect = "all", win = "half" } },
}
windows = {
  w = { node = { left_up = "win_lu", right_up = "win_ru", right_down = "win_rd", left_down = "win_ld" },
        hotspot = { left_up = { 150, 64 }, right_up = { -150, 64 }, right_down = { -150, -64 }, left_down = { 150, -64 } } },
  w2 = { node = { left_up = "w2_lu", right_up = "w2_ru", right_down = "w2_rd", left_down = "w2_ld" },
         hotspot = { left_up = { 1, 2 }, right_up = { 3, 4 }, right_down = { 5, 6 }, left_down = { 7, 8 } } },
  half = { node = { left_up = "win_lu" }, hotspot = { left_up = { 1, 2 } } },
}
managers = {
  pair = { { "g", "a" }, { "g", "b" } },
  gap_nil = { { "g", "a" }, { "g", "b" }, nil, { "g", "all" } },
  gap_text = { { "g", "a" }, "b", { "g", "all" } },
  first_gap = { "a", { "g", "a" } },
  empty = {},
  many = {},
  lost = { { "g", "a" }, { "g", "nothing" }, { "nowhere", "a" }, { "g", "lost_win" }, { "g", "half_win" }, { "g", "b" } },
}
for i = 1, 51 do managers.many[i] = { "g", "all" } end
)";

class CoverPopupTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua("NODES = { empty = { type = 0 }, content = { type = 0 }, win_lu = { type = 0 }, win_ru = { type = 0 }, "
               "win_rd = { type = 0 }, win_ld = { type = 0 } } "
               "FX = { pop_app = { stopflags = 1, lifetime = 100 }, pop_dis = { stopflags = 1, lifetime = 100 } }");
        IntersectShapes::LoadText(kShapes);
        ASSERT_EQ(CoverNodeState().DoString(kPopups), 0);
        ScreenLog::Clear();
    }
    // The set is emptied before the shapes, the Lua states and the engine go, because as a member
    // it would otherwise keep its nodes until after all of them.
    void TearDown() override {
        set_.Clear();
        IntersectShapes::Release();
        ReleaseCoverConfig();
        ScreenLog::Clear();
        SceneTest::TearDown();
    }
    // One frame with the pointer at (x, y): the hover step, then the drawing.
    bool Step(CoverNode& n, float x, float y, int ms = 16) {
        Move(x, y, ms);
        const bool over = n.Update();
        Scene([&] { n.Draw(); });
        return over;
    }
    void Step(float x, float y, int ms = 16) {
        Move(x, y, ms);
        set_.Update();
        Scene([&] { set_.Draw(); });
    }
    // Pointer and frame time are set before the input state is refreshed, so that the hover step
    // that follows works with this frame's values and not those of the frame before.
    void Move(float x, float y, int ms) {
        Hge().SetMouse(x, y);
        FrameMs(ms);
        InputState::Update();
    }
    // Opens the pop-up at (x, y) (a 0 ms wait); the frames it took.
    int OpenAt(CoverNode& n, float x, float y) {
        // The limit of 100 frames keeps a pop-up that never opens from hanging the test; the
        // caller then sees -1 where it expected a frame number.
        for (int i = 1; i <= 100; ++i) {
            Step(n, x, y);
            if (n.IsOpen()) return i;
        }
        return -1;
    }
    // Use this only for an entry that is in the set: Find gives -1 for an unknown name, which is
    // no valid slot.
    CoverNode& Popup(const char* name) { return set_.Slot(set_.Find("g", name)); }
    // No sound of these names exists here, so each attempt to play one leaves a "not found" line,
    // and counting those lines counts the plays.
    int Sounds(const char* name) const { return CountLog(std::string("sound not found [") + name + "]"); }
    // The order of the checks matters. Disabled hides everything else, and a pop-up that is
    // visible without being open is playing its closing effect, during which a new wait may
    // already be running.
    static std::string State(const CoverNode& n) {
        if (!n.IsEnabled()) return "disabled";
        if (n.IsOpen()) return "open";
        if (n.IsVisible()) return n.IsWaiting() ? "waiting while closing" : "closing";
        return n.IsWaiting() ? "waiting" : "idle";
    }

    CoverNodeManager set_;
};

TEST_F(CoverPopupTest, AnEntryReadsItsOwnValuesElseTheGroupsDefaults) {
    CoverNode own;
    own.Load("g", "own");
    // The file says 250.9, so the fraction is cut off and not rounded up to 251.
    EXPECT_EQ(own.Time(), 250);
    EXPECT_EQ(own.ShapeGroup(), "other");
    EXPECT_EQ(own.Shape(), "b");
    EXPECT_EQ(own.WideRule(), 2);
    EXPECT_EQ(own.WindowName(CoverNode::kRightDown), "w2_rd");
    EXPECT_EQ(own.Hotspot(CoverNode::kLeftDown), hgeVector(7, 8));
    CoverNode plain;
    plain.Load("g", "a");
    EXPECT_EQ(plain.Time(), 100);
    EXPECT_EQ(plain.ShapeGroup(), "shapes");
    EXPECT_EQ(plain.WideRule(), 0);
    EXPECT_EQ(plain.WindowName(CoverNode::kLeftUp), "win_lu");
    EXPECT_EQ(plain.Hotspot(CoverNode::kRightUp), hgeVector(-150, 64));
    EXPECT_EQ(State(plain), "idle");
    // The tree: root > middle > window > content, extra.
    ASSERT_TRUE(plain.Root() && plain.Middle() && plain.Window());
    EXPECT_EQ(plain.Root()->GetChild(0), plain.Middle());
    EXPECT_EQ(plain.Middle()->GetChild(0), plain.Window());
    EXPECT_EQ(plain.Window()->GetChild(0), plain.Content());
    EXPECT_EQ(plain.Window()->GetChild(1), plain.Extra());
    EXPECT_EQ(ScreenLog::GetLine(0), "");
}

TEST_F(CoverPopupTest, TheWaitCountsTheArrivalFrameAndOpensOnceItExceedsTheTime) {
    struct Case {
        const char* entry;
        int ttime;  // -1: the entry's own
        int frame_ms;
        int opens_at;  // the step that opens it, 0 for none within 20
    };
    // The wait must be exceeded, not just reached. With a time of 0 a 1 ms frame is enough, but
    // frames of 0 ms never get past it. A time of 95 opens at step 6, where 6 x 16 = 96, while 96
    // needs a seventh step; -5 is already exceeded by a count of 0.
    const Case cases[] = {
        {"now", -1, 1, 1}, {"now", -1, 16, 1}, {"now", -1, 0, 0},
        {"all", -1, 16, 7},  // 96 ms is not more than 100, 112 is
        {"all", 96, 16, 7}, {"all", 95, 16, 6}, {"all", -5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.ttime << " " << c.frame_ms);
        CoverNode n;
        n.Load("g", c.entry);
        if (c.ttime != -1) n.SetTime(c.ttime);
        int opened = 0;
        for (int step = 1; step <= 20 && !opened; ++step) {
            Step(n, 500, 300, c.frame_ms);
            if (n.IsOpen()) opened = step;
        }
        EXPECT_EQ(opened, c.opens_at);
    }
}

TEST_F(CoverPopupTest, TheWindowIsChosenByThePointersQuarterOfTheLayout) {
    struct Case {
        float x, y;
        int corner;
    };
    // The quarters meet at (512, 384), and points on the lines are not treated alike. At x = 512
    // the upper half gives the right corner but the lower half still gives the left one, while y =
    // 384 belongs to the lower half. Points outside the layout, such as x = -60, fall into the
    // nearest quarter.
    const Case cases[] = {
        {511, 100, CoverNode::kLeftUp},    {512, 100, CoverNode::kRightUp},  {513, 100, CoverNode::kRightUp},
        {511, 600, CoverNode::kLeftDown},  {512, 600, CoverNode::kLeftDown}, {513, 600, CoverNode::kRightDown},
        {100, 383, CoverNode::kLeftUp},    {100, 384, CoverNode::kLeftDown}, {900, 383, CoverNode::kRightUp},
        {900, 384, CoverNode::kRightDown}, {-60, 10, CoverNode::kLeftUp},    {1100, 760, CoverNode::kRightDown},
    };
    const char* const names[] = {"win_lu", "win_ru", "win_rd", "win_ld"};
    // These are the hotspots of style "w" in corner order. The root stands at the pointer and the
    // window is offset from it towards the middle of the layout: at the upper left by +150 and
    // +64, at the lower right by -150 and -64.
    const hgeVector spots[] = {{150, 64}, {-150, 64}, {-150, -64}, {150, -64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        CoverNode n;
        n.Load("g", "now");
        ASSERT_EQ(OpenAt(n, c.x, c.y), 1);
        EXPECT_EQ(n.CornerShown(), c.corner) << names[c.corner];
        EXPECT_EQ(n.Window()->GetPosition(), spots[c.corner]);
        EXPECT_EQ(n.Middle()->GetChild(0), n.Window());
        EXPECT_EQ(n.Window()->GetChild(0), n.Content());
        EXPECT_EQ(n.Window()->GetChild(1), n.Extra());
        EXPECT_EQ(n.Root()->GetPosition(), hgeVector(c.x, c.y));
    }
}

TEST_F(CoverPopupTest, AnOpenPopupKeepsItsCornerAndFollowsThePointerAcrossTheCentreLines) {
    CoverNode n;
    n.Load("g", "now");
    ASSERT_EQ(OpenAt(n, 300, 200), 1);
    // The node itself is kept for comparison, so a window rebuilt for the same corner would be
    // noticed as well.
    const z_engine::NodePtr window = n.Window();
    for (const hgeVector& p : {hgeVector(700, 200), hgeVector(700, 600), hgeVector(300, 600)}) {
        Step(n, p.x, p.y);
        EXPECT_TRUE(n.IsOpen());
        EXPECT_EQ(n.CornerShown(), CoverNode::kLeftUp);
        EXPECT_EQ(n.Window(), window);
        EXPECT_EQ(n.Root()->GetPosition(), p);
    }
    EXPECT_EQ(Sounds("pop_in"), 1);
}

TEST_F(CoverPopupTest, LeavingTheShapeClosesWithEffectAndSoundAndTheDrawingEndsWithTheEffect) {
    CoverNode n;
    n.Load("g", "a");
    while (!n.IsOpen()) Step(n, 150, 150);
    EXPECT_EQ(Sounds("pop_in"), 1);
    Step(n, 600, 600);
    EXPECT_EQ(State(n), "closing");
    EXPECT_EQ(Sounds("pop_out"), 1);
    // It stays where it was last drawn while the effect plays (100 ms), then it is idle.
    EXPECT_EQ(n.Root()->GetPosition(), hgeVector(150, 150));
    // Counting starts at 1 for the step that began the closing. At 16 ms a frame, 100 ms take
    // about seven steps, and the bounds of 6 and 9 leave room for which frames the effect counts.
    int steps = 1;
    for (; n.IsVisible() && steps < 50; ++steps) Step(n, 600, 600);
    EXPECT_GE(steps, 6);
    EXPECT_LE(steps, 9);
    EXPECT_EQ(State(n), "idle");

    // Back on the shape while it closes: it waits, and reopens when the wait ends first.
    while (!n.IsOpen()) Step(n, 150, 150);
    Step(n, 600, 600);
    Step(n, 150, 150);
    EXPECT_EQ(State(n), "waiting while closing");
    // The wait stands at 16 ms after the return. With the time cut to 20, the next frame brings it
    // to 32 and the pop-up reopens before its 100 ms effect can end.
    n.SetTime(20);
    Step(n, 150, 150);
    EXPECT_EQ(State(n), "open");
    EXPECT_EQ(Sounds("pop_in"), 3);
    // Away again, and back only when the effect is over: the wait is dropped and starts anew.
    Step(n, 600, 600);
    // With a wait of 1000 ms the closing effect surely ends first. The old count must not survive
    // that, which the final value of 16, a single frame, confirms.
    n.SetTime(1000);
    Step(n, 150, 150);
    while (n.IsVisible()) Step(n, 150, 150);
    EXPECT_EQ(State(n), "idle");
    Step(n, 150, 150);
    EXPECT_EQ(State(n), "waiting");
    EXPECT_EQ(n.Elapsed(), 16);
}

TEST_F(CoverPopupTest, AClosingPopupWhoseTreeWasBuiltAnewEndsAtItsNextStep) {
    CoverNode n;
    n.Load("g", "a");
    while (!n.IsOpen()) Step(n, 150, 150);
    Step(n, 600, 600);
    ASSERT_EQ(State(n), "closing");
    // Reloading replaces the node tree and with it the node that carried the closing effect, but
    // not the state flags. The closing must then end because no effect is left to wait for, or the
    // pop-up would stay visible for good.
    n.Reload("g", "a");
    EXPECT_EQ(State(n), "closing");  // the flags stay
    EXPECT_FALSE(n.Middle()->GetFx());
    Step(n, 600, 600);
    EXPECT_EQ(State(n), "idle");
}

// A pop-up shows only while the pointer is on its shape, beside it: drawn frames whose hover step
// did not run (a window over the screen holds its input) and long frames alike. Shape a is
// (100..300); each frame the pointer is somewhere, the hover step runs or not, then the set draws.
TEST_F(CoverPopupTest, APopupShowsOnlyWhileThePointerIsOnItsShapeBesideIt) {
    struct Frame {
        float x, y;
        int ms;
        bool step;  // the hover step runs
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        const char* state;  // after the last frame
    };
    // Shape "a" has a wait of 100 ms. Frames of 16 and 120 ms add up to 136 and open it, while 16
    // and 60 give 76 and leave it waiting. A following 500 ms frame would pass the limit, yet must
    // not open it once the pointer has left.
    const Case cases[] = {
        {"open, then drawn off the shape without a step: it closes where it stood",
         {{150, 150, 16, true}, {150, 150, 120, true}, {600, 600, 16, false}, {620, 610, 16, false}}, "closing"},
        {"open, a window opens, the pointer moves on within the shape",
         {{150, 150, 16, true}, {150, 150, 120, true}, {280, 290, 16, false}}, "open"},
        {"waiting, then the pointer leaves before a long frame that would open it",
         {{150, 150, 16, true}, {150, 150, 60, true}, {600, 600, 500, true}}, "idle"},
        {"waiting, then the pointer leaves while the steps are held",
         {{150, 150, 16, true}, {150, 150, 60, true}, {600, 600, 500, false}, {600, 600, 16, true}}, "idle"},
        {"the pointer rests on the shape through one long frame", {{150, 150, 16, true}, {150, 150, 500, true}}, "open"},
    };
    set_.Load("pair");
    CoverNode& a = Popup("a");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // One set serves every case, so each starts by hiding all pop-ups and taking a step at a
        // point outside both shapes, which leaves no wait from the case before.
        set_.HideAll();
        Step(700, 700, 16);
        for (const Frame& f : k.frames) {
            Move(f.x, f.y, f.ms);
            if (f.step) set_.Update();
            Scene([&] { set_.Draw(); });
            // Wherever it is drawn, it stands on its shape, whatever the pointer does.
            if (a.IsVisible()) {
                const hgeVector at = a.Root()->GetPosition();
                EXPECT_TRUE(at.x >= 100 && at.x <= 300 && at.y >= 100 && at.y <= 300)
                    << "drawn at " << at.x << ", " << at.y << " with the pointer at " << f.x << ", " << f.y;
            }
        }
        EXPECT_EQ(State(a), k.state);
    }
}

TEST_F(CoverPopupTest, HidingOrDisablingIsSilentAndTheWaitDecidesWhatComesBack) {
    set_.Load("pair");
    CoverNode& a = Popup("a");
    // Hidden while open: gone at once, no closing sound, and back 100 ms later.
    while (!a.IsOpen()) Step(150, 150);
    set_.HideAll();
    EXPECT_EQ(State(a), "idle");
    int steps = 0;
    for (; !a.IsOpen() && steps < 50; ++steps) Step(150, 150);
    EXPECT_EQ(steps, 7);  // the step that starts the wait counts its frame: 7 x 16 ms is over 100
    EXPECT_EQ(Sounds("pop_out"), 0);
    EXPECT_EQ(Sounds("pop_in"), 2);

    // Hidden while it waits: the wait starts again, and the one pop-up hidden alone keeps its wait.
    set_.HideAll();
    Step(600, 600);
    EXPECT_EQ(State(a), "idle");
    Step(150, 150);
    Step(150, 150);
    set_.HideAll();
    EXPECT_EQ(State(a), "idle");
    EXPECT_EQ(a.Elapsed(), 0);
    // HideAll has set the count back to 0, so six steps reach only 96 ms and the seventh, at 112,
    // opens it.
    for (int i = 0; i < 6; ++i) Step(150, 150);
    EXPECT_EQ(State(a), "waiting");
    Step(150, 150);
    EXPECT_EQ(State(a), "open");
    set_.HideAll();
    Step(150, 150);
    Step(150, 150);
    // Hiding by name differs from HideAll in that the count survives: 32 ms are kept, and five
    // more steps of 16 make 112, which is over 100.
    set_.Hide("g", "a");
    EXPECT_EQ(State(a), "waiting");
    EXPECT_EQ(a.Elapsed(), 32);
    for (int i = 0; i < 5; ++i) Step(150, 150);
    EXPECT_EQ(State(a), "open");

    // Disabled while open: gone without a sound; enabled again, idle, and it waits anew.
    set_.SetEnabled("g", "a", false);
    EXPECT_EQ(State(a), "disabled");
    Step(150, 150);
    EXPECT_EQ(State(a), "disabled");
    set_.SetEnabled("g", "a", true);
    EXPECT_EQ(State(a), "idle");
    Step(150, 150);
    EXPECT_EQ(State(a), "waiting");
    EXPECT_EQ(Sounds("pop_out"), 0);
}

TEST_F(CoverPopupTest, ADisabledOrHiddenPopupDrawsNothing) {
    CoverNode n;
    n.Load("g", "now");
    n.SetContentNode(Probe("text"));
    OpenAt(n, 200, 200);
    // Opening the pop-up has already drawn the probe, so the list is emptied to hold just the one
    // drawing that is checked.
    drawn.clear();
    Scene([&] { n.Draw(); });
    EXPECT_EQ(drawn, std::vector<std::string>{"text"});
    drawn.clear();
    n.HideNow();
    Scene([&] { n.Draw(); });
    EXPECT_TRUE(drawn.empty());
    Step(n, 200, 200);
    ASSERT_TRUE(n.IsOpen());
    n.Disable();
    drawn.clear();
    Scene([&] { n.Draw(); });
    EXPECT_TRUE(drawn.empty());
}

TEST_F(CoverPopupTest, InASetTheFirstListedWinsAndTakesOverFromALaterOpenOne) {
    set_.Load("pair");
    CoverNode& a = Popup("a");
    CoverNode& b = Popup("b");
    // Both shapes under the pointer: only the first listed waits and opens.
    for (int i = 0; i < 8; ++i) Step(275, 275);
    EXPECT_EQ(State(a), "open");
    EXPECT_EQ(State(b), "idle");
    set_.HideAll();
    Step(600, 600);

    // The later one open on its own part; onto the overlap, the earlier one starts waiting and the
    // later one starts closing in that same step.
    while (!b.IsOpen()) Step(400, 400);
    Step(275, 275);
    EXPECT_EQ(State(a), "waiting");
    EXPECT_EQ(State(b), "closing");
    EXPECT_EQ(Sounds("pop_out"), 1);
}

TEST_F(CoverPopupTest, AnOpenPopupHoldsBackTheWaitOfOneListedAfterIt) {
    set_.Load("pair");
    CoverNode& a = Popup("a");
    CoverNode& b = Popup("b");
    for (int i = 0; i < 3; ++i) Step(400, 400);
    ASSERT_EQ(State(b), "waiting");
    EXPECT_EQ(b.Elapsed(), 48);
    // On the overlap the earlier one waits and opens; the later one's wait stands still.
    while (!a.IsOpen()) Step(275, 275);
    EXPECT_EQ(b.Elapsed(), 48);
    EXPECT_TRUE(b.IsWaiting());
    // Off the earlier shape: it closes in this step, and the later one goes on at the next.
    Step(400, 400);
    EXPECT_EQ(State(a), "closing");
    // The step that closes the earlier pop-up does not yet reach the later one, so its count is
    // still 48. The following step adds 16 and gives 64.
    EXPECT_EQ(b.Elapsed(), 48);
    Step(400, 400);
    EXPECT_EQ(b.Elapsed(), 64);
}

TEST_F(CoverPopupTest, ASetLoadsItsPairsUpToTheFirstGapAndFiftyAtMost) {
    struct Case {
        const char* set;
        int count;
        const char* log;  // the screen log's newest line
    };
    const Case cases[] = {
        {"pair", 2, ""},
        {"gap_nil", 2, ""},
        {"gap_text", 1, ""},
        {"first_gap", 0, ""},
        {"empty", 0, ""},
        {"many", 50, ""},
        {"unknown", 0, "CoverNodeManager::Load: no managers set [unknown]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ScreenLog::Clear();
        // Filling the set with 50 entries first shows that each load replaces what was there, even
        // when the new list is empty or its name is unknown.
        set_.Load("many");
        set_.Load(c.set);
        EXPECT_EQ(set_.Name(), c.set);
        EXPECT_EQ(set_.UsedCount(), c.count);
        EXPECT_EQ(ScreenLog::GetLine(0), c.log);
        for (int i = 0; i < c.count; ++i) EXPECT_TRUE(set_.Used(i));
    }
    // A full set takes no more.
    set_.Load("many");
    // All 50 slots hold "all", so finding no "a" afterwards proves that the add was turned away
    // and replaced nothing.
    set_.Add("g", "a");
    EXPECT_EQ(set_.Find("g", "a"), -1);
}

TEST_F(CoverPopupTest, AnEntryOrWindowTheFileLacksIsLoggedAndLeavesAnEmptyPopup) {
    set_.Load("lost");
    EXPECT_EQ(set_.UsedCount(), 6);
    // The newest line comes first, so the messages run backwards through the list. "half" has only
    // its left_up corner, and the entry reports just one problem, at right_up, rather than one
    // line for each missing corner.
    EXPECT_EQ(ScreenLog::GetLine(0), "CoverNode::Reload: window style [half] lacks the hotspot right_up");
    EXPECT_EQ(ScreenLog::GetLine(1), "CoverNode::Reload: no window style [missing] for [g.lost_win]");
    EXPECT_EQ(ScreenLog::GetLine(2), "CoverNode::Reload: no covernodes group [nowhere]");
    EXPECT_EQ(ScreenLog::GetLine(3), "CoverNode::Reload: no covernodes entry [g.nothing]");
    EXPECT_EQ(ScreenLog::GetLine(4), "");
    // The empty ones never open, whatever is asked of them; the good ones around them work.
    set_.SetShape("g", "nothing", "all");
    set_.SetEnabledAll(true);
    for (int i = 0; i < 10; ++i) Step(150, 150);
    set_.ShowAll(true);
    // Slots 1 to 4 are the two names that were not found and the two faulty windows. They still
    // take up a slot each, but have no tree, so showing, extending and drawing them must all cope
    // with a null root.
    for (int slot : {1, 2, 3, 4}) {
        EXPECT_FALSE(set_.Slot(slot).IsOpen()) << slot;
        EXPECT_FALSE(set_.Slot(slot).Root()) << slot;
    }
    EXPECT_TRUE(set_.Slot(0).IsOpen());
    set_.Slot(1).SetExtraNodeByName("content");
    Scene([&] { set_.Draw(); });

    // Without a pop-up file at all.
    ReleaseCoverConfig();
    ScreenLog::Clear();
    set_.Load("pair");
    EXPECT_EQ(set_.UsedCount(), 0);
    EXPECT_EQ(ScreenLog::GetLine(0), "CoverNodeManager::Load: no managers set [pair]");
    CoverNode n;
    n.Load("g", "a");
    EXPECT_EQ(ScreenLog::GetLine(0), "CoverNode::Reload: no covernodes group [g]");
    EXPECT_FALSE(n.Update());
}

TEST_F(CoverPopupTest, TheWideRuleMovesTheShapeWithTheOffset) {
    struct Case {
        const char* entry;
        bool placed;
        float x;
        bool hit_at_1100, hit_at_930;
    };
    // The slot's rectangle spans 924 to 1004. Rule 1 adds the offset of 171 and gives 1095 to
    // 1175, so x = 1100 hits and 930 misses. Rule 2 subtracts it, so both miss. Rule 7 places the
    // shape with no shift, while rule 0 leaves it unplaced; both hit at 930.
    const Case cases[] = {
        {"wide0", false, 0, false, true},
        {"wide1", true, 171, true, false},
        {"wide2", true, -171, false, false},
        {"wide7", true, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CoverNode n;
        n.Load("g", c.entry);
        n.UpdateWide(171);
        EXPECT_EQ(n.ShapePlaced(), c.placed);
        EXPECT_EQ(n.ShapeX(), c.x);
        EXPECT_EQ(n.ShapeY(), 0);
        EXPECT_EQ(Step(n, 1100, 450), c.hit_at_1100);
        EXPECT_EQ(Step(n, 930, 450), c.hit_at_930);
    }
    // A shape moved left: the slot's rectangle stands at 753..833.
    CoverNode left;
    left.Load("g", "wide2");
    left.UpdateWide(171);
    EXPECT_TRUE(Step(left, 760, 450));
    // Loading again drops the placement.
    left.Load("g", "wide2");
    EXPECT_FALSE(left.ShapePlaced());
}

TEST_F(CoverPopupTest, OperationsByNameActOnTheFirstMatchingUsedSlot) {
    set_.Load("pair");
    // This second "a" lands in slot 2, which makes it possible to tell the first match from the
    // others: changes made by name must reach slot 0 and leave slot 2 at its defaults.
    set_.Add("g", "a");
    EXPECT_EQ(set_.Find("g", "a"), 0);
    EXPECT_EQ(set_.Find("g", "b"), 1);
    EXPECT_EQ(set_.Find("g", "nothing"), -1);
    EXPECT_EQ(set_.Find("h", "a"), -1);
    set_.SetTime("g", "a", 7);
    set_.SetShapePos("g", "a", 3, 4);
    set_.SetShape("g", "a", "b");
    EXPECT_EQ(set_.Slot(0).Time(), 7);
    EXPECT_EQ(set_.Slot(2).Time(), 100);
    EXPECT_EQ(set_.ShapeOf("g", "a"), "b");
    EXPECT_EQ(set_.Slot(0).ShapeX(), 3);
    EXPECT_FALSE(set_.Slot(2).ShapePlaced());
    // Removed: disabled and free; the next by that name is the later slot, and an add fills the gap.
    set_.Remove("g", "a");
    EXPECT_FALSE(set_.Used(0));
    EXPECT_FALSE(set_.Slot(0).IsEnabled());
    EXPECT_EQ(set_.Find("g", "a"), 2);
    set_.Add("g", "all");
    EXPECT_EQ(set_.Find("g", "all"), 0);
    set_.SetEnabledAll(false);
    EXPECT_FALSE(set_.IsEnabled("g", "b"));
    set_.SetEnabled("g", "b", true);
    EXPECT_TRUE(set_.IsEnabled("g", "b"));
    EXPECT_FALSE(set_.IsEnabled("g", "nothing"));
    // ShowAll opens the disabled ones too (they are not drawn); Hide by name.
    set_.ShowAll(true);
    EXPECT_TRUE(set_.Slot(0).IsOpen());
    EXPECT_TRUE(set_.Slot(1).IsOpen());
    set_.Hide("g", "b");
    EXPECT_FALSE(set_.Slot(1).IsVisible());
    EXPECT_TRUE(set_.Slot(2).IsVisible());
}

TEST_F(CoverPopupTest, ExtraAndContentNodesAreDeepCopiesKeptInTheirPlaceUnderTheWindow) {
    CoverNode n;
    n.Load("g", "now");
    const z_engine::NodePtr probe = Probe("extra");
    probe->AddChild(Probe("extra child"), false);
    n.SetExtraNode(probe);
    n.SetContentNode(Probe("content"));
    // The pop-up must hold a copy, child included, so that later changes to the caller's node do
    // not reach it.
    EXPECT_NE(n.Extra(), probe);
    EXPECT_EQ(n.Extra()->GetChildCount(), 1);
    OpenAt(n, 200, 200);
    EXPECT_EQ(n.Window()->GetChildCount(), 2);
    EXPECT_EQ(n.Window()->GetChild(0), n.Content());
    EXPECT_EQ(n.Window()->GetChild(1), n.Extra());
    drawn.clear();
    Scene([&] { n.Draw(); });
    EXPECT_EQ(drawn, (std::vector<std::string>{"content", "extra", "extra child"}));
    n.SetExtraNode(z_engine::NodePtr());  // nothing to copy: the extra node stays
    EXPECT_EQ(n.Extra()->GetChildCount(), 1);
    // The node named "content" has no children, so a child count of 0 shows that the old extra
    // node was replaced. The window still has two children, so the new one took its place instead
    // of being appended.
    n.SetExtraNodeByName("content");
    EXPECT_EQ(n.Window()->GetChildCount(), 2);
    EXPECT_EQ(n.Extra()->GetChildCount(), 0);
}

// --- The hover texts ---

constexpr const char* kTexts = R"(
covertext = {
  t = { default_node = "holder", default_node_left = "text_left", default_node_right = "text_right",
        default_intersect_group = "shapes", default_time_wait = 50, default_fx_appear = "pop_app",
        default_fx_disappear = "pop_dis", sound_app_name = "text_in", sound_dis_name = "text_out",
        a = { intersect = "a", text = "Over a" }, b = { intersect = "b", text = "Over b", ttime = 0 },
        no_text = { intersect = "a" }, no_shape = { text = "Nowhere" } },
}
)";

// Builds on the pop-up fixture because the texts use the same shapes and effects. Its Step hides
// the inherited overloads, so frames here drive the texts alone and leave the pop-up set
// untouched.
class CoverTextTest : public CoverPopupTest {
protected:
    // The base set-up has to run first: it creates the NODES table that the text nodes are added
    // to. The group is loaded only after its table is in the state.
    void SetUp() override {
        CoverPopupTest::SetUp();
        RunLua("NODES.holder = { type = 0 } NODES.text_left = { type = 4, h_al = 0 } "
               "NODES.text_right = { type = 4, h_al = 2 }");
        ASSERT_EQ(CoverTextState().DoString(kTexts), 0);
        texts_.Load("t");
    }
    void Step(float x, float y) {
        Move(x, y, 16);
        texts_.Update();
        Scene([&] { texts_.Draw(); });
    }
    CoverTextManager texts_;
};

TEST_F(CoverTextTest, EntriesWithAShapeAndATextCountAndRemovalClosesTheGap) {
    // Only "a" and "b" have both a shape and a text. "missing" comes last so that its message is
    // the newest line in the log.
    for (const char* name : {"no_text", "a", "no_shape", "", "b", "missing"}) texts_.AddEntry(name);
    EXPECT_EQ(texts_.Count(), 2);
    EXPECT_EQ(texts_.EntryName(0), "a");
    EXPECT_EQ(texts_.EntryTime(0), 50);
    EXPECT_EQ(texts_.EntryName(1), "b");
    EXPECT_EQ(texts_.EntryTime(1), 0);
    EXPECT_EQ(ScreenLog::GetLine(0), "CoverTextManager::AddEntry: no covertext entry [t.missing]");
    texts_.RemoveEntry("a");
    EXPECT_EQ(texts_.Count(), 1);
    EXPECT_EQ(texts_.EntryText(0), "Over b");
    // Repeated names are accepted, so 120 adds of the same entry are enough to run into the limit,
    // after which the count no longer grows.
    for (int i = 0; i < 120; ++i) texts_.AddEntry("b");
    EXPECT_EQ(texts_.Count(), CoverTextManager::kMaxEntries);
    texts_.Clear();
    EXPECT_EQ(texts_.Count(), 0);
}

TEST_F(CoverTextTest, ATextComesUpTheFrameAfterTheWaitBesideThePointerAndGoesWhenItLeaves) {
    texts_.AddEntry("a");
    int steps = 0;
    for (; !texts_.IsShown() && steps < 20; ++steps) Step(150, 150);
    // The arrival frame starts the count at 0; 16, 32, 48 are not over 50, 64 is, and the next
    // frame shows it.
    EXPECT_EQ(steps, 6);
    ASSERT_TRUE(texts_.TextNode());
    EXPECT_EQ(texts_.TextNode()->GetText(), L"Over a");
    EXPECT_EQ(texts_.Holder()->GetPosition(), hgeVector(150, 150));
    EXPECT_EQ(CountLog("sound not found [text_in]"), 1);
    Step(200, 120);
    EXPECT_EQ(texts_.Holder()->GetPosition(), hgeVector(200, 120));
    Step(600, 600);
    EXPECT_FALSE(texts_.IsShown());
    EXPECT_TRUE(texts_.IsActive());
    EXPECT_EQ(CountLog("sound not found [text_out]"), 1);
    // Ten steps are 160 ms, longer than the 100 ms effect. Until it ends the text is no longer
    // shown but still active, so both states have to be checked.
    for (int i = 0; i < 10; ++i) Step(600, 600);
    EXPECT_FALSE(texts_.IsActive());
}

TEST_F(CoverTextTest, AGroupTheFileLacksIsLoggedAndTheSetStaysIdle) {
    CoverTextManager none;
    none.Load("missing");
    EXPECT_EQ(ScreenLog::GetLine(0), "CoverTextManager::Load: no covertext group [missing]");
    // With no group loaded, adding, updating and drawing must all do nothing, so a caller need not
    // check whether the load succeeded.
    none.AddEntry("a");
    none.Update();
    none.Draw();
    EXPECT_FALSE(none.IsActive());
}

}  // namespace
