// The world map's windows in the real game in a real window, reached as a player reaches them: a
// named player whose new game waits with the reel "gamestart" (as the intro comics leave it) keys
// through the title to the map, clicks OK through the reel's speech windows and its hero page,
// opens the levels window with the map's levels button, turns a page, looks at the extra levels
// (whose reel says they open later), and plays the first level from its spot, which leads into
// its board; from the map's menu it opens the awards and the collection page. With
// ZE_SCREENSHOT_DIR set, the windows are written there as "screenshot-reel.png",
// "screenshot-hero.png", "screenshot-levels.png", "screenshot-awards.png" and
// "screenshot-collection.png". Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/save/level_records.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Clock;
using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
using ztest::ShowsAHeroPage;
using ztest::ShowsASpeech;
using ztest::Changed;
namespace fs = std::filesystem;

// Where the parts stand on a 1024x768 window: the map's levels button, the levels window's page
// and mode buttons, its first spot.
struct At {
    int x, y;
};
constexpr At kLevelsButton{948, 704};
constexpr At kNextPage{652, 586};
constexpr At kModeNormal{387, 144};
constexpr At kModeExtra{637, 144};
constexpr At kFirstSpot{232, 230};
constexpr At kReelOk{ztest::kSpeechOkX, ztest::kSpeechOkY};
constexpr At kLevelsReelOk{712, 482};
constexpr Rect kSpots{212, 170, 600, 360};
constexpr At kHeroOk{ztest::kHeroOkX, ztest::kHeroOkY};
constexpr At kMapMenu{770, 720};
constexpr At kMenuAwards{500, 326};
constexpr At kMenuCollections{500, 400};
constexpr At kAwardsOk{512, 690};

// The awards frame's parchment beside its OK button, where the menu has none.
bool ShowsTheAwards(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {240, 632, 160, 80}), 245, 228, 190, 50) > 160 * 80 / 3;
}
// The main menu's scroll in the middle.
bool MenuUp(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {362, 300, 300, 140}), 245, 232, 200, 40) > 300 * 140 / 5;
}
// The collection page's parchment at the lower left, where neither the menu nor the map's
// interface stands.
bool ShowsTheCollectionPage(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {50, 520, 250, 140}), 245, 232, 200, 30) > 250 * 140 / 2;
}

// The levels window's parchment over the middle of the screen.
bool ShowsTheLevelsWindow(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {200, 150, 624, 400}), 245, 232, 200, 30) > 624 * 400 / 5;
}

// A reel's speech panel over the levels window, higher than elsewhere.
bool ShowsASpeechHigh(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {650, 466, 120, 32}), 60, 160, 80, 60) > 600;  // its green OK
}

