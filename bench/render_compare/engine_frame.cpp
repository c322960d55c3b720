// A recorded game frame (game_frame.h) through the engine's platform layer and its real window:
// each quad handed to Gfx_RenderQuad in the recorded order, every frame, from the loop of
// System_Start.
// Usage: render_engine_frame <frame file> <seconds> [plain]
//   prints "fps <n> cpufps <m>" and "rss_kib <resident after loading> texture_kib <texels>".
//   With "plain", the window's renderer is left aside and one with the pixel shortcuts off draws
//   in its context: the frame as it cost before them.
// Usage: render_engine_frame --check <frame file> [<ppm prefix>]
//   draws the frame once with the renderer's pixel shortcuts off and once on, writes the two
//   pictures as <prefix>plain.ppm and <prefix>shortcuts.ppm, prints the pixels that differ and
//   fails when any does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/render_compare/game_frame.h"
#include "bench/render_compare/workload.h"
#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_gl.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using namespace render_compare;

HGE* g_hge = nullptr;
std::vector<hgeQuad> g_quads;
std::vector<std::uint32_t> g_frame_quads;  // of each recorded frame in turn
std::size_t g_frame = 0, g_first = 0;
FrameCounter* g_counter = nullptr;

bool Frame() { return !g_counter->Tick(); }

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF000000);
    const std::size_t count = g_frame_quads[g_frame];
    for (std::size_t i = g_first; i < g_first + count; ++i) g_hge->Gfx_RenderQuad(&g_quads[i]);
    g_hge->Gfx_EndScene();
    g_first += count;
    if (++g_frame == g_frame_quads.size()) g_frame = g_first = 0;
    return false;
}

bool OpenWindow(const GameFrame& frame) {
    InstallHgeBackend(&SdlBackend());
    g_hge = hgeCreate(0x180);
    if (!g_hge) return false;
    g_hge->System_SetState(HGE_WINDOWED, true);
    g_hge->System_SetState(HGE_SCREENWIDTH, frame.width);
    g_hge->System_SetState(HGE_SCREENHEIGHT, frame.height);
    g_hge->System_SetState(HGE_TITLE, "engine frame");
    if (!g_hge->System_Initiate()) {
        std::fprintf(stderr, "%s\n", g_hge->System_GetErrorMessage());
        return false;
    }
    return true;
}

// Draws the frame with the renderer's shortcuts as given, in the window's context.
std::vector<DWORD> Picture(const sdl_backend::GlApi& gl, const GameFrame& frame,
                           sdl_backend::GlRenderer::PixelShortcuts shortcuts) {
    sdl_backend::GlRenderer renderer(gl, sdl_backend::GlRenderer::UnitPick::kBest, shortcuts);
    std::string why;
    if (!renderer.Init(frame.width, frame.height, why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return {};
    }
    std::map<HTEXTURE, unsigned> names;
    for (const FrameTexture& t : frame.textures) names[t.id] = renderer.CreateTexture(t.width, t.height, t.texels.data());
    renderer.BeginScene(false, frame.width, frame.height);
    renderer.Clear(0xFF000000);
    // The first recorded frame.
    for (std::size_t i = 0; i < frame.FrameQuads()[0]; ++i) {
        const hgeQuad& q = frame.quads[i];
        renderer.Draw(q.v, 4, q.tex ? names[q.tex] : 0, q.blend);
    }
    sdl_backend::Pixels pixels = renderer.ReadCanvas();
    renderer.EndScene();
    std::printf("%s: %d draw calls\n", shortcuts == sdl_backend::GlRenderer::PixelShortcuts::kOn ? "shortcuts" : "plain",
                renderer.LastSceneStats().draw_calls);
    for (const auto& [id, name] : names) renderer.DeleteTexture(name);
    return std::move(pixels.texels);
}

int Check(const GameFrame& frame, const std::string& prefix) {
    if (!OpenWindow(frame)) return 1;
    sdl_backend::GlApi gl;
    std::string missing;
    if (!gl.Load(missing)) {
        std::fprintf(stderr, "no %s\n", missing.c_str());
        return 1;
    }
    using Shortcuts = sdl_backend::GlRenderer::PixelShortcuts;
    const std::vector<DWORD> plain = Picture(gl, frame, Shortcuts::kOff);
    const std::vector<DWORD> fast = Picture(gl, frame, Shortcuts::kOn);
    if (plain.empty() || plain.size() != fast.size()) return 1;
    long differing = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) differing += plain[i] != fast[i];
    std::printf("differing pixels %ld of %zu\n", differing, plain.size());
    if (!prefix.empty()) {
        WritePpm(prefix + "plain.ppm", frame.width, frame.height, plain);
        WritePpm(prefix + "shortcuts.ppm", frame.width, frame.height, fast);
    }
    g_hge->System_Shutdown();
    g_hge->Release();
    return differing == 0 ? 0 : 1;
}

