// The program's start, run and exit on the headless backend: the size choice, the order in which
// the engine and the game come up, a refused second start, and the saves at exit.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/frame/z_core.h"
#include "engine/scene/z_node_factory.h"
#include "game/app/game_entry.h"
#include "game/app/game_screen.h"
#include "game/services/game_log.h"
#include "game/services/window_registry.h"
#include "game/services/windowed_mode.h"
#include "platform/system/instance_lock.h"
#include "platform/system/user_folders.h"
#include "tests/game/app/game_run_fixture.h"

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
    int kind = -1;
    const int result = Run([&](HeadlessHge& hge, int frame) {
        if (frame != 1) return;
        width = hge.System_GetState(HGE_SCREENWIDTH);
        height = hge.System_GetState(HGE_SCREENHEIGHT);
        windowed = hge.System_GetState(HGE_WINDOWED);
        kind = z_engine::NodeFactory::Instance().Create(100)->GetType();
        EngineCore::RequestExit();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_TRUE(windowed);  // config.lua still chooses the mode of a size that fits
    EXPECT_EQ(kind, 100);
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
    root_.Write("program/z_game.lua", "debug = { is_gamelog = true }\n");
    EXPECT_EQ(Run([](HeadlessHge&, int) { EngineCore::RequestExit(); }), 0);  // not a failed start
    EXPECT_TRUE(AllCalls().empty());
    EXPECT_TRUE(WindowRegistry::IsClosed(13));
    for (const char* name : {"options.lua", "config.lua", "gameplay.log"})
        EXPECT_FALSE(std::filesystem::exists(UserFile(name))) << name;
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
    root_.Write("program/z_game.lua", "debug = { is_gamelog = true }\n");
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

}  // namespace
