// The world map's windows in the real game in a real window, reached as a player reaches them: a
// named player whose new game waits with the reel "gamestart" (as the intro comics leave it) keys
// through the title to the map, clicks OK through the reel's speech windows, picks a game mode
// (the name window passes over a player who has a name), closes its hero page, and is left with
// the first level's speech pointing at Play; opens the levels window with the map's levels
// button, turns a page, looks at the extra levels (whose reel says they open later), and plays the
// first level from its spot, which leads into its board; from the map's menu it opens the awards
// and the collection page. The player's tour: a new player, from a fresh home, at fifteen frames a
// second and with each click given once, goes through the intro comic and the same reel, types a
// name and picks a mode, wins the first level from the Play button on its real board, opens every
// window of the main menu, the player list and the extras, plays the second level timed (picking
// the relaxed mode inside it, for the next play) until its time runs out past the hurry tip and
// relaxed until it is won through its gate, and on the next
// start finds the name on the map again. With ZE_SCREENSHOT_DIR set, the windows are written there
// as "screenshot-reel.png", "screenshot-hero.png", "screenshot-levels.png",
// "screenshot-awards.png", "screenshot-collection.png", "screenshot-new-player.png",
// "screenshot-hurry-tip-closed.png" and "screenshot-out-of-time.png". Skipped without Xvfb or
// xdotool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/progress/awards.h"
#include "game/save/level_records.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/screen_board.h"
#include "tests/support/x_server.h"

namespace {

using ztest::At;
using ztest::Changed;
using ztest::Clock;
using ztest::Crop;
using ztest::Rect;
using ztest::ShowsAHeroPage;
using ztest::ShowsASpeech;
namespace fs = std::filesystem;

// Where the parts stand on a 1024x768 window: the map's levels button, the levels window's page
// and mode buttons, its first spot.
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
constexpr At kMenuAwards{500, 348};
constexpr At kMenuCollections{500, 428};
constexpr At kAwardsOk{512, 690};
// The game-mode window's first mode (no clock) and its OK; the map's Play button.
constexpr At kFirstMode{512, 277};
constexpr At kModeOk{510, 601};
constexpr At kPlay{92, 680};
// The name on the map's player panel, right of its "Player".
constexpr Rect kPlayerName{130, 22, 130, 36};

// The awards frame's parchment beside its OK button, where the menu has none.
bool ShowsTheAwards(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {240, 632, 160, 80}), 245, 228, 190, 50) > 160 * 80 / 3;
}
// The main menu standing: the bare parchment under its Back button and the amber of its Options
// button. (Parchment counted across the Awards and Collections rows passed
// only while the scroll slid in: a starved game's few frames missed that moment.)
bool MenuUp(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {372, 545, 280, 50}), 245, 232, 200, 40) > 280 * 50 * 3 / 4 &&
           ztest::CountColor(Crop(w, {380, 255, 260, 30}), 240, 175, 80, 50) > 260 * 30 / 2;
}
// The collection page's parchment at the lower left, where neither the menu nor the map's
// interface stands.
bool ShowsTheCollectionPage(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {50, 520, 250, 140}), 245, 232, 200, 30) > 250 * 140 / 2;
}
// What the tour sees, for its failures.
std::string WhatShows(const platform::DecodedImage& w) {
    if (MenuUp(w)) return "the main menu";
    if (ShowsTheAwards(w)) return "the awards";
    if (ShowsTheCollectionPage(w)) return "the collection page";
    if (ztest::ShowsTheMap(w)) return "the map with no window";
    if (ztest::ShowsATip(w)) return "a tip";
    return "neither the map nor a window the tour knows";
}

// The levels window's parchment over the middle of the screen.
bool ShowsTheLevelsWindow(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {200, 150, 624, 400}), 245, 232, 200, 30) > 624 * 400 / 5;
}

// A reel's speech panel over the levels window, higher than elsewhere.
bool ShowsASpeechHigh(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {650, 466, 120, 32}), 60, 160, 80, 60) > 600;  // its green OK
}

// The name window: the white of its field under the line that asks the name.
bool ShowsTheNameWindow(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {350, 362, 320, 26}), 245, 243, 237, 15) > 320 * 26 * 2 / 3 &&
           ztest::CountColor(Crop(w, {300, 338, 420, 10}), 248, 236, 206, 20) > 420 * 10 / 2;
}
// Where the name in the field begins (it stands centred, so each letter typed moves it), or -1.
int NameLeftEdge(const platform::DecodedImage& w) {
    const platform::DecodedImage field = Crop(w, {345, 362, 330, 26});
    for (int x = 0; x < field.width; ++x)
        for (int y = 0; y < field.height; ++y) {
            const std::uint32_t p = field.texels[static_cast<std::size_t>(y) * field.width + x];
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 360) return x;
        }
    return -1;
}
// The game-mode window's OK lit, as it is once a mode is picked.
bool ModeOkLit(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {440, 590, 140, 22}), 90, 185, 100, 35) > 1000;
}
// The first level's speech: higher than the others, with no OK, and its arrow over Play.
bool ShowsTheFirstLevelsSpeech(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {420, 400, 380, 140}), 245, 232, 200, 30) > 380 * 140 * 3 / 4 &&
           ztest::CountColor(Crop(w, {60, 560, 64, 80}), 245, 194, 89, 45) > 900;
}
// A name on the player panel: the ink of its letters.
bool ShowsAName(const platform::DecodedImage& w) { return ztest::CountColor(Crop(w, kPlayerName), 70, 50, 35, 50) > 100; }

