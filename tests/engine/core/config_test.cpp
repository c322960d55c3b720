/*
 * Drives the engine's start and shutdown on the headless backend and checks how "config.lua" is
 * read, written and replaced. A test typically writes a file, sets the values in memory, runs
 * Start, and then looks at EngineConfig, the log and the files in the user folder. EngineConfig
 * and the shared Lua state outlive a single start, so tests that start twice reset the engine in
 * between, then set the frame function and the product id again before the second start.
 */
#include <lua.hpp>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/core/z_config.h"
#include "engine/frame/z_core.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hge.h"
#include "tests/support/engine_start_fixture.h"

namespace {

constexpr const char* kWarning = "something wrong with config file";

class ConfigTest : public ztest::EngineStartTest {
protected:
    // Runs Init up to its end; the log lines of Init are taken before Shutdown drops them.
    void Start() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(EngineCore::Init());
        // Cleared on every call, because some tests start the engine twice and the second result
        // must not inherit the first.
        warned_ = false;
        if (HeadlessHge* hge = GetHeadlessHge())
            for (const std::string& line : hge->LogLines())
                if (line.find(kWarning) != std::string::npos) warned_ = true;
    }
    bool warned_ = false;
};

// The five settings that the load cases compare; the screen size is checked apart from them.
struct Values {
    int bpp;
    bool fullscreen;
    bool custom_cursor;
    int sound;
    int music;
};

void SetValues(const Values& v) {
    EngineConfig::screen_bpp = v.bpp;
    EngineConfig::fullscreen = v.fullscreen;
    EngineConfig::custom_cursor = v.custom_cursor;
    EngineConfig::sound_volume = v.sound;
    EngineConfig::music_volume = v.music;
}

// One file text with the values and the warning expected after a start.
struct LoadCase {
    const char* name;
    const char* file;  // null: no "config.lua"
    Values expected;
    bool warning;
};

// Lets a failure message show the case's name in place of the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Every case starts from values that differ from the defaults and fallbacks.
constexpr Values kBefore{16, false, true, 30, 40};
// What a file that fails as a whole leads to. It differs from kBefore in every field, so a load
// that changed nothing would be noticed.
constexpr Values kFallback{32, true, false, 50, 50};

class ConfigLoadTest : public ConfigTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ConfigLoadTest, ReadsWhatIsValidAndKeepsTheRest) {
    const LoadCase& c = GetParam();
    if (c.file) WriteConfig(c.file);
    // Set before Start, since the load happens inside Init. A value the file gives but the loader
    // refuses keeps what is set here.
    SetValues(kBefore);
    EngineConfig::screen_width = 1366;
    EngineConfig::screen_height = 768;
    Start();

    EXPECT_EQ(EngineConfig::screen_bpp, c.expected.bpp);
    EXPECT_EQ(EngineConfig::fullscreen, c.expected.fullscreen);
    EXPECT_EQ(EngineConfig::custom_cursor, c.expected.custom_cursor);
    EXPECT_EQ(EngineConfig::sound_volume, c.expected.sound);
    EXPECT_EQ(EngineConfig::music_volume, c.expected.music);
    EXPECT_EQ(warned_, c.warning);
    // The screen size is the program's choice at every start; the file never changes it.
    EXPECT_EQ(EngineConfig::screen_width, 1366);
    EXPECT_EQ(EngineConfig::screen_height, 768);

    // Loading leaves nothing behind on the shared state's stack, error messages included.
    lua_State* L = z_engine::Lua::Instance().State();
    // The depth is taken after the start, so only the direct Load below is measured.
    const int top = lua_gettop(L);
    EngineConfig::Load();
    EXPECT_EQ(lua_gettop(L), top);
}

