// A switch between full screen and a window moves what keeps to the screen's edges in every open
// screen, in the real game in a real window. On a 1280x1024 X server the game plays in a 1280x768
// window, whose wide-screen offset is 128 design units; full screen takes the desktop's 4:3
// offset, 0 (the test makes the window cover the screen, as a window manager would). A tip told
// to stand 128 units left on a wide screen and the intro comic's close button, which keeps to the
// left edge, are looked for after Alt+Enter to full screen and back; the level's goal panel, at
// the right edge, after the options' full-screen box (the level's menu does not open over a tip).
// With ZE_SCREENSHOT_DIR set, the tip and the comic are written there before and after the
// switch as "wide-tip-window.png", "wide-tip-full.png", "wide-comic-window.png" and
// "wide-comic-full.png". Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// The window's offset and the full screen's, in design units.
constexpr int kWindowOffset = 128;
constexpr int kFullOffset = 0;
// How near, in design units, a part must come to its place: the picture is scaled in full screen.
constexpr double kNear = 4;

// A design point.
struct Design {
    float x, y;
};
// The in-level menu's Options and Resume, the options' full-screen box.
constexpr Design kWidePausedOptions{512, 325};
constexpr Design kWidePausedResume{512, 260};
constexpr Design kFullScreenBox{272, 400};
// Around the menu's Options and Resume and the options' box.
constexpr Rect kOptionsButton{430, 300, 164, 50};
constexpr Rect kResumeButton{430, 235, 164, 50};
constexpr Rect kBoxArea{240, 370, 64, 60};
// In the window, whose design reaches from -128 to 1152: the tip's text, the goal panel, the band
// the comic's close button stands in.
constexpr Rect kTipText{370, 240, 300, 90};
constexpr Rect kGoalPanel{900, 0, 252, 100};
constexpr Rect kCloseButtonBand{-128, 0, 400, 70};

// The middle, in design x, of the columns of the part in which at least `least` texels pass the
// test, or nothing when no column does. The image is the window's picture, on which the design is
// scaled to fit, centred.
std::optional<double> DesignMiddle(const platform::DecodedImage& w, Rect part, int least,
                                   const std::function<bool(int, int, int)>& test) {
    const double s = std::min(w.width / 1024.0, w.height / 768.0);
    const double left = (w.width - 1024 * s) / 2;
    const platform::DecodedImage p = Crop(w, part);
    int first = -1, last = -1;
    for (int x = 0; x < p.width; ++x) {
        int n = 0;
        for (int y = 0; y < p.height; ++y) {
            const std::uint32_t t = p.texels[static_cast<std::size_t>(y) * p.width + x];
            n += test((t >> 16) & 0xFF, (t >> 8) & 0xFF, t & 0xFF);
        }
        if (n >= least) {
            if (first < 0) first = x;
            last = x;
        }
    }
    if (first < 0) return std::nullopt;
    return ((first + last) / 2.0 + std::max(part.x, 0) - left) / s;
}

bool Parchment(int r, int g, int b) { return r > 235 && g > 212 && b > 170 && b < 222 && r - b > 28; }

// The tip's parchment: its columns hold a band of it at least 80 design units high.
std::optional<double> TipMiddle(const platform::DecodedImage& w) {
    const int least = static_cast<int>(80 * std::min(w.width / 1024.0, w.height / 768.0));
    return DesignMiddle(w, {0, 0, w.width, w.height}, least, &Parchment);
}

// The comic's close button: its amber in the band along the top of the window's left half.
std::optional<double> CloseButtonMiddle(const platform::DecodedImage& w) {
    const double s = std::min(w.width / 1024.0, w.height / 768.0);
    const Rect band{0, static_cast<int>((w.height - 768 * s) / 2), w.width / 2, static_cast<int>(70 * s)};
    return DesignMiddle(w, band, static_cast<int>(12 * s), [](int r, int g, int b) { return r > 200 && g > 120 && g < 210 && b < 100; });
}

// The level's goal panel: its cream in the band along the top right of the window.
std::optional<double> GoalPanelMiddle(const platform::DecodedImage& w) {
    const double s = std::min(w.width / 1024.0, w.height / 768.0);
    const int left = static_cast<int>((w.width - 1024 * s) / 2 + 800 * s);
    const Rect band{left, static_cast<int>((w.height - 768 * s) / 2), w.width - left, static_cast<int>(100 * s)};
    return DesignMiddle(w, band, static_cast<int>(20 * s), &Parchment);
}

// The level menu's green Resume.
bool ResumeShown(const platform::DecodedImage& w) {
    const double s = std::min(w.width / 1024.0, w.height / 768.0);
    const Rect r{static_cast<int>((w.width - 1024 * s) / 2 + 440 * s), static_cast<int>((w.height - 768 * s) / 2 + 248 * s),
                 static_cast<int>(140 * s), static_cast<int>(24 * s)};
    return ztest::CountColor(Crop(w, r), 60, 170, 80, 50) > r.w * r.h / 3;
}

std::string Seen(const std::optional<double>& x) {
    return x ? std::to_string(static_cast<int>(std::lround(*x))) : std::string("nothing");
}

