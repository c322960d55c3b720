// The hover files at start-up: "covertext.lua" and "covernode.lua" run from the shared
// configuration folder, each once into a state of its own that lasts until shutdown; a missing or
// broken file is logged and the start goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/z_lua.h"
#include "game/app/game_entry.h"
#include "game/level/cover_popups.h"
#include "game/services/intersect_shapes.h"
#include "tests/support/engine_fixture.h"

namespace {

// The global runs goes up with each execution in the same Lua state, so a value of 1 shows the
// file ran exactly once there.
constexpr const char* kCoverText = R"(
runs = (runs or 0) + 1
covertext = { g_int = { default_time_wait = 700, timer = { intersect = "timer", text = "Time left" } } }
)";

// Shares no global but runs with the text chunk, so a table turning up in the other state shows
// the two are mixed.
constexpr const char* kCoverNode = R"(
runs = (runs or 0) + 1
covernodes = { g_tool = { default_ttime = 500, key_1 = { intersect = "tool_slot", node = "nt_key" } } }
windows = { cover_win = { node = { left_up = "win_lu" }, hotspot = { left_up = { 150, 64 } } } }
managers = { a3_map_info = { { "a3_map", "play" } } }
)";

class CoverConfigTest : public ztest::HeadlessTest {
protected:
    // Remembers the working folder because the folder cases move into the temporary one.
    void SetUp() override {
        HeadlessTest::SetUp();
        old_cwd_ = std::filesystem::current_path();
    }
    // Runs after every test, including those that have already shut down or that called only the
    // loaders. The working folder is put back before dir_ is destroyed, and the shared global is
    // cleared so the next test doesn't inherit this one's path.
    void TearDown() override {
        GameShutdown();
        std::filesystem::current_path(old_cwd_);
        z_engine::Lua::Instance().DoString("shared_config_dir = nil");
        HeadlessTest::TearDown();
    }
    // The Lua long brackets take the path literally, so backslashes and quotes need no escaping. A
    // relative part has to end in a slash, because file names are appended directly: "data/" gives
    // "<dir>/data/covertext.lua".
    void UseFolder(const std::string& relative) {
        z_engine::Lua::Instance().DoString("shared_config_dir = [[" + dir_.Str() + "/" + relative + "]]");
    }
    // Evaluates a Lua expression inside the given state. Going through tostring lets an absent
    // global be compared as "nil" and a number as "64". The result passes through the global
    // probe, which stays behind in that state; an expression that raises an error leaves its
    // earlier value there.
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
    EXPECT_EQ(Text(text, "runs"), "1");
    EXPECT_EQ(Text(text, "covertext.g_int.timer.text"), "Time left");
    EXPECT_EQ(Text(text, "covernodes"), "nil");
    EXPECT_EQ(Text(node, "runs"), "1");
    EXPECT_EQ(Text(node, "covernodes.g_tool.key_1.node"), "nt_key");
    EXPECT_EQ(Text(node, "windows.cover_win.hotspot.left_up[2]"), "64");
    EXPECT_EQ(Text(node, "managers.a3_map_info[1][2]"), "play");
    EXPECT_EQ(Text(node, "covertext"), "nil");
    EXPECT_EQ(Text(node, "g_int"), "nil");
    // The point 5, 5 lies inside the 0 to 10 rectangle written above, so the shapes file was
    // loaded from the same folder.
    EXPECT_TRUE(IntersectShapes::Test("g_int", "tool_slot", 5, 5, IntersectShapes::kKeepPlace, 0));
    // The main Lua state must not receive the tables either.
    EXPECT_TRUE(z_engine::Lua::Instance().GetGlobal("covertext").IsNil());
    EXPECT_TRUE(z_engine::Lua::Instance().GetGlobal("covernodes").IsNil());
    EXPECT_EQ(LogText(), "");

    GameShutdown();
    // Both accessors remain usable after shutdown, but give states without the earlier tables.
    EXPECT_EQ(Text(CoverTextState(), "covertext"), "nil");
    EXPECT_EQ(Text(CoverNodeState(), "covernodes"), "nil");
}

TEST_F(CoverConfigTest, AMissingOrBrokenFileLogsOneErrorAndTheStartGoesOn) {
    UseFolder("");
    // Assigns managers before raising the error, which tells a run that stopped halfway from one
    // that never began.
    dir_.Write("covernode.lua", "managers = {} error('covernode stops here')");
    ASSERT_TRUE(GameStartup());
    EXPECT_EQ(CountLog("can't do lua file [" + dir_.Str() + "/covertext.lua]. error: "), 1) << LogText();
    EXPECT_EQ(CountLog("can't do lua file [" + dir_.Str() + "/covernode.lua]. error: "), 1) << LogText();
    EXPECT_EQ(CountLog("covernode stops here"), 1);
    EXPECT_EQ(Text(CoverTextState(), "covertext"), "nil");
    EXPECT_EQ(Text(CoverNodeState(), "type(managers)"), "table");  // what ran before the error stays

    // The step after a failed one still runs: a good pop-up file after a missing text file.
    dir_.Write("covernode.lua", kCoverNode);
    // The second start needs a shutdown first, so that the node file runs again in a fresh state.
    GameShutdown();
    ASSERT_TRUE(GameStartup());
    EXPECT_EQ(Text(CoverNodeState(), "covernodes.g_tool.default_ttime"), "500");
}

struct FolderCase {
    const char* name;
    // Spliced in unquoted, so a string value carries its own quotes.
    const char* value;   // Lua expression for "shared_config_dir"
    const char* folder;  // where the files are looked up, relative to the working folder
};

class CoverFolderTest : public CoverConfigTest, public ::testing::WithParamInterface<FolderCase> {};

// Calls the two loaders directly, without the full start-up, so the log checked at the end covers
// just them.
TEST_P(CoverFolderTest, TheFolderIsTheGlobalReadAsText) {
    const FolderCase& c = GetParam();
    // The folders in the cases are relative or empty, so lookups start from the working folder.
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

// Only strings and numbers count as text: 7 becomes the bare prefix of "7covertext.lua", while
// nil, a table and a boolean all give an empty prefix. The names become part of the test names, so
// they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Values, CoverFolderTest,
                         ::testing::Values(FolderCase{"Missing", "nil", ""}, FolderCase{"Folder", "'cfg/'", "cfg/"},
                                           FolderCase{"Number", "7", "7"}, FolderCase{"Table", "{}", ""},
                                           FolderCase{"Boolean", "true", ""}),
                         [](const ::testing::TestParamInfo<FolderCase>& p) { return std::string(p.param.name); });

}  // namespace
