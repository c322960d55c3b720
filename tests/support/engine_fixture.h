// Test fixtures: a temporary folder, and the engine attached to a headless platform interface.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hge.h"
#include "tests/support/engine_reset.h"

namespace ztest {

// The whole file, or empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// A test's own per-user locations under its folder: the variables that name the data, runtime,
// home and temporary folders, each with its folder.
inline std::vector<std::pair<std::string, std::string>> UserLocationsUnder(const std::filesystem::path& root) {
    return {{"XDG_DATA_HOME", (root / "xdg").string()},
            {"XDG_RUNTIME_DIR", (root / "run").string()},
            {"HOME", (root / "home").string()},
            {"TMPDIR", (root / "tmp").string()}};
}
// The folder of a product's player files under those locations.
inline std::filesystem::path UserFolderUnder(const std::filesystem::path& root, const std::string& product) {
    return root / "xdg/BrenmoorEntertainment/QuillonGames" / product;
}

// The descriptor tables every start requires of "z_engine.lua".
inline constexpr const char* kEngineTableNames[] = {"TEXTURES", "IMAGES", "FONTS", "NODES", "GUI",
                                                    "FX",       "COUNTER", "CURSOR", "PS",   "SOUNDS"};
// Engine data that defines each of them empty but `except`: a test's own tables follow it.
std::string EmptyEngineTables(const std::string& except = "");
// Them gone from the shared state, as from a fresh process's.
void ForgetEngineTables();

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }
    // Writes a file (folders created) and returns its full path.
    std::string Write(const std::string& relative, const std::string& content) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

// Keeps every library loaded so far (the GL driver among them) to the end of the process: Mesa
// strands allocations when it is unloaded with the window, and LeakSanitizer reports them as
// leaks of unknown modules. Call it once a window has been made.
void PinLoadedLibraries();

// The engine's static state reset, a headless platform interface attached (not initiated).
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HeadlessHge& Hge() { return *hge_; }
    // Log lines that contain the text.
    int CountLog(const std::string& text) const;
    std::string LogText() const;

private:
    HeadlessHge* hge_ = nullptr;
};

}  // namespace ztest