// The cases tell a refused value from an absent one. A sound_volume of 101 is refused and leaves
// the 30 of kBefore, while an absent key gives the default 50. Likewise screen_bpp = 24 leaves 16,
// and an absent one gives 32. Neither brings a warning. A file that cannot be run, or that leaves
// no table in CONFIG, gives kFallback with the warning, even when CONFIG was set before the error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigLoadTest,
    ::testing::Values(
        LoadCase{"all_valid",
                 "CONFIG = { screen_bpp = 16, fullscreen = 1, custom_cursor = true, sound_volume = 0, "
                 "music_volume = 100, screen_width = 640, screen_heigth = 480 }",
                 {16, true, true, 0, 100}, false},
        LoadCase{"bpp_24_ignored", "CONFIG = { screen_bpp = 24 }", {16, true, false, 50, 50}, false},
        LoadCase{"missing_keys_take_defaults", "CONFIG = {}", {32, true, false, 50, 50}, false},
        LoadCase{"volumes_out_of_range_ignored", "CONFIG = { sound_volume = 101, music_volume = -1 }",
                 {32, true, false, 30, 40}, false},
        LoadCase{"fullscreen_0_is_false", "CONFIG = { fullscreen = 0 }", {32, false, false, 50, 50}, false},
        LoadCase{"fullscreen_false_is_false", "CONFIG = { fullscreen = false }", {32, false, false, 50, 50}, false},
        LoadCase{"fullscreen_2_is_true", "CONFIG = { fullscreen = 2, custom_cursor = 0 }", {32, true, false, 50, 50},
                 false},
        LoadCase{"volume_as_string_taken", "CONFIG = { sound_volume = \"70\", music_volume = '0' }",
                 {32, true, false, 70, 0}, false},
        LoadCase{"missing_file", nullptr, kFallback, true},
        LoadCase{"syntax_error", "CONFIG = { screen_bpp = ", kFallback, true},
        LoadCase{"runtime_error", "CONFIG = {} error('broken')", kFallback, true},
        LoadCase{"binary_chunk", "\x1bLua\x51", kFallback, true},
        LoadCase{"config_not_a_table", "CONFIG = 5", kFallback, true},
        LoadCase{"config_never_set", "SOMETHING = { screen_bpp = 16 }", kFallback, true},
        LoadCase{"empty_file", "", kFallback, true}),
    [](const ::testing::TestParamInfo<LoadCase>& p) { return std::string(p.param.name); });

// No config is written first, so the start ends with the fallback values 32, 1, 0, 50 and 50, and
// Shutdown saves them. The text is compared byte for byte, key spelling, order and line ends
// included.
TEST_F(ConfigTest, SavesTheExactTextAtShutdown) {
    EngineConfig::screen_width = 1366;
    EngineConfig::screen_height = 768;
    Start();
    EngineCore::Shutdown();
    EXPECT_EQ(ReadFile(ConfigPath()),
              "CONFIG = {\n"
              "screen_width = 1366;\n"
              "screen_heigth = 768;\n"
              "screen_bpp = 32;\n"
              "fullscreen = 1;\n"
              "custom_cursor = 0;\n"
              "sound_volume = 50;\n"
              "music_volume = 50;\n"
              "};\n");
}

// A size of -1 stands for not set. With 1600 and -1 neither line may appear, so the text ends
// right after music_volume.
TEST_F(ConfigTest, FullScreenSizeIsWrittenOnlyWhenBothAreSet) {
    struct Case {
        int width, height;
        const char* expected_tail;
    };
    const Case cases[] = {
        {1600, 900, "music_volume = 50;\nfullscreen_width = 1600;\nfullscreen_height = 900;\n};\n"},
        {1600, -1, "music_volume = 50;\n};\n"},
        {-1, 900, "music_volume = 50;\n};\n"},
    };
    Start();
    for (const Case& c : cases) {
        EngineConfig::fullscreen_width = c.width;
        EngineConfig::fullscreen_height = c.height;
        EngineConfig::Save();
        const std::string text = ReadFile(ConfigPath());
        const std::string tail = c.expected_tail;
        // Without this check a text shorter than the tail would make the subtraction below wrap
        // around and substr throw.
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.width << "x" << c.height;
    }
}

TEST_F(ConfigTest, SavedValuesReadBackAtTheNextStart) {
    Start();
    // Changed after the start, so the load cannot overwrite them before Shutdown saves them.
    SetValues({16, false, true, 0, 77});
    EngineCore::Shutdown();
    ztest::ResetEngine();
    EngineCore::SetFrameFunc(&ztest::EngineStartTestFrame);
    EngineCore::SetProductId(kProduct);
    // Called between the two starts so that the values checked below have to come from the file,
    // not from what the test left in memory.
    EngineConfig::SetDefaults();
    Start();
    EXPECT_FALSE(warned_);
    EXPECT_EQ(EngineConfig::screen_bpp, 16);
    EXPECT_FALSE(EngineConfig::fullscreen);
    EXPECT_TRUE(EngineConfig::custom_cursor);
    EXPECT_EQ(EngineConfig::sound_volume, 0);
    EXPECT_EQ(EngineConfig::music_volume, 77);
}

