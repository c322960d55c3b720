// The program's start, run and exit on the headless backend: the size choice, the order in which
// the engine and the game come up, a refused second start, and the saves at exit.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/frame/z_core.h"
#include "engine/scene/z_node_factory.h"
#include "game/app/game_entry.h"
#include "game/app/game_screen.h"
#include "game/field/field_node.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/services/game_log.h"
#include "game/services/window_registry.h"
#include "game/services/windowed_mode.h"
#include "platform/system/instance_lock.h"
#include "platform/system/user_folders.h"
#include "platform/headless/headless_backend.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/save_fixture.h"

namespace {

struct SizeCase {
    int work_w, work_h;
    int width, height;
    bool fits;
};

class ScreenSizeChoiceTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScreenSizeChoiceTest, TakesTheFirstSizeThatFitsTheWorkArea) {
    const SizeCase& c = GetParam();
    const ScreenSizeChoice choice = ChooseScreenSize(c.work_w, c.work_h);
    EXPECT_EQ(choice.width, c.width);
    EXPECT_EQ(choice.height, c.height);
    EXPECT_EQ(choice.fits, c.fits);
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, ScreenSizeChoiceTest,
                         ::testing::Values(SizeCase{1920, 1040, 1366, 768, true},
                                           SizeCase{1366, 768, 1366, 768, true},  // equal fits
                                           SizeCase{1365, 768, 1360, 768, true},
                                           SizeCase{1359, 768, 1280, 768, true},
                                           SizeCase{1366, 767, 1280, 720, true},
                                           SizeCase{1280, 1024, 1280, 768, true},
                                           SizeCase{1024, 768, 1024, 768, true},
                                           SizeCase{1024, 740, 800, 600, true},
                                           SizeCase{1000, 700, 800, 600, true},
                                           SizeCase{790, 590, 800, 600, false},
                                           SizeCase{800, 1200, 1024, 768, false},  // portrait
                                           SizeCase{1080, 1920, 1024, 768, true}));

class GameEntryTest : public ztest::GameRunTest {
protected:
    void WriteWindowedConfig() const { WriteUserFile("config.lua", "CONFIG = { fullscreen = 0 }\n"); }
};

