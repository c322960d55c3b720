// The designer's build in a real window on an X server of its own, with the debug start level:
// Space at the title leads into the test level, F6 opens the editor; clicks on the kit pick a chip
// and a border, drags place them, Control+S saves them into the level file and Control+X plays the
// level from it. Skipped without Xvfb or xdotool. With ZE_SCREENSHOT_DIR set, the editor's screen
// is written there as "screenshot-editor.png".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/image_decode.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/image_files.h"
#include "tests/support/x_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kGuard = std::chrono::seconds(120);
constexpr int kWidth = 1366, kHeight = 768;
constexpr int kMargin = 171;  // the wide screen's margin: design x 0 is window x 171

// The editor's panels: their slate blue over a large part of the window.
bool ShowsTheEditor(const platform::DecodedImage& screen) { return ztest::CountColor(screen, 54, 72, 104, 12) > 30000; }

class DesignerWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        ASSERT_TRUE(fs::exists(build / "designer/veldra_designer")) << build;
        fs::copy_file(build / "designer/veldra_designer", program_ / "veldra_designer");
        executable_ = "veldra_designer";
        ChangeGameData("play_level = \"\"", "play_level = \"test_level\"");
        KeepThePromptWaiting();
    }
    // The window fills the screen.
    bool WaitForScreen(const ztest::XServer& x, const std::function<bool(const platform::DecodedImage&)>& test,
                       std::chrono::milliseconds guard) const {
        return RealGameTest::WaitForScreen(x, {0, 0, kWidth, kHeight}, test, guard);
    }
    // Held and released over several frames: a sanitised build on a busy machine draws slowly.
    static void Press(const ztest::XServer& x, const std::string& key) {
        x.Xdotool({"keydown", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        x.Xdotool({"keyup", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // The pointer to a point of the 1024 x 768 design.
    static void MoveTo(const ztest::XServer& x, int design_x, int design_y) {
        x.Xdotool({"mousemove", std::to_string(design_x + kMargin), std::to_string(design_y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    static void ClickAt(const ztest::XServer& x, int design_x, int design_y) {
        MoveTo(x, design_x, design_y);
        x.Xdotool({"mousedown", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        x.Xdotool({"mouseup", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // The centre of a cell of the editor's board, its arrangement at (512, 354).
    static std::pair<int, int> Cell(int col, int row) { return {80 + 54 * col, 44 + 62 * row + (col % 2 ? 31 : 0)}; }
    static void DragOver(const ztest::XServer& x, const std::vector<std::pair<int, int>>& cells) {
        MoveTo(x, Cell(cells[0].first, cells[0].second).first, Cell(cells[0].first, cells[0].second).second);
        x.Xdotool({"mousedown", "1"});
        for (auto [c, r] : cells) {
            MoveTo(x, Cell(c, r).first, Cell(c, r).second);
        }
        x.Xdotool({"mouseup", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
};

TEST_F(DesignerWindowTest, F6InTheTestLevelOpensTheEditorWhereStrokesAreSavedAndThenPlayed) {
    const ztest::XServer x(kWidth, kHeight);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    StartGame(x);
    if (HasFatalFailure()) return;

    // Space through the logo and the title into the level, then F6, until the editor shows.
    bool editor = false;
    const Clock::time_point end = Clock::now() + kGuard;
    while (!editor && Clock::now() < end) {
        x.Xdotool({"windowfocus", "--sync", window_});
        Press(x, "space");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        Press(x, "F6");
        editor = WaitForScreen(x, &ShowsTheEditor, std::chrono::milliseconds(1500));
    }
    ASSERT_TRUE(editor) << "the editor never showed\n" << Stderr();

    // The kit's fourth entry (a chip) is the brush: a drag places chips over three cells of the top
    // row. The kit's fifth entry is a border: a click places one on a fourth cell.
    ClickAt(x, -120 + 3 * 40 + 19, 36 + 19);
    DragOver(x, {{1, 0}, {2, 0}, {3, 0}});
    ClickAt(x, -120 + 19, 36 + 40 + 19);
    ClickAt(x, Cell(12, 10).first, Cell(12, 10).second);
    x.Xdotool({"keydown", "ctrl"});
    Press(x, "s");
    x.Xdotool({"keyup", "ctrl"});
    MoveTo(x, Cell(4, 1).first, Cell(4, 1).second);  // the cursor previews the border there
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    const fs::path level = program_ / "levels/test_level.lua";
    const std::string text = ztest::ReadWholeFile(level);
    for (const char* rec : {"{ id = 100; pos = {1,0};", "{ id = 100; pos = {2,0};", "{ id = 100; pos = {3,0};",
                            "{ id = 1000; pos = {12,10};"})
        EXPECT_NE(text.find(rec), std::string::npos) << rec;

    if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR")) {
        if (const std::optional<platform::DecodedImage> shot = x.Screen())
            EXPECT_TRUE(platform::WritePng((fs::path(dir) / "screenshot-editor.png").c_str(), shot->width, shot->height,
                                           shot->texels.data()));
    }

    // Control+X leaves into play: the editor's panels go and the level's board comes.
    x.Xdotool({"keydown", "ctrl"});
    Press(x, "x");
    x.Xdotool({"keyup", "ctrl"});
    EXPECT_TRUE(WaitForScreen(x, [](const platform::DecodedImage& s) { return !ShowsTheEditor(s); }, kGuard))
        << "the level was not played\n" << Stderr();
    EXPECT_EQ(ztest::ReadWholeFile(level), text);  // leaving does not save

    ASSERT_TRUE(x.SendCloseRequest(std::stoul(window_)));
    const std::optional<int> status = ztest::WaitFor(game_, kGuard);
    game_ = -1;
    ASSERT_TRUE(status) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
}

}  // namespace