// Dies on the first write past 20 bytes, as a crash in the middle of writing would.
void SaveWithSmallFileLimit() {
    // The death is intended, so it should leave no core file behind.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    // Only the soft limit is lowered; the hard one keeps the value just read.
    small.rlim_cur = 20;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The default action ends the process. Were the signal ignored, the write would fail with an
    // error instead and Save would go on.
    std::signal(SIGXFSZ, SIG_DFL);
    EngineConfig::Save();
    // Reached only if Save survives the limit. The plain exit then fails the caller's check for
    // death by signal.
    std::_Exit(0);
}

TEST_F(ConfigTest, CrashWhileWritingLeavesTheOldFileWhole) {
    const std::string old_text = "CONFIG = { sound_volume = 12 };\n";
    WriteConfig(old_text);
    Start();
    EngineConfig::music_volume = 99;
    // The statement runs in a child process, so neither the file limit nor the death reaches this
    // one. Both work on the same folder, which is why the child's leftover can be examined below.
    EXPECT_EXIT(SaveWithSmallFileLimit(), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(ConfigPath()), old_text);
    int partial = 0;
    // The prefix ends in a dot, so "config.lua" itself does not match; rfind from position 0 tests
    // only the start of the name.
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        if (entry.path().filename().string().rfind("config.lua.", 0) == 0) {
            ++partial;
            // The write is cut at the limit of 20 bytes, and going on past it raises the signal.
            EXPECT_EQ(entry.file_size(), 20u);
        }
    EXPECT_EQ(partial, 1) << "the crashed write left its temporary file beside the old one";

    // The next save goes through despite the leftover, and the next start removes it.
    EngineCore::Shutdown();
    EXPECT_NE(ReadFile(ConfigPath()).find("music_volume = 99;\n"), std::string::npos);
    ztest::ResetEngine();
    EngineCore::SetFrameFunc(&ztest::EngineStartTestFrame);
    EngineCore::SetProductId(kProduct);
    Start();
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
    EXPECT_NE(ReadFile(ConfigPath()).find("music_volume = 99;\n"), std::string::npos);
}

// A lost save is shown, as the game's own saves are: the box names the file and the reason.
TEST_F(ConfigTest, FailedSaveIsLoggedShownAndLeavesNoFile) {
    Start();
    // Removed only after the start, so that the save inside Shutdown is what meets the missing
    // folder.
    std::filesystem::remove_all(UserFolder());
    // Drops earlier boxes, because the comparison below expects exactly one.
    ClearHeadlessErrorBoxes();
    EngineCore::Shutdown();
    EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
    EXPECT_NE(GameLog().find("can't save config file [" + ConfigPath() + "]"), std::string::npos) << GameLog();
    EXPECT_EQ(HeadlessErrorBoxes(),
              std::vector<std::string>{"Can't save config.lua|Can't save file [" + ConfigPath() +
                                       "]: No such file or directory"});
}

}  // namespace

namespace {

// A per-user "config.lua" is the user's file: whatever it holds, the start goes on with the
// fallback values within moments, the shared state never sees it, and the file is kept aside.
struct HostileConfig {
    const char* name;
    // A string, since one case builds its text at run time from 100000 opening braces.
    std::string text;
    // A part of the log that tells why the file was refused, so a case cannot pass by failing for
    // another reason.
    const char* expected_in_log;
};

void PrintTo(const HostileConfig& c, std::ostream* os) { *os << c.name; }

class HostileConfigTest : public ConfigTest, public ::testing::WithParamInterface<HostileConfig> {};

TEST_P(HostileConfigTest, FallsBackKeepsTheFileAsideAndTouchesNoSharedTable) {
    const HostileConfig& c = GetParam();
    WriteConfig(c.text);
    SetValues(kBefore);
    // Both names are cleared in the shared state first, so a planted value found after the start
    // could only have come from that start.
    ASSERT_EQ(z_engine::Lua::Instance().DoString("TEXTURES = nil HOSTILE = nil"), 0);
    lua_State* L = z_engine::Lua::Instance().State();
    const int top = lua_gettop(L);
    Start();
    EXPECT_TRUE(warned_);
    EXPECT_NE(GameLog().find(c.expected_in_log), std::string::npos) << GameLog();
    // 50 is the fallback; the 30 of kBefore would mean that the fallback was not applied.
    EXPECT_EQ(EngineConfig::sound_volume, 50);
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_TRUE(z_engine::Lua::Instance().GetGlobal("TEXTURES")["evil"].IsNil());  // the engine data's own
    EXPECT_EQ(z_engine::Lua::Instance().GetGlobal("HOSTILE").Type(), LUA_TNIL);
    // One case clears string.format and another the whole string table; the shared state's own
    // library must still work.
    EXPECT_EQ(z_engine::Lua::Instance().DoString("assert(string.format('%d', 7) == '7')"), 0);

    EngineCore::Shutdown();
    // Equal sizes show that the text was not cut when it was set aside.
    EXPECT_EQ(std::filesystem::file_size(ConfigPath() + ".bad"), c.text.size()) << "the user's file is kept";
    EXPECT_NE(ReadFile(ConfigPath()).find("sound_volume = 50;"), std::string::npos);
}

// The first two cases run into the instruction and memory limits. The string cases fail at their
// first lookup, as the config's code sees neither a global 'string' nor methods on string values,
// so the costly match or repeat never begins. The planting case runs to its end and is refused
// because CONFIG is 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileConfigTest,
    ::testing::Values(
        HostileConfig{"endless_loop", "while true do end", "instruction limit exceeded"},
        HostileConfig{"memory_bomb", "local t = {} local i = 0 while true do i = i + 1 t[i] = {} end", "not enough memory"},
        HostileConfig{"pattern_bomb", "CONFIG = {} (string.rep('a', 300000)):find(string.rep('a?', 300000))",
                      "attempt to index global 'string'"},
        HostileConfig{"rep_of_nothing", "CONFIG = {} local x = ('').rep('', 2^31)", "attempt to index a string value"},
        HostileConfig{"plants_shared_tables",
                      "TEXTURES = { evil = { file = '/etc/passwd' } } HOSTILE = 1 string = nil CONFIG = 5",
                      "something wrong with config file"},
        HostileConfig{"redefines_the_library", "string.format = nil CONFIG = {}", "attempt to index global 'string'"},
        HostileConfig{"bytecode", "\x1bLuaQ\x00\x01\x04", "binary chunks are not accepted"},
        HostileConfig{"deep_nesting", "X = " + std::string(100000, '{'), "chunk has too many syntax levels"}),
    [](const ::testing::TestParamInfo<HostileConfig>& p) { return std::string(p.param.name); });