class MapWindowsWindowTest : public ztest::RealGameTest {
protected:
    // A named player on the map, whose new game waits with the reel given (empty: none).
    std::optional<Rect> StartOnTheMap(const ztest::XServer& x, const std::string& reel) {
        ztest::WriteNamedPlayer(program_, UserFolder(), [&reel] {
            PlayerProfile.reel_name = reel;
            ztest::SeeEveryTip();
        });
        KeepThePromptWaiting();
        if (HasFatalFailure()) return std::nullopt;
        return RealGameTest::StartOnTheMap(x);
    }
    // As the fixture's, but given once, with a longer wait, when each click is given once.
    bool ClickUntil(const ztest::XServer& x, Rect w, At at, const std::function<bool(const platform::DecodedImage&)>& test,
                    int tries = 3, std::chrono::milliseconds each = std::chrono::seconds(15)) const {
        if (one_click_) {
            tries = 1;
            each = std::max<std::chrono::milliseconds>(each, std::chrono::seconds(30));
        }
        return RealGameTest::ClickUntil(x, w, at, test, tries, each);
    }
    // The map's buttons at its foot have slid in.
    void WaitForTheMapsButtons(const ztest::XServer& x, Rect w) const {
        WaitStill(x, w, {700, w.h - 120, w.w - 700, 120}, std::chrono::seconds(20));
    }
    // The screen once the part given holds still.
    platform::DecodedImage Steady(const ztest::XServer& x, Rect w, Rect part) const {
        WaitStill(x, w, part, std::chrono::seconds(20));
        return Screen(x, w);
    }

    // What the new game's first reel met on its way.
    struct StartReel {
        int speeches = 0;  // speech windows closed by their OK
        bool named = false;
        bool mode = false;
        bool hero = false;
        bool first_level = false;  // it ended on the first level's speech
        std::string last;          // what it last acted on
    };
    // Plays the first reel as a player does, until its last speech points at Play: each speech
    // window closed by its OK, the name (when the name window asks) typed, the first game mode
    // picked and its OK, the hero page closed by its OK. What shows is read twice, frames apart,
    // before it is acted on, so that a window coming in or going out is not taken for another.
    // `met` hears of each window once it stands, before it is acted on.
    StartReel PlayTheStartReel(const ztest::XServer& x, Rect w, const std::string& name,
                               const std::function<void(const std::string&)>& met = {}) {
        StartReel seen;
        // The speech's text, away from its OK (which lights under the pointer).
        const Rect text{380, 505, 330, 90};
        std::string shown, was;
        // Where the hero page's OK slides in, as it was when the page was first seen.
        platform::DecodedImage hero_ok;
        for (const Clock::time_point end = Clock::now() + std::chrono::minutes(6); Clock::now() < end; was = shown) {
            const std::string log = GameLog();
            // The game-mode window covers the map; its log tells when it has come in and when it went.
            if (Occurrences(log, "A20_Open - 1") > Occurrences(log, "A20_Update - 3")) {
                shown.clear();
                if (Occurrences(log, "A20_Update - 2") < Occurrences(log, "A20_Open - 1")) {
                    WaitFrames(x, 1, std::chrono::seconds(1));
                    continue;
                }
                seen.last = "mode";
                seen.mode = PickTheFirstMode(x, w);
                if (!seen.mode) break;
                continue;
            }
            const platform::DecodedImage s = Screen(x, w);
            shown = ShowsTheFirstLevelsSpeech(s) ? "first level" : ShowsTheNameWindow(s) ? "name" : ShowsAHeroPage(s) ? "hero"
                    : ShowsASpeech(s) ? "speech" : "";
            if (shown == "hero" && was != "hero") hero_ok = Crop(s, ztest::kHeroOkArea);
            if (shown.empty() || shown != was) {
                WaitFrames(x, 3);
                continue;
            }
            seen.last = shown;
            platform::DecodedImage before;
            if (shown == "speech") {
                before = Steady(x, w, text);
            } else if (shown == "hero") {
                // Its OK slides in after the page and takes a click once it stands.
                WaitForScreen(x, w, [&](const platform::DecodedImage& i) { return Changed(hero_ok, Crop(i, ztest::kHeroOkArea)) > 0.05; },
                              std::chrono::seconds(20));
                WaitStill(x, w, ztest::kHeroOkArea, std::chrono::seconds(20));
            }
            if (met) met(shown);
            if (shown == "first level") {
                seen.first_level = true;
                break;
            }
            if (shown == "name") {
                seen.named = TypeName(x, w, name);
                if (!seen.named) break;
            } else if (shown == "hero") {
                seen.hero = ClickUntil(x, w, kHeroOk, [](const platform::DecodedImage& i) { return !ShowsAHeroPage(i); }, 6,
                                       std::chrono::seconds(5));
                if (!seen.hero) break;
            } else {
                const auto next = [&](const platform::DecodedImage& i) {
                    return !ShowsASpeech(i) || Changed(Crop(before, text), Crop(i, text)) > 0.03;
                };
                if (!ClickUntil(x, w, kReelOk, next, 4, std::chrono::seconds(8))) break;
                ++seen.speeches;
            }
            shown.clear();
        }
        return seen;
    }
    // Types the name into the name window a key at a time: the game takes one typed character a
    // frame, so each key waits until the field shows it (a key that got lost is typed again).
    // Then Enter, until the log names the new player.
    bool TypeName(const ztest::XServer& x, Rect w, const std::string& name) {
        x.Xdotool({"windowfocus", "--sync", window_});
        for (const char c : name) {
            bool typed = false;
            for (int attempt = 0; attempt < (one_click_ ? 1 : 3) && !typed; ++attempt) {
                const int before = NameLeftEdge(Screen(x, w));
                x.Xdotool({"type", std::string(1, c)});
                typed = WaitForScreen(x, w, [before](const platform::DecodedImage& i) { return NameLeftEdge(i) != before; },
                                      std::chrono::seconds(8));
            }
            if (!typed) return false;
        }
        for (int attempt = 0; attempt < (one_click_ ? 1 : 3); ++attempt) {
            TapKey(x, "Return");
            if (WaitForLog(x, "--- NEW PLAYER - " + name + " ---", 1, std::chrono::seconds(one_click_ ? 30 : 10))) return true;
        }
        return false;
    }
    // Picks the first mode (the OK lights up), then OK until the window has gone.
    bool PickTheFirstMode(const ztest::XServer& x, Rect w) { return PickMode(x, w, kFirstMode); }
    bool PickMode(const ztest::XServer& x, Rect w, At mode) {
        const int closed = Occurrences(GameLog(), "A20_Update - 3");
        if (!ClickUntil(x, w, mode, &ModeOkLit, 4, std::chrono::seconds(8))) return false;
        const auto gone = [&](const platform::DecodedImage&) { return Occurrences(GameLog(), "A20_Vanish - 1") > closed; };
        return ClickUntil(x, w, kModeOk, gone, 4, std::chrono::seconds(8)) && WaitForLog(x, "A20_Update - 3", closed + 1, std::chrono::seconds(20));
    }
    // Each click and key is given once: a window that lost it fails the test instead of being
    // given another.
    bool one_click_ = false;
};