int Plain(const GameFrame& frame, double seconds) {
    if (!OpenWindow(frame)) return 1;
    sdl_backend::GlApi gl;
    std::string missing;
    if (!gl.Load(missing)) return 1;
    sdl_backend::GlRenderer renderer(gl, sdl_backend::GlRenderer::UnitPick::kBest,
                                     sdl_backend::GlRenderer::PixelShortcuts::kOff);
    std::string why;
    if (!renderer.Init(frame.width, frame.height, why)) return 1;
    std::map<HTEXTURE, unsigned> names;
    for (const FrameTexture& t : frame.textures) names[t.id] = renderer.CreateTexture(t.width, t.height, t.texels.data());
    std::vector<hgeQuad> quads = frame.quads;
    for (hgeQuad& q : quads) q.tex = q.tex ? names[q.tex] : 0;
    auto* window = static_cast<SDL_Window*>(g_hge->System_GetState(HGE_HWND));
    const std::vector<std::uint32_t> frame_quads = frame.FrameQuads();
    std::size_t shown = 0, first = 0;
    FrameCounter counter(seconds);
    do {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        renderer.BeginScene(false, frame.width, frame.height);
        renderer.Clear(0xFF000000);
        for (std::size_t i = first; i < first + frame_quads[shown]; ++i)
            renderer.Draw(quads[i].v, 4, static_cast<unsigned>(quads[i].tex), quads[i].blend);
        first += frame_quads[shown];
        if (++shown == frame_quads.size()) shown = first = 0;
        renderer.EndScene();
        SDL_GL_SwapWindow(window);
    } while (counter.Tick());
    counter.Print();
    for (const auto& [id, name] : names) renderer.DeleteTexture(name);
    g_hge->System_Shutdown();
    g_hge->Release();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <frame file> <seconds> | --check <frame file> [<ppm prefix>]\n", argv[0]);
        return 2;
    }
    GameFrame frame;
    if (!ReadFrame(argv[check ? 2 : 1], frame)) {
        std::fprintf(stderr, "can't read %s\n", argv[check ? 2 : 1]);
        return 1;
    }
    if (check) return Check(frame, argc > 3 ? argv[3] : "");
    if (argc > 3 && std::strcmp(argv[3], "plain") == 0) return Plain(frame, std::atof(argv[2]));

    if (!OpenWindow(frame)) return 1;
    g_hge->System_SetState(HGE_FRAMEFUNC, &Frame);
    g_hge->System_SetState(HGE_RENDERFUNC, &Render);
    std::map<HTEXTURE, HTEXTURE> handles;
    const std::size_t texture_bytes = frame.TextureBytes();
    for (FrameTexture& t : frame.textures) {
        const HTEXTURE tex = g_hge->Texture_Create(t.width, t.height);
        DWORD* p = g_hge->Texture_Lock(tex, false);
        std::memcpy(p, t.texels.data(), t.texels.size() * 4);
        g_hge->Texture_Unlock(tex);
        handles[t.id] = tex;
        t.texels = {};  // the frame file's copy is the recorder's, not the game's
    }
    g_quads = frame.quads;
    g_frame_quads = frame.FrameQuads();
    for (hgeQuad& q : g_quads) q.tex = q.tex ? handles[q.tex] : 0;
    frame = GameFrame{};
    FrameCounter counter(std::atof(argv[2]));
    g_counter = &counter;
    g_hge->System_Start();
    counter.Print();
    long rss = 0, peak = 0;
    ReadRss(rss, peak);
    std::printf("rss_kib %ld texture_kib %zu\n", rss, texture_bytes / 1024);
    g_hge->System_Shutdown();
    g_hge->Release();
    return 0;
}
