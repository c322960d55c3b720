// A real window for the tests that read back what was drawn: the SDL backend on the offscreen
// video driver (unless the caller chose one), a windowed canvas of the asked size, the engine
// attached to it. A machine that cannot make a window skips the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"
#include "tests/support/engine_fixture.h"

namespace ztest {

class WindowTest : public ::testing::Test {
protected:
    // Opens the window (no sound, no z-buffer; nearest texture sampling unless `filter`); on
    // failure the test is skipped (IsSkipped()) and hge_ stays null.
    void OpenWindow(int width, int height, bool filter = false);
    // Frees the engine's textures through the window's renderer, then closes the window and puts
    // the previous backend back.
    void CloseWindow();
    // The screen as 0xAARRGGBB texels, through a snapshot file; its size in width and height.
    std::vector<std::uint32_t> Snapshot(int& width, int& height);

    HGE* hge_ = nullptr;

private:
    const HgeBackend* previous_backend_ = nullptr;
    TempDir shots_dir_;
    int shots_ = 0;
};

}  // namespace ztest
