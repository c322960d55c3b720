// The world map's player list, awards and shell counter in the real game in a real window, as a
// player meets them: a player renamed by typing a new name fast over the old one; the awards'
// thumb dragged to places between the rows; a shell hidden on the map clicked, whose counter
// comes in clear of the map's buildings and panels. With ZE_SCREENSHOT_DIR set, the windows are
// written there as "screenshot-rename.png", "screenshot-awards-dragged.png" and
// "screenshot-shell-counter.png". Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/save/level_records.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::At;
using ztest::Changed;
using ztest::Crop;
using ztest::Rect;

// Where the parts stand on a 1024x768 window.
constexpr At kMapPlayer{150, 40};
constexpr At kMapMenu{770, 720};
constexpr At kMenuAwards{500, 348};
constexpr At kListRename{732, 312};
constexpr At kListOk{512, 604};
constexpr Rect kMiddle{262, 134, 500, 500};
constexpr Rect kNameField{345, 362, 330, 26};
// The awards' list inside its frame, and its thumb at the top of its travel.
constexpr Rect kAwardsList{252, 140, 470, 455};
constexpr At kAwardsThumb{763, 218};
// The map's interface along the top: the player panel with the extras button, the buildings.
constexpr Rect kPlayerPanel{20, 8, 330, 66};
constexpr Rect kBuildings{440, 8, 490, 124};

// The main menu standing: the bare parchment under its Back button and the amber of its Options.
bool MenuUp(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {372, 545, 280, 50}), 245, 232, 200, 40) > 280 * 50 * 3 / 4 &&
           ztest::CountColor(Crop(w, {380, 255, 260, 30}), 240, 175, 80, 50) > 260 * 30 / 2;
}
// The awards frame's parchment beside its OK button.
bool ShowsTheAwards(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {240, 632, 160, 80}), 245, 228, 190, 50) > 160 * 80 / 3;
}
// The name window: the white of its field under the line that asks the name.
bool ShowsTheNameWindow(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {350, 362, 320, 26}), 245, 243, 237, 15) > 320 * 26 * 2 / 3 &&
           ztest::CountColor(Crop(w, {300, 338, 420, 10}), 248, 236, 206, 20) > 420 * 10 / 2;
}
// The columns of the name field that hold ink: where the name begins and ends; {-1, -1} for none.
std::pair<int, int> InkColumns(const platform::DecodedImage& w) {
    const platform::DecodedImage field = Crop(w, kNameField);
    int first = -1, last = -1;
    for (int x = 0; x < field.width; ++x)
        for (int y = 0; y < field.height; ++y) {
            const std::uint32_t p = field.texels[static_cast<std::size_t>(y) * field.width + x];
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 360) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

// The middle of a shell lying on the map: the first patch of its pink in the land's band.
std::optional<At> ShellOnTheMap(const platform::DecodedImage& w) {
    const auto pink = [&w](int x, int y) {
        const std::uint32_t p = w.texels[static_cast<std::size_t>(y) * w.width + x];
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return r > 225 && g > 170 && g < 215 && b > 150 && b < 200 && r - g > 35 && g - b > 8;
    };
    for (int y = 300; y < 640 && y < w.height; ++y)
        for (int x = 40; x < w.width - 40; ++x) {
            if (!pink(x, y)) continue;
            long sx = 0, sy = 0, n = 0;
            for (int v = y; v < y + 30 && v < w.height; ++v)
                for (int u = x - 25; u < x + 25; ++u)
                    if (pink(u, v)) {
                        sx += u;
                        sy += v;
                        ++n;
                    }
            if (n >= 60) return At{static_cast<int>(sx / n), static_cast<int>(sy / n)};
        }
    return std::nullopt;
}

// The pixels of the part in the shell counter's deep blue.
int CounterBlue(const platform::DecodedImage& w, Rect part) {
    int n = 0;
    for (std::uint32_t p : Crop(w, part).texels) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        n += std::abs(r - 47) <= 14 && std::abs(g - 77) <= 14 && std::abs(b - 149) <= 14;
    }
    return n;
}

