/*
 * Tests where the engine keeps a user's files and that one data folder admits one running
 * instance. The folder tests steer the search through environment variables and compare the
 * returned path with what exists on disk. The instance tests start this same program again as a
 * child process, pass it a role in environment variables and read the outcome from its exit code
 * or signal. A request from a refused process is counted only once the holder calls Poll, so these
 * tests poll after a refusal and then look at the served count.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/z_string.h"
#include "engine/core/z_userdata.h"
#include "engine/frame/z_core.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_start_fixture.h"

namespace fs = std::filesystem;
using z_engine::FallbackUserDataFolder;
using z_engine::FindUserDataFolder;
namespace SingleInstance = z_engine::SingleInstance;

namespace {

// ---- user-data folder

class UserDataFolderTest : public ztest::EngineStartTest {};

TEST_F(UserDataFolderTest, ChainIsCreatedLevelByLevelAndReused) {
    std::wstring folder;
    ASSERT_TRUE(FindUserDataFolder(L"VeldraRising_Tome2_GX", folder));
    const std::string expected = Path("xdg/BrenmoorEntertainment/QuillonGames/VeldraRising_Tome2_GX");
    EXPECT_EQ(folder, z_engine::ToWide(expected));
    EXPECT_TRUE(fs::is_directory(expected));
    // The content tells a reused folder from a recreated one: had the second search replaced the
    // folder, the read further down would not return "kept".
    root_.Write("xdg/BrenmoorEntertainment/QuillonGames/VeldraRising_Tome2_GX/options.lua", "kept");

    std::wstring again;
    ASSERT_TRUE(FindUserDataFolder(L"VeldraRising_Tome2_GX", again));
    EXPECT_EQ(again, folder);
    EXPECT_EQ(root_.Read("xdg/BrenmoorEntertainment/QuillonGames/VeldraRising_Tome2_GX/options.lua"), "kept");

    // Another product sits beside it under the same maker's folders.
    ASSERT_TRUE(FindUserDataFolder(L"Other", again));
    EXPECT_EQ(again, z_engine::ToWide(Path("xdg/BrenmoorEntertainment/QuillonGames/Other")));
}

TEST_F(UserDataFolderTest, WithoutXdgDataHomeTheHomeFolderIsUsed) {
    // An entry with no characters means the variable is unset, not set to nothing. The relative
    // path really is set and has to be passed over, because the XDG rules accept absolute paths
    // only.
    for (const char* xdg : {"", "relative/is/ignored"}) {
        if (*xdg) env_.Set("XDG_DATA_HOME", xdg);
        else env_.Unset("XDG_DATA_HOME");
        std::wstring folder;
        ASSERT_TRUE(FindUserDataFolder(L"P", folder)) << xdg;
        EXPECT_EQ(folder, z_engine::ToWide(Path("home/.local/share/BrenmoorEntertainment/QuillonGames/P")));
        EXPECT_TRUE(fs::is_directory(Path("home/.local/share/BrenmoorEntertainment/QuillonGames/P")));
    }
}

TEST_F(UserDataFolderTest, ProductIdCannotLeaveItsFolder) {
    // Each slash becomes one underscore, and dots stay unless they are the whole name:
    // "../../escape" gives ".._.._escape" and ".." gives "__", while "..x" passes unchanged.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"../../escape", ".._.._escape"}, {L"..", "__"}, {L".", "_"}, {L"", "_"},
        {L"a/b", "a_b"},  {L"/abs", "_abs"}, {L"..x", "..x"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(z_engine::ProductFolderName(id), name);
        std::wstring folder;
        ASSERT_TRUE(FindUserDataFolder(id, folder)) << name;
        // Parent and last component are compared apart: an id that still held a separator would
        // add a level and so change the parent.
        const fs::path p = z_engine::ToNarrow(folder);
        EXPECT_EQ(p.parent_path(), fs::path(Path("xdg/BrenmoorEntertainment/QuillonGames"))) << name;
        EXPECT_EQ(p.filename(), name);
        EXPECT_TRUE(fs::is_directory(p));
    }
    EXPECT_FALSE(fs::exists(Path("escape")));
    EXPECT_FALSE(fs::exists(Path("xdg/BrenmoorEntertainment/escape")));
}

TEST_F(UserDataFolderTest, FailedSearchFallsBackToThePerUserRuntimeFolder) {
    // HOME is a file: nothing can be made under it.
    env_.Unset("XDG_DATA_HOME");
    // Using a plain file as HOME makes folder creation fail even when the tests run as root, which
    // taking away write permission would not.
    env_.Set("HOME", root_.Write("home_file", "x"));
    std::wstring folder;
    EXPECT_FALSE(FindUserDataFolder(L"P", folder));

    // The program folder is passed with its trailing slash, the same form
    // EngineCore::GetProgramFolder returns.
    const std::wstring program = z_engine::ToWide(Path("program") + "/");
    EXPECT_EQ(FallbackUserDataFolder(false, L"P", program),
              z_engine::ToWide(Path("run/BrenmoorEntertainment/QuillonGames/P")));
    EXPECT_TRUE(fs::is_directory(Path("run/BrenmoorEntertainment/QuillonGames/P")));

    // Without a runtime folder: a private folder under the temporary folder, closed to others.
    env_.Unset("XDG_RUNTIME_DIR");
    // The folder name holds the numeric user id, so user 1000 gets "1000-run" and users who share
    // a temporary folder do not collide.
    const std::string private_top = Path("tmp/" + std::to_string(::getuid()) + "-run");
    EXPECT_EQ(FallbackUserDataFolder(false, L"P", program),
              z_engine::ToWide(private_top + "/BrenmoorEntertainment/QuillonGames/P"));
    // Masking with perms::all (0777) drops the sticky and set-id bits, so the comparison is about
    // read, write and search rights alone: exactly 0700.
    EXPECT_EQ(fs::status(private_top).permissions() & fs::perms::all, fs::perms::owner_all);

    // Portable mode always uses the program folder's "userdata", and does not create it.
    EXPECT_EQ(FallbackUserDataFolder(true, L"P", program), z_engine::ToWide(Path("program/userdata")));
    EXPECT_FALSE(fs::exists(Path("program/userdata")));
}

TEST_F(UserDataFolderTest, PlantedTemporaryFolderIsNotTrusted) {
    env_.Unset("XDG_RUNTIME_DIR");
    const std::string private_top = Path("tmp/" + std::to_string(::getuid()) + "-run");
    const std::wstring program = z_engine::ToWide(Path("program") + "/");
    const std::wstring portable = z_engine::ToWide(Path("program/userdata"));

    // A link to a folder someone else controls. Outside portable mode the program folder is no
    // way out: there is no folder.
    fs::create_directories(Path("elsewhere"));
    fs::create_directory_symlink(Path("elsewhere"), private_top);
    EXPECT_EQ(FallbackUserDataFolder(false, L"P", program), L"");
    // The link's target must still be empty: creating the maker's folders before checking the top
    // folder would have put them here, through the link.
    EXPECT_TRUE(fs::is_empty(Path("elsewhere")));
    // This removes the link itself and not the folder it points to, which frees the name for the
    // next case.
    fs::remove(private_top);

    // A folder open to other users.
    fs::create_directory(private_top);
    // The mode is set in a separate step because the process's umask would cut down the rights
    // given at creation.
    fs::permissions(private_top, fs::perms::all);
    EXPECT_EQ(FallbackUserDataFolder(false, L"P", program), L"");
    // The same open folder is still in place; portable mode does not depend on it and gets its
    // usual answer.
    EXPECT_EQ(FallbackUserDataFolder(true, L"P", program), portable);
}

TEST_F(UserDataFolderTest, WithNoPerUserFolderTheStartFailsAndTheProgramFolderStaysUntouched) {
    env_.Unset("XDG_DATA_HOME");
    env_.Unset("XDG_RUNTIME_DIR");
    env_.Set("HOME", root_.Write("home_file", "x"));
    // A plain file takes the name of the private folder, so with HOME and both XDG variables gone
    // the last per-user choice fails too.
    root_.Write("tmp/" + std::to_string(::getuid()) + "-run", "planted");  // no private folder either
    const auto before = std::distance(fs::directory_iterator(Path("program")), fs::directory_iterator());
    ClearHeadlessErrorBoxes();
    // An enabled log opens "game.log" in the program folder, which would alter the entry count
    // compared below.
    EngineCore::SetLogEnabled(false);
    EXPECT_FALSE(EngineCore::Init());
    // Shutdown follows the failed Init so that the checks below also cover anything it might
    // write.
    EngineCore::Shutdown();
    ASSERT_EQ(HeadlessErrorBoxes().size(), 1u);
    EXPECT_NE(HeadlessErrorBoxes()[0].find("Can't create a folder for the user's data"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("program")), fs::directory_iterator()), before);
    EXPECT_FALSE(fs::exists(Path("program/userdata")));
    EXPECT_FALSE(fs::exists(Path("program/config.lua")));
}

TEST_F(UserDataFolderTest, EngineStartPicksTheFolder) {
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_EQ(EngineCore::GetUserDataFolder(), z_engine::ToWide(UserFolder()));
    EngineCore::Shutdown();
    // Checked after Shutdown because that is when "config.lua" gets written.
    EXPECT_TRUE(fs::exists(UserFolder() + "/config.lua"));

    ztest::ResetEngine();
    EngineCore::SetFrameFunc(&ztest::EngineStartTestFrame);
    // A product id different from the first start's: the folder made by that start cannot disturb
    // the check that portable mode leaves the per-user place alone.
    EngineCore::SetProductId("Portable");
    EngineCore::SetPortable(true);
    ASSERT_TRUE(EngineCore::Init());
    EXPECT_EQ(EngineCore::GetUserDataFolder(), z_engine::ToWide(Path("program/userdata")));
    EXPECT_FALSE(fs::exists(Path("xdg/BrenmoorEntertainment/QuillonGames/Portable")));
    EngineCore::Shutdown();
}

// ---- single instance across processes

// The test program runs itself as the other instance: SingleInstanceChild.Run, steered by these.
constexpr const char* kModeVar = "ZE_INSTANCE_CHILD_MODE";
constexpr const char* kProductVar = "ZE_INSTANCE_CHILD_PRODUCT";
constexpr const char* kMarkerVar = "ZE_INSTANCE_CHILD_MARKER";
constexpr const char* kFolderVar = "ZE_INSTANCE_CHILD_FOLDER";

// The codes keep clear of 0 and 1, which a gtest program returns by itself, so a child that
// skipped or failed before playing its role is not taken for a result.
enum ChildExit { kAcquired = 10, kRefused = 20, kHoldRefused = 30, kHoldServed = 40, kHoldTimedOut = 41 };

constexpr auto kChildTimeout = std::chrono::seconds(30);

// In an ordinary run the mode variable is unset and the test skips itself. As a child, "try"
// reports whether the lock was free, "crash" takes it and dies holding it, and any other mode
// keeps it until a request is served or time runs out.
TEST(SingleInstanceChild, Run) {
    const char* mode = std::getenv(kModeVar);
    if (!mode) GTEST_SKIP() << "runs only as the child of a single-instance test";
    const std::wstring product = z_engine::ToWide(std::getenv(kProductVar) ? std::getenv(kProductVar) : "");
    const std::string how = mode;
    const std::wstring folder = z_engine::ToWide(std::getenv(kFolderVar) ? std::getenv(kFolderVar) : "");
    const auto acquire = [&] { return SingleInstance::Acquire(product, folder) == SingleInstance::Result::Acquired; };
    // std::_Exit ends the process at once with the chosen code; returning normally would let gtest
    // replace it with its own 0 or 1.
    if (how == "try") std::_Exit(acquire() ? kAcquired : kRefused);
    if (!acquire()) std::_Exit(kHoldRefused);
    // The marker is created only after the lock is taken, so a parent that sees the file knows the
    // lock is held.
    if (const char* marker = std::getenv(kMarkerVar)) ::close(::open(marker, O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    // SIGKILL cannot be caught, so no destructor or release call runs, just as in a real crash.
    if (how == "crash") ::raise(SIGKILL);
    // "hold": wait for a later start to ask for the window.
    const auto end = std::chrono::steady_clock::now() + kChildTimeout;
    while (std::chrono::steady_clock::now() < end) {
        SingleInstance::Poll();
        if (SingleInstance::RequestsServed() > 0) std::_Exit(kHoldServed);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::_Exit(kHoldTimedOut);
}

// Owns one child process from its start until it has been reaped, either by Wait or by the
// destructor. Wait and ExitCode use up the process, so a test calls one of them, once.
class Child {
public:
    Child(const std::string& mode, const std::string& product, const std::string& folder,
          const std::string& marker = "", const std::string& runtime = "") {
        ztest::ScopedEnv env;
        env.Set(kModeVar, mode);
        env.Set(kProductVar, product);
        env.Set(kFolderVar, folder);
        if (!marker.empty()) env.Set(kMarkerVar, marker);
        if (!runtime.empty()) env.Set("XDG_RUNTIME_DIR", runtime);
        // The /proc link names the running binary whatever the working folder or the way the
        // program was started.
        std::string self = fs::read_symlink("/proc/self/exe").string();
        // Without the filter the child would run the whole suite, including the tests that start
        // children.
        std::string filter = "--gtest_filter=SingleInstanceChild.Run";
        ztest::SpawnOptions options;  // the environment as just set
        options.stderr_path.clear();
        pid_ = ztest::Spawn({self, filter}, options);
    }
    // An ASSERT that fails returns from the test early; a child still holding the lock is then
    // killed and reaped here, not left to disturb later tests.
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would carry the same pid, and both destructors would signal and reap it.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0; }
    // The raw wait status, or -1 when the child had to be killed after the time-out.
    int Wait() {
        // Ten seconds more than the child's own limit, so a child in "hold" mode can report
        // kHoldTimedOut itself before it is killed.
        const std::optional<int> status = ztest::WaitFor(pid_, kChildTimeout + std::chrono::seconds(10));
        // Once reaped, the pid may be given to another process, so the destructor must not signal
        // it.
        pid_ = -1;
        return status.value_or(-1);
    }
    // Gives -1 for a time-out as well as for death by a signal. On Linux a child that exits with
    // 20 has the raw status 20 * 256 = 5120, from which WEXITSTATUS takes the 20 back.
    int ExitCode() {
        const int status = Wait();
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

// Gives up after 30 seconds, so a child that never gets the lock fails the test and does not hang
// it.
bool WaitForFile(const std::string& path) {
    const auto end = std::chrono::steady_clock::now() + kChildTimeout;
    while (std::chrono::steady_clock::now() < end) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class SingleInstanceTest : public ztest::EngineStartTest {
protected:
    // The lock belongs to the whole process and not to the fixture object; it is given up here so
    // that a test which stopped early does not pass it on to the next.
    void TearDown() override {
        SingleInstance::Release();
        EngineStartTest::TearDown();
    }
    // The user-data folder the tests' processes of a product share.
    std::string Folder(const std::string& product) const {
        // The folder has to exist beforehand: Acquire reports Failed for a missing one, as the
        // test with "no/such/folder" shows.
        fs::create_directories(Path("data/" + product));
        return Path("data/" + product);
    }
    std::wstring WFolder(const std::string& product) const { return z_engine::ToWide(Folder(product)); }
    // Runs a whole process and waits for its end. kAcquired therefore means that the lock was
    // free, and that its taker is already gone.
    int Try(const std::string& product, const std::string& runtime = "") {
        Child child("try", product, Folder(product), "", runtime);
        EXPECT_TRUE(child.Started());
        return child.ExitCode();
    }
    // Polls a few frames' worth; the request is queued before the refused process exits.
    int ServeRequests() {
        const int before = SingleInstance::RequestsServed();
        // At most 20 rounds of 5 ms. A caller that expects 0 waits the full 100 ms or so; one with
        // a request queued leaves after the poll that serves it.
        for (int i = 0; i < 20 && SingleInstance::RequestsServed() == before; ++i) {
            SingleInstance::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return SingleInstance::RequestsServed() - before;
    }
};

TEST_F(SingleInstanceTest, SecondProcessOfTheSameProductIsRefusedAndAsksTheFirstToRaise) {
    ASSERT_EQ(SingleInstance::Acquire(L"Product_A", WFolder("Product_A")), SingleInstance::Result::Acquired);
    EXPECT_EQ(Try("Product_A"), kRefused);
    EXPECT_EQ(ServeRequests(), 1);
    EXPECT_EQ(Try("Product_B"), kAcquired) << "different products do not see each other";
    EXPECT_EQ(ServeRequests(), 0);

    // The lock guards the data folder: another runtime folder does not get around it.
    fs::create_directories(Path("run2"));
    EXPECT_EQ(Try("Product_A", Path("run2")), kRefused);

    SingleInstance::Release();
    EXPECT_EQ(Try("Product_A"), kAcquired) << "the lock goes with the first instance";
}

TEST_F(SingleInstanceTest, LockThatCannotBeMadeFailsTheStartWithAMessage) {
    EXPECT_EQ(SingleInstance::Acquire(L"P", z_engine::ToWide(Path("no/such/folder"))), SingleInstance::Result::Failed);

    // Something that is no file where the lock goes.
    fs::create_directories(UserFolder() + "/QuillonGames." + std::string(kProduct) + ".lock");
    const std::string text = "CONFIG = { sound_volume = 3 };\n";
    WriteConfig(text);
    ClearHeadlessErrorBoxes();
    EXPECT_FALSE(EngineCore::Init());
    EngineCore::Shutdown();
    // A lock that could not be made must not be reported as another running instance, although
    // Init fails in both cases.
    EXPECT_FALSE(EngineCore::AnotherInstanceRuns());
    ASSERT_EQ(HeadlessErrorBoxes().size(), 1u);
    EXPECT_NE(HeadlessErrorBoxes()[0].find("Can't lock the folder"), std::string::npos);
    EXPECT_EQ(ReadFile(ConfigPath()), text) << "an unguarded start writes nothing";
}

TEST_F(SingleInstanceTest, CrashedHolderLeavesNoStaleLock) {
    const std::string marker = Path("held");
    Child crashing("crash", "Product_A", Folder("Product_A"), marker);
    ASSERT_TRUE(crashing.Started());
    // The raw status is needed here: ExitCode would give -1 for a signal and could not tell
    // SIGKILL from a time-out.
    const int status = crashing.Wait();
    ASSERT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_TRUE(fs::exists(marker)) << "the child held the lock before it died";

    ASSERT_EQ(SingleInstance::Acquire(L"Product_A", WFolder("Product_A")), SingleInstance::Result::Acquired);
    // The dead holder's socket file was replaced: a later start still reaches this process.
    EXPECT_EQ(Try("Product_A"), kRefused);
    EXPECT_EQ(ServeRequests(), 1);
}

TEST_F(SingleInstanceTest, RefusedEngineStartFailsAndLeavesTheConfigFileAlone) {
    const std::string marker = Path("held");
    fs::create_directories(UserFolder());
    // The child holds the very product and folder that the engine under test will ask for.
    Child first("hold", kProduct, UserFolder(), marker);
    ASSERT_TRUE(first.Started());
    // Without this wait Init could reach the lock before the child does, and the start would
    // succeed.
    ASSERT_TRUE(WaitForFile(marker));

    const std::string text = "CONFIG = { sound_volume = 3 };\n";
    WriteConfig(text);
    // The value in memory differs from the 3 in the file, so a save by the refused start would
    // show up in the comparison below.
    EngineConfig::sound_volume = 90;
    EXPECT_FALSE(EngineCore::Init());
    EXPECT_TRUE(EngineCore::AnotherInstanceRuns());
    EngineCore::Shutdown();
    EXPECT_EQ(ReadFile(ConfigPath()), text);
    EXPECT_EQ(first.ExitCode(), kHoldServed) << "the running instance was asked to raise its window";
}

}  // namespace
