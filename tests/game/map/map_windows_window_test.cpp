// The world map's windows in the real game in a real window, reached as a player reaches them: a
// named player whose new game waits with the reel "gamestart" (as the intro comics leave it) keys
// through the title to the map, clicks OK through the reel's speech windows, picks a game mode
// (the name window passes over a player who has a name), closes its hero page, and is left with
// the first level's speech pointing at Play; opens the levels window with the map's levels
// button, turns a page, looks at the extra levels (whose reel says they open later), and plays the
// first level from its spot, which leads into its board; from the map's menu it opens the awards
// and the collection page. A new player, from a fresh home, goes through the intro comic and the
// same reel, types a name and picks a mode, plays the first level from the Play button on its real
// board, and on the next start finds the name on the map again. With ZE_SCREENSHOT_DIR set, the
// windows are written there as "screenshot-reel.png", "screenshot-hero.png",
// "screenshot-levels.png", "screenshot-awards.png", "screenshot-collection.png" and
// "screenshot-new-player.png". Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
// The main menu standing: the bare parchment between its Collections and Back buttons and the
// amber of its Options button. (Parchment counted across the Awards and Collections rows passed
// only while the scroll slid in: a starved game's few frames missed that moment.)
bool MenuUp(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {372, 440, 280, 70}), 245, 232, 200, 40) > 280 * 70 * 3 / 4 &&
           ztest::CountColor(Crop(w, {380, 236, 260, 30}), 240, 175, 80, 50) > 260 * 30 / 2;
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

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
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
        x.Xdotool({"mousemove", "--window", window_, std::to_string(at.x), std::to_string(at.y)});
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
    bool ClickUntil(const ztest::XServer& x, Rect w, At at, const std::function<bool(const platform::DecodedImage&)>& test,
                    int tries = 3, std::chrono::milliseconds each = std::chrono::seconds(15)) {
        for (int i = 0; i < tries; ++i) {
            Click(x, at);
            if (WaitForScreen(x, w, test, each)) return true;
        }
        return false;
    }
    // The map's buttons at its foot have slid in.
    void WaitForTheMapsButtons(const ztest::XServer& x, Rect w) const {
        WaitStill(x, w, {700, w.h - 120, w.w - 700, 120}, std::chrono::seconds(20));
    }
    std::string GameLog() const { return ztest::ReadWholeFile(UserFolder() / "gameplay.log"); }
    // Waits until the game log holds the line `times` times, reading it once a frame.
    bool WaitForLog(const ztest::XServer& x, const std::string& line, int times = 1,
                    std::chrono::milliseconds guard = std::chrono::seconds(20)) const {
        for (const Clock::time_point end = Clock::now() + guard; Clock::now() < end; WaitFrames(x, 1, std::chrono::seconds(1)))
            if (Occurrences(GameLog(), line) >= times) return true;
        return Occurrences(GameLog(), line) >= times;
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
            for (int attempt = 0; attempt < 3 && !typed; ++attempt) {
                const int before = NameLeftEdge(Screen(x, w));
                x.Xdotool({"type", std::string(1, c)});
                typed = WaitForScreen(x, w, [before](const platform::DecodedImage& i) { return NameLeftEdge(i) != before; },
                                      std::chrono::seconds(8));
            }
            if (!typed) return false;
        }
        for (int attempt = 0; attempt < 3; ++attempt) {
            TapKey(x, "Return");
            if (WaitForLog(x, "--- NEW PLAYER - " + name + " ---", 1, std::chrono::seconds(10))) return true;
        }
        return false;
    }
    // Picks the first mode (the OK lights up), then OK until the window has gone.
    bool PickTheFirstMode(const ztest::XServer& x, Rect w) {
        const int closed = Occurrences(GameLog(), "A20_Update - 3");
        if (!ClickUntil(x, w, kFirstMode, &ModeOkLit, 4, std::chrono::seconds(8))) return false;
        const auto gone = [&](const platform::DecodedImage&) { return Occurrences(GameLog(), "A20_Vanish - 1") > closed; };
        return ClickUntil(x, w, kModeOk, gone, 4, std::chrono::seconds(8)) && WaitForLog(x, "A20_Update - 3", closed + 1);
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
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x, "gamestart");
    if (!window) return;
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsASpeech)) << "no reel\n" << Stderr();
    WaitStill(x, *window, ztest::kSpeechPanel, std::chrono::seconds(20));
    Shot(x, *window, "screenshot-reel.png");
    // Its speech windows each take an OK, the game mode a pick and its OK, the hero page its own.
    // The name and mode windows give the map's buttons back as they close: the reel hides them
    // again, so they are gone by the hero page and the speech after it.
    bool hero_met = false, buttons_over_the_reel = false;
    const StartReel seen = PlayTheStartReel(x, *window, "Robin", [&](const std::string& shown) {
        if (shown == "hero") {
            hero_met = true;
            Shot(x, *window, "screenshot-hero.png");
        } else if (shown == "speech" && hero_met) {
            buttons_over_the_reel = buttons_over_the_reel || ztest::ShowsTheMapsButtons(Screen(x, *window));
        }
    });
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
            Shot(x, *window, "failed-main-menu.png");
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
    if (!shown) Shot(x, *window, "failed-collection-page.png");
    ASSERT_TRUE(shown) << "no collection page\n" << Stderr();
    WaitStill(x, *window, std::chrono::seconds(20));  // the first new part is placed
    Shot(x, *window, "screenshot-collection.png");
    WaitStill(x, *window, std::chrono::seconds(20));
    EXPECT_TRUE(ClickUntil(x, *window, kHeroOk, [](const platform::DecodedImage& w) { return !ShowsTheCollectionPage(w); }))
        << "the collection page took no OK";
    EndTheGame(x);
}

}  // namespace