class MapOverlaysWindowTest : public ztest::RealGameTest {
protected:
    // The named player Ann on the map, her new profile changed by `adjust`; where the window is.
    std::optional<Rect> StartOnTheMap(const ztest::XServer& x, const std::function<void()>& adjust = [] {}, int width = 1024) {
        ztest::WriteNamedPlayer(program_, UserFolder(), [&adjust] {
            ztest::SeeEveryTip();
            adjust();
        });
        KeepThePromptWaiting();
        if (HasFatalFailure()) return std::nullopt;
        const std::optional<Rect> window = RealGameTest::StartOnTheMap(x, width, 768);
        if (window) WaitStill(x, *window, {700, window->h - 120, window->w - 700, 120}, std::chrono::seconds(20));
        return window;
    }
    // One click after which the part given changed clearly; whether it did.
    bool ClickChanges(const ztest::XServer& x, Rect w, At at, Rect part, double share) {
        Move(x, at);
        const platform::DecodedImage before = Crop(Screen(x, w), part);
        ClickHere(x);
        return WaitForScreen(x, w, [&](const platform::DecodedImage& i) { return Changed(before, Crop(i, part)) > share; },
                             std::chrono::seconds(30));
    }
    void EndTheGame(const ztest::XServer& x) {
        const std::optional<int> status = CloseAndWait(x);
        ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
        EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    }
};

// The rename window opens with the old name; a new name typed fast, letters doubled among them,
// takes its place whole, and Return renames the player.
TEST_F(MapOverlaysWindowTest, ANameTypedFastInTheRenameWindowReplacesTheOldOne) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x);
    if (!window) return;
    ASSERT_TRUE(ClickChanges(x, *window, kMapPlayer, kMiddle, 0.2)) << "no player list\n" << Stderr();
    WaitStill(x, *window, kMiddle, std::chrono::seconds(20));
    Move(x, kListRename);
    ClickHere(x);
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsTheNameWindow, std::chrono::seconds(30))) << "no rename window\n" << Stderr();
    WaitStill(x, *window, kMiddle, std::chrono::seconds(20));
    const std::pair<int, int> old_name = InkColumns(Screen(x, *window));
    ASSERT_GE(old_name.first, 0) << "the old name is not in the field";

    x.Xdotool({"windowfocus", "--sync", window_});
    x.Xdotool({"type", "--delay", "2", "Kessie"});
    WaitFrames(x, 4);
    WaitStill(x, *window, kNameField, std::chrono::seconds(20));
    const platform::DecodedImage typed = Screen(x, *window);
    SaveScreenshot(typed, "screenshot-rename.png");
    const std::pair<int, int> new_name = InkColumns(typed);
    // Centred: "AnnKessie" would reach past the old name on both sides by more than "Ann" is wide.
    const int old_width = old_name.second - old_name.first;
    EXPECT_LT(new_name.second - new_name.first, 3 * old_width) << "the old name stayed";

    x.Xdotool({"key", "Return"});
    ASSERT_TRUE(WaitForScreen(x, *window, [](const platform::DecodedImage& i) { return !ShowsTheNameWindow(i); },
                              std::chrono::seconds(30)))
        << "Return did not close the rename window";
    WaitStill(x, *window, kMiddle, std::chrono::seconds(20));
    EXPECT_TRUE(ClickChanges(x, *window, kListOk, kMiddle, 0.2)) << "the list took no OK";
    EndTheGame(x);
    const std::string list = ztest::ReadWholeFile(UserFolder() / "profile_list.lua");
    EXPECT_NE(list.find("\"Kessie\""), std::string::npos) << list;
}

