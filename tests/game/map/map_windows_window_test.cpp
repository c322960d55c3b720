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
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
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
            x.Xdotool({"windowfocus", "--sync", window_});
            x.Xdotool({"mousemove", "--window", window_, "512", "400"});
            x.Xdotool({"keydown", "space"});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            x.Xdotool({"keyup", "space"});
            if (WaitForScreen(x, *window, &ztest::ShowsTheMap, std::chrono::seconds(2))) return window;
        }
        ADD_FAILURE() << "the world map never showed\n" << Stderr();
        return std::nullopt;
    }
    // A click held over a few frames of a slow sanitised build: the pointer rests on the spot, then
    // the button is held (each for longer on a busier machine).
    void Click(const ztest::XServer& x, At at, std::chrono::milliseconds hold = std::chrono::milliseconds(250)) const {
        x.Xdotool({"mousemove", "--window", window_, std::to_string(at.x), std::to_string(at.y)});
        std::this_thread::sleep_for(std::max(hold, std::chrono::milliseconds(300)));
        x.Xdotool({"mousedown", "1"});
        std::this_thread::sleep_for(hold);
        x.Xdotool({"mouseup", "1"});
    }
    // Clicks until the screen passes the test (a click can fall between two frames: each try holds
    // the button longer).
    bool ClickUntil(const ztest::XServer& x, Rect w, At at, const std::function<bool(const platform::DecodedImage&)>& test,
                    int tries = 4, std::chrono::milliseconds each = std::chrono::seconds(10)) {
        for (int i = 0; i < tries; ++i) {
            Click(x, at, std::chrono::milliseconds(500 * std::min(i + 1, 4)));
            if (WaitForScreen(x, w, test, each)) return true;
        }
        return false;
    }
    std::string GameLog() const { return ztest::ReadWholeFile(UserFolder() / "gameplay.log"); }
    // Waits until the game log holds the line `times` times.
    bool WaitForLog(const std::string& line, int times = 1, std::chrono::milliseconds guard = std::chrono::seconds(20)) const {
        for (const Clock::time_point end = Clock::now() + guard; Clock::now() < end;
             std::this_thread::sleep_for(std::chrono::milliseconds(50)))
            if (Occurrences(GameLog(), line) >= times) return true;
        return false;
    }
    // The screen once the part given has stood still for a while (longer than a slow frame).
    platform::DecodedImage Steady(const ztest::XServer& x, Rect w, Rect part) const {
        platform::DecodedImage last = Screen(x, w);
        Clock::time_point still = Clock::now();
        for (const Clock::time_point end = still + std::chrono::seconds(10); Clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            platform::DecodedImage now = Screen(x, w);
            if (Changed(Crop(last, part), Crop(now, part)) >= 0.002) still = Clock::now();
            else if (Clock::now() - still > std::chrono::milliseconds(700)) return now;
            last = std::move(now);
        }
        return last;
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
    // picked and its OK, the hero page closed by its OK. What shows is read twice before it is
    // acted on, so that a window coming in or going out is not taken for another.
    // `met` hears of each window before it is acted on.
    StartReel PlayTheStartReel(const ztest::XServer& x, Rect w, const std::string& name,
                               const std::function<void(const std::string&)>& met = {}) {
        StartReel seen;
        // The speech's text, away from its OK (which lights under the pointer).
        const Rect text{380, 505, 330, 90};
        std::string shown, was;
        for (const Clock::time_point end = Clock::now() + std::chrono::minutes(6); Clock::now() < end; was = shown) {
            const std::string log = GameLog();
            // The game-mode window covers the map; its log tells when it has come in and when it went.
            if (Occurrences(log, "A20_Open - 1") > Occurrences(log, "A20_Update - 3")) {
                shown.clear();
                if (Occurrences(log, "A20_Update - 2") < Occurrences(log, "A20_Open - 1")) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
            if (shown.empty() || shown != was) {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                continue;
            }
            seen.last = shown;
            if (met) met(shown);
            if (shown == "first level") {
                seen.first_level = true;
                break;
            }
            if (shown == "name") {
                seen.named = TypeName(x, w, name);
                if (!seen.named) break;
            } else if (shown == "hero") {
                // Its OK works once it has slid in.
                seen.hero = ClickUntil(x, w, kHeroOk, [](const platform::DecodedImage& i) { return !ShowsAHeroPage(i); }, 15,
                                       std::chrono::seconds(3));
                if (!seen.hero) break;
            } else {
                const platform::DecodedImage before = Steady(x, w, text);
                const auto next = [&](const platform::DecodedImage& i) {
                    return !ShowsASpeech(i) || Changed(Crop(before, text), Crop(i, text)) > 0.03;
                };
                if (!ClickUntil(x, w, kReelOk, next, 6, std::chrono::seconds(4))) break;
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
            x.Xdotool({"key", "Return"});
            if (WaitForLog("--- NEW PLAYER - " + name + " ---", 1, std::chrono::seconds(10))) return true;
        }
        return false;
    }
    // Picks the first mode (the OK lights up), then OK until the window has gone.
    bool PickTheFirstMode(const ztest::XServer& x, Rect w) {
        const int closed = Occurrences(GameLog(), "A20_Update - 3");
        if (!ClickUntil(x, w, kFirstMode, &ModeOkLit, 6, std::chrono::seconds(4))) return false;
        const auto gone = [&](const platform::DecodedImage&) { return Occurrences(GameLog(), "A20_Vanish - 1") > closed; };
        return ClickUntil(x, w, kModeOk, gone, 6, std::chrono::seconds(4)) && WaitForLog("A20_Update - 3", closed + 1);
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
    Steady(x, *window, {200, 470, 630, 180});
    Shot(x, *window, "screenshot-reel.png");
    // Its speech windows each take an OK, the game mode a pick and its OK, the hero page its own.
    const StartReel seen = PlayTheStartReel(x, *window, "Robin", [&](const std::string& shown) {
        if (shown == "hero") {
            Steady(x, *window, {100, 330, 440, 180});
            Shot(x, *window, "screenshot-hero.png");
        }
    });
    EXPECT_GE(seen.speeches, 4) << "the reel's speech windows";
    EXPECT_TRUE(seen.mode) << "the game mode";
    EXPECT_TRUE(seen.hero) << "the hero page took no OK";
    // Ann has a name: the name window does not ask for another.
    EXPECT_FALSE(seen.named);
    // The reel ends by naming the first level's reel, which points at Play and waits for it.
    EXPECT_TRUE(seen.first_level) << "the reel did not end on the first level's speech (last: " << seen.last << ")\n" << Stderr();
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
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the map's buttons slide in
    ASSERT_TRUE(ClickUntil(x, *window, kLevelsButton, &ShowsTheLevelsWindow)) << "no levels window\n" << Stderr();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Shot(x, *window, "screenshot-levels.png");

    // The next page shows other spots (the locked levels of the second page).
    const platform::DecodedImage first = Crop(Screen(x, *window), kSpots);
    const auto changed_from = [&](const platform::DecodedImage& before) {
        return [&before](const platform::DecodedImage& w) { return Changed(before, Crop(w, kSpots)) > 0.05; };
    };
    EXPECT_TRUE(ClickUntil(x, *window, kNextPage, changed_from(first))) << "the page did not turn";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const platform::DecodedImage second = Crop(Screen(x, *window), kSpots);
    EXPECT_TRUE(ClickUntil(x, *window, kModeExtra, changed_from(second))) << "no extra levels";
    // Before the game is won a reel says they open later.
    EXPECT_TRUE(WaitForScreen(x, *window, &ShowsASpeechHigh, std::chrono::seconds(10))) << "no reel over the levels";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(ClickUntil(x, *window, kLevelsReelOk, [](const platform::DecodedImage& w) { return !ShowsASpeechHigh(w); }))
        << "the reel over the levels window took no OK";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const platform::DecodedImage extra = Crop(Screen(x, *window), kSpots);
    EXPECT_TRUE(ClickUntil(x, *window, kModeNormal, changed_from(extra))) << "no main levels";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The pages wrap: turned on, they come back to the first, whose first spot plays the first level
    // (the gameplay log names it).
    const platform::DecodedImage again = Crop(Screen(x, *window), kSpots);
    EXPECT_TRUE(ClickUntil(x, *window, kNextPage, changed_from(again))) << "the page did not turn";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const auto back_on_the_first = [&first](const platform::DecodedImage& w) { return Changed(first, Crop(w, kSpots)) < 0.04; };
    EXPECT_TRUE(ClickUntil(x, *window, kNextPage, back_on_the_first)) << "the pages did not wrap";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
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
            x.Xdotool({"windowfocus", "--sync", window_});
            x.Xdotool({"mousemove", "--window", window_, "512", "400"});
            x.Xdotool({"keydown", "space"});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            x.Xdotool({"keyup", "space"});
            on_map = WaitForScreen(x, *window, &ztest::ShowsTheMap, std::chrono::seconds(2));
        }
        if (!on_map) {
            ADD_FAILURE() << "the world map never showed\n" << Stderr();
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the map's buttons slide in
        if (!ClickUntil(x, *window, kMapMenu, &MenuUp)) {
            ADD_FAILURE() << "no main menu\n" << Stderr();
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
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
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (ClickUntil(x, *window, kMapMenu, &MenuUp)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            shown = ClickUntil(x, *window, kMenuAwards, &ShowsTheAwards);
        }
    }
    ASSERT_TRUE(shown) << "no awards\n" << Stderr();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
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
    std::this_thread::sleep_for(std::chrono::milliseconds(4200));  // the first new part is placed
    Shot(x, *window, "screenshot-collection.png");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(ClickUntil(x, *window, kHeroOk, [](const platform::DecodedImage& w) { return !ShowsTheCollectionPage(w); }))
        << "the collection page took no OK";
    EndTheGame(x);
}

}  // namespace

namespace {

// The first level's board as it stands on the screen: seven columns (5 to 11) of seven cells
// (rows 2 to 8), odd columns half a cell lower; chips of four colours, read on their right beside
// the symbol, and wilted flowers, which fall as chips do and bloom when a chain passes beside them;
// there the cell's own blue shows. Coins, which the level drops in now and then, are left alone.
constexpr int kCols = 7, kRows = 7, kFirstCol = 5, kFirstRow = 2;
constexpr int kChipColours[4][3] = {{211, 201, 58}, {75, 159, 205}, {0, 139, 101}, {203, 140, 0}};
constexpr int kCoin = -3, kFlower = -2, kUnread = -1;  // besides the chips' colours 0 to 3
using Board = std::array<std::array<int, kRows>, kCols>;
using Cell = std::pair<int, int>;  // column, row

At CellAt(Cell c) { return {80 + 54 * c.first, (c.first % 2 ? 105 : 74) + 62 * c.second}; }

Board ReadBoard(const platform::DecodedImage& w) {
    Board b{};
    for (int c = 0; c < kCols; ++c)
        for (int r = 0; r < kRows; ++r) {
            const At at = CellAt({kFirstCol + c, kFirstRow + r});
            const platform::DecodedImage spot = Crop(w, {at.x + 13, at.y - 2, 5, 5});
            const auto is = [&spot](int red, int green, int blue, int tolerance) {
                return ztest::CountColor(spot, red, green, blue, tolerance) >= 20;
            };
            // A coin's gold is near the orange chips'.
            b[c][r] = is(218, 155, 32, 12) ? kCoin : is(133, 167, 212, 25) ? kFlower : kUnread;
            for (int k = 0; k < 4 && b[c][r] == kUnread; ++k)
                if (is(kChipColours[k][0], kChipColours[k][1], kChipColours[k][2], 25)) b[c][r] = k;
        }
    return b;
}
int On(const Board& b, Cell c) { return b[c.first - kFirstCol][c.second - kFirstRow]; }
bool OnBoard(Cell c) {
    return c.first >= kFirstCol && c.first < kFirstCol + kCols && c.second >= kFirstRow && c.second < kFirstRow + kRows;
}
std::vector<Cell> Neighbours(Cell c) {
    const int col = c.first, row = c.second, odd = col % 2;
    std::vector<Cell> out;
    for (Cell n : {Cell{col, row - 1}, Cell{col, row + 1}, Cell{col - 1, row - 1 + odd}, Cell{col + 1, row - 1 + odd},
                   Cell{col - 1, row + odd}, Cell{col + 1, row + odd}})
        if (OnBoard(n)) out.push_back(n);
    return out;
}
int CountOf(const Board& b, int what) {
    int n = 0;
    for (const auto& column : b) n += static_cast<int>(std::count(column.begin(), column.end(), what));
    return n;
}
// The chain to draw: of three to five chips of one colour, the one beside the most standing
// flowers, then the longest; empty when the board offers none.
std::vector<Cell> ChooseChain(const Board& b) {
    std::vector<Cell> flowers;
    for (int c = kFirstCol; c < kFirstCol + kCols; ++c)
        for (int r = kFirstRow; r < kFirstRow + kRows; ++r)
            if (On(b, {c, r}) == kFlower) flowers.push_back({c, r});
    std::vector<Cell> best, path;
    int best_score = -1;
    const auto score = [&] {
        int n = 0;
        for (Cell f : flowers)
            for (Cell p : path) {
                const std::vector<Cell> around = Neighbours(p);
                if (std::find(around.begin(), around.end(), f) != around.end()) {
                    ++n;
                    break;
                }
            }
        return n;
    };
    std::function<void()> extend = [&] {
        if (path.size() >= 3) {
            const int s = score();
            if (s > best_score || (s == best_score && path.size() > best.size())) {
                best_score = s;
                best = path;
            }
        }
        if (path.size() == 5) return;
        for (Cell n : Neighbours(path.back()))
            if (On(b, n) == On(b, path.front()) && std::find(path.begin(), path.end(), n) == path.end()) {
                path.push_back(n);
                extend();
                path.pop_back();
            }
    };
    for (int c = kFirstCol; c < kFirstCol + kCols; ++c)
        for (int r = kFirstRow; r < kFirstRow + kRows; ++r)
            if (On(b, {c, r}) >= 0) {
                path = {{c, r}};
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
        if (!window) return std::nullopt;
        for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
            x.Xdotool({"windowfocus", "--sync", window_});
            x.Xdotool({"keydown", "space"});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            x.Xdotool({"keyup", "space"});
            if (WaitForScreen(x, *window, test, std::chrono::seconds(2))) return window;
        }
        return std::nullopt;
    }
    // Draws a chain with the button held, a cell at a time: each step held for `pace`, so that a
    // frame sees the pointer on every cell.
    void Drag(const ztest::XServer& x, const std::vector<Cell>& chain, std::chrono::milliseconds pace) const {
        const auto move_to = [&](At at) {
            x.Xdotool({"mousemove", "--window", window_, std::to_string(at.x), std::to_string(at.y)});
            std::this_thread::sleep_for(pace);
        };
        move_to(CellAt(chain.front()));
        x.Xdotool({"mousedown", "1"});
        std::this_thread::sleep_for(pace);
        for (std::size_t i = 1; i < chain.size(); ++i) move_to(CellAt(chain[i]));
        x.Xdotool({"mouseup", "1"});
        std::this_thread::sleep_for(pace);
        move_to(kBesideTheBoard);
    }
    // Plays the first level on its board until the log tells its win: a chain beside the flowers
    // each time the board has settled (read alike three times in a row), tips closed by a click.
    // A board that does not settle for long has something over it that a click closes (a tip
    // elsewhere): a click beside the board. A chain the board did not take is drawn slower next.
    bool WinTheFirstLevel(const ztest::XServer& x, Rect w, int& chains) {
        std::chrono::milliseconds pace(300);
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
            const Board b = ReadBoard(s);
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
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                continue;
            }
            const std::vector<Cell> chain = ChooseChain(b);
            if (chain.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                continue;
            }
            Drag(x, chain, pace);
            ++chains;
            // The chain taken: the board changes before it settles again.
            if (!WaitForScreen(x, w, [&b](const platform::DecodedImage& i) { return ReadBoard(i) != b; }, std::chrono::seconds(5)))
                pace = std::min(pace + std::chrono::milliseconds(300), std::chrono::milliseconds(1200));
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
    x.Xdotool({"keydown", "Escape"});
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    x.Xdotool({"keyup", "Escape"});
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
