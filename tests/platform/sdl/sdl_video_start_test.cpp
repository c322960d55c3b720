// The video's start on a display that fails its first connections: a private X server behind a
// relay that closes the first connections unanswered, as a busy server now and then does.
// Skipped without Xvfb.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_video.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/x_relay.h"
#include "tests/support/x_server.h"

namespace {

// Sets a variable for the scope and gives the old value back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(VideoStartTest, ADisplayThatFailsConnectionsIsTriedAgainAndItsDesktopReadWhileItServesOneInTime) {
    const ztest::XServer x(1280, 1024);
    if (x.Name().empty()) GTEST_SKIP() << "no Xvfb";
    const ScopedEnv driver("SDL_VIDEODRIVER", "x11"), wayland("WAYLAND_DISPLAY", nullptr);
    constexpr int kTries = sdl_backend::kVideoStartTries;
    struct Case {
        int refused;
        bool reached;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{kTries - 1, true}, Case{kTries, false}}) {
        SCOPED_TRACE("connections refused: " + std::to_string(c.refused));
        const ztest::XRelay relay(x, c.refused);
        ASSERT_FALSE(relay.Name().empty()) << "no display number free for the relay";
        const ScopedEnv display("DISPLAY", relay.Name().c_str());
        platform::DesktopMetrics desktop;
        EXPECT_EQ(sdl_backend::ReadDesktop(desktop), c.reached);
        EXPECT_EQ(relay.Refused(), std::min(c.refused, kTries));
        if (c.reached) {
            EXPECT_EQ(desktop.desktop_width, 1280);
            EXPECT_EQ(desktop.desktop_height, 1024);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "a start left behind";
    }
    ztest::PinLoadedLibraries();
}

}  // namespace