class MapWindowsWindowTest : public ztest::RealGameTest {
protected:
    // A named player on the map, whose new game waits with the reel given (empty: none).
    std::optional<Rect> StartOnTheMap(const ztest::XServer& x, const std::string& reel) {
        if (x.Name().empty()) {
            ADD_FAILURE() << "Xvfb did not start";
            return std::nullopt;
        }
        ztest::WriteNamedPlayer(program_, UserFolder(), [&reel] {
            PlayerProfile.reel_name = reel;
            ztest::SeeEveryTip();
        });
        KeepThePromptWaiting();
        if (HasFatalFailure()) return std::nullopt;
        StartGame(x);
        if (HasFatalFailure()) return std::nullopt;
        const std::optional<Rect> window = WindowRect(x, 1024, 768);
        if (!window) {
            ADD_FAILURE() << "no window of 1024x768";
            return std::nullopt;
        }
        for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
            Move(x, {512, 400});
            TapKey(x, "space");
            if (WaitForScreen(x, *window, &ztest::ShowsTheMap, std::chrono::seconds(3))) return window;
        }
        ADD_FAILURE() << "the world map never showed\n" << Stderr();
        return std::nullopt;
    }
    // The pointer at a point of the window, once a frame has seen it there.
    void Move(const ztest::XServer& x, At at) const {
        x.Xdotool({"mousemove", "--sync", "--window", window_, std::to_string(at.x), std::to_string(at.y)});
        WaitFrames(x, 3);
    }
    // A click held until a frame has read the press.
    void Click(const ztest::XServer& x, At at) const {
        Move(x, at);
        x.Xdotool({"mousedown", "1"});
        WaitFrames(x, 3);
        x.Xdotool({"mouseup", "1"});
        WaitFrames(x, 3);
    }
    // Clicks until the screen passes the test: a click that came before its button took input
    // (still sliding in) is given again.
    bool ClickUntil(const ztest::XServer& x, Rect w, At at, const std::function<bool(const platform::DecodedImage&)>& test) {
        for (int i = 0; i < 3; ++i) {
            Click(x, at);
            if (WaitForScreen(x, w, test, std::chrono::seconds(15))) return true;
        }
        return false;
    }
    // The speech panel of a reel has come in; its OK is clicked and the panel has gone (or the
    // next one come in).
    void TakeTheSpeechsOk(const ztest::XServer& x, Rect w) const {
        WaitStill(x, w, ztest::kSpeechPanel, std::chrono::seconds(20));
        Click(x, kReelOk);
        WaitStill(x, w, ztest::kSpeechPanel, std::chrono::seconds(20));
    }
    // The map's buttons at its foot have slid in.
    void WaitForTheMapsButtons(const ztest::XServer& x, Rect w) const {
        WaitStill(x, w, {700, w.h - 120, w.w - 700, 120}, std::chrono::seconds(20));
    }
    platform::DecodedImage Screen(const ztest::XServer& x, Rect w) const { return Crop(*x.Screen(), w); }
    void Shot(const ztest::XServer& x, Rect w, const char* name) const {
        const char* dir = std::getenv("ZE_SCREENSHOT_DIR");
        if (!dir) return;
        const platform::DecodedImage image = Screen(x, w);
        platform::WritePng((fs::path(dir) / name).c_str(), image.width, image.height, image.texels.data());
    }
};

TEST_F(MapWindowsWindowTest, ANewGameBeginsWithTheGameStartReelClosedWindowByWindowWithItsOk) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x, "gamestart");
    if (!window) return;
    // The reel's speech windows, each closed by its OK, then its hero page closed by its own.
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsASpeech)) << "no reel\n" << Stderr();
    WaitStill(x, *window, ztest::kSpeechPanel, std::chrono::seconds(20));
    Shot(x, *window, "screenshot-reel.png");
    // Its first three windows take an OK each, up to its hero page (however long the reel takes
    // between two windows).
    const auto speech_or = [](bool (*other)(const platform::DecodedImage&)) {
        return [other](const platform::DecodedImage& w) { return ShowsASpeech(w) || other(w); };
    };
    int clicks = 0;
    for (; clicks < 12 && WaitForScreen(x, *window, speech_or(&ShowsAHeroPage)) && ShowsASpeech(Screen(x, *window)); ++clicks)
        TakeTheSpeechsOk(x, *window);
    EXPECT_GE(clicks, 3) << "the reel's speech windows";
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsAHeroPage)) << "no hero page\n" << Stderr();
    // It comes in, then its OK slides in.
    const platform::DecodedImage page = Crop(Screen(x, *window), ztest::kHeroOkArea);
    WaitForScreen(x, *window, [&](const platform::DecodedImage& w) { return Changed(page, Crop(w, ztest::kHeroOkArea)) > 0.05; },
                  std::chrono::seconds(20));
    WaitStill(x, *window, ztest::kHeroOkArea, std::chrono::seconds(20));
    Shot(x, *window, "screenshot-hero.png");
    EXPECT_TRUE(ClickUntil(x, *window, kHeroOk, [](const platform::DecodedImage& w) { return !ShowsAHeroPage(w); }))
        << "the hero page took no OK";
    // The hero's own window after it; the reel's end gives the map's buttons back.
    for (int more = 0; more < 4 && WaitForScreen(x, *window, speech_or(&ztest::ShowsTheMapsButtons)) &&
                       ShowsASpeech(Screen(x, *window));
         ++more, ++clicks)
        TakeTheSpeechsOk(x, *window);
    EXPECT_GE(clicks, 4) << "the reel's speech windows";
    EXPECT_TRUE(WaitForScreen(x, *window, &ztest::ShowsTheMapsButtons)) << "the reel did not give the map's buttons back";
    EXPECT_FALSE(ShowsASpeech(Screen(x, *window))) << "the reel did not end";
    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    // The reel named no reel to follow: nothing is pending.
    EXPECT_NE(ztest::ReadWholeFile(UserFolder() / "profile_0.lua").find("reel_name = \"\";"), std::string::npos);
}