TEST_F(ConfigTest, ReturnedValuesAndAByteOrderMarkAreHarmless) {
    // The literal is split because a hex escape takes every hex digit that follows, and the C of
    // CONFIG is one.
    WriteConfig("\xEF\xBB\xBF" "CONFIG = { sound_volume = 7 } return 1, 2, 3");
    lua_State* L = z_engine::Lua::Instance().State();
    const int top = lua_gettop(L);
    Start();
    EXPECT_FALSE(warned_);
    EXPECT_EQ(EngineConfig::sound_volume, 7);
    // The three returned values must have been dropped, or the depth would have grown.
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_FALSE(std::filesystem::exists(ConfigPath() + ".bad"));
}

TEST_F(ConfigTest, OnlyTheLatestBrokenFileIsKeptAside) {
    WriteConfig("CONFIG = { first");
    Start();
    EngineCore::Shutdown();
    ztest::ResetEngine();
    EngineCore::SetFrameFunc(&ztest::EngineStartTestFrame);
    EngineCore::SetProductId(kProduct);
    // Shutdown has saved a valid file by now, so the second broken text has to be written over it
    // before the next start.
    WriteConfig("CONFIG = { second");
    Start();
    EngineCore::Shutdown();
    EXPECT_EQ(ReadFile(ConfigPath() + ".bad"), "CONFIG = { second");
}

TEST_F(ConfigTest, PipeOrHugeSparseFileInPlaceOfTheConfigDoesNotStallTheStart) {
    // No WriteConfig runs in this test, so the folder is made here for mkfifo.
    std::filesystem::create_directories(UserFolder());
    ASSERT_EQ(::mkfifo(ConfigPath().c_str(), 0600), 0);
    Start();  // a blocking open would wait for a writer forever
    EXPECT_TRUE(warned_);
    EngineCore::Shutdown();
    EXPECT_TRUE(std::filesystem::is_regular_file(ConfigPath())) << "the save replaced the pipe";

    ztest::ResetEngine();
    EngineCore::SetFrameFunc(&ztest::EngineStartTestFrame);
    EngineCore::SetProductId(kProduct);
    // Extends the file that the shutdown above saved. Its size, 4294967280 bytes, still fits in 32
    // bits, and the added part takes up hardly any disk space.
    std::filesystem::resize_file(ConfigPath(), 0xFFFFFFF0ull);  // 4 GiB, sparse
    Start();
    EXPECT_TRUE(warned_);
    EXPECT_NE(GameLog().find("file too large"), std::string::npos) << GameLog();
    EngineCore::Shutdown();
    EXPECT_EQ(std::filesystem::file_size(ConfigPath() + ".bad"), 0xFFFFFFF0ull);
}

}  // namespace
