// The hidden-object minigame in the real game in a real window, played as a player plays it: a
// player whose current level is the lantern ("p_ispyh_1") goes from the title to the world map,
// presses play, goes through the lantern's tutorial (speeches over the game, each closed by its
// OK), closes the start tip, clicks the three parts in view, scrolls the map to its
// right end at the screen's edge, clicks the other two, and once the win text shows clicks back
// to the map; the win is in the player's save. With ZE_SCREENSHOT_DIR set, the minigame with a
// part in flight is written there. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "game/save/level_records.h"
#include "platform/system/image_decode.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace {

using ztest::At;
using ztest::Clock;
using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
using ztest::ShowsTheMap;

constexpr At kPlay{92, 690};
constexpr At kSky{512, 110};
// The OK of the tutorial's speeches, which stand high over the game.
constexpr At kSpeechOk{712, 360};
constexpr At kRightEdge{1020, 384};
// The lantern's parts on the land: the three in view from the map's start (centre 700, so the
// land's x less 188), the two at its right end (less 1976).
constexpr At kFirstParts[] = {{232, 470}, {512, 420}, {822, 520}};
constexpr At kLastParts[] = {{274, 450}, {724, 520}};

class MinigameWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) return;
        PlayInAWindow();
        ztest::WriteNamedPlayer(program_, UserFolder(), [] {
            PlayerProfile.level_num = -1;
            for (int i = 0; i < main_level_count; ++i)
                if (main_levels[i].name == "p_ispyh_1") PlayerProfile.level_num = i;
            ASSERT_GE(PlayerProfile.level_num, 0);
            PlayerProfile.is_play = true;
        });
    }
    // Reads the screen for a while and writes the read in which the region between the third
    // item and the tray differs most from the screen before its click.
    void ShotOfTheFlight(const ztest::XServer& x, Rect w, const std::optional<platform::DecodedImage>& before) const {
        const char* dir = std::getenv("ZE_SCREENSHOT_DIR");
        if (!dir || !before) return;
        const Rect path{w.x + 470, w.y + 540, 330, 90};
        const platform::DecodedImage from = Crop(*before, path);
        std::optional<platform::DecodedImage> best;
        int best_changed = -1;
        for (const Clock::time_point end = Clock::now() + std::chrono::milliseconds(2000); Clock::now() < end;) {
            const std::optional<platform::DecodedImage> screen = x.Screen();
            if (!screen) continue;
            const platform::DecodedImage now = Crop(*screen, path);
            int changed = 0;
            for (std::size_t i = 0; i < now.texels.size() && i < from.texels.size(); ++i)
                changed += now.texels[i] != from.texels[i];
            if (changed > best_changed) {
                best_changed = changed;
                best = Crop(*screen, w);
            }
            WaitFrames(x, 1, std::chrono::milliseconds(100));
        }
        if (best) SaveScreenshot(*best, "screenshot-minigame.png");
    }
};

// A tutorial's speech high over the game: its parchment and its green OK.
constexpr Rect kSpeech{205, 212, 615, 176};
bool ShowsASpeech(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {390, 250, 240, 40}), 245, 232, 200, 30) > 240 * 40 / 2 &&
           ztest::CountColor(Crop(w, {650, 346, 120, 28}), 60, 160, 80, 60) > 120 * 28 / 2;
}
// The tip's parchment card in the middle of the screen, below where a speech reaches.
bool ShowsTheTip(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {300, 400, 424, 70}), 248, 232, 196, 24) > 424 * 70 / 2;
}
// The hidden-object tray's parchment bed at the foot.
bool ShowsTheTray(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {236, 642, 30, 90}), 248, 232, 196, 30) > 30 * 90 / 2;
}
// The gold of the win text over the middle of the map.
bool ShowsTheWinText(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {380, 295, 270, 65}), 255, 214, 120, 45) > 600;
}