TEST_F(MapWindowsWindowTest, TheLevelsWindowTurnsAPageShowsTheExtraLevelsAndPlaysTheFirstLevel) {
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x, "");
    if (!window) return;
    WaitForTheMapsButtons(x, *window);
    ASSERT_TRUE(ClickUntil(x, *window, kLevelsButton, &ShowsTheLevelsWindow)) << "no levels window\n" << Stderr();
    WaitStill(x, *window, kSpots, std::chrono::seconds(20));
    Shot(x, *window, "screenshot-levels.png");

    // The next page shows other spots (the locked levels of the second page).
    const platform::DecodedImage first = Crop(Screen(x, *window), kSpots);
    const auto changed_from = [&](const platform::DecodedImage& before) {
        return [&before](const platform::DecodedImage& w) { return Changed(before, Crop(w, kSpots)) > 0.05; };
    };
    EXPECT_TRUE(ClickUntil(x, *window, kNextPage, changed_from(first))) << "the page did not turn";
    WaitStill(x, *window, kSpots, std::chrono::seconds(20));
    const platform::DecodedImage second = Crop(Screen(x, *window), kSpots);
    EXPECT_TRUE(ClickUntil(x, *window, kModeExtra, changed_from(second))) << "no extra levels";
    // Before the game is won a reel says they open later.
    EXPECT_TRUE(WaitForScreen(x, *window, &ShowsASpeechHigh, std::chrono::seconds(20))) << "no reel over the levels";
    WaitStill(x, *window, {600, 400, 220, 120}, std::chrono::seconds(20));
    EXPECT_TRUE(ClickUntil(x, *window, kLevelsReelOk, [](const platform::DecodedImage& w) { return !ShowsASpeechHigh(w); }))
        << "the reel over the levels window took no OK";
    WaitStill(x, *window, kSpots, std::chrono::seconds(20));
    const platform::DecodedImage extra = Crop(Screen(x, *window), kSpots);
    EXPECT_TRUE(ClickUntil(x, *window, kModeNormal, changed_from(extra))) << "no main levels";
    WaitStill(x, *window, kSpots, std::chrono::seconds(20));
    // The pages wrap: turned on, they come back to the first, whose first spot plays the first level
    // (the gameplay log names it).
    const platform::DecodedImage again = Crop(Screen(x, *window), kSpots);
    EXPECT_TRUE(ClickUntil(x, *window, kNextPage, changed_from(again))) << "the page did not turn";
    WaitStill(x, *window, kSpots, std::chrono::seconds(20));
    const auto back_on_the_first = [&first](const platform::DecodedImage& w) { return Changed(first, Crop(w, kSpots)) < 0.04; };
    EXPECT_TRUE(ClickUntil(x, *window, kNextPage, back_on_the_first)) << "the pages did not wrap";
    WaitStill(x, *window, kSpots, std::chrono::seconds(20));
    const auto first_level_started = [this](const platform::DecodedImage&) {
        return ztest::ReadWholeFile((UserFolder() / "gameplay.log").string()).find("--- LEVEL START - level_001_flower") !=
               std::string::npos;
    };
    EXPECT_TRUE(ClickUntil(x, *window, kFirstSpot, first_level_started)) << "the level did not start\n" << Stderr();

    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
}

}  // namespace