TEST_F(GameEntryTest, StartsTheEngineAtTheChosenSizeWithTheGameNodeKindAndTheLogoScreenFirst) {
    SetDesktop(1366, 768, 1366, 740);  // 1366x768 does not fit under the panel
    WriteWindowedConfig();
    int width = 0, height = 0;
    bool windowed = false;
    bool bomb_kind = false;
    const int result = Run([&](HeadlessHge& hge, int frame) {
        if (frame != 1) return;
        width = hge.System_GetState(HGE_SCREENWIDTH);
        height = hge.System_GetState(HGE_SCREENHEIGHT);
        windowed = hge.System_GetState(HGE_WINDOWED);
        // The game registers its bomb node as kind 100 (its type query answers 0).
        bomb_kind = dynamic_cast<RiviRUvidazeDaza*>(z_engine::NodeFactory::Instance().Create(100).get()) != nullptr;
        EngineCore::RequestExit();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_TRUE(windowed);  // config.lua still chooses the mode of a size that fits
    EXPECT_TRUE(bomb_kind);
    EXPECT_EQ(GameScreen.desktop_width, 1366);
    EXPECT_EQ(GameScreen.desktop_height, 768);
    // The first frame has the logo screen alone.
    EXPECT_EQ(Calls(0, 'I'), std::vector<int>{13});
    EXPECT_EQ(Calls(0, 'U'), std::vector<int>{13});
    EXPECT_EQ(Calls(0, 'R'), std::vector<int>{13});
    // config.lua keeps the chosen size.
    EXPECT_NE(ReadUserFile("config.lua").find("screen_width = 1280;"), std::string::npos);
}

class FullScreenOnlyTest : public GameEntryTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FullScreenOnlyTest, SizeThatDoesNotFitTheWorkAreaIsShownFullScreenWhateverTheConfigSays) {
    const auto [work_w, work_h] = GetParam();
    SetDesktop(work_w, work_h, work_w, work_h);
    WriteWindowedConfig();
    bool windowed = true;
    Run([&](HeadlessHge& hge, int) {
        windowed = hge.System_GetState(HGE_WINDOWED);
        EngineCore::RequestExit();
    });
    EXPECT_FALSE(windowed);
    EXPECT_FALSE(WindowedModeAvailable);
}

INSTANTIATE_TEST_SUITE_P(SmallAndPortrait, FullScreenOnlyTest,
                         ::testing::Values(std::pair{790, 590}, std::pair{800, 1200}));

TEST_F(GameEntryTest, RefusedSecondInstanceRunsNoGameCodeAndWritesNoSave) {
    std::filesystem::create_directories(UserFolder());
    platform::InstanceLock other;
    ASSERT_EQ(other.Acquire(UserFolder(), platform::UserRuntimeFolder(), "QuillonGames.VeldraRising_Tome2_GX"),
              platform::InstanceLock::Result::Acquired);
    WriteGameData("debug = { is_gamelog = true }\n");
    EXPECT_EQ(Run([](HeadlessHge&, int) { EngineCore::RequestExit(); }), 0);  // not a failed start
    EXPECT_TRUE(AllCalls().empty());
    EXPECT_TRUE(WindowRegistry::IsClosed(13));
    for (const char* name : {"options.lua", "config.lua", "gameplay.log"})
        EXPECT_FALSE(std::filesystem::exists(UserFile(name))) << name;
}

// Memory running out while the game's data loads (the address space capped just above what the
// process holds) refuses the start with the reason on stderr and exit code 1: nothing escapes,
// no frame runs, and no save is written. In a fresh process of its own, where the sanitiser's
// allocator answers with nothing instead of ending the process.
TEST_F(GameEntryTest, MemoryRunningOutWhileTheDataLoadsRefusesTheStartWithTheReasonAndNoSave) {
    WriteGameData("local big = string.rep('x', 48 * 2^20)\n");
    const char* asan = std::getenv("ASAN_OPTIONS");
    env_.Set("ASAN_OPTIONS", std::string(asan ? asan : "") + ":allocator_may_return_null=1");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto capped_run = [this] {
        if (!ztest::CapAddressSpaceAboveHeld(32u << 20)) std::_Exit(2);
        bool looped = false;
        const int code = Run([&](HeadlessHge&, int) {
            looped = true;
            EngineCore::RequestExit();
        });
        const bool saved = std::filesystem::exists(UserFile("options.lua")) ||
                           std::filesystem::exists(UserFile("profile_list.lua"));  // nothing read, nothing made
        std::_Exit(code == 1 && !looped && !saved ? 0 : 1);
    };
    EXPECT_EXIT(capped_run(), ::testing::ExitedWithCode(0),
                "Error: (can't load game data file z_game\\.lua|Not enough memory: the game ends)");
}

// The order of the files that appear in the user-data folder (saves are renamed into place).
class FileArrivals {
public:
    explicit FileArrivals(const std::string& folder) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileArrivals() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileArrivals(const FileArrivals&) = delete;
    FileArrivals& operator=(const FileArrivals&) = delete;

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0) names.emplace_back(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        }
        return names;
    }

private:
    int fd_ = -1;
};

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

TEST_F(GameEntryTest, ExitRequestEndsTheLoopAndTheGameSavesBeforeTheEngineWritesItsConfig) {
    std::filesystem::create_directories(UserFolder());
    FileArrivals arrivals(UserFolder());
    WriteGameData("debug = { is_gamelog = true }\n");
    const int result = Run([&](HeadlessHge&, int frame) {
        if (frame == 3) EngineCore::RequestExit();
    });
    EXPECT_EQ(result, 0);
    // The frame that asked still updates but is not drawn, and no frame follows.
    EXPECT_EQ(Calls(3, 'U'), std::vector<int>{13});
    EXPECT_TRUE(Calls(3, 'R').empty());
    EXPECT_EQ(AllCalls().back().frame, 3);
    const std::vector<std::string> names = arrivals.Names();
    const int options = IndexOf(names, "options.lua");
    const int config = IndexOf(names, "config.lua");
    ASSERT_GE(options, 0);
    ASSERT_GE(config, 0);
    EXPECT_LT(options, config);
    EXPECT_EQ(ReadUserFile("options.lua"),
              "mouse_sen = 6;\nsound_volume = 50;\nmusic_volume = 50;\nambient_volume = 50;\n"
              "is_cursor_system = true;\n");
    const std::string log = ReadUserFile("gameplay.log");
    EXPECT_NE(log.find("| ========== EXIT GAME - a0_close ==========\n"), std::string::npos);
}

