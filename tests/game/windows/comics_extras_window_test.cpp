// The comics and the extras screen in the real game in a real window, reached as players reach
// them. A new player from a fresh home: a key at the title starts the intro comic, a click skips
// on, the close button (Escape) leads to its last words and on to the world map, where the start
// reel welcomes the player and asks the name (the rest of the reel: the map windows' tests). A
// player back after that reel: only play works, it leads into the first level; the level's tip
// closed, its menu leads back to the map, where the extras button opens the extras screen, each
// of its modes shows its page, a wallpaper opens in full view and its download lands in the
// documents folder while the download window names it. With ZE_SCREENSHOT_DIR set, the comic, the
// extras' levels page and its wallpapers page are written there as "screenshot-comics.png",
// "screenshot-extras-levels.png" and "screenshot-extras.png".
// Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/system/image_decode.h"
#include "tests/game/windows/map_buttons.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/image_files.h"
#include "tests/support/x_server.h"

namespace {

using ztest::At;
using ztest::Clock;
using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
namespace fs = std::filesystem;

// The extras screen's mode buttons down its left side, its first wallpaper and its download
// button, as z_engine.lua and z_game.lua place them (the scroll settles at (512, 380)).
constexpr At kModes[6] = {{232, 180}, {232, 242}, {232, 304}, {232, 366}, {232, 428}, {232, 490}};
constexpr At kFirstWall{442, 215};
constexpr At kFirstWallDownload{504, 243};

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Pixels of the part that pass the test.
int Count(const platform::DecodedImage& image, const std::function<bool(int, int, int)>& test) {
    int n = 0;
    for (std::uint32_t p : image.texels) n += test(Channel(p, 16), Channel(p, 8), Channel(p, 0));
    return n;
}

// The caption's parchment ribbon under the panels.
bool ShowsACaption(const platform::DecodedImage& w) {
    return Count(Crop(w, {300, 650, 500, 30}), [](int r, int g, int b) { return r > 220 && g > 200 && b > 150 && b < 235; }) >
           500 * 30 / 2;
}

// The world map: its green land below and sky above.
bool ShowsTheMap(const platform::DecodedImage& w) {
    const int green = Count(Crop(w, {0, w.height / 2, w.width, w.height / 2}), [](int r, int g, int b) { return g > r + 25 && g > b + 25; });
    return green > w.width * w.height / 8;
}

// The extras scroll's parchment below its mode buttons, where no page draws (the levels page's
// spots cover its middle), with the mode buttons' amber.
bool ShowsTheExtras(const platform::DecodedImage& w) {
    const auto sheet = Crop(w, {150, 520, 170, 40});
    const auto buttons = Crop(w, {170, 170, 120, 340});
    return Count(sheet, [](int r, int g, int b) { return r > 215 && g > 190 && b > 140 && r > b + 20; }) > 170 * 40 / 2 &&
           Count(buttons, [](int r, int g, int b) { return r > 200 && g > 130 && b < 90; }) > 2000;
}

// The name window's parchment between its field and its OK, where the darkened map has none.
bool ShowsTheNameWindow(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {290, 410, 440, 40}), 245, 232, 200, 30) > 440 * 40 / 2;
}
// The start reel's last speech stands higher than the others, over the map's buttons, its arrow
// on the play button: the one button it leaves.
constexpr Rect kSpeechOverPlay{420, 400, 380, 60};
bool ShowsTheSpeechOverPlay(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, kSpeechOverPlay), 245, 232, 200, 30) > 380 * 60 / 2 && ztest::ShowsTheMapsButtons(w);
}
constexpr At kPlay{92, 690};
// In the first level: its tip's parchment left of the tip's OK; the level's menu button, the
// menu's scroll, its main-map button, and the yes of the question that follows it.
bool ShowsTheLevelTip(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {400, 190, 170, 40}), 245, 232, 200, 30) > 170 * 40 / 2;
}
constexpr At kLevelTipOk{680, 216};
constexpr At kLevelMenu{55, 725};
bool ShowsTheLevelMenu(const platform::DecodedImage& w) {
    return ztest::CountColor(Crop(w, {240, 300, 150, 200}), 245, 232, 200, 30) > 150 * 200 / 2;
}
constexpr At kMenuMainMap{512, 550};
bool ShowsTheAbortQuestion(const platform::DecodedImage& w) {
    return ShowsTheLevelMenu(w) && ztest::CountColor(Crop(w, {310, 466, 170, 28}), 60, 160, 80, 60) > 170 * 28 / 2;
}
constexpr At kAbortYes{395, 480};