// Dragged to places between its steps, the thumb moves the tape by whole rows: the first award
// shown stands at the list's top edge as at the opening, with no empty row above it.
TEST_F(MapOverlaysWindowTest, AfterTheAwardsThumbIsDraggedTheFirstAwardStandsAtTheListsTop) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x);
    if (!window) return;
    ASSERT_TRUE(ClickUntil(x, *window, kMapMenu, &MenuUp)) << "no main menu\n" << Stderr();
    WaitStill(x, *window, {362, 200, 300, 300}, std::chrono::seconds(20));
    ASSERT_TRUE(ClickUntil(x, *window, kMenuAwards, &ShowsTheAwards)) << "no awards\n" << Stderr();
    WaitStill(x, *window, kAwardsList, std::chrono::seconds(20));
    // The top of the list as it opens: the first panel's upper edge under the list's top edge.
    const Rect top_edge{kAwardsList.x, kAwardsList.y, kAwardsList.w, 14};
    const platform::DecodedImage opened = Screen(x, *window);
    const platform::DecodedImage edge = Crop(opened, top_edge);
    int thumb_y = kAwardsThumb.y;
    for (int by : {25, 38, 61}) {
        SCOPED_TRACE(by);
        DragThrough(x, *window, {{kAwardsThumb.x, thumb_y}, {kAwardsThumb.x, thumb_y + by / 2}, {kAwardsThumb.x, thumb_y + by}});
        thumb_y += by;
        Move(x, {kAwardsThumb.x + 120, thumb_y});
        WaitStill(x, *window, kAwardsList, std::chrono::seconds(20));
        const platform::DecodedImage dragged = Screen(x, *window);
        if (by == 38) SaveScreenshot(dragged, "screenshot-awards-dragged.png");
        EXPECT_GT(Changed(Crop(opened, kAwardsList), Crop(dragged, kAwardsList)), 0.05) << "the tape did not move";
        EXPECT_LT(Changed(edge, Crop(dragged, top_edge)), 0.1) << "the list's top edge shows no panel's edge";
    }
    EndTheGame(x);
}

// A shell hidden on the map, clicked: its counter slides in and stands where it covers neither the
// player panel with its extras button nor the buildings along the top, on its way or while it stays;
// on a wide screen too, where it stands whole, as far from the screen's left edge as on the design's.
class ShellCounterWindowTest : public MapOverlaysWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShellCounterWindowTest, TheShellCounterOnTheMapStandsWholeAndCoversNeitherThePanelNorTheBuildings) {
    const int width = GetParam();
    const int margin = (width - 1024) / 2;
    const ztest::XServer x(width, 768);
    const std::optional<Rect> window = StartOnTheMap(
        x,
        [] {
            for (int i = 0; i < shell_count; ++i)
                if (shell_info[i].mode == 2) PlayerProfile.shell[i] = 1;  // lying open on the map
        },
        width);
    if (!window) return;
    const platform::DecodedImage before = Screen(x, *window);
    const std::optional<At> shell = ShellOnTheMap(before);
    ASSERT_TRUE(shell) << "no shell on the map";
    const auto moved = [margin](Rect r) { return Rect{r.x + margin, r.y, r.w, r.h}; };
    const Rect top{0, 0, width, 260};
    const int top_before = CounterBlue(before, top);
    const int panel_before = CounterBlue(before, moved(kPlayerPanel)),
              buildings_before = CounterBlue(before, moved(kBuildings));
    Click(x, *shell);
    // Every picture until the counter has come and gone: the most of it seen, and the most of its
    // blue over the panel or the buildings.
    int most = 0, over = 0;
    std::optional<platform::DecodedImage> fullest;
    WaitForScreen(x, *window, [&](const platform::DecodedImage& i) {
        const int shown = CounterBlue(i, top) - top_before;
        if (shown > most) {
            most = shown;
            fullest = i;
        }
        over = std::max({over, CounterBlue(i, moved(kPlayerPanel)) - panel_before,
                         CounterBlue(i, moved(kBuildings)) - buildings_before});
        return most > 1500 && shown < 100;
    }, std::chrono::seconds(40));
    const std::string shot =
        width == 1024 ? "screenshot-shell-counter.png" : "screenshot-shell-counter-" + std::to_string(width) + ".png";
    if (fullest) SaveScreenshot(*fullest, shot.c_str());
    EXPECT_GT(most, 1500) << "no counter came";
    EXPECT_LT(over, 30) << "the counter crossed the player panel or the buildings";
    // Whole: none of it in the columns left of where the design's edge stands.
    if (fullest) {
        const Rect left_margin{0, 0, margin, 260};
        EXPECT_LT(CounterBlue(*fullest, left_margin) - CounterBlue(before, left_margin), 30)
            << "the counter stands cut at the left";
    }
    EndTheGame(x);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShellCounterWindowTest, ::testing::Values(1024, 1366));

}  // namespace
