/*
 * Isolates a test program from the user's files and sound device, and gives its tests temporary
 * folders, engine data and a headless platform interface. Two objects at namespace scope do the
 * isolation as the program starts, before a fixture runs. HeadlessTest then brackets each test
 * with a reset of the engine's shared state, and owns the interface it attaches in between.
 */
#include "tests/support/engine_fixture.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/z_lua.h"
#include "engine/frame/z_core.h"
#include "platform/headless/headless_sound.h"
#include "platform/system/program_folder.h"

namespace ztest {

namespace {

// Each test program gets per-user data and runtime folders of its own, so that engine starts
// neither touch the real user's files nor meet another test program's single-instance lock.
// Processes a test starts inherit them.
class IsolatedUserFolders {
public:
    IsolatedUserFolders() {
        // A process started by a test inherits the variable and stops here; its root_ stays empty,
        // so its destructor leaves the parent's folders alone.
        if (std::getenv("ZE_TEST_USER_FOLDERS")) return;
        root_ = std::filesystem::temp_directory_path() / ("zt_user_" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(root_ / "data", ec);
        std::filesystem::create_directories(root_ / "run", ec);
        // A runtime folder is expected to be open to its owner only.
        std::filesystem::permissions(root_ / "run", std::filesystem::perms::owner_all, ec);
        ::setenv("ZE_TEST_USER_FOLDERS", root_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    }
    ~IsolatedUserFolders() {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }
    IsolatedUserFolders(const IsolatedUserFolders&) = delete;
    IsolatedUserFolders& operator=(const IsolatedUserFolders&) = delete;

private:
    std::filesystem::path root_;
};

// Lives as long as the program: the folders are removed at normal exit, after the tests.
const IsolatedUserFolders g_isolated_user_folders;

// Engine starts in tests open no audio device unless a test installs another one.
const bool g_null_sound = [] {
    // The initializer is run for this call; the bool only gives it something to initialize.
    platform::SetSoundDeviceCreator(&platform::CreateHeadlessSoundDevice);
    return true;
}();

}  // namespace

std::string EmptyEngineTables(const std::string& except) {
    std::string text;
    for (const char* name : kEngineTableNames)
        if (name != except) text += std::string(name) + " = {}\n";
    return text;
}

void ForgetEngineTables() {
    for (const char* name : kEngineTableNames) z_engine::Lua::Instance().DoString(std::string(name) + " = nil");
}

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("zt_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        // False means the folder already existed, so another number is drawn and no two objects
        // share one; a real failure throws instead of looping.
        if (std::filesystem::create_directories(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& content) const {
    const std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string TempDir::Read(const std::string& relative) const { return ReadWholeFile(path_ / relative); }

void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // RTLD_NOLOAD loads nothing new but adds a reference, and as the handle is never
            // closed the library stays. The main program, listed with an empty name, is skipped.
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
            return 0;
        },
        nullptr);
}

void HeadlessTest::SetUp() {
    // The reset empties the context, so it has to come before the new interface is attached.
    ztest::ResetEngine();
    InstallHgeBackend(&HeadlessBackend());
    hge_ = new HeadlessHge();
    ztest::AttachHge(hge_);
}

void HeadlessTest::TearDown() {
    // Once detached, the interface is not ResetEngine's to release; the fixture's own reference is
    // given up below.
    ztest::AttachHge(nullptr);
    ztest::ResetEngine();
    hge_->Release();
    hge_ = nullptr;
}

int HeadlessTest::CountLog(const std::string& text) const {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const std::string& line : hge_->LogLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

std::string HeadlessTest::LogText() const {
    std::string all;
    for (const std::string& line : hge_->LogLines()) all += line + "\n";
    return all;
}

}  // namespace ztest
