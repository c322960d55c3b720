#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/hge/hge_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/system_cursor.h"
#include "tests/support/engine_start_fixture.h"

namespace {

TEST(SystemCursorTest, WithoutVideoTheChoiceIsOnlyRemembered) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    platform::SetSystemCursor(32649);
    EXPECT_EQ(platform::GetSystemCursor(), 32649);
    platform::SetSystemCursor(0);
    EXPECT_EQ(platform::GetSystemCursor(), 0);
}

// A display shared by many test programs at once may turn a connection away for a moment.
bool StartVideo() {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100 << std::min(attempt, 3)));
    }
    return false;
}

// Needs a video driver with system cursors: X11 (tools/test runs under xvfb-run).
TEST(SystemCursorTest, WithVideoEachShapeBecomesSdlsCursorAndSurvivesAVideoRestart) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ztest::ScopedEnv env;
    env.Set("SDL_VIDEODRIVER", "x11");
    // The SDL backend shows the shapes.
    const struct Installed {
        const HgeBackend* previous = InstallHgeBackend(&SdlBackend());
        ~Installed() { InstallHgeBackend(previous); }
    } installed;
    for (int round = 0; round < 2; ++round) {
        if (!StartVideo()) GTEST_SKIP() << "no X display reachable: " << SDL_GetError();
        SDL_Cursor* const start = SDL_GetCursor();
        // Known shapes, shapes SDL lacks (help, uparrow) and unknown ids all give a cursor.
        for (int id : {32649, 32651, 32516, 32514, 12345, 32512}) {
            SCOPED_TRACE(id);
            platform::SetSystemCursor(id);
            EXPECT_EQ(platform::GetSystemCursor(), id);
            EXPECT_NE(SDL_GetCursor(), nullptr);
            EXPECT_NE(SDL_GetCursor(), start);
        }
        SDL_Cursor* const arrow = SDL_GetCursor();
        platform::SetSystemCursor(32512);  // the same shape again keeps the cursor
        EXPECT_EQ(SDL_GetCursor(), arrow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace
