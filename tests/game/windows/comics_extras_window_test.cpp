// The comics and the extras screen in the real game in a real window, reached as a new player
// reaches them: from a fresh home a key at the title starts the intro comic, a click skips on, the
// close button (Escape) leads to its last words and on to the world map; there the extras button
// opens the extras screen, each of its modes shows its page, a wallpaper opens in full view and
// its download lands in the documents folder while the download window names it. With
// ZE_SCREENSHOT_DIR set, the comic and the extras screen are written there as
// "screenshot-comics.png" and "screenshot-extras.png". Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/system/image_decode.h"
#include "tests/game/windows/map_buttons.h"
#include "tests/support/game_screens.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/image_files.h"
#include "tests/support/x_server.h"

namespace {

using ztest::Clock;
using ztest::Crop;
using ztest::kGuard;
using ztest::Rect;
namespace fs = std::filesystem;

struct At {
    float x, y;
};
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

// The comic's page: a dark blue margin (at the top right: the close button comes in at the top
// left), and the first panel's sky over its castle.
bool ShowsTheComic(const platform::DecodedImage& w) {
    const auto margin = Crop(w, {964, 0, 60, 40});
    const auto panel = Crop(w, {120, 80, 320, 100});
    return Count(margin, [](int r, int g, int b) { return b > r + 20 && r + g + b < 240; }) > 60 * 40 * 3 / 4 &&
           Count(panel, [](int r, int g, int b) { return b > 200 && r > 100 && r < 240 && g > 170; }) > 320 * 100 / 3;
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

// The extras scroll's parchment in the middle of the screen, with its mode buttons' amber.
bool ShowsTheExtras(const platform::DecodedImage& w) {
    const auto sheet = Crop(w, {560, 560, 200, 60});
    const auto buttons = Crop(w, {170, 170, 120, 340});
    return Count(sheet, [](int r, int g, int b) { return r > 215 && g > 190 && b > 140 && r > b + 20; }) > 200 * 60 / 2 &&
           Count(buttons, [](int r, int g, int b) { return r > 200 && g > 130 && b < 90; }) > 2000;
}

class ComicsExtrasWindowTest : public ztest::RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) return;
        fs::create_directories(UserFolder());
        std::ofstream(UserFolder() / "config.lua") << "CONFIG = { fullscreen = 0 }\n";
    }
    void MoveTo(const ztest::XServer& x, Rect w, float dx, float dy) const {
        x.Xdotool({"mousemove", "--sync", std::to_string(w.x + static_cast<int>(dx)), std::to_string(w.y + static_cast<int>(dy))});
    }
    void Click(const ztest::XServer& x, Rect w, float dx, float dy) const {
        MoveTo(x, w, dx, dy);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        x.Xdotool({"mousedown", "1"});
        // Held over several frames of a slow sanitised build: press and release in one frame
        // would be no click.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        x.Xdotool({"mouseup", "1"});
    }
    void Key(const ztest::XServer& x, const char* key) const {
        x.Xdotool({"windowfocus", "--sync", window_});
        x.Xdotool({"keydown", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        x.Xdotool({"keyup", key});
    }
    // On the wallpapers page: the screenshot, the first wallpaper in full view over the darkened
    // screen (closed by a click), and its download, whose files land in the documents folder
    // while the download window names the first.
    void WallpaperViewAndDownload(const ztest::XServer& x, Rect w, const fs::path& folder) {
        MoveTo(x, w, 860, 640);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        Shot(x, w, "screenshot-extras.png");
        const auto full_view = [](const platform::DecodedImage& s) {
            // The castle picture fills the middle; the scroll's parchment is gone under the dark.
            return Count(Crop(s, {212, 300, 600, 150}), [](int r, int g, int b) { return g > r && g > b && g > 120; }) >
                   600 * 150 / 6;
        };
        bool viewed = false;
        for (int i = 0; i < 5 && !viewed; ++i) {
            Click(x, w, kFirstWall.x, kFirstWall.y);
            viewed = WaitForScreen(x, w, full_view, std::chrono::seconds(4));
        }
        EXPECT_TRUE(viewed) << "the wallpaper's full view did not show";
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        // A click outside the scroll closes the extras themselves: click again only while the
        // full view still shows.
        bool closed = !viewed;
        for (int i = 0; i < 5 && !closed; ++i) {
            const std::optional<platform::DecodedImage> now = x.Screen();
            if (i > 0 && now && !full_view(Crop(*now, w))) {
                closed = WaitForScreen(x, w, &ShowsTheExtras, std::chrono::seconds(8));
                break;
            }
            Click(x, w, 512, 700);
            closed = WaitForScreen(x, w, &ShowsTheExtras, std::chrono::seconds(4));
        }
        EXPECT_TRUE(closed) << "the full view did not close";
        // On a slow machine the closing click can land after the full view went, outside the
        // scroll, and close the extras too (they still show while they fade): once a fade would
        // be over, open them again on the wallpapers page if they are gone.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const std::optional<platform::DecodedImage> after = x.Screen();
        if (!after || !ShowsTheExtras(Crop(*after, w))) {
            bool again = false;
            for (int i = 0; i < 4 && !again; ++i) {
                Click(x, w, ztest::kMapExtras.x, ztest::kMapExtras.y);
                again = WaitForScreen(x, w, &ShowsTheExtras, std::chrono::seconds(8));
            }
            ASSERT_TRUE(again) << "the extras did not open again";
            std::this_thread::sleep_for(std::chrono::seconds(1));
            Click(x, w, kModes[3].x, kModes[3].y);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        for (int i = 0; i < 5 && !fs::exists(folder / "wall_castle_1400.jpg"); ++i) {
            Click(x, w, kFirstWallDownload.x, kFirstWallDownload.y);
            std::this_thread::sleep_for(std::chrono::seconds(1));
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
    void Shot(const ztest::XServer& x, Rect w, const char* name) const {
        const char* dir = std::getenv("ZE_SCREENSHOT_DIR");
        if (!dir) return;
        const std::optional<platform::DecodedImage> screen = x.Screen();
        if (!screen) return;
        const platform::DecodedImage shot = Crop(*screen, w);
        platform::WritePng((fs::path(dir) / name).c_str(), shot.width, shot.height, shot.texels.data());
    }
};

TEST_F(ComicsExtrasWindowTest, ANewPlayersIntroComicLeadsToTheMapAndTheExtrasShowTheirPagesAndSaveAWallpaper) {
    const ztest::XServer x(1024, 768);
    ASSERT_FALSE(x.Name().empty()) << "Xvfb did not start";
    KeepThePromptWaiting();
    ChangeGameData("{ time = 4500, reel = { \"a23_intro_2\", 1, 0 }", "{ time = 600000, reel = { \"a23_intro_2\", 1, 0 }");
    StartGame(x);
    if (HasFatalFailure()) return;
    const std::optional<Rect> found = WindowRect(x, 1024, 768);
    ASSERT_TRUE(found) << "the window never took its size";
    const Rect w = *found;

    // Keys through the logo and the title's prompt until the comic shows.
    bool comic = false;
    for (const Clock::time_point end = Clock::now() + kGuard; !comic && Clock::now() < end;) {
        Key(x, "space");
        comic = WaitForScreen(x, w, &ShowsTheComic, std::chrono::seconds(2));
    }
    ASSERT_TRUE(comic) << "the intro comic never showed\n" << Stderr();

    ASSERT_TRUE(WaitForScreen(x, w, &ShowsACaption, std::chrono::seconds(20))) << "no caption came up";
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    Shot(x, w, "screenshot-comics.png");

    // Clicks skip on (the next panel comes at once); Escape takes the close button to the end.
    // The second panel (the tide, at the top right) waits ten minutes in this test's script: only
    // a skip brings it.
    const auto second = [](const platform::DecodedImage& s) {
        return Count(Crop(s, {560, 120, 340, 160}), [](int r, int, int b) { return b > r + 20 && b > 90 && r < 150; }) >
               340 * 160 / 2;
    };
    bool skipped = false;
    for (int i = 0; i < 6 && !skipped; ++i) {
        Click(x, w, 512, 400);
        skipped = WaitForScreen(x, w, second, std::chrono::seconds(2));
    }
    EXPECT_TRUE(skipped) << "clicks did not bring the next panel";
    Key(x, "Escape");
    ASSERT_TRUE(WaitForScreen(x, w, &ShowsTheMap, std::chrono::seconds(40))) << "the map never showed\n" << Stderr();
    // The new game's start reel follows the comic on the map and holds its buttons: its speech
    // windows and its hero page are closed by their OK, until neither has shown for a while.
    for (Clock::time_point quiet = Clock::now() + std::chrono::seconds(10), end = Clock::now() + kGuard;
         Clock::now() < quiet && Clock::now() < end;) {
        const platform::DecodedImage screen = Crop(*x.Screen(), w);
        if (ztest::ShowsASpeech(screen)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            Click(x, w, ztest::kSpeechOkX, ztest::kSpeechOkY);
        } else if (ztest::ShowsAHeroPage(screen)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // its OK slides in after it
            Click(x, w, ztest::kHeroOkX, ztest::kHeroOkY);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        quiet = Clock::now() + std::chrono::seconds(6);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));

    // The extras button at the map's top (the pointer moved first: an idle map shows bare).
    bool extras = false;
    for (int i = 0; i < 4 && !extras; ++i) {
        MoveTo(x, w, 400, 300);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        Click(x, w, ztest::kMapExtras.x, ztest::kMapExtras.y);
        extras = WaitForScreen(x, w, &ShowsTheExtras, std::chrono::seconds(8));
    }
    ASSERT_TRUE(extras) << "the extras never showed\n" << Stderr();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Each mode shows its page: the page area changes as the modes turn.
    std::optional<platform::DecodedImage> last = Crop(*x.Screen(), w);
    const Rect page{420, 150, 440, 420};
    const fs::path folder = fs::path(Path("home")) / "Documents" / "VeldraRising_Tome2_GX";
    for (int m = 1; m < 6; ++m) {
        const auto turned = [&](const platform::DecodedImage& now) {
            int changed = 0;
            const auto a = Crop(*last, page), b = Crop(now, page);
            for (std::size_t i = 0; i < a.texels.size(); ++i) changed += (a.texels[i] & 0xF0F0F0) != (b.texels[i] & 0xF0F0F0);
            return changed > 440 * 420 / 20;
        };
        bool shown = false;
        for (int i = 0; i < 5 && !shown; ++i) {
            Click(x, w, kModes[m].x, kModes[m].y);
            shown = WaitForScreen(x, w, turned, std::chrono::seconds(3));
        }
        EXPECT_TRUE(shown) << "mode " << m << " did not show its page";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (m == 3 && shown) WallpaperViewAndDownload(x, w, folder);
        last = Crop(*x.Screen(), w);
    }

    const std::optional<int> status = CloseAndWait(x);
    ASSERT_TRUE(status) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Stderr();
}

}  // namespace
