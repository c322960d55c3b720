// Loading a screen's pictures: the world map's images (data/map, about 31 MiB of texels) decoded
// and handed to the driver through the SDL backend on SDL's offscreen driver, and decoding alone
// (straight into the buffer the driver copies from). The difference is the driver's copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/image_decode.h"
#include "platform/system/regular_file.h"

namespace {

std::vector<std::string> MapImages() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZE_BENCH_DATA_DIR) + "/map")) {
        std::string bytes;
        if (entry.path().extension() == ".png" &&
            platform::ReadRegularFile(entry.path().string(), platform::kMaxWholeFileBytes, bytes))
            files.push_back(std::move(bytes));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t TexelBytes(const std::vector<std::string>& files) {
    std::size_t n = 0;
    for (const std::string& f : files) {
        int w = 0, h = 0;
        if (platform::ReadImageSize(f.data(), f.size(), w, h)) n += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    return n;
}

// The SDL backend in a small window of SDL's offscreen driver, for the length of a benchmark.
class Window {
public:
    Window() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        InstallHgeBackend(&SdlBackend());
        hge_ = hgeCreate(0x180);
        hge_->System_SetState(HGE_WINDOWED, true);
        hge_->System_SetState(HGE_SCREENWIDTH, 64);
        hge_->System_SetState(HGE_SCREENHEIGHT, 64);
        ok_ = hge_->System_Initiate();
    }
    ~Window() {
        hge_->System_Shutdown();
        hge_->Release();
    }
    bool Ok() const { return ok_; }
    HGE* Hge() { return hge_; }

private:
    HGE* hge_ = nullptr;
    bool ok_ = false;
};

void BM_DecodeMapImages(benchmark::State& state) {
    const std::vector<std::string> files = MapImages();
    for (auto _ : state)
        for (const std::string& f : files) {
            platform::DecodedImage image;
            benchmark::DoNotOptimize(platform::DecodeImage(f.data(), f.size(), image));
        }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TexelBytes(files)));
}
BENCHMARK(BM_DecodeMapImages)->Unit(benchmark::kMillisecond);

void BM_LoadMapImages(benchmark::State& state) {
    const std::vector<std::string> files = MapImages();
    Window window;
    if (!window.Ok()) return state.SkipWithError("no window");
    HGE* hge = window.Hge();
    std::vector<HTEXTURE> textures;
    for (auto _ : state) {
        for (const std::string& f : files) textures.push_back(hge->Texture_LoadFromMemory(f.data(), f.size()));
        state.PauseTiming();
        for (const HTEXTURE tex : textures) hge->Texture_Free(tex);
        textures.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TexelBytes(files)));
}
BENCHMARK(BM_LoadMapImages)->Unit(benchmark::kMillisecond);

}  // namespace