namespace {

// From the map's menu, as a player opens them: the awards (some won, one new, others counting up)
// and the collection page, whose three new parts are placed into the picture; each from a game of
// its own.
class MainMenuWindowsWindowTest : public MapWindowsWindowTest {
protected:
    // The named player's map with its menu open.
    std::optional<Rect> OpenTheMenu(const ztest::XServer& x) {
        if (x.Name().empty()) {
            ADD_FAILURE() << "Xvfb did not start";
            return std::nullopt;
        }
        ztest::WriteNamedPlayer(program_, UserFolder(), [] {
            for (int a : {0, 1, 14, 17, 21, 26}) PlayerProfile.award_ach[a] = 1;
            PlayerProfile.award_new[26] = 1;
            for (int& v : PlayerProfile.award_stat) v = 40;
            for (int s = 0; s < shell_count && s < 7; ++s) PlayerProfile.shell[s] = s < 4 ? 11 : 10;
        });
        KeepThePromptWaiting();
        if (HasFatalFailure()) return std::nullopt;
        StartGame(x);
        if (HasFatalFailure()) return std::nullopt;
        const std::optional<Rect> window = WindowRect(x, 1024, 768);
        if (!window) {
            ADD_FAILURE() << "no window of 1024x768";
            return std::nullopt;
        }
        bool on_map = false;
        for (const Clock::time_point end = Clock::now() + kGuard; !on_map && Clock::now() < end;) {
            Move(x, {512, 400});
            TapKey(x, "space");
            on_map = WaitForScreen(x, *window, &ztest::ShowsTheMap, std::chrono::seconds(3));
        }
        if (!on_map) {
            ADD_FAILURE() << "the world map never showed\n" << Stderr();
            return std::nullopt;
        }
        WaitForTheMapsButtons(x, *window);
        if (!ClickUntil(x, *window, kMapMenu, &MenuUp)) {
            ADD_FAILURE() << "no main menu\n" << Stderr();
            return std::nullopt;
        }
        WaitStill(x, *window, {362, 200, 300, 300}, std::chrono::seconds(20));
        return window;
    }
    void EndTheGame(const ztest::XServer& x) {
        const std::optional<int> status = CloseAndWait(x);
        ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
        EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    }
};

TEST_F(MainMenuWindowsWindowTest, TheMainMenusAwardsButtonOpensTheAwards) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = OpenTheMenu(x);
    if (!window) return;
    // A busy machine has been seen to lose the menu before the awards came up: the menu is
    // opened again then.
    bool shown = ClickUntil(x, *window, kMenuAwards, &ShowsTheAwards);
    for (int again = 0; again < 2 && !shown; ++again) {
        WaitStill(x, *window, std::chrono::seconds(20));
        if (ClickUntil(x, *window, kMapMenu, &MenuUp)) {
            WaitStill(x, *window, {362, 200, 300, 300}, std::chrono::seconds(20));
            shown = ClickUntil(x, *window, kMenuAwards, &ShowsTheAwards);
        }
    }
    ASSERT_TRUE(shown) << "no awards\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));
    Shot(x, *window, "screenshot-awards.png");
    EXPECT_TRUE(ClickUntil(x, *window, kAwardsOk, [](const platform::DecodedImage& w) { return !ShowsTheAwards(w); }))
        << "the awards took no OK";
    EndTheGame(x);
}

TEST_F(MainMenuWindowsWindowTest, TheMainMenusCollectionsButtonOpensTheCollectionPage) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = OpenTheMenu(x);
    if (!window) return;
    ASSERT_TRUE(ClickUntil(x, *window, kMenuCollections, &ShowsTheCollectionPage)) << "no collection page\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));  // the first new part is placed
    Shot(x, *window, "screenshot-collection.png");
    WaitStill(x, *window, std::chrono::seconds(20));
    EXPECT_TRUE(ClickUntil(x, *window, kHeroOk, [](const platform::DecodedImage& w) { return !ShowsTheCollectionPage(w); }))
        << "the collection page took no OK";
    EndTheGame(x);
}

}  // namespace
