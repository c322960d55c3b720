// The tools panel in the real game in a real window, on an X server of its own: with the debug start
// level set to the tools' test level, keys lead from the title onto its board, where a chain of three
// light-blue chips dragged with the mouse under key 2 brings the key down; its door lies under a
// cloud, so the key slots into the panel, and the pointer rests on its slot. Skipped without Xvfb or
// xdotool. With ZE_SCREENSHOT_DIR set, the held key is written there as
// "screenshot-level-tools.png".
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Crop;
using ztest::Rect;

// The board of the tools' test level: the orange chips under key 1 (column 4) and the light-blue
// ones under key 2 (column 7), read below their symbols.
bool ShowsTheToolsBoard(const platform::DecodedImage& window) {
    return ztest::CountColor(Crop(window, {282, 580, 28, 8}), 230, 159, 0, 60) > 60 &&
           ztest::CountColor(Crop(window, {444, 611, 28, 8}), 86, 180, 233, 60) > 60;
}

// The first slot of the tools panel (at (936, 150)) holding a tool: its velvet well inside the
// brass rim, and the silver key with its clover bow over it.
bool ShowsTheHeldKey(const platform::DecodedImage& window) {
    const platform::DecodedImage slot = Crop(window, {912, 126, 48, 48});
    return ztest::CountColor(slot, 70, 36, 66, 40) > 150 && ztest::CountColor(slot, 196, 204, 218, 40) > 40;
}

class ToolsWindowTest : public ztest::RealLevelTest {};

TEST_F(ToolsWindowTest, AKeyBroughtDownByAChainWaitsInItsSlotUnderThePointer) {
    const ztest::XServer x(1024, 768);
    // The level is on no list: the data lists the one the debug start names first.
    const std::optional<Rect> window = StartInLevel(x, "test_tools");
    if (!window) return;

    // Keys lead from the logo through the title into the level.
    ASSERT_TRUE(KeysUntil(x, *window, &ShowsTheToolsBoard)) << "the board never showed\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(30));  // the panels are in and the first fill has settled
    EXPECT_FALSE(ShowsTheHeldKey(Screen(x, *window))) << "a tool was held before any chain";

    // Column 7, rows 9, 8 and 7: the three light-blue chips under key 2.
    DragThrough(x, *window, {{458, 663}, {458, 601}, {458, 539}});
    PointAt(x, window->x + 600, window->y + 740);
    EXPECT_TRUE(WaitForScreen(x, *window, &ShowsTheHeldKey, std::chrono::seconds(20)))
        << "the key never reached its slot\n" << Stderr();

    // The pointer rests on the slot (beside the key, which stays in view) long enough for its pop-up.
    PointAt(x, window->x + 952, window->y + 166);
    const platform::DecodedImage resting = Screen(x, *window);
    WaitForScreen(x, *window, [&](const platform::DecodedImage& w) { return ztest::Changed(resting, w) > 0.002; },
                  std::chrono::seconds(10));
    WaitStill(x, *window, std::chrono::seconds(20));
    const platform::DecodedImage shot = Screen(x, *window);
    EXPECT_TRUE(ShowsTheHeldKey(shot));
    SaveScreenshot(shot, "screenshot-level-tools.png");
    CloseAndExpectACleanExit(x);
}

}  // namespace
