// The heroes and the battle monster in the real game in a real window, each case on an X server of
// its own: with the debug start level set to the heroes' test level, keys lead from the title onto
// its board, where a chain of three blue stars dragged with the mouse charges the first hero, whose
// medallion lights up in the stars' blue; with the battle test level, the sorceress slides in at the
// board's left. Skipped without Xvfb or xdotool. With ZE_SCREENSHOT_DIR set, the monster is written
// there as "screenshot-level-battle.png" (the charged hero and her pop-up are the first level's).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Crop;
using ztest::Rect;

// The first hero's medallion (its slot at (964, 470), the medallion 20 pixels right of it): its
// upper right, beside the bust and clear of the board, lit in the light blue of the star chips once
// charged, grey-blue before.
bool ShowsTheChargedHero(const platform::DecodedImage& window) {
    int lit = 0;
    for (const std::uint32_t p : Crop(window, {990, 444, 24, 26}).texels) {
        const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
        if (b > r + 70 && g > 120) ++lit;
    }
    return lit > 120;
}

// A hero's pop-up with the pointer on the first slot (964, 470), in the lower right quarter: its
// cream bubble above left of the pointer.
bool ShowsTheHeroPopup(const platform::DecodedImage& window) {
    return ztest::CountColor(Crop(window, {700, 330, 200, 80}), 250, 238, 210, 30) > 200 * 80 / 2;
}

// The sorceress at the board's left: her purple robe below her face.
bool ShowsTheMonster(const platform::DecodedImage& window) {
    return ztest::CountColor(Crop(window, {40, 440, 160, 90}), 110, 50, 140, 35) > 600;
}

class HeroesWindowTest : public ztest::RealLevelTest {};

TEST_F(HeroesWindowTest, AChainOfTheHerosColourDraggedWithTheMouseChargesIt) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartInLevel(x, "test_heroes");
    if (!window) return;
    ASSERT_TRUE(KeysUntil(x, *window, &ztest::ShowsTheBoard)) << "the board never showed\n" << Stderr();
    // Every cell has lit up, the heroes have slid in and the first fill has settled.
    WaitStill(x, *window, std::chrono::seconds(30));
    EXPECT_FALSE(ShowsTheChargedHero(Screen(x, *window))) << "the hero was charged before any chain";

    // (12, 5), then down to (12, 6) and down-right to (13, 6): three blue stars.
    DragThrough(x, *window, {{728, 384}, {728, 446}, {782, 477}});
    x.Xdotool({"mousemove", std::to_string(window->x + 600), std::to_string(window->y + 740)});
    const std::optional<platform::DecodedImage> shot = ScreenWhen(x, *window, &ShowsTheChargedHero, std::chrono::seconds(20));
    EXPECT_TRUE(shot) << "the hero never lit up\n" << Stderr();
    CloseAndExpectACleanExit(x);
}

TEST_F(HeroesWindowTest, InTheBattleLevelTheMonsterStandsAtTheBoardsLeft) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartInLevel(x, "test_battle");
    if (!window) return;
    ASSERT_TRUE(KeysUntil(x, *window, &ShowsTheMonster)) << "the monster never showed\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(30));  // the slide and the board's appearance are over
    const platform::DecodedImage shot = Screen(x, *window);
    EXPECT_TRUE(ShowsTheMonster(shot));
    SaveScreenshot(shot, "screenshot-level-battle.png");
    CloseAndExpectACleanExit(x);
}

TEST_F(HeroesWindowTest, ThePointerRestingOnAHeroOpensItsPopupBesideIt) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartInLevel(x, "test_heroes");
    if (!window) return;
    ASSERT_TRUE(KeysUntil(x, *window, &ztest::ShowsTheBoard)) << "the board never showed\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(30));  // the heroes have slid in
    EXPECT_FALSE(ShowsTheHeroPopup(Screen(x, *window)));
    x.Xdotool({"mousemove", std::to_string(window->x + 964), std::to_string(window->y + 470)});
    const std::optional<platform::DecodedImage> shot = ScreenWhen(x, *window, &ShowsTheHeroPopup, std::chrono::seconds(10));
    EXPECT_TRUE(shot) << "the pop-up never opened\n" << Stderr();
    // Off the slot, it fades out.
    x.Xdotool({"mousemove", std::to_string(window->x + 500), std::to_string(window->y + 740)});
    EXPECT_TRUE(WaitForScreen(
        x, *window, [](const platform::DecodedImage& w) { return !ShowsTheHeroPopup(w); }, std::chrono::seconds(10)))
        << "the pop-up never closed";
    CloseAndExpectACleanExit(x);
}

}  // namespace
