/*
 * The window size and the engine's screen size are set from one choice, so the two agree.
 * SetUpScreenSize reads the desktop and passes its work area to ChooseScreenSize, whose fits
 * answer becomes WindowedModeAvailable.
 */
#include "game/app/game_screen.h"

#include "engine/core/z_config.h"
#include "game/services/windowed_mode.h"
#include "platform/system/desktop.h"

GameScreenState GameScreen;

namespace {

struct Size {
    int width;
    int height;
};

// Tried in this order and the first fit wins, so larger sizes must stand first: a 1366x728 work
// area is too low for the three 768 heights and takes 1280x720.
constexpr Size kWideSizes[] = {{1366, 768}, {1360, 768}, {1280, 768}, {1280, 720}};
constexpr Size kDesignSize = {1024, 768};
constexpr Size kSmallestSize = {800, 600};

bool Fits(const Size& s, int work_width, int work_height) { return s.width <= work_width && s.height <= work_height; }

}  // namespace

ScreenSizeChoice ChooseScreenSize(int work_width, int work_height) {
    if (work_width < work_height)
        return {kDesignSize.width, kDesignSize.height, Fits(kDesignSize, work_width, work_height)};
    for (const Size& s : kWideSizes)
        if (Fits(s, work_width, work_height)) return {s.width, s.height, true};
    if (Fits(kDesignSize, work_width, work_height)) return {kDesignSize.width, kDesignSize.height, true};
    // The smallest size is returned even when it does not fit: an 800x560 work area gives 800x600
    // with fits false.
    return {kSmallestSize.width, kSmallestSize.height, Fits(kSmallestSize, work_width, work_height)};
}

void SetUpScreenSize() {
    GameScreen.wide_ready = false;
    WindowedModeAvailable = true;
    platform::DesktopMetrics desktop;
    if (!platform::GetDesktopMetrics(desktop))
        desktop = {kDesignSize.width, kDesignSize.height, kDesignSize.width, kDesignSize.height};
    const ScreenSizeChoice choice = ChooseScreenSize(desktop.work_width, desktop.work_height);
    WindowedModeAvailable = choice.fits;
    EngineConfig::screen_width = GameScreen.window_width = choice.width;
    EngineConfig::screen_height = GameScreen.window_height = choice.height;
    GameScreen.desktop_width = desktop.desktop_width;
    GameScreen.desktop_height = desktop.desktop_height;
}