TEST_F(MapWindowsWindowTest, ANewGameBeginsWithTheGameStartReelClosedWindowByWindowWithItsOk) {
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x, "gamestart");
    if (!window) return;
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsASpeech)) << "no reel\n" << Stderr();
    WaitStill(x, *window, ztest::kSpeechPanel, std::chrono::seconds(20));
    SaveScreenshot(x, *window, "screenshot-reel.png");
    // Its speech windows each take an OK, the game mode a pick and its OK, the hero page its own.
    // The name and mode windows give the map's buttons back as they close: they stay while the
    // speech points at the levels book, and the reel hides them before the hero page, so they are
    // gone by it and the speech after it.
    bool hero_met = false, buttons_over_the_reel = false, book_shown = false;
    const StartReel seen = PlayTheStartReel(x, *window, "Robin", [&](const std::string& shown) {
        if (shown == "hero") {
            hero_met = true;
            SaveScreenshot(x, *window, "screenshot-hero.png");
        } else if (shown == "speech" && hero_met) {
            buttons_over_the_reel = buttons_over_the_reel || ztest::ShowsTheMapsButtons(Screen(x, *window));
        } else if (shown == "speech") {
            // The buttons slide in beside the speech.
            book_shown = book_shown || WaitForScreen(x, *window, &ztest::ShowsTheMapsButtons, std::chrono::seconds(4));
        }
    });
    EXPECT_TRUE(book_shown) << "the speech about the levels book showed no book";
    EXPECT_GE(seen.speeches, 4) << "the reel's speech windows";
    EXPECT_TRUE(seen.mode) << "the game mode";
    EXPECT_TRUE(seen.hero) << "the hero page took no OK";
    EXPECT_FALSE(buttons_over_the_reel) << "the map's buttons showed over the reel";
    // Ann has a name: the name window does not ask for another.
    EXPECT_FALSE(seen.named);
    // The reel ends by naming the first level's reel, which points at Play and waits for it; the
    // map's buttons are back.
    EXPECT_TRUE(seen.first_level) << "the reel did not end on the first level's speech (last: " << seen.last << ")\n" << Stderr();
    EXPECT_TRUE(WaitForScreen(x, *window, &ztest::ShowsTheMapsButtons, std::chrono::seconds(20)))
        << "the reel did not give the map's buttons back";
    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    const std::string profile = ztest::ReadWholeFile(UserFolder() / "profile_0.lua");
    EXPECT_NE(profile.find("reel_name = \"e1_plant\";"), std::string::npos) << profile.substr(0, 400);
    EXPECT_NE(profile.find("dif = 0;"), std::string::npos) << "the mode picked";
    EXPECT_NE(ztest::ReadWholeFile(UserFolder() / "profile_list.lua").find("\"Ann\""), std::string::npos);
}