namespace {

// The first level's board as it stands on the screen: its cells where the level's file places
// them (by column and row, odd columns half a cell lower); chips of four colours, read on their
// right beside the symbol, and wilted flowers, which fall as chips do and bloom when a chain
// passes beside them; there the cell's own blue shows. Coins, which the level drops in now and
// then, go in a chain of any colour (left out, they would fill the board).
constexpr int kChipColours[4][3] = {{211, 201, 58}, {75, 159, 205}, {0, 139, 101}, {203, 140, 0}};
constexpr int kCoin = -3, kFlower = -2, kUnread = -1;  // besides the chips' colours 0 to 3
using Cell = std::pair<int, int>;  // column, row
using Board = std::map<Cell, int>;

At CellAt(Cell c) { return {80 + 54 * c.first, (c.first % 2 ? 105 : 74) + 62 * c.second}; }

// The cells a level's file lays out: its elements of id 10.
std::vector<Cell> LevelCells(const fs::path& file) {
    const std::string text = ztest::ReadWholeFile(file);
    static const std::regex kCellElement(R"(\{ id = 10; pos = \{(\d+),(\d+)\})");
    std::vector<Cell> cells;
    for (std::sregex_iterator i(text.begin(), text.end(), kCellElement), end; i != end; ++i)
        cells.emplace_back(std::stoi((*i)[1].str()), std::stoi((*i)[2].str()));
    return cells;
}

Board ReadBoard(const platform::DecodedImage& w, const std::vector<Cell>& cells) {
    Board b;
    for (Cell c : cells) {
        const At at = CellAt(c);
        const platform::DecodedImage spot = Crop(w, {at.x + 13, at.y - 2, 5, 5});
        const auto is = [&spot](int red, int green, int blue, int tolerance) {
            return ztest::CountColor(spot, red, green, blue, tolerance) >= 20;
        };
        // A coin's gold is near the orange chips'.
        int& on = b[c];
        on = is(218, 155, 32, 12) ? kCoin : is(133, 167, 212, 25) ? kFlower : kUnread;
        for (int k = 0; k < 4 && on == kUnread; ++k)
            if (is(kChipColours[k][0], kChipColours[k][1], kChipColours[k][2], 25)) on = k;
    }
    return b;
}
std::vector<Cell> Neighbours(const Board& b, Cell c) {
    const int col = c.first, row = c.second, odd = col % 2;
    std::vector<Cell> out;
    for (Cell n : {Cell{col, row - 1}, Cell{col, row + 1}, Cell{col - 1, row - 1 + odd}, Cell{col + 1, row - 1 + odd},
                   Cell{col - 1, row + odd}, Cell{col + 1, row + odd}})
        if (b.count(n)) out.push_back(n);
    return out;
}
int CountOf(const Board& b, int what) {
    int n = 0;
    for (const auto& [cell, on] : b) n += on == what ? 1 : 0;
    return n;
}
// The chain to draw: of three to five chips of one colour and coins, the one beside the most
// standing flowers, then the one nearest a flower (what it clears is refilled from above, which
// brings new chips beside a flower no chain reaches now), then the longest; empty when the board
// offers none.
std::vector<Cell> ChooseChain(const Board& b) {
    std::vector<Cell> flowers;
    for (const auto& [cell, on] : b)
        if (on == kFlower) flowers.push_back(cell);
    std::vector<Cell> best, path;
    // Flowers beside, the nearness to the nearest flower (minus its squared distance on the
    // screen), the length.
    std::tuple<int, int, std::size_t> best_score{-1, 0, 0};
    const auto score = [&] {
        int beside = 0, near = std::numeric_limits<int>::min();
        for (Cell f : flowers) {
            bool by = false;
            for (Cell p : path) {
                const std::vector<Cell> around = Neighbours(b, p);
                by = by || std::find(around.begin(), around.end(), f) != around.end();
                const int dx = CellAt(p).x - CellAt(f).x, dy = CellAt(p).y - CellAt(f).y;
                near = std::max(near, -(dx * dx + dy * dy));
            }
            beside += by ? 1 : 0;
        }
        return std::tuple<int, int, std::size_t>{beside, flowers.empty() ? 0 : near, path.size()};
    };
    std::function<void()> extend = [&] {
        if (path.size() >= 3) {
            const auto s = score();
            if (s > best_score) {
                best_score = s;
                best = path;
            }
        }
        if (path.size() == 5) return;
        int colour = kCoin;
        for (Cell p : path) colour = colour == kCoin ? b.at(p) : colour;
        for (Cell n : Neighbours(b, path.back())) {
            const int on = b.at(n);
            if ((on == kCoin || (on >= 0 && (colour == kCoin || on == colour))) && std::find(path.begin(), path.end(), n) == path.end()) {
                path.push_back(n);
                extend();
                path.pop_back();
            }
        }
    };
    for (const auto& [cell, on] : b)
        if (on >= 0 || on == kCoin) {
            path = {cell};
            extend();
        }
    return best;
}

// A tip's parchment, wherever it stands (the goal's panel at the top right left out); a click
// beside the board closes it.
bool ShowsATip(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {0, 90, 840, 678}), 252, 240, 211, 20) > 15000;
}
constexpr At kBesideTheBoard{200, 300};