class WideScreenWindowTest : public ztest::RealGameTest {
protected:
    // The window where it is now, of whatever size.
    std::optional<Rect> Where(const ztest::XServer& x) const {
        std::string shell;
        Rect r;
        if (x.Xdotool({"getwindowgeometry", "--shell", window_}, &shell) == 0 &&
            std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &r.x, &r.y, &r.w, &r.h) == 4)
            return r;
        return std::nullopt;
    }
    // The window's point of a design point.
    static ztest::At WindowAt(Rect w, Design d) {
        const double s = std::min(w.w / 1024.0, w.h / 768.0);
        return {static_cast<int>((w.w - 1024 * s) / 2 + d.x * s), static_cast<int>((w.h - 768 * s) / 2 + d.y * s)};
    }
    // Reads the window until `where` finds the part at the design x wanted (within kNear);
    // what it last found, or nothing.
    std::optional<double> WaitForPlace(const ztest::XServer& x, double wanted,
                                       const std::function<std::optional<double>(const platform::DecodedImage&)>& where,
                                       std::chrono::milliseconds guard = std::chrono::seconds(30)) const {
        std::optional<double> last;
        const auto end = ztest::Clock::now() + guard;
        while (ztest::Clock::now() < end) {
            if (const std::optional<Rect> w = Where(x)) {
                last = where(Screen(x, *w));
                if (last && std::fabs(*last - wanted) <= kNear) return last;
            }
            WaitFrames(x, 1, std::chrono::seconds(1));
        }
        return last;
    }
    // The window's part of a design rectangle.
    static Rect WindowRect(Rect w, Rect d) {
        const ztest::At from = WindowAt(w, {static_cast<float>(d.x), static_cast<float>(d.y)});
        const ztest::At to = WindowAt(w, {static_cast<float>(d.x + d.w), static_cast<float>(d.y + d.h)});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    // Alt+Enter, as the player presses it.
    void AltEnter(const ztest::XServer& x) const { TapKey(x, "alt+Return"); }
    // What a window manager does with a window gone full screen, which this server has none to
    // do: the window covers the screen.
    void CoverTheScreen(const ztest::XServer& x) const {
        x.Xdotool({"windowmove", "--sync", window_, "0", "0"});
        x.Xdotool({"windowsize", "--sync", window_, "1280", "1024"});
        WaitFrames(x, 3);
    }
};

