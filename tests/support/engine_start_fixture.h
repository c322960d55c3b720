// Starts and stops the engine on the headless backend inside a temporary world: a program folder
// with its start-up files, and every per-user location (data, runtime, home, temporary files)
// pointed into the same temporary folder, so tests never touch the real user's files or locks.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/z_config.h"
#include "engine/core/z_lua.h"
#include "engine/frame/z_core.h"
#include "platform/hge/hge.h"
#include "platform/system/program_folder.h"
#include "tests/support/engine_fixture.h"

namespace ztest {

// Sets or clears environment variables for the life of the object.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }
    void Set(const std::string& name, const std::string& value) {
        Save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Save(name);
        ::unsetenv(name.c_str());
    }

private:
    void Save(const std::string& name) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The temporary world: the headless backend's program folder at "program/" and the per-user
// locations under the test's folder; the engine reset onto the headless backend with its
// configuration's defaults. The program's start-up files are the test's to write.
class TemporaryWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::create_directories(root_.Path() / "run");
        std::filesystem::create_directories(root_.Path() / "tmp");
        for (const auto& [name, folder] : UserLocationsUnder(root_.Path())) env_.Set(name, folder);
        SetHeadlessProgramFolder(Path("program") + "/");
        ResetEngine();
        InstallHgeBackend(&HeadlessBackend());
        EngineConfig::SetDefaults();
        // The shared state outlives each test; a file that defines no CONFIG must not see an old one.
        z_engine::Lua::Instance().DoString("CONFIG = nil");
    }

    void TearDown() override {
        ResetEngine();
        SetHeadlessProgramFolder("");
        std::filesystem::current_path(old_cwd_);
    }

    std::string Path(const std::string& relative) const { return (root_.Path() / relative).string(); }

    TempDir root_;
    ScopedEnv env_;

private:
    std::filesystem::path old_cwd_;
};

bool EngineStartTestFrame();

class EngineStartTest : public TemporaryWorldTest {
protected:
    static constexpr const char* kProduct = "TestProduct";

    void SetUp() override {
        TemporaryWorldTest::SetUp();
        root_.Write("program/z_title.lua", "TITLE = { title = 'Test', version = '1', copyright = 'c' }\n");
        root_.Write("program/z_engine.lua", EmptyEngineTables() + "ENGINE_READY = true\n");
        EngineCore::SetFrameFunc(&EngineStartTestFrame);
        EngineCore::SetRenderFunc(&EngineStartTestFrame);
        EngineCore::SetProductId(kProduct);
        EngineCore::SetLogEnabled(true);  // "game.log" in the program folder keeps Shutdown's lines
    }

    std::string UserFolder() const { return UserFolderUnder(root_.Path(), kProduct).string(); }
    std::string ConfigPath() const { return UserFolder() + "/config.lua"; }
    std::string ReadFile(const std::string& path) const { return root_.Read(std::filesystem::relative(path, root_.Path()).string()); }
    void WriteConfig(const std::string& text) const {
        root_.Write(std::filesystem::relative(ConfigPath(), root_.Path()).string(), text);
    }
    std::string GameLog() const { return root_.Read("program/game.log"); }
};

inline bool EngineStartTestFrame() { return false; }

}  // namespace ztest