TEST_F(MinigameWindowTest, ThePlayButtonLeadsIntoTheLanternWhosePartsAreFoundAcrossTheMap) {
    const ztest::XServer x(1024, 768);
    const std::optional<Rect> window = StartOnTheMap(x);
    if (!window) return;
    WaitStill(x, *window, std::chrono::seconds(20));  // the map's interface has slid in

    // Play: the tray slides in under the tutorial's first speech.
    ASSERT_TRUE(ClickUntil(x, *window, kPlay, ShowsASpeech, 4)) << "no tutorial over the minigame\n" << Stderr();
    // Each speech is closed by its OK once it stands still; the next one comes in its place. The
    // start tip follows the last.
    int speeches = 0;
    bool tip = false;
    for (const Clock::time_point end = Clock::now() + kGuard; !tip && Clock::now() < end;) {
        const platform::DecodedImage screen = Screen(x, *window);
        tip = ShowsTheTip(screen);
        if (tip || !ShowsASpeech(screen)) {
            WaitFrames(x, 1, std::chrono::milliseconds(200));
            continue;
        }
        WaitStill(x, *window, kSpeech, std::chrono::seconds(20));
        const platform::DecodedImage said = Screen(x, *window);
        Click(x, kSpeechOk);
        // Taken: the speech goes or another one's words replace it.
        if (WaitForScreen(x, *window, [&](const platform::DecodedImage& s) {
                return !ShowsASpeech(s) || ztest::Changed(Crop(said, kSpeech), Crop(s, kSpeech)) > 0.02;
            }, std::chrono::seconds(10)))
            ++speeches;
    }
    ASSERT_TRUE(tip) << "no minigame tip\n" << Stderr();
    EXPECT_EQ(speeches, 3) << "the lantern's tutorial speeches";
    WaitStill(x, *window, std::chrono::seconds(20));
    ASSERT_TRUE(ClickUntil(x, *window, kSky, [](const platform::DecodedImage& w) { return !ShowsTheTip(w); }, 4,
                           std::chrono::seconds(5)))
        << "the tip stayed";
    EXPECT_TRUE(WaitForScreen(x, *window, ShowsTheTray, std::chrono::seconds(15))) << "no tray";
    WaitStill(x, *window, std::chrono::seconds(20));

    // Each part is clicked twice: a second click where the part was takes nothing.
    std::optional<platform::DecodedImage> before;
    for (const At& part : kFirstParts) {
        if (&part == &kFirstParts[2]) before = x.Screen();
        Click(x, part);
        if (&part == &kFirstParts[2]) {
            // The third part waits half a second at its item, then flies to the tray: the screen
            // read while it was farthest on its way (most changed between the item and the tray) is
            // the shot.
            ShotOfTheFlight(x, *window, before);
        }
        Click(x, part);
    }
    // The pointer rests at the right edge (moving a pixel, so that the map does not go idle)
    // until the map has reached its end and its land holds still (the clouds above drift on).
    const Rect land{0, 300, window->w, 300};
    std::optional<platform::DecodedImage> last;
    for (const Clock::time_point end = Clock::now() + kGuard; Clock::now() < end;) {
        const Clock::time_point next = Clock::now() + std::chrono::milliseconds(300);
        Move(x, {kRightEdge.x - static_cast<int>(last.has_value()), kRightEdge.y});
        while (Clock::now() < next) WaitFrames(x, 1, std::chrono::milliseconds(300));
        platform::DecodedImage now = Crop(Screen(x, *window), land);
        const bool still = last && ztest::Changed(*last, now) < 0.005;
        last = std::move(now);
        if (still) break;
    }
    Move(x, {512, 300});
    WaitStill(x, *window, land, std::chrono::seconds(20));
    for (const At& part : kLastParts) {
        Click(x, part);
        Click(x, part);
    }
    // Complete: the win text, then a click back to the map.
    ASSERT_TRUE(WaitForScreen(x, *window, ShowsTheWinText, std::chrono::seconds(30))) << "no win text\n" << Stderr();
    WaitStill(x, *window, {380, 295, 270, 65}, std::chrono::seconds(20));
    ASSERT_TRUE(ClickUntil(x, *window, {512, 300}, [](const platform::DecodedImage& w) { return !ShowsTheWinText(w); }, 4,
                           std::chrono::seconds(8)))
        << "the win text stayed";
    EXPECT_TRUE(WaitForScreen(x, *window, ShowsTheMap, std::chrono::seconds(20)));
    WaitStill(x, *window, std::chrono::seconds(20));

    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status && WIFEXITED(*status)) << Stderr();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
    // Won: the player goes on with the next level of the main run.
    const std::string profile = ztest::ReadWholeFile(UserFolder() / "profile_0.lua");
    EXPECT_NE(profile.find("level_num = " + std::to_string(PlayerProfile.level_num + 1) + ";"), std::string::npos)
        << profile;
}

}  // namespace