TEST_F(WideScreenWindowTest, ATipAndTheLevelsPanelsMoveWithTheOffsetWhenAltEnterOrTheOptionsBoxSwitchesTheMode) {
    const ztest::XServer x(1280, 1024);
    KeepThePromptWaiting();
    ChangeGameData("play_level = \"\"", "play_level = \"level_001_flower\"");
    // The first level's first tip, moved aside and told to keep to the left edge.
    ChangeGameData("show_pause = 700, is_not_off = true, arrow_mode = 0, pos_win = { 512, 150 } }",
                   "show_pause = 700, is_not_off = true, arrow_mode = 0, pos_win = { 600, 300 }, wide_s = 2 }");
    if (HasFatalFailure()) return;
    PlayInAWindow();
    ztest::WriteNamedPlayer(program_, UserFolder(), [] {});
    if (HasFatalFailure()) return;
    const std::optional<Rect> start = StartInAWindow(x, 1280, 768);
    if (!start) return;
    ASSERT_TRUE(KeysUntil(x, *start, [](const platform::DecodedImage& w) { return TipMiddle(w).has_value(); }))
        << "no tip showed\n" << Stderr();
    WaitStill(x, *start, WindowRect(*start, kTipText), std::chrono::seconds(30));
    const std::optional<double> in_window = TipMiddle(Screen(x, *start));
    ASSERT_TRUE(in_window) << "the tip went";
    SaveScreenshot(x, *start, "wide-tip-window.png");
    std::fprintf(stderr, "[wide] the tip in the window at %s\n", Seen(in_window).c_str());
    const auto t0 = ztest::Clock::now();
    const auto mark = [&](const char* what) { std::fprintf(stderr, "[wide] %s %.1f\n", what, std::chrono::duration<double>(ztest::Clock::now() - t0).count()); };

    // Alt+Enter: full screen, whose offset is 128 less, puts the tip 128 units further right;
    // again: back where it was.
    const double in_full = *in_window + (kWindowOffset - kFullOffset);
    AltEnter(x);
    CoverTheScreen(x);
    std::optional<double> seen = WaitForPlace(x, in_full, &TipMiddle);
    EXPECT_TRUE(seen && std::fabs(*seen - in_full) <= kNear) << "full screen by Alt+Enter: the tip at " << Seen(seen) << ", not " << in_full;
    if (const std::optional<Rect> w = Where(x)) SaveScreenshot(x, *w, "wide-tip-full.png");
    AltEnter(x);
    seen = WaitForPlace(x, *in_window, &TipMiddle);
    EXPECT_TRUE(seen && std::fabs(*seen - *in_window) <= kNear) << "back to the window by Alt+Enter: the tip at " << Seen(seen);

    // The options' box, from the level's menu, which does not open over a tip: with the tip
    // closed, the switch closes the options, and the level's goal panel, which keeps to the right
    // edge, stands 128 units further left once the menu is resumed.
    mark("alt");
    std::optional<Rect> w = Where(x);
    ASSERT_TRUE(w);
    bool closed = false;
    for (int i = 0; i < 3 && !closed; ++i) {
        TapKey(x, "Escape");
        closed = WaitForScreen(x, *w, [](const platform::DecodedImage& s) { return !TipMiddle(s); }, std::chrono::seconds(10));
    }
    if (!closed) SaveScreenshot(x, *w, "failed-tip-stayed.png");
    ASSERT_TRUE(closed) << "the tip stayed";
    WaitStill(x, *w, WindowRect(*w, kGoalPanel), std::chrono::seconds(30));
    const std::optional<double> goal = GoalPanelMiddle(Screen(x, *w));
    ASSERT_TRUE(goal) << "no goal panel";
    mark("closed");
    // The level's menu, and the options in its place.
    const auto menu_up = [](const platform::DecodedImage& i) { return ResumeShown(i); };
    bool menu = false;
    for (int i = 0; i < 3 && !menu; ++i) {
        // The level takes the key once its board is idle again.
        TapKey(x, "Escape");
        menu = WaitForScreen(x, *w, menu_up, std::chrono::seconds(10));
    }
    ASSERT_TRUE(menu) << "no menu";
    mark("menu");
    WaitStill(x, *w, WindowRect(*w, kOptionsButton), std::chrono::seconds(20));
    const bool options = ClickUntil(x, *w, WindowAt(*w, kWidePausedOptions), [](const platform::DecodedImage& i) { return !ResumeShown(i); });
    if (!options) SaveScreenshot(x, *w, "failed-no-options.png");
    ASSERT_TRUE(options) << "no options";
    WaitStill(x, *w, WindowRect(*w, kBoxArea), std::chrono::seconds(20));
    mark("options");
    Click(x, WindowAt(*w, kFullScreenBox));
    CoverTheScreen(x);
    w = Where(x);
    ASSERT_TRUE(w);
    ASSERT_TRUE(WaitForScreen(x, *w, menu_up, std::chrono::seconds(30))) << "the options stayed";
    WaitStill(x, *w, WindowRect(*w, kResumeButton), std::chrono::seconds(20));
    mark("box");
    Click(x, WindowAt(*w, kWidePausedResume));
    const double goal_in_full = *goal - (kWindowOffset - kFullOffset);
    seen = WaitForPlace(x, goal_in_full, &GoalPanelMiddle);
    EXPECT_TRUE(seen && std::fabs(*seen - goal_in_full) <= kNear)
        << "full screen by the options: the goal panel at " << Seen(seen) << ", not " << goal_in_full;
    CloseAndExpectACleanExit(x);
}

TEST_F(WideScreenWindowTest, TheComicsCloseButtonKeepsToTheLeftEdgeWhenAltEnterSwitchesTheMode) {
    const ztest::XServer x(1280, 1024);
    KeepThePromptWaiting();
    // The intro's second panel waits: the comic stays open through the switches.
    ChangeGameData("{ time = 4500, reel = { \"a23_intro_2\", 1, 0 }", "{ time = 600000, reel = { \"a23_intro_2\", 1, 0 }");
    if (HasFatalFailure()) return;
    PlayInAWindow();
    const std::optional<Rect> start = StartInAWindow(x, 1280, 768);
    if (!start) return;
    // Keys through the logo and the title's prompt to the new player's intro comic, until its
    // close button has come in.
    ASSERT_TRUE(KeysUntil(x, *start, [](const platform::DecodedImage& w) { return CloseButtonMiddle(w).has_value(); }))
        << "the comic's close button never showed\n" << Stderr();
    WaitStill(x, *start, WindowRect(*start, kCloseButtonBand), std::chrono::seconds(30));
    const std::optional<double> in_window = CloseButtonMiddle(Screen(x, *start));
    ASSERT_TRUE(in_window) << "the close button went";
    SaveScreenshot(x, *start, "wide-comic-window.png");
    std::fprintf(stderr, "[wide] the close button in the window at %s\n", Seen(in_window).c_str());

    // Full screen's offset is 128 less: the button stands 128 units further right; back in the
    // window, where it was.
    const double in_full = *in_window + (kWindowOffset - kFullOffset);
    AltEnter(x);
    CoverTheScreen(x);
    std::optional<double> seen = WaitForPlace(x, in_full, &CloseButtonMiddle);
    EXPECT_TRUE(seen && std::fabs(*seen - in_full) <= kNear) << "full screen: the close button at " << Seen(seen) << ", not " << in_full;
    if (const std::optional<Rect> w = Where(x)) SaveScreenshot(x, *w, "wide-comic-full.png");
    AltEnter(x);
    seen = WaitForPlace(x, *in_window, &CloseButtonMiddle);
    EXPECT_TRUE(seen && std::fabs(*seen - *in_window) <= kNear) << "back in the window: the close button at " << Seen(seen);
    CloseAndExpectACleanExit(x);
}

}  // namespace
