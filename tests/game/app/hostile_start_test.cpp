// The game executable started as a player would start it, over user files that are broken or
// hostile: it never crashes or stalls, keeps the user's file, and a start that cannot go on says
// why and ends with a non-zero exit code. Each case runs the real program in a child process with
// a program folder and per-user folders of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProduct = "VeldraRising_Tome2_GX";
// Only a guard against a hung child: every case normally ends in a fraction of it.
constexpr auto kStartGuard = std::chrono::seconds(60);

// Whether the process has a handler for the signal: SDL installs its SIGTERM handler when the
// window system starts, after which SIGTERM asks the game to close like the window's close box.
bool CatchesSignal(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (signal - 1)) & 1u;
        }
    return false;
}

class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program folder: the built game and its data, copied so that cases can break it.
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
        ASSERT_TRUE(fs::exists(built / "veldra")) << built;
        fs::copy(built, program_, fs::copy_options::recursive);
        for (const char* dir : {"home", "xdg", "run", "tmp"}) fs::create_directories(root_.Path() / dir);
        fs::permissions(root_.Path() / "run", fs::perms::owner_all);
    }

    std::string Path(const std::string& relative) const { return (root_.Path() / relative).string(); }
    fs::path UserFolder() const { return root_.Path() / "xdg/BrenmoorEntertainment/QuillonGames" / kProduct; }
    fs::path ConfigPath() const { return UserFolder() / "config.lua"; }
    void WriteConfig(const std::string& text) const {
        fs::create_directories(UserFolder());
        std::ofstream(ConfigPath(), std::ios::binary) << text;
    }

    // Starts the game with a fresh environment of its own (argv only, no shell).
    pid_t Start(const std::vector<std::string>& env_overrides = {}) {
        std::vector<std::string> env = {"HOME=" + Path("home"), "XDG_DATA_HOME=" + Path("xdg"),
                                         "XDG_RUNTIME_DIR=" + Path("run"), "TMPDIR=" + Path("tmp"),
                                         "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                         // Mesa's allocations at exit are not the game's.
                                         "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1",
                                         "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
        for (const char* keep : {"PATH", "DISPLAY", "LD_LIBRARY_PATH"})
            if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
        ztest::SpawnOptions options;
        options.env = ztest::WithEnvironment(env, env_overrides);  // "NAME=" alone removes the variable
        options.stderr_path = Path("stderr.txt");
        return ztest::Spawn({(program_ / "veldra").string()}, options);
    }

    // The wait status; the child is killed (and -1 returned) past the guard.
    static int Wait(pid_t pid) { return ztest::WaitFor(pid, kStartGuard).value_or(-1); }

    // Waits until the game runs its loop, then closes it as the window's close box would.
    static int RunAndClose(pid_t pid) {
        const auto end = std::chrono::steady_clock::now() + kStartGuard;
        while (std::chrono::steady_clock::now() < end && !CatchesSignal(pid, SIGTERM)) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) return status;  // ended before its loop
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(pid, SIGTERM);
        return Wait(pid);
    }

    std::string Stderr() const { return ztest::ReadWholeFile(Path("stderr.txt")); }

    void ExpectNoSanitizerReport() const {
        const std::string err = Stderr();
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    }

    ztest::TempDir root_;
    fs::path program_ = root_.Path() / "program";
};

struct HostileFile {
    const char* name;
    std::string config;  // empty: a named pipe instead of a file
};

void PrintTo(const HostileFile& c, std::ostream* os) { *os << c.name; }

class HostileConfigProcessTest : public GameProcessTest, public ::testing::WithParamInterface<HostileFile> {};