TEST_F(MapWindowsWindowTest, TheLevelsWindowTurnsAPageShowsTheExtraLevelsAndPlaysTheFirstLevel) {
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x, "");
    if (!window) return;
    WaitForTheMapsButtons(x, *window);
    ASSERT_TRUE(ClickUntil(x, *window, kLevelsButton, &ShowsTheLevelsWindow)) << "no levels window\n" << Stderr();
    WaitStill(x, *window, kSpots, std::chrono::seconds(20));
    SaveScreenshot(x, *window, "screenshot-levels.png");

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
    // The pages wrap: turned on a page at a time, they come back to the first after one turn for
    // each page the board levels fill, eighteen spots a page (six a row, three rows); the mode
    // kept the second page. The first page's first spot plays the first level (the gameplay log
    // names it).
    int boards = 0;
    for (int i = 0; i < main_level_count; ++i) boards += main_levels[i].is_board ? 1 : 0;
    const int pages = (boards + 17) / 18;
    int turns = 1;
    bool wrapped = false;
    while (!wrapped && turns <= pages) {
        const platform::DecodedImage before = Crop(Screen(x, *window), kSpots);
        if (!ClickUntil(x, *window, kNextPage, changed_from(before))) break;
        ++turns;
        WaitStill(x, *window, kSpots, std::chrono::seconds(20));
        wrapped = Changed(first, Crop(Screen(x, *window), kSpots)) < 0.04;
    }
    EXPECT_TRUE(wrapped) << "the pages did not wrap after " << turns << " turns";
    EXPECT_EQ(turns, pages) << "turns around the pages of " << boards << " board levels";
    const auto first_level_started = [this](const platform::DecodedImage&) {
        return GameLog().find("--- LEVEL START - level_001_flower") != std::string::npos;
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
        ztest::WriteNamedPlayer(program_, UserFolder(), [] {
            // Counts a player some levels in has, each counted award won exactly when its count
            // has reached it, the first heroes' award just won.
            const std::pair<int, int> counts[] = {{0, 41250}, {10, 640}, {11, 45}, {13, 1820}, {17, 64}, {18, 12}};
            for (const auto& [channel, value] : counts) PlayerProfile.award_stat[channel] = value;
            for (int a = 0; a < kAwards; ++a)
                if (const int channel = AwardChannel(a); channel >= 0 && channel < kStatChannels)
                    PlayerProfile.award_ach[a] = PlayerProfile.award_stat[channel] >= AwardThreshold(a) ? 1 : 0;
            PlayerProfile.award_new[26] = 1;
            for (int s = 0; s < shell_count && s < 7; ++s) PlayerProfile.shell[s] = s < 4 ? 11 : 10;
        });
        KeepThePromptWaiting();
        if (HasFatalFailure()) return std::nullopt;
        const std::optional<Rect> window = RealGameTest::StartOnTheMap(x);
        if (!window) return std::nullopt;
        WaitForTheMapsButtons(x, *window);
        if (!ClickUntil(x, *window, kMapMenu, &MenuUp)) {
            SaveScreenshot(x, *window, "failed-main-menu.png");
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
    SaveScreenshot(x, *window, "screenshot-awards.png");
    EXPECT_TRUE(ClickUntil(x, *window, kAwardsOk, [](const platform::DecodedImage& w) { return !ShowsTheAwards(w); }))
        << "the awards took no OK";
    EndTheGame(x);
}

TEST_F(MainMenuWindowsWindowTest, TheMainMenusCollectionsButtonOpensTheCollectionPage) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = OpenTheMenu(x);
    if (!window) return;
    // On a starved machine the page's pictures take long to load, and a second click while the
    // first new part is placed would close the page: the item is clicked again only while the
    // menu still stands untouched.
    bool shown = false;
    for (int i = 0; i < 3 && !shown; ++i) {
        Click(x, kMenuCollections);
        const auto begun = [](const platform::DecodedImage& w) { return ShowsTheCollectionPage(w) || !MenuUp(w); };
        if (WaitForScreen(x, *window, begun, std::chrono::seconds(30)))
            shown = WaitForScreen(x, *window, &ShowsTheCollectionPage, std::chrono::seconds(120));
    }
    if (!shown) SaveScreenshot(x, *window, "failed-collection-page.png");
    ASSERT_TRUE(shown) << "no collection page\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));  // the first new part is placed
    SaveScreenshot(x, *window, "screenshot-collection.png");
    WaitStill(x, *window, std::chrono::seconds(20));
    EXPECT_TRUE(ClickUntil(x, *window, kHeroOk, [](const platform::DecodedImage& w) { return !ShowsTheCollectionPage(w); }))
        << "the collection page took no OK";
    EndTheGame(x);
}

}  // namespace

namespace {

// Where the main menu's, the options', the player list's, the awards' and the extras' parts stand
// on a 1024x768 window; the map's player panel and extras button; the buttons of the player
// list's questions (their "no" on the right); the hurry tip's OK.
constexpr At kMenuOptions{512, 268};
constexpr At kMenuBack{512, 508};
constexpr At kOptionsMode{380, 516};
constexpr At kOptionsCredits{640, 516};
constexpr At kOptionsOk{510, 584};
constexpr At kCreditsOk{512, 598};
constexpr At kTimedMode{512, 397};
constexpr At kMapPlayer{150, 40};
constexpr At kMapExtras{314, 42};
constexpr At kListNew{732, 242};
constexpr At kListRename{732, 312};
constexpr At kListDelete{732, 382};
constexpr At kListOk{512, 604};
constexpr At kQuestionNo{627, 484};
// The in-game menu's Resume and Options; the OK of the message box that tells of a game mode
// changed during a level.
constexpr At kPausedResume{512, 260};
constexpr At kPausedOptions{512, 325};
constexpr At kNoteOk{512, 484};
constexpr At kAwardsUp{763, 174};
constexpr At kAwardsDown{763, 588};
constexpr Rect kAwardsList{252, 140, 470, 455};
constexpr At kExtrasTabs[] = {{230, 176}, {230, 238}, {230, 300}, {230, 362}, {230, 424}, {230, 486}};
constexpr At kExtrasOk{230, 598};
constexpr Rect kExtrasPage{360, 150, 530, 400};
constexpr At kHurryOk{530, 330};
constexpr At kFailedMap{400, 437};
// The win window's "Click to continue" under it, which shows once the window takes the click.
bool ShowsClickToContinue(const platform::DecodedImage& w) {
    int light = 0;
    for (std::uint32_t p : Crop(w, {400, 546, 220, 28}).texels) {
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        light += r > 190 && g > 190 && b > 190 && std::abs(r - b) < 30;
    }
    return light > 300;
}
// The level's sand glass at the top left.
constexpr Rect kSandGlass{24, 16, 76, 206};
// The hurry tip: its parchment right of the glass, where the tip stands.
bool ShowsTheHurryTip(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {220, 210, 280, 100}), 252, 240, 211, 20) > 280 * 100 / 2;
}
// The middle of the screen, where every dialog window stands.
constexpr Rect kMiddle{262, 134, 500, 500};