// The parts of the window the steps below wait on: the extras button's face (clouds drift past
// its rim), the extras' scroll, its page, the wallpaper's full view.
constexpr Rect kExtrasButton{296, 25, 36, 36};
constexpr Rect kScroll{160, 120, 720, 560};
constexpr Rect kPage{420, 150, 440, 420};
constexpr Rect kWallView{212, 300, 600, 150};

// The first wallpaper in full view: the castle picture fills the middle, its sky across the top and
// its green hills across the foot, where the scroll's parchment and page stood. (Green counted
// about the castle's middle passed only while the picture grew in: a starved game's few frames
// missed that moment.)
bool ShowsTheWallpaper(const platform::DecodedImage& s) {
    return Count(Crop(s, {212, 480, 600, 120}), [](int r, int g, int b) { return g > r && g > b && g > 120; }) >
               600 * 120 / 2 &&
           Count(Crop(s, {212, 140, 600, 60}), [](int r, int /*g*/, int b) { return b > r + 40 && b > 150; }) > 600 * 60 / 2;
}

class ComicsExtrasWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) return;
        PlayInAWindow();
    }
    bool LogHas(const std::string& line) const { return GameLog().find(line) != std::string::npos; }
    // A reel's speech at its usual place closed by its OK once it stands still.
    void TakeTheSpeech(const ztest::XServer& x, Rect w) const {
        WaitStill(x, w, ztest::kSpeechPanel, std::chrono::seconds(20));
        Click(x, {ztest::kSpeechOkX, ztest::kSpeechOkY});
        WaitStill(x, w, ztest::kSpeechPanel, std::chrono::seconds(20));
    }
    // On the wallpapers page: the screenshot, the first wallpaper in full view over the darkened
    // screen (closed by a click), and its download, whose files land in the documents folder
    // while the download window names the first.
    void WallpaperViewAndDownload(const ztest::XServer& x, Rect w, const fs::path& folder) {
        Move(x, {860, 640});
        WaitStill(x, w, kScroll, std::chrono::seconds(20));
        SaveScreenshot(x, w, "screenshot-extras.png");
        // On a starved machine the big picture takes long to load and fade in, and a second click
        // once it has come in would close it: the click is given again only while nothing of the
        // view has begun.
        bool viewed = false;
        for (int i = 0; i < 3 && !viewed; ++i) {
            const platform::DecodedImage before = Screen(x, w);
            Click(x, kFirstWall);
            const auto begun = [&before](const platform::DecodedImage& s) {
                return ShowsTheWallpaper(s) || ztest::Changed(Crop(before, kWallView), Crop(s, kWallView)) > 0.05;
            };
            if (WaitForScreen(x, w, begun, std::chrono::seconds(30)))
                viewed = WaitForScreen(x, w, &ShowsTheWallpaper, std::chrono::seconds(120));
        }
        if (!viewed) SaveScreenshot(x, w, "failed-wallpaper-view.png");
        ASSERT_TRUE(viewed) << "the wallpaper's full view did not show\n" << Stderr();
        // The view takes a click only once it has come in, a little after its fade: one that comes
        // before is ignored and the view stays. While the view is open no click reaches the
        // extras, so a click is given again only while the view still shows after it.
        WaitStill(x, w, kWallView, std::chrono::seconds(20));
        EXPECT_TRUE(ClickUntil(x, w, {512, 700}, [](const platform::DecodedImage& s) { return !ShowsTheWallpaper(s); }, 4))
            << "the full view did not close";
        // The closing click ended the view only: the extras stay, on the wallpapers page.
        ASSERT_TRUE(WaitForScreen(x, w, &ShowsTheExtras, std::chrono::seconds(30))) << "the extras did not stay\n" << Stderr();
        WaitStill(x, w, kScroll, std::chrono::seconds(20));
        // The copy is made in the frame that read the click.
        const auto landed = [&folder] { return fs::exists(folder / "wall_castle_1400.jpg"); };
        for (int i = 0; i < 3 && !landed(); ++i) {
            Click(x, kFirstWallDownload);
            WaitUntil(x, landed, std::chrono::seconds(15));
        }
        EXPECT_TRUE(fs::is_regular_file(folder / "wall_castle_1920.jpg")) << "the wallpaper did not land";
        EXPECT_TRUE(fs::is_regular_file(folder / "wall_castle_1400.jpg"));
        if (fs::is_regular_file(folder / "wall_castle_1920.jpg")) {
            EXPECT_EQ(fs::file_size(folder / "wall_castle_1920.jpg"), fs::file_size(program_ / "gx/wall/wall_castle_1920.jpg"));
        }
        // The download window at the scroll's foot, with the path in its blue.
        EXPECT_TRUE(WaitForScreen(x, w, [](const platform::DecodedImage& s) {
            return Count(Crop(s, {440, 600, 360, 50}), [](int r, int, int b) { return b > r + 40 && r < 120; }) > 150;
        }, std::chrono::seconds(4))) << "the download window did not name the file";
    }
};