TEST_P(HostileConfigProcessTest, GameRunsClosesNormallyAndKeepsTheFileAside) {
    const HostileFile& c = GetParam();
    if (c.config.empty()) {
        fs::create_directories(UserFolder());
        ASSERT_EQ(::mkfifo(ConfigPath().c_str(), 0600), 0);
    } else {
        WriteConfig(c.config);
    }
    const pid_t pid = Start();
    ASSERT_GT(pid, 0);
    const int status = RunAndClose(pid);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << Stderr();
    EXPECT_EQ(WEXITSTATUS(status), 0) << Stderr();
    ExpectNoSanitizerReport();
    // The defaults were saved at exit, and the user's own text survives beside them.
    EXPECT_NE(ztest::ReadWholeFile(ConfigPath()).find("sound_volume = 50;"), std::string::npos);
    if (!c.config.empty()) {
        EXPECT_EQ(ztest::ReadWholeFile(ConfigPath().string() + ".bad"), c.config);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Configs, HostileConfigProcessTest,
    ::testing::Values(HostileFile{"endless_loop", "while true do end"},
                      HostileFile{"memory_bomb", "local s = 'x' while true do s = s .. s end"},
                      HostileFile{"pattern_stack_bomb",
                                  "CONFIG = {} local s = ('a'):rep(300000) s:find(('a?'):rep(300000) .. s)"},
                      HostileFile{"nesting_stack_bomb", "X = " + std::string(200000, '(')},
                      HostileFile{"bytecode", std::string("\x1bLuaQ\x00\x01\x04\x08\x04\x08\x00", 12)},
                      HostileFile{"named_pipe", ""}),
    [](const ::testing::TestParamInfo<HostileFile>& p) { return std::string(p.param.name); });

TEST_F(GameProcessTest, BrokenEngineDataEndsTheStartWithAMessageAndAnErrorCode) {
    std::ofstream(program_ / "z_engine.lua") << "TEXTURES = { ";
    const pid_t pid = Start();
    ASSERT_GT(pid, 0);
    const int status = Wait(pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(Stderr().find("can't load engine config file"), std::string::npos) << Stderr();
    ExpectNoSanitizerReport();
}

// Every file of the player's folder, by name; the single-instance lock, which every start takes
// and leaves empty, aside.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() != ".lock")
            files[entry.path().filename().string()] = ztest::ReadWholeFile(entry.path());
    return files;
}

// A file of the program's data replaced by a damaged one, or removed.
struct DataDamage {
    const char* name;
    std::string text;  // empty with missing: no file
    bool missing = false;
};

// A player with progress and program data damaged under her: every start is refused, then one on
// whole data finds her.
class DamagedDataProcessTest : public GameProcessTest {
protected:
    // The marks of her progress in her profile: three levels won, a shell found.
    static constexpr std::pair<const char*, const char*> kProgress[] = {
        {"level_num = 0;", "level_num = 3;"}, {"levels_status = { 1,0,0,0,", "levels_status = { 2,2,2,1,"},
        {"shell = { 0,", "shell = { 10,"}};

    // A first start on whole data makes the player; she has then won three levels and found a
    // shell, and her "config.lua" is the one a start on a larger screen wrote (the size is each
    // start's own choice: a save here would write another).
    void SetUp() override {
        GameProcessTest::SetUp();
        ASSERT_EQ(RunAndClose(Start()), 0) << Stderr();
        std::string text = ztest::ReadWholeFile(Profile());
        for (const auto& [from, to] : kProgress) ASSERT_NO_FATAL_FAILURE(Replace(text, from, to));
        std::ofstream(Profile(), std::ios::binary | std::ios::trunc) << text;
        std::string config = ztest::ReadWholeFile(ConfigPath());
        const std::size_t width = config.find("screen_width = ");
        ASSERT_NE(width, std::string::npos) << config;
        config.replace(width, config.find(';', width) - width, "screen_width = 1920");
        WriteConfig(config);
    }
    fs::path Profile() const { return UserFolder() / "profile_0.lua"; }
    static void Replace(std::string& text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << "\n" << text;
        text.replace(at, from.size(), to);
    }

    // Each damage of the program's file refuses the start by itself, with the one line of its box
    // on stderr and a failed exit, and leaves every file of the player's folder as it was.
    void ExpectEveryStartRefused(const std::string& file, const std::vector<DataDamage>& damages,
                                 const std::string& box_line) {
        const std::map<std::string, std::string> before = FolderFiles(UserFolder());
        for (const DataDamage& d : damages) {
            SCOPED_TRACE(d.name);
            fs::remove(program_ / file);
            if (!d.missing) std::ofstream(program_ / file, std::ios::binary) << d.text;
            fs::remove(Path("stderr.txt"));  // each start's own
            const pid_t pid = Start();
            ASSERT_GT(pid, 0);
            // The start ends by itself, the loop by the data's time bound.
            const int status = Wait(pid);
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 1) << Stderr();
            EXPECT_NE(Stderr().find(box_line + "\n"), std::string::npos) << Stderr();
            EXPECT_EQ(BoxLines(), 1) << Stderr();
            ExpectNoSanitizerReport();
            EXPECT_EQ(FolderFiles(UserFolder()), before);
        }
    }

    // The lines of error boxes on stderr.
    int BoxLines() const {
        std::istringstream err(Stderr());
        int boxes = 0;
        for (std::string line; std::getline(err, line);)
            if (line.rfind("Error: ", 0) == 0) ++boxes;
        return boxes;
    }
};