// The game as a player on a busy machine meets it: every frame held to a fifteenth of a second
// by a library preloaded into the game; each click and key given once, when what it lands on
// stands ready.
class PlayersTourWindowTest : public MapWindowsWindowTest {
protected:
    void SetUp() override {
        MapWindowsWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A fresh home: a player with no name yet, whom the title leads into the intro comic.
        PlayInAWindow();
        ChangeGameData("is_gamelog = false", "is_gamelog = true");
        KeepThePromptWaiting();
        // The second level's clock, short enough for the tour to wait it out.
        ChangeGameData("levels_timer.level_002_flower = { ttime1 = 60,", "levels_timer.level_002_flower = { ttime1 = 25,");
        one_click_ = true;
    }
    std::optional<Rect> StartSlowAndKeyUntil(const ztest::XServer& x, const std::function<bool(const platform::DecodedImage&)>& test) {
        window_.clear();
        const std::optional<Rect> window =
            StartInAWindow(x, 1024, 768, {"env", std::string("LD_PRELOAD=") + ZE_SLOW_FRAMES_LIBRARY, "ZE_SLOW_FRAME_MS=67",
                                          "ASAN_OPTIONS=" + ztest::AsanOptionsWithoutLeakCheck() + ":verify_asan_link_order=0"});
        if (!window || !KeysUntil(x, *window, test)) return std::nullopt;
        return window;
    }
    // What a click at the point lands on: a button about there.
    static Rect Around(At at) { return {at.x - 60, at.y - 25, 120, 50}; }
    // The last lines of the gameplay log, for a failure's message.
    std::string GameLogEnd() const {
        const std::string log = GameLog();
        return log.substr(log.size() > 1500 ? log.size() - 1500 : 0);
    }
    // One click on what stands at the point once it holds still (or the part given does); whether
    // the window then passed the test.
    bool Once(const ztest::XServer& x, Rect w, At at, const std::function<bool(const platform::DecodedImage&)>& test,
              std::optional<Rect> ready = std::nullopt) {
        Move(x, at);
        WaitStill(x, w, ready ? *ready : Around(at), std::chrono::seconds(30));
        ClickHere(x);
        return WaitForScreen(x, w, test, std::chrono::seconds(30));
    }
    // From the map: the menu, the options, their game mode, the mode given and its OK, which
    // gives the options back; their OK leaves the map.
    void PickModeFromTheMenu(const ztest::XServer& x, Rect w, At mode) {
        if (!MenuUp(Steady(x, w, kMiddle))) {
            ASSERT_TRUE(Once(x, w, kMapMenu, &MenuUp)) << "no main menu";
        }
        ASSERT_TRUE(OnceChanges(x, w, kMenuOptions, kMiddle, 0.2)) << "no options";
        PickModeInTheOptions(x, w, mode);
        EXPECT_TRUE(OnceChanges(x, w, kOptionsOk, kMiddle, 0.2)) << "no options after the game mode";
        EXPECT_TRUE(WaitForScreen(x, w, [](const platform::DecodedImage& i) { return ztest::ShowsTheMap(i) && !MenuUp(i); }))
            << "no map after the options";
    }
    // The options' game mode, the mode given and one click on its OK.
    void PickModeInTheOptions(const ztest::XServer& x, Rect w, At mode) {
        const int modes = Occurrences(GameLog(), "A20_Update - 2");
        ASSERT_TRUE(Once(x, w, kOptionsMode, [&](const platform::DecodedImage&) { return Occurrences(GameLog(), "A20_Update - 2") > modes; }))
            << "no game mode window";
        EXPECT_TRUE(OnceChanges(x, w, mode, {230, 220, 564, 350}, 0.02)) << "the mode was not picked";
        const int closed = Occurrences(GameLog(), "A20_Update - 3");
        EXPECT_TRUE(Once(x, w, kModeOk, [&](const platform::DecodedImage&) { return Occurrences(GameLog(), "A20_Update - 3") > closed; }))
            << "the game mode took no OK at the first click";
    }
    // Inside a level: Escape, the options, the game mode given with one click on its OK; the
    // options come back under the note that the change applies from the next level, whose OK, the
    // options' OK and the menu's Resume lead back into the level.
    void PickModeInTheLevel(const ztest::XServer& x, Rect w, At mode) {
        const At beside{ztest::kBesideTheBoard.x, ztest::kBesideTheBoard.y};
        // A tip may open at any time (the coin's waits for the first coin): it takes Escape, or
        // ignores it as it comes in, and its coming changes the middle as the menu would. So the
        // key counts only when no tip opened around it; else the tip is closed and the key given
        // again.
        for (int attempt = 0;; ++attempt) {
            ASSERT_LT(attempt, 4) << "no in-game menu: the screen shows " << WhatShows(Screen(x, w)) << "; the gameplay log ends:\n"
                                  << GameLogEnd();
            const int tips = Occurrences(GameLog(), "A8_Open - ");
            const platform::DecodedImage steady = Steady(x, w, kMiddle);
            if (ztest::ShowsATip(steady)) {
                ASSERT_TRUE(Once(x, w, beside, [](const platform::DecodedImage& i) { return !ztest::ShowsATip(i); })) << "a tip stayed";
                continue;
            }
            const platform::DecodedImage before = Crop(steady, kMiddle);
            TapKey(x, "Escape");
            const bool changed = WaitForScreen(
                x, w, [&](const platform::DecodedImage& i) { return Changed(before, Crop(i, kMiddle)) > 0.2; }, std::chrono::seconds(30));
            if (changed && Occurrences(GameLog(), "A8_Open - ") == tips) break;
        }
        ASSERT_TRUE(OnceChanges(x, w, kPausedOptions, kMiddle, 0.2))
            << "no options in the level: the screen shows " << WhatShows(Screen(x, w)) << "; the gameplay log ends:\n" << GameLogEnd();
        PickModeInTheOptions(x, w, mode);
        EXPECT_TRUE(OnceChanges(x, w, kNoteOk, {312, 334, 400, 200}, 0.1)) << "the note of the change took no OK";
        EXPECT_TRUE(OnceChanges(x, w, kOptionsOk, kMiddle, 0.2)) << "no options after the game mode";
        const platform::DecodedImage paused = Crop(Steady(x, w, kMiddle), kMiddle);
        EXPECT_TRUE(Once(x, w, kPausedResume, [&](const platform::DecodedImage& i) { return Changed(paused, Crop(i, kMiddle)) > 0.2; }))
            << "the in-game menu took no Resume";
    }
    // One click after which the part given changed clearly.
    bool OnceChanges(const ztest::XServer& x, Rect w, At at, Rect part, double share = 0.05, std::optional<Rect> ready = std::nullopt) {
        Move(x, at);
        WaitStill(x, w, ready ? *ready : Around(at), std::chrono::seconds(30));
        const platform::DecodedImage before = Crop(Screen(x, w), part);
        ClickHere(x);
        return WaitForScreen(x, w, [&](const platform::DecodedImage& i) { return Changed(before, Crop(i, part)) > share; },
                             std::chrono::seconds(30));
    }
    // One chain on the first field once its board has settled (tips at the level's start closed by
    // a click).
    bool OneChain(const ztest::XServer& x, Rect w, const fs::path& level) {
        const ztest::ScreenField field = ztest::ReadScreenFields(level).at(0);
        const At beside{ztest::kBesideTheBoard.x, ztest::kBesideTheBoard.y};
        std::vector<ztest::ScreenBoard> reads;
        for (const Clock::time_point end = Clock::now() + std::chrono::seconds(90); Clock::now() < end;) {
            const platform::DecodedImage s = Screen(x, w);
            if (ztest::ShowsATip(s)) {
                Once(x, w, beside, [](const platform::DecodedImage& i) { return !ztest::ShowsATip(i); });
                reads.clear();
                continue;
            }
            reads.push_back(ztest::ReadScreenBoard(s, field));
            if (reads.size() > 3) reads.erase(reads.begin());
            const std::vector<ztest::ScreenCell> chain =
                reads.size() == 3 && reads[0] == reads[2] && reads[1] == reads[2] ? ztest::ChooseScreenChain(reads[2]) : std::vector<ztest::ScreenCell>{};
            if (chain.empty()) {
                WaitFrames(x, 4);
                continue;
            }
            std::vector<std::pair<int, int>> points;
            for (ztest::ScreenCell c : chain) points.emplace_back(ztest::ScreenCellAt(c).x, ztest::ScreenCellAt(c).y);
            DragThrough(x, w, points);
            Move(x, beside);
            return WaitForScreen(x, w, [&](const platform::DecodedImage& i) { return ztest::ReadScreenBoard(i, field) != reads[2]; },
                                 std::chrono::seconds(10));
        }
        return false;
    }
    // Frames a second the window presents, counted over a few seconds.
    double FrameRate(const ztest::XServer& x) const {
        const Clock::time_point start = Clock::now();
        WaitFrames(x, 30);
        return 30.0 / std::chrono::duration<double>(Clock::now() - start).count();
    }
};

