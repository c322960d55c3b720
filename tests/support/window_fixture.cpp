#include "tests/support/window_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/engine_reset.h"

namespace ztest {

void WindowTest::OpenWindow(int width, int height, bool filter) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Mesa's software rasteriser may still be drawing a scene on its own threads when a snapshot
    // reads the canvas back; drawing on the calling thread keeps every snapshot in step with the
    // scene just ended. Read when the driver loads, so set before the window.
    setenv("LP_NUM_THREADS", "0", 1);
    previous_backend_ = InstalledHgeBackend();
    ResetEngine();
    InstallHgeBackend(&SdlBackend());
    hge_ = hgeCreate(0x180);
    if (!hge_) GTEST_SKIP() << "no window backend";
    hge_->System_SetState(HGE_WINDOWED, true);
    hge_->System_SetState(HGE_SCREENWIDTH, width);
    hge_->System_SetState(HGE_SCREENHEIGHT, height);
    hge_->System_SetState(HGE_SCREENBPP, 32);
    hge_->System_SetState(HGE_USESOUND, false);
    hge_->System_SetState(HGE_SHOWSPLASH, false);
    hge_->System_SetState(HGE_ZBUFFER, false);
    hge_->System_SetState(HGE_TEXTUREFILTER, filter);
    if (!hge_->System_Initiate()) {
        const std::string why = hge_->System_GetErrorMessage();
        hge_->Release();
        hge_ = nullptr;
        GTEST_SKIP() << "no window: " << why;
    }
    PinLoadedLibraries();
    AttachHge(hge_);
}

void WindowTest::CloseWindow() {
    if (hge_) {
        ResetEngine();          // frees the textures through the window's renderer
        PinLoadedLibraries();   // and keeps those the drawing loaded since
        hge_->System_Shutdown();
        hge_->Release();
        hge_ = nullptr;
    }
    InstallHgeBackend(previous_backend_);
}

std::vector<std::uint32_t> WindowTest::Snapshot(int& width, int& height) {
    const std::string path = (shots_dir_.Path() / ("shot" + std::to_string(shots_++) + ".png")).string();
    hge_->System_Snapshot(path.c_str());
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::DecodedImage image;
    EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image)) << path;
    width = image.width;
    height = image.height;
    return std::vector<std::uint32_t>(image.texels.begin(), image.texels.end());
}

}  // namespace ztest