TEST_F(DamagedDataProcessTest, DamagedGameDataEndsTheStartWithAMessageAndLeavesThePlayersProgress) {
    const std::string whole = ztest::ReadWholeFile(program_ / "z_game.lua");
    ExpectEveryStartRefused(
        "z_game.lua",
        {{"missing", "", true},
         {"empty", ""},
         {"wrong types", "levels_levels = 5 levels_mode = 'gold' a6_heroopen = true a3_map = 1 a33_feat = 2"},
         {"no main level", whole + "\nlevels_levels.main = {}\n"},
         {"ending in an error", whole + "\nerror('broken')\n"},
         {"looping", whole + "\nwhile true do end\n"}},
        "Error: can't load game data file z_game.lua");
}

TEST_F(DamagedDataProcessTest, DamagedEngineDataEndsTheStartWithAMessageAndLeavesThePlayersProgress) {
    const std::string whole = ztest::ReadWholeFile(program_ / "z_engine.lua");
    ASSERT_NO_FATAL_FAILURE(ExpectEveryStartRefused(
        "z_engine.lua",
        {{"missing", "", true},
         {"empty", ""},
         {"a syntax error", whole + "\nTEXTURES = {\n"},
         {"wrong types",
          "TEXTURES = 1 IMAGES = 'x' FONTS = true NODES = 2 GUI = 3 FX = 4 COUNTER = 5 CURSOR = 6 PS = 7 SOUNDS = 8"},
         {"no sounds", whole + "\nSOUNDS = nil\n"},
         {"nodes not a table", whole + "\nNODES = 'nodes'\n"}},
        "Error: can't load engine config file z_engine.lua"));
    // Whole again, the data finds her where she was: the profile the run saves at exit holds it.
    std::ofstream(program_ / "z_engine.lua", std::ios::binary | std::ios::trunc) << whole;
    ASSERT_EQ(RunAndClose(Start()), 0) << Stderr();
    const std::string profile = ztest::ReadWholeFile(Profile());
    for (const auto& [from, to] : kProgress) EXPECT_NE(profile.find(to), std::string::npos) << to << "\n" << profile;
}

TEST_F(GameProcessTest, WithoutAnyPerUserFolderTheStartFailsAndWritesNothingBesideTheProgram) {
    std::ofstream(Path("home_file")) << "x";
    std::ofstream(Path("tmp/" + std::to_string(::getuid()) + "-run")) << "planted";
    const auto before = std::distance(fs::directory_iterator(program_), fs::directory_iterator());
    const pid_t pid = Start({"HOME=" + Path("home_file"), "XDG_DATA_HOME=", "XDG_RUNTIME_DIR="});
    ASSERT_GT(pid, 0);
    const int status = Wait(pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(Stderr().find("Can't create a folder for the user's data"), std::string::npos) << Stderr();
    EXPECT_EQ(std::distance(fs::directory_iterator(program_), fs::directory_iterator()), before);
}

TEST_F(GameProcessTest, ASecondStartOverTheSameDataEndsNormallyAndTheFirstGoesOn) {
    WriteConfig("CONFIG = { sound_volume = 7 };\n");
    const pid_t first = Start();
    ASSERT_GT(first, 0);
    const auto end = std::chrono::steady_clock::now() + kStartGuard;
    while (std::chrono::steady_clock::now() < end && !CatchesSignal(first, SIGTERM))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Another runtime folder: the lock in the data folder still refuses it.
    fs::create_directories(Path("run2"));
    fs::permissions(Path("run2"), fs::perms::owner_all);
    const pid_t second = Start({"XDG_RUNTIME_DIR=" + Path("run2")});
    ASSERT_GT(second, 0);
    const int second_status = Wait(second);
    ASSERT_TRUE(WIFEXITED(second_status)) << second_status;
    EXPECT_EQ(WEXITSTATUS(second_status), 0);

    ::kill(first, SIGTERM);
    const int first_status = Wait(first);
    ASSERT_TRUE(WIFEXITED(first_status)) << first_status;
    EXPECT_EQ(WEXITSTATUS(first_status), 0);
    // The first run wrote its configuration, with the options' volume over the configured one.
    EXPECT_NE(ztest::ReadWholeFile(ConfigPath()).find("sound_volume = 50;"), std::string::npos);
}

}  // namespace