TEST_F(ComicsExtrasWindowTest, ANewPlayersIntroComicSkipsOnAClickAndItsCloseLeadsToTheMapWhereTheStartReelAsksTheName) {
    const ztest::XServer x(1024, 768);
    KeepThePromptWaiting();
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    ChangeGameData("{ time = 4500, reel = { \"a23_intro_2\", 1, 0 }", "{ time = 600000, reel = { \"a23_intro_2\", 1, 0 }");
    if (HasFatalFailure()) return;
    const std::optional<Rect> found = StartInAWindow(x, 1024, 768);
    if (!found) return;
    const Rect w = *found;

    // Keys through the logo and the title's prompt until the comic shows.
    ASSERT_TRUE(KeysUntil(x, w, &ztest::ShowsTheComic)) << "the intro comic never showed\n" << Stderr();

    ASSERT_TRUE(WaitForScreen(x, w, &ShowsACaption, std::chrono::seconds(20))) << "no caption came up";
    WaitStill(x, w, std::chrono::seconds(20));
    SaveScreenshot(x, w, "screenshot-comics.png");

    // Clicks skip on (the next panel comes at once); Escape takes the close button to the end.
    // The second panel (the tide, at the top right) waits ten minutes in this test's script: only
    // a skip brings it.
    const auto second = [](const platform::DecodedImage& s) {
        return Count(Crop(s, {560, 120, 340, 160}), [](int r, int, int b) { return b > r + 20 && b > 90 && r < 150; }) >
               340 * 160 / 2;
    };
    EXPECT_TRUE(ClickUntil(x, w, {512, 400}, second, 3, std::chrono::seconds(10))) << "clicks did not bring the next panel";
    TapKey(x, "Escape");
    ASSERT_TRUE(WaitForScreen(x, w, &ShowsTheMap, std::chrono::seconds(40))) << "the map never showed\n" << Stderr();
    // The new game's start reel follows the comic on the map and hides its buttons: its welcome
    // is closed by its OK once it stands still, and the name window comes.
    bool welcome = false, name_window = false;
    for (const Clock::time_point end = Clock::now() + kGuard; !name_window && Clock::now() < end;) {
        const platform::DecodedImage screen = Screen(x, w);
        if (ShowsTheNameWindow(screen)) {
            name_window = true;
        } else if (ztest::ShowsASpeech(screen)) {
            welcome = true;
            TakeTheSpeech(x, w);
        } else {
            WaitFrames(x, 1, std::chrono::milliseconds(200));
        }
    }
    ASSERT_TRUE(welcome) << "no start reel on the map\n" << Stderr();
    ASSERT_TRUE(name_window) << "the start reel did not ask the name\n" << Stderr();
    CloseAndExpectACleanExit(x);
}