TEST_F(PlayersTourWindowTest, ANewPlayerAtFifteenFramesASecondGetsEveryWindowWithOneClick) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    const auto level_started = [this](const std::string& level) {
        return [this, level](const platform::DecodedImage&) { return GameLog().find("--- LEVEL START - " + level) != std::string::npos; };
    };
    const auto back_on_the_map = [](const platform::DecodedImage& i) { return ztest::ShowsTheMap(i) && ShowsAName(i); };
    // How long each part took, for a run that comes near its guard.
    const Clock::time_point begun = Clock::now();
    const auto mark = [&](const char* part) {
        std::fprintf(stderr, "[tour] %s at %.0f s\n", part, std::chrono::duration<double>(Clock::now() - begun).count());
    };
    std::optional<Rect> window = StartSlowAndKeyUntil(x, &ztest::ShowsTheComic);
    ASSERT_TRUE(window) << "the intro comic never showed\n" << Stderr();
    const double fps = FrameRate(x);
    EXPECT_LT(fps, 16.5) << "the frames are not held";
    TapKey(x, "Escape");
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsASpeech)) << "no reel on the map\n" << Stderr();

    // The first reel: each speech's OK, the name typed a key at a time, the first mode and its OK,
    // the hero page's OK, each once.
    const StartReel seen = PlayTheStartReel(x, *window, "Tess");
    ASSERT_TRUE(seen.first_level) << "the reel stopped at: " << seen.last << "\n" << Stderr();
    EXPECT_TRUE(seen.named) << "the name window took no name";
    EXPECT_TRUE(seen.mode) << "the game mode";
    EXPECT_TRUE(seen.hero) << "the hero page";
    EXPECT_GE(seen.speeches, 4) << "the reel's speech windows";
    // The name typed is the player's, on the map's player panel.
    EXPECT_EQ(Occurrences(GameLog(), "--- NEW PLAYER - Tess ---"), 1) << GameLog();
    const platform::DecodedImage named = Steady(x, *window, kPlayerName);
    EXPECT_TRUE(ShowsAName(named)) << "no name on the player panel";
    const platform::DecodedImage name = Crop(named, kPlayerName);
    SaveScreenshot(x, *window, "screenshot-new-player.png");
    mark("the first reel");

    // Only Play works now; the first level is won on its board and a click on the win window
    // leads back to the map.
    ASSERT_TRUE(Once(x, *window, kPlay, level_started("level_001_flower"))) << "Play started no level\n" << Stderr();
    const ztest::ScreenPlay first = ztest::PlayLevelOnScreen(Hands(x, *window), program_ / "levels" / "level_001_flower.lua",
                                                            std::chrono::minutes(3));
    ASSERT_TRUE(first.won) << "the first level was not won: " << first.stopped << " " << first.trail << "\n" << Stderr();
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsClickToContinue, std::chrono::seconds(60))) << "no win window\n" << Stderr();
    ASSERT_TRUE(Once(x, *window, {512, 300}, back_on_the_map)) << "no map after the win\n" << Stderr();
    mark("the first level");

    // The main menu and its windows.
    WaitForTheMapsButtons(x, *window);
    ASSERT_TRUE(Once(x, *window, kMapMenu, &MenuUp)) << "no main menu";
    EXPECT_TRUE(OnceChanges(x, *window, kMenuOptions, kMiddle, 0.2)) << "no options";
    EXPECT_TRUE(OnceChanges(x, *window, kOptionsCredits, kMiddle, 0.2)) << "no credits";
    EXPECT_TRUE(OnceChanges(x, *window, kCreditsOk, kMiddle, 0.2)) << "the credits took no OK";
    EXPECT_TRUE(OnceChanges(x, *window, kOptionsOk, kMiddle, 0.2)) << "the options took no OK";
    // The game mode from the options, which it replaces: the timed mode picked, then its OK.
    PickModeFromTheMenu(x, *window, kTimedMode);
    if (HasFatalFailure()) return;
    // The awards: the arrows move the list a step a click.
    if (!MenuUp(Steady(x, *window, kMiddle))) {
        ASSERT_TRUE(Once(x, *window, kMapMenu, &MenuUp)) << "no main menu";
    }
    ASSERT_TRUE(Once(x, *window, kMenuAwards, &ShowsTheAwards)) << "no awards";
    const platform::DecodedImage top = Crop(Steady(x, *window, kAwardsList), kAwardsList);
    for (At arrow : {kAwardsDown, kAwardsDown, kAwardsDown, kAwardsUp})
        EXPECT_TRUE(OnceChanges(x, *window, arrow, kAwardsList, 0.02, kAwardsList)) << "an arrow did not move the awards";
    // Two quick clicks are two steps: back at the top.
    Click(x, kAwardsUp);
    Click(x, kAwardsUp);
    EXPECT_LT(Changed(top, Crop(Steady(x, *window, kAwardsList), kAwardsList)), 0.01) << "two quick clicks did not make two steps";
    EXPECT_TRUE(Once(x, *window, kAwardsOk, [](const platform::DecodedImage& w) { return !ShowsTheAwards(w); }))
        << "the awards took no OK";
    // The collection page.
    if (!MenuUp(Steady(x, *window, kMiddle))) {
        ASSERT_TRUE(Once(x, *window, kMapMenu, &MenuUp)) << "no main menu";
    }
    ASSERT_TRUE(Once(x, *window, kMenuCollections, &ShowsTheCollectionPage)) << "no collection page";
    EXPECT_TRUE(Once(x, *window, kHeroOk, [](const platform::DecodedImage& w) { return !ShowsTheCollectionPage(w); }))
        << "the collection page took no OK";
    if (MenuUp(Steady(x, *window, kMiddle))) {
        EXPECT_TRUE(OnceChanges(x, *window, kMenuBack, kMiddle, 0.2)) << "the menu took no Back";
    }

    // The player list and its three questions, each answered no; its button is clicked once the
    // menu has faded out where the list opens (the map takes no click while a window still stands).
    ASSERT_TRUE(OnceChanges(x, *window, kMapPlayer, kMiddle, 0.2, kMiddle))
        << "no player list: the screen shows " << WhatShows(Screen(x, *window));
    for (At button : {kListNew, kListRename, kListDelete}) {
        EXPECT_TRUE(OnceChanges(x, *window, button, {312, 334, 400, 200}, 0.1)) << "a list button opened nothing";
        EXPECT_TRUE(OnceChanges(x, *window, kQuestionNo, {312, 334, 400, 200}, 0.1)) << "a question took no no";
    }
    EXPECT_TRUE(OnceChanges(x, *window, kListOk, kMiddle, 0.2)) << "the list took no OK";
    // The extras: each tab shows its page.
    ASSERT_TRUE(OnceChanges(x, *window, kMapExtras, kMiddle, 0.2)) << "no extras";
    for (int tab : {1, 2, 3, 4, 5, 0})
        EXPECT_TRUE(OnceChanges(x, *window, kExtrasTabs[tab], kExtrasPage, 0.05, kExtrasPage)) << "tab " << tab << " showed no page";
    EXPECT_TRUE(OnceChanges(x, *window, kExtrasOk, kMiddle, 0.2)) << "the extras took no OK";
    mark("the windows");

    // The second level in the timed mode: one chain starts the clock; when the sand turns red the
    // hurry tip comes, its OK closes it for good, the time runs out and the failed window opens.
    ASSERT_TRUE(Once(x, *window, kPlay, level_started("level_002_flower"))) << "Play started no level\n" << Stderr();
    // A chain taken starts the clock: the sand in the glass sinks.
    bool sinking = false;
    for (int chain = 0; chain < 5 && !sinking; ++chain) {
        ASSERT_TRUE(OneChain(x, *window, program_ / "levels" / "level_002_flower.lua")) << "no chain\n" << Stderr();
        const platform::DecodedImage glass = Crop(Screen(x, *window), kSandGlass);
        sinking = WaitForScreen(x, *window, [&](const platform::DecodedImage& i) { return Changed(glass, Crop(i, kSandGlass)) > 0.01; },
                                std::chrono::seconds(8));
    }
    ASSERT_TRUE(sinking) << "the clock never started";
    // The relaxed mode picked inside the level: this level keeps its clock, the next play has none.
    PickModeInTheLevel(x, *window, kFirstMode);
    if (HasFatalFailure()) return;
    // The tip is known by its name in the gameplay log: a window of the in-game menu fading out
    // where it stands looks like it on a slow machine. The level's clock runs on the game's capped
    // frame steps, slower than the wall clock when a busy machine gives the game few frames.
    ASSERT_TRUE(WaitForLog(x, "A8_Open - TIP_G_TIMER", 1, std::chrono::seconds(240)))
        << "no hurry tip; the gameplay log ends:\n" << GameLogEnd() << Stderr();
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsTheHurryTip, std::chrono::seconds(30))) << "the hurry tip did not show";
    const auto no_tip = [](const platform::DecodedImage& i) { return !ShowsTheHurryTip(i); };
    ASSERT_TRUE(Once(x, *window, kHurryOk, [&](const platform::DecodedImage& i) {
        return no_tip(i) && Occurrences(GameLog(), "A8_Close - TIP_G_TIMER") == 1;
    })) << "the hurry tip took no OK";
    WaitFrames(x, 10);
    EXPECT_TRUE(no_tip(Screen(x, *window))) << "the hurry tip came back";
    SaveScreenshot(x, *window, "screenshot-hurry-tip-closed.png");
    EXPECT_TRUE(WaitForLog(x, "--- LEVEL FAILED - level_002_flower", 1, std::chrono::seconds(240))) << "the time did not run out\n" << Stderr();
    EXPECT_EQ(Occurrences(GameLog(), "A8_Open - TIP_G_TIMER"), 1) << "the hurry tip came back";
    WaitStill(x, *window, std::chrono::seconds(30));
    SaveScreenshot(x, *window, "screenshot-out-of-time.png");
    ASSERT_TRUE(Once(x, *window, kFailedMap, back_on_the_map)) << "the failed window took no Main map";
    mark("the timed level");

    // The second level again, in the relaxed mode picked inside it, won through the gate as its
    // tip says.
    const int starts = Occurrences(GameLog(), "--- LEVEL START - level_002_flower");
    ASSERT_TRUE(Once(x, *window, kPlay, [&](const platform::DecodedImage&) {
        return Occurrences(GameLog(), "--- LEVEL START - level_002_flower") > starts;
    })) << "Play started no level\n" << Stderr();
    // The player reads only what this play writes to the log: the failure above is not its end.
    ztest::ScreenHands hands = Hands(x, *window);
    hands.game_log = [this, from = GameLog().size()] { return GameLog().substr(std::min(from, GameLog().size())); };
    const ztest::ScreenPlay second = ztest::PlayLevelOnScreen(hands, program_ / "levels" / "level_002_flower.lua");
    ASSERT_TRUE(second.won) << "the second level was not won: " << second.stopped << " " << second.trail << "\n" << Stderr();
    EXPECT_GE(second.gates, 1) << "won without the gate: " << second.trail;
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsClickToContinue, std::chrono::seconds(60))) << "no win window\n" << Stderr();
    ASSERT_TRUE(Once(x, *window, {512, 300}, back_on_the_map)) << "no map after the win\n" << Stderr();

    mark("the relaxed level");

    // The next start: the named player goes from the title straight to the map, with the name and
    // the levels won.
    std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    const std::string list = ztest::ReadWholeFile(UserFolder() / "profile_list.lua");
    EXPECT_NE(list.find("\"Tess\""), std::string::npos) << list;
    EXPECT_EQ(list.find(kPlaceholderName), std::string::npos) << list;
    const std::size_t first_run = GameLog().size();
    bool comic = false;
    window = StartSlowAndKeyUntil(x, [&comic](const platform::DecodedImage& i) {
        comic = comic || ztest::ShowsTheComic(i);
        return ztest::ShowsTheMap(i);
    });
    ASSERT_TRUE(window) << "the map never showed at the next start\n" << Stderr();
    EXPECT_FALSE(comic) << "the intro comic played again";
    EXPECT_TRUE(WaitForScreen(x, *window, [&name](const platform::DecodedImage& i) {
        return Changed(name, Crop(i, kPlayerName)) < 0.01;
    }, std::chrono::seconds(30))) << "the player panel shows another name";
    status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    const std::string again = GameLog().substr(first_run);
    EXPECT_EQ(again.find("--- NEW PLAYER"), std::string::npos) << again;
    const std::string profile = ztest::ReadWholeFile(UserFolder() / "profile_0.lua");
    EXPECT_NE(profile.find("level_num = 2;"), std::string::npos) << profile.substr(0, 400);
    EXPECT_NE(profile.find("levels_status = { 2,2,"), std::string::npos) << profile.substr(0, 600);
}

}  // namespace