// The comic's page: a dark blue margin at the top right and the first panel's sky over its castle.
bool ShowsTheComic(const platform::DecodedImage& w) {
    const auto count = [](const platform::DecodedImage& part, const std::function<bool(int, int, int)>& test) {
        int n = 0;
        for (std::uint32_t p : part.texels) n += test((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        return n;
    };
    return count(Crop(w, {964, 0, 60, 40}), [](int r, int g, int b) { return b > r + 20 && r + g + b < 240; }) > 60 * 40 * 3 / 4 &&
           count(Crop(w, {120, 80, 320, 100}), [](int r, int g, int b) { return b > 200 && r > 100 && r < 240 && g > 170; }) >
               320 * 100 / 3;
}

// A new player from a fresh home, as the game first meets one.
class NewPlayerWindowTest : public MapWindowsWindowTest {
protected:
    void SetUp() override {
        MapWindowsWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fs::create_directories(UserFolder());
        std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 0 }\n";
        ChangeGameData("is_gamelog = false", "is_gamelog = true");
        KeepThePromptWaiting();
    }
    // Starts the game and keys through the title until the screen passes the test; the window.
    std::optional<Rect> StartAndKeyUntil(const ztest::XServer& x, const std::function<bool(const platform::DecodedImage&)>& test) {
        window_.clear();
        StartGame(x);
        if (HasFatalFailure()) return std::nullopt;
        const std::optional<Rect> window = WindowRect(x, 1024, 768);
        if (!window || !KeysUntil(x, *window, test)) return std::nullopt;
        return window;
    }
    // Draws a chain with the button held, each cell read by a frame before the next; then the
    // pointer leaves the board, so that no cell is read lit under it.
    void Drag(const ztest::XServer& x, Rect w, const std::vector<Cell>& chain) const {
        std::vector<std::pair<int, int>> points;
        for (Cell c : chain) points.emplace_back(CellAt(c).x, CellAt(c).y);
        DragThrough(x, w, points);
        Move(x, kBesideTheBoard);
    }
    // Plays the first level on its board until the log tells its win: a chain beside the flowers
    // each time the board has settled (read alike three times in a row, frames apart), tips
    // closed by a click. A board that does not settle for long has something over it that a click
    // closes (a tip elsewhere): a click beside the board.
    bool WinTheFirstLevel(const ztest::XServer& x, Rect w, int& chains) {
        const std::vector<Cell> cells = LevelCells(program_ / "levels" / "level_001_flower.lua");
        if (cells.empty()) {
            ADD_FAILURE() << "the first level's file lays out no cells";
            return false;
        }
        std::vector<Board> reads;
        Clock::time_point since = Clock::now();
        for (const Clock::time_point end = Clock::now() + std::chrono::minutes(3); Clock::now() < end;) {
            if (GameLog().find("--- LEVEL WIN - FLOWER - level_001_flower") != std::string::npos) return true;
            const platform::DecodedImage s = Screen(x, w);
            if (ShowsATip(s)) {
                ClickUntil(x, w, kBesideTheBoard, [](const platform::DecodedImage& i) { return !ShowsATip(i); }, 4,
                           std::chrono::seconds(4));
                reads.clear();
                since = Clock::now();
                continue;
            }
            const Board b = ReadBoard(s, cells);
            reads.push_back(b);
            if (reads.size() > 3) reads.erase(reads.begin());
            const int unread = CountOf(b, kUnread);
            const bool settled = reads.size() == 3 && reads[0] == b && reads[1] == b && unread == 0;
            if (!settled) {
                if (Clock::now() - since > std::chrono::seconds(8)) {
                    Click(x, kBesideTheBoard);
                    reads.clear();
                    since = Clock::now();
                }
                WaitFrames(x, 4);
                continue;
            }
            const std::vector<Cell> chain = ChooseChain(b);
            if (chain.empty()) {
                WaitFrames(x, 8);
                continue;
            }
            Drag(x, w, chain);
            ++chains;
            // The chain taken: the board changes before it settles again.
            WaitForScreen(x, w, [&](const platform::DecodedImage& i) { return ReadBoard(i, cells) != b; }, std::chrono::seconds(5));
            reads.clear();
            since = Clock::now();
        }
        return false;
    }
};

TEST_F(NewPlayerWindowTest, ANewPlayerTypesANameInTheFirstReelWinsTheFirstLevelAndFindsTheNameOnTheMapAtTheNextStart) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    // A fresh home makes a player with no name yet: the title leads into the intro comic, which
    // Escape takes to its end and on to the map, where the first reel asks the name.
    std::optional<Rect> window = StartAndKeyUntil(x, &ShowsTheComic);
    ASSERT_TRUE(window) << "the intro comic never showed\n" << Stderr();
    TapKey(x, "Escape");
    ASSERT_TRUE(WaitForScreen(x, *window, &ShowsASpeech)) << "no reel on the map\n" << Stderr();

    const StartReel seen = PlayTheStartReel(x, *window, "Robin");
    EXPECT_TRUE(seen.named) << "the name window took no name";
    EXPECT_TRUE(seen.mode) << "the game mode";
    EXPECT_TRUE(seen.hero) << "the hero page";
    EXPECT_GE(seen.speeches, 4) << "the reel's speech windows";
    ASSERT_TRUE(seen.first_level) << "the reel did not end on the first level's speech (last: " << seen.last << ")\n"
                                  << Stderr();
    // The name typed is the player's, on the map's player panel.
    EXPECT_EQ(Occurrences(GameLog(), "--- NEW PLAYER - Robin ---"), 1) << GameLog();
    const platform::DecodedImage named = Steady(x, *window, kPlayerName);
    EXPECT_TRUE(ShowsAName(named)) << "no name on the player panel";
    const platform::DecodedImage name = Crop(named, kPlayerName);
    Shot(x, *window, "screenshot-new-player.png");

    // Only Play works now; it starts the first level, whose board the player wins.
    const auto level_started = [this](const platform::DecodedImage&) {
        return GameLog().find("--- LEVEL START - level_001_flower") != std::string::npos;
    };
    ASSERT_TRUE(ClickUntil(x, *window, kPlay, level_started, 6, std::chrono::seconds(5))) << "Play started no level\n" << Stderr();
    int chains = 0;
    ASSERT_TRUE(WinTheFirstLevel(x, *window, chains)) << "the first level was not won after " << chains << " chains\n" << Stderr();
    // A click on the win window leads back to the map.
    const auto back_on_the_map = [](const platform::DecodedImage& i) { return ztest::ShowsTheMap(i) && ShowsAName(i); };
    EXPECT_TRUE(ClickUntil(x, *window, {512, 300}, back_on_the_map, 12, std::chrono::seconds(5))) << "no map after the win\n" << Stderr();
    std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    const std::string list = ztest::ReadWholeFile(UserFolder() / "profile_list.lua");
    EXPECT_NE(list.find("\"Robin\""), std::string::npos) << list;
    EXPECT_EQ(list.find("a1994505"), std::string::npos) << list;

    // The next start: the named player goes from the title straight to the map, with the name and
    // the level won.
    const std::size_t first_run = GameLog().size();
    bool comic = false;
    window = StartAndKeyUntil(x, [&comic](const platform::DecodedImage& i) {
        comic = comic || ShowsTheComic(i);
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
    EXPECT_NE(profile.find("level_num = 1;"), std::string::npos) << profile.substr(0, 400);
    EXPECT_NE(profile.find("levels_status = { 2,"), std::string::npos) << profile.substr(0, 600);
}

}  // namespace