TEST_F(ComicsExtrasWindowTest, TheFirstLevelsMenuLeadsBackToTheMapWhoseExtrasShowTheirPagesAndSaveAWallpaper) {
    const ztest::XServer x(1024, 768);
    // Ann closed the game after the start reel: its last speech waits for play.
    ztest::WriteNamedPlayer(program_, UserFolder(), [] { PlayerProfile.reel_name = "e1_plant"; });
    ASSERT_FALSE(HasFatalFailure());
    KeepThePromptWaiting();
    ChangeGameData("is_gamelog = false", "is_gamelog = true");
    if (HasFatalFailure()) return;
    const std::optional<Rect> found = StartInAWindow(x, 1024, 768);
    if (!found) return;
    const Rect w = *found;
    ASSERT_TRUE(KeysUntil(x, w, &ShowsTheMap)) << "the map never showed\n" << Stderr();

    // The speech points at the play button, the only one the reel leaves, which leads into the
    // first level.
    const std::string level_start = "--- LEVEL START - ";
    for (const Clock::time_point end = Clock::now() + kGuard; !LogHas(level_start) && Clock::now() < end;) {
        const platform::DecodedImage screen = Screen(x, w);
        if (ShowsTheSpeechOverPlay(screen)) {
            WaitStill(x, w, kSpeechOverPlay, std::chrono::seconds(20));
            Click(x, kPlay);
            WaitForLog(x, level_start, 1, std::chrono::seconds(15));
        } else {
            WaitFrames(x, 1, std::chrono::milliseconds(200));
        }
    }
    ASSERT_TRUE(LogHas(level_start)) << "the play button never led into the first level\n" << Stderr();

    // In the level its first tip comes up; once it is closed by its OK, the level's menu opens at
    // its button, its main-map button asks whether to leave the level, and yes leads to the map,
    // whose buttons are all free again.
    bool menu = false;
    for (const Clock::time_point end = Clock::now() + kGuard; !menu && Clock::now() < end;) {
        const platform::DecodedImage screen = Screen(x, w);
        if (ShowsTheLevelTip(screen)) {
            WaitStill(x, w, {240, 50, 560, 200}, std::chrono::seconds(20));
            ClickUntil(x, w, kLevelTipOk, [](const platform::DecodedImage& s) { return !ShowsTheLevelTip(s); }, 4);
        } else {
            Click(x, kLevelMenu);
            menu = WaitForScreen(x, w, &ShowsTheLevelMenu, std::chrono::seconds(10));
        }
    }
    ASSERT_TRUE(menu) << "the level's menu never opened\n" << Stderr();
    WaitStill(x, w, {240, 300, 540, 300}, std::chrono::seconds(20));
    ASSERT_TRUE(ClickUntil(x, w, kMenuMainMap, &ShowsTheAbortQuestion, 4)) << "no question on leaving the level";
    WaitStill(x, w, {240, 300, 540, 300}, std::chrono::seconds(20));
    ASSERT_TRUE(ClickUntil(x, w, kAbortYes, [](const platform::DecodedImage& s) { return !ShowsTheAbortQuestion(s); }, 4))
        << "the question stayed";
    ASSERT_TRUE(WaitForScreen(x, w, &ztest::ShowsTheMapsButtons)) << "the level did not lead back to the map\n" << Stderr();
    WaitStill(x, w, kExtrasButton, std::chrono::seconds(20));

    // The extras button at the map's top (the pointer moved first: an idle map shows bare). A
    // click outside the open extras closes them: the button is clicked again only while the map
    // still shows bare of them.
    bool extras = false;
    for (int i = 0; i < 3 && !extras; ++i) {
        Move(x, {400, 300});
        Click(x, {static_cast<int>(ztest::kMapExtras.x), static_cast<int>(ztest::kMapExtras.y)});
        extras = WaitForScreen(x, w, &ShowsTheExtras, std::chrono::seconds(30));
    }
    ASSERT_TRUE(extras) << "the extras never showed\n" << Stderr();
    WaitStill(x, w, kScroll, std::chrono::seconds(20));
    SaveScreenshot(x, w, "screenshot-extras-levels.png");  // the page it opens on
    // Each mode shows its page: the page area changes as the modes turn.
    std::optional<platform::DecodedImage> last = Screen(x, w);
    const fs::path folder = fs::path(Path("home")) / "Documents" / "VeldraRising_Tome2_GX";
    for (int m = 1; m < 6; ++m) {
        const auto turned = [&](const platform::DecodedImage& now) {
            int changed = 0;
            const auto a = Crop(*last, kPage), b = Crop(now, kPage);
            for (std::size_t i = 0; i < a.texels.size(); ++i) changed += (a.texels[i] & 0xF0F0F0) != (b.texels[i] & 0xF0F0F0);
            return changed > 440 * 420 / 20;
        };
        // A mode's button clicked again keeps its page.
        const bool shown = ClickUntil(x, w, kModes[m], turned, 3, std::chrono::seconds(10));
        EXPECT_TRUE(shown) << "mode " << m << " did not show its page";
        WaitStill(x, w, kPage, std::chrono::seconds(20));
        if (m == 3 && shown) WallpaperViewAndDownload(x, w, folder);
        if (HasFatalFailure()) return;
        last = Screen(x, w);
    }

    CloseAndExpectACleanExit(x);
}

}  // namespace
