// The designer's build in a real window on an X server of its own, with the debug start level:
// Space at the title leads into the test level, F6 opens the editor; clicks on the kit pick a chip
// and a border, drags place them, Control+S saves them into the level file and Control+X plays the
// level from it. Skipped without Xvfb or xdotool. With ZE_SCREENSHOT_DIR set, the editor's screen
// is written there as "screenshot-editor.png".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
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
    void Press(const ztest::XServer& x, const std::string& key) const { TapKey(x, key); }
    // The pointer to a point of the 1024 x 768 design.
    void MoveTo(const ztest::XServer& x, int design_x, int design_y) const { PointAt(x, design_x + kMargin, design_y); }
    void ClickAt(const ztest::XServer& x, int design_x, int design_y) const {
        ClickAtScreen(x, design_x + kMargin, design_y);
    }
    // The centre of a cell of the editor's board, its arrangement at (512, 354).
    static std::pair<int, int> Cell(int col, int row) { return {80 + 54 * col, 44 + 62 * row + (col % 2 ? 31 : 0)}; }
    void DragOver(const ztest::XServer& x, const std::vector<std::pair<int, int>>& cells) const {
        std::vector<std::pair<int, int>> points;
        for (auto [c, r] : cells) points.emplace_back(Cell(c, r).first + kMargin, Cell(c, r).second);
        DragThrough(x, {0, 0, kWidth, kHeight}, points);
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
        Press(x, "space");
        Press(x, "F6");
        editor = WaitForScreen(x, &ShowsTheEditor, std::chrono::seconds(3));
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

    // The save is written by the frame that read the keys.
    const fs::path level = program_ / "levels/test_level.lua";
    const std::vector<std::string> records = {"{ id = 100; pos = {1,0};", "{ id = 100; pos = {2,0};",
                                              "{ id = 100; pos = {3,0};", "{ id = 1000; pos = {12,10};"};
    const auto saved = [&] {
        const std::string now = ztest::ReadWholeFile(level);
        return std::all_of(records.begin(), records.end(), [&](const std::string& r) { return now.find(r) != std::string::npos; });
    };
    for (const Clock::time_point until = Clock::now() + std::chrono::seconds(30); !saved() && Clock::now() < until;)
        WaitFrames(x, 1, std::chrono::milliseconds(200));
    WaitStill(x, {0, 0, kWidth, kHeight}, std::chrono::seconds(20));
    const std::string text = ztest::ReadWholeFile(level);
    for (const std::string& rec : records) EXPECT_NE(text.find(rec), std::string::npos) << rec;

    if (const char* dir = std::getenv("ZE_SCREENSHOT_DIR")) {
        if (const std::optional<platform::DecodedImage> shot = x.Screen()) {
            EXPECT_TRUE(platform::WritePng((fs::path(dir) / "screenshot-editor.png").c_str(), shot->width, shot->height,
                                           shot->texels.data()));
        }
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