TEST_F(GameEntryTest, ClosingTheWindowEndsTheRunThroughTheExitCallback) {
    const int result = Run([](HeadlessHge& hge, int frame) {
        if (frame == 2) hge.RequestClose();
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(Calls(1, 'U').empty());
    EXPECT_TRUE(Calls(2, 'U').empty());
    EXPECT_TRUE(std::filesystem::exists(UserFile("options.lua")));
}

// The player's folder as a case leaves it before the game starts: file texts, and named pipes.
struct PlayerFolder {
    std::map<std::string, std::string> files;
    std::vector<std::string> pipes;
};

struct HostileSaves {
    const char* name;
    std::function<void(PlayerFolder&)> spoil;
    // The files the first start sets aside ("name.bad"), in name order; no later start adds one.
    std::vector<std::string> set_aside = {"profile_list.lua.bad"};
};

void PrintTo(const HostileSaves& c, std::ostream* os) { *os << c.name; }

// Two players, Annabel (file 0) and Borislav (file 1, active), each with levels of their own.
class HostileSavesTest : public GameEntryTest, public ::testing::WithParamInterface<HostileSaves> {
protected:
    static constexpr const char* kList =
        "next_uin = 3;\nactive_num = 1;\nis_live = { 1,1,0,0,0,0 };\n"
        "name = { \"Annabel\",\"Borislav\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };";
    static constexpr const char* kAnnabelLevels = "levels_status = { 2,2,1 };";
    static constexpr const char* kBorislavLevels = "levels_status = { 2,1,0 };";

    void SetUp() override {
        GameEntryTest::SetUp();
        std::string game_data = ztest::kSmallGameData;
        game_data += "levels_levels.gx = {";
        for (int i = 0; i < 36; ++i) game_data += "{name=\"x\"},";
        root_.Write("program/z_game.lua", game_data + "}\n");
        // The players' files as the game writes them.
        ASSERT_EQ(GameData().DoString(game_data + "}"), 0);
        LoadGameTables(GameData());
        ClearProfileList();
        const auto profile = [](int entry, const char* name, int uin, std::array<int, 3> levels) {
            ProfileList.is_live[entry] = true;
            ProfileList.name[entry] = name;
            ProfileList.active_num = entry;
            PlayerProfile.uin = uin;
            ResetProfileState();
            for (int i = 0; i < 3; ++i) main_levels[i].status = levels[i];
            return ProfileText();
        };
        folder_.files["profile_0.lua"] = profile(0, "Annabel", 1, {2, 2, 1});
        folder_.files["profile_1.lua"] = profile(1, "Borislav", 2, {2, 1, 0});
        folder_.files["profile_list.lua"] = kList;
        ASSERT_NE(folder_.files["profile_0.lua"].find(kAnnabelLevels), std::string::npos);
        GetParam().spoil(folder_);
        std::filesystem::create_directories(UserFolder());
        for (const auto& [name, text] : folder_.files) WriteUserFile(name, text);
        for (const std::string& name : folder_.pipes) ASSERT_EQ(::mkfifo(UserFile(name).c_str(), 0600), 0) << name;
    }

    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
            if (entry.path().extension() == ".bad") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Whether some regular file of the player's folder holds the text.
    bool SomeFileHolds(const std::string& text) const {
        for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
            if (entry.is_regular_file() && ztest::ReadWholeFile(entry.path()).find(text) != std::string::npos) return true;
        return false;
    }

    PlayerFolder folder_;
};

// Whatever a case breaks, the game starts and ends normally, and every name and every level the
// players had is still in some file of their folder, run after run.
TEST_P(HostileSavesTest, EveryNameAndLevelThePlayersHadSurvivesThreeRuns) {
    const PlayerFolder before = folder_;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        EXPECT_EQ(Run([](HeadlessHge&, int frame) {
                      if (frame == 2) EngineCore::RequestExit();
                  }),
                  0);
        for (const char* text : {"Annabel", "Borislav", kAnnabelLevels, kBorislavLevels})
            EXPECT_TRUE(SomeFileHolds(text)) << text;
        EXPECT_EQ(SetAside(), GetParam().set_aside);
        // A list the game rejected is kept as it was.
        const std::string list = before.files.at("profile_list.lua");
        if (list != kList) {
            EXPECT_EQ(ReadUserFile("profile_list.lua.bad"), list);
        }
    }
}

// The list: "Annabel" becomes each of these.
std::function<void(PlayerFolder&)> ListName(const std::string& name) {
    return [name](PlayerFolder& f) {
        std::string& list = f.files["profile_list.lua"];
        list.replace(list.find("\"Annabel\""), 9, "'" + name + "'");
        list += "\n-- Annabel";  // her name stays in the rejected list
    };
}

std::function<void(PlayerFolder&)> List(const std::function<std::string(const std::string&)>& change) {
    return [change](PlayerFolder& f) { f.files["profile_list.lua"] = change(f.files["profile_list.lua"]); };
}

std::string RandomBytes() {
    std::string bytes;
    std::uint32_t x = 12345;
    for (int i = 0; i < 300; ++i) bytes += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSavesTest,
    ::testing::Values(
        // Lists the game rejects and rebuilds from the profile files.
        HostileSaves{"list_truncated", List([](const std::string& l) { return l.substr(0, l.size() - 20); })},
        HostileSaves{"list_random_bytes", List([](const std::string& l) { return RandomBytes() + l; })},
        HostileSaves{"list_with_a_nul", ListName(std::string("Anna\0bel", 8))},
        HostileSaves{"list_bytecode", List([](const std::string& l) { return "\x1bLuaQ" + l; })},
        HostileSaves{"list_endless_loop", List([](const std::string& l) { return l + "\nwhile true do end"; })},
        HostileSaves{"list_os_and_io_calls",
                     List([](const std::string& l) { return l + "\nos.remove('profile_0.lua') io.write('x')"; })},
        HostileSaves{"list_name_with_a_quote", ListName("Anna\"bel")},
        HostileSaves{"list_name_with_a_newline", ListName("Anna\\nbel")},
        HostileSaves{"list_name_of_invalid_utf8", ListName("Anna\xff")},
        HostileSaves{"list_name_of_100_kb", ListName(std::string(100 * 1024, 'a'))},
        HostileSaves{"list_duplicate_file_numbers",
                     List([](const std::string& l) { return l.substr(0, l.find("slot")) + "slot = { 1,1,2,3,4,5 };"; })},
        HostileSaves{"list_live_slot_9",
                     List([](const std::string& l) { return l.substr(0, l.find("slot")) + "slot = { 0,9,2,3,4,5 };"; })},
        // Profiles.
        HostileSaves{"profile_scroll_out_of_float_range",
                     [](PlayerFolder& f) {
                         std::string& p = f.files["profile_1.lua"];
                         p.replace(p.find("feat_cx = "), 10, "feat_cx = 1e39 + ");
                     },
                     {}},
        HostileSaves{"profile_scroll_nan",
                     [](PlayerFolder& f) {
                         std::string& p = f.files["profile_1.lua"];
                         p.replace(p.find("feat_cx = "), 10, "feat_cx = 0/0 + ");
                     },
                     {}},
        HostileSaves{"profile_broken_and_its_backup_broken",
                     [](PlayerFolder& f) {
                         std::string good = f.files["profile_1.lua"];
                         f.files["profile_1.lua"] = good.substr(0, good.size() - 30);
                         // The backup: the game before his last level.
                         good.replace(good.find("levels_status = { 2,1,0 };"), 26, "levels_status = { 2,0,0 };");
                         f.files["profile_1.lua.bak"] = good.substr(0, good.size() - 60);
                     },
                     {"profile_1.lua.bad", "profile_1.lua.bak.bad"}},
        HostileSaves{"profile_a_named_pipe_with_a_good_backup",
                     [](PlayerFolder& f) {
                         f.files["profile_1.lua.bak"] = f.files["profile_1.lua"];
                         f.files.erase("profile_1.lua");
                         f.pipes.push_back("profile_1.lua");
                     },
                     {"profile_1.lua.bad"}}),
    [](const ::testing::TestParamInfo<HostileSaves>& p) { return std::string(p.param.name); });

// The program's data damaged under a player with progress: the start is refused with a box and a
// failed exit, no file of the player's folder is read against it or written, and the next start
// on whole data finds the player as they were.
struct DamagedData {
    const char* name;
    const char* text;       // nullptr: no file
    bool appended = false;  // the text follows the whole data
};

void PrintTo(const DamagedData& c, std::ostream* os) { *os << c.name; }

class DamagedDataTest : public GameEntryTest, public ::testing::WithParamInterface<DamagedData> {
protected:
    // Annabel, the active player, has won two levels and stands at the third; the program folder
    // holds whole data.
    void SetUp() override {
        GameEntryTest::SetUp();
        game_data_ = ztest::kSmallGameData;
        game_data_ += "levels_levels.gx = {";
        for (int i = 0; i < 36; ++i) game_data_ += "{name=\"x\"},";
        game_data_ += "}\n";
        root_.Write("program/z_game.lua", game_data_);
        engine_data_ = root_.Read("program/z_engine.lua");
        ASSERT_EQ(GameData().DoString(game_data_), 0);
        LoadGameTables(GameData());
        ClearProfileList();
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = "Annabel";
        ProfileList.active_num = 0;
        PlayerProfile.uin = 1;
        ResetProfileState();
        PlayerProfile.level_num = 2;
        main_levels[0].status = main_levels[1].status = 2;
        std::filesystem::create_directories(UserFolder());
        WriteUserFile("profile_0.lua", ProfileText());
        WriteUserFile("profile_list.lua",
                      "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                      "name = { \"Annabel\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
        WriteUserFile("options.lua", "mouse_sen = 3;\nsound_volume = 20;\nmusic_volume = 70;\nambient_volume = 40;\n"
                                     "is_cursor_system = false;\n");
        WriteUserFile("config.lua", "CONFIG = { fullscreen = 0 }\n");
        WriteUserFile("gameplay.log", "an earlier run\n");
    }

    // The program folder's file damaged as the case says, over its whole text.
    void Damage(const std::string& file, const std::string& whole) const {
        const DamagedData& c = GetParam();
        if (c.text)
            root_.Write("program/" + file, c.appended ? whole + c.text : std::string(c.text));
        else
            std::filesystem::remove(Path("program/" + file));
    }

    // Every file of the player's folder, by name; the single-instance lock, which every start
    // takes and leaves empty, aside.
    std::map<std::string, std::string> Home() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
            if (entry.path().extension() != ".lock")
                files[entry.path().filename().string()] = ztest::ReadWholeFile(entry.path());
        return files;
    }
    // What the data defines, gone from the process's states as from a fresh process's.
    static void ForgetData() {
        GameData().DoString("levels_levels = nil levels_mode = nil a6_heroopen = nil a3_map = nil a33_feat = nil "
                            "a44_gamehelp = nil debug = nil");
        ztest::ForgetEngineTables();
    }

    // The start over the damaged data: refused with the one box, and the player's folder as it was.
    void ExpectRefusedStart(const std::string& box, const std::map<std::string, std::string>& before) {
        ForgetData();
        ClearHeadlessErrorBoxes();
        bool looped = false;
        EXPECT_EQ(Run([&](HeadlessHge&, int) {
                      looped = true;
                      EngineCore::RequestExit();
                  }),
                  1);
        EXPECT_FALSE(looped);
        EXPECT_EQ(HeadlessErrorBoxes(), std::vector<std::string>{box});
        EXPECT_EQ(Home(), before);
    }

    // Whole again, the data finds the player where she was.
    void ExpectProgressFound() {
        root_.Write("program/z_game.lua", game_data_);
        root_.Write("program/z_engine.lua", engine_data_);
        ForgetData();
        EXPECT_EQ(Run([](HeadlessHge&, int frame) {
                      if (frame == 2) EngineCore::RequestExit();
                  }),
                  0);
        EXPECT_EQ(PlayerProfile.level_num, 2);
        EXPECT_EQ(main_levels[1].status, 2);
        EXPECT_FALSE(std::filesystem::exists(UserFile("profile_0.lua.bad")));
    }

    std::string game_data_;
    std::string engine_data_;
};

class DamagedGameDataTest : public DamagedDataTest {};

TEST_P(DamagedGameDataTest, RefusesTheStartAndLeavesEveryFileOfThePlayerAsItWas) {
    const std::map<std::string, std::string> before = Home();
    Damage("z_game.lua", game_data_);
    ExpectRefusedStart("Error|can't load game data file z_game.lua", before);
    ExpectProgressFound();
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedGameDataTest,
    ::testing::Values(DamagedData{"missing", nullptr}, DamagedData{"empty", ""},
                      DamagedData{"wrong_types",
                                  "levels_levels = 5 levels_mode = 'gold' a6_heroopen = true a3_map = 1 a33_feat = 2"},
                      DamagedData{"levels_not_a_table",
                                  "levels_levels = { main = 'l1' } levels_mode = {} a6_heroopen = {} a3_map = {} "
                                  "a33_feat = {}"},
                      DamagedData{"ending_in_an_error",
                                  "levels_levels = { main = {} } levels_mode = {} a6_heroopen = {} a3_map = {} "
                                  "a33_feat = {}\nerror('broken')"},
                      DamagedData{"looping", "levels_levels = { main = {} }\nwhile true do end"},
                      // Whole but for the lists the profile is read against: read against them,
                      // the player's levels or shells would be cut off and saved so.
                      DamagedData{"no_main_level", "levels_levels.main = {}", true},
                      DamagedData{"main_levels_not_tables", "levels_levels.main = { 'l1', 'l2' }", true},
                      DamagedData{"no_shells", "a6_heroopen = {}", true}),
    [](const ::testing::TestParamInfo<DamagedData>& p) { return std::string(p.param.name); });

// The engine's data alike: run without the descriptor tables the engine reads, the game would open
// on a blank screen and save over the player's files at exit.
class DamagedEngineDataTest : public DamagedDataTest {};

TEST_P(DamagedEngineDataTest, RefusesTheStartAndLeavesEveryFileOfThePlayerAsItWas) {
    const std::map<std::string, std::string> before = Home();
    Damage("z_engine.lua", engine_data_);
    ExpectRefusedStart("Error|can't load engine config file z_engine.lua", before);
    ExpectProgressFound();
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedEngineDataTest,
    ::testing::Values(DamagedData{"missing", nullptr}, DamagedData{"empty", ""},
                      DamagedData{"a_syntax_error", "TEXTURES = { "},
                      DamagedData{"ending_in_an_error", "\nerror('broken')", true},
                      DamagedData{"wrong_types",
                                  "TEXTURES = 1 IMAGES = 'x' FONTS = true NODES = 2 GUI = 3 FX = 4 COUNTER = 5 "
                                  "CURSOR = 6 PS = 7 SOUNDS = 8"},
                      DamagedData{"no_sounds", "\nSOUNDS = nil", true},
                      DamagedData{"nodes_not_a_table", "\nNODES = 'nodes'", true}),
    [](const ::testing::TestParamInfo<DamagedData>& p) { return std::string(p.param.name); });

// A save that fails at exit shows the player a box naming the file and the reason, and the game
// ends as always.
TEST_F(GameEntryTest, ASaveThatFailsAtExitIsShownInABox) {
    ClearHeadlessErrorBoxes();
    const int result = Run([&](HeadlessHge&, int frame) {
        if (frame != 2) return;
        // Nothing can replace a folder.
        std::filesystem::remove(UserFile("options.lua"));
        std::filesystem::create_directories(UserFile("options.lua"));
        EngineCore::RequestExit();
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(HeadlessErrorBoxes().size(), 1u);
    EXPECT_EQ(HeadlessErrorBoxes()[0],
              "Can't save options.lua|Can't save file [" + UserFile("options.lua") + "]: Is a directory");
}

}  // namespace
