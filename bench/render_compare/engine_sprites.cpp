// The sprite workload (workload.h) through the engine's platform layer and its real window: one
// quad per sprite handed to Gfx_RenderQuad, as a sprite's RenderEx hands it, from the loop of
// System_Start. Usage: render_engine_sprites <sprites> <textures> <seconds>; prints "fps <n>".
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/render_compare/workload.h"
#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using namespace render_compare;

// Spins textured quads through the engine and counts the frames it can show. main opens the
// window, creates the textures and the counter, then hands control to System_Start, which calls
// Frame and Render in turn until Frame asks it to stop. Both callbacks take no arguments, so the
// globals carry the engine, settings and textures to them and must be filled before the loop
// starts.
HGE* g_hge = nullptr;
Args g_args;
std::vector<HTEXTURE> g_textures;
FrameCounter* g_counter = nullptr;
int g_frame = 0;

// HGE leaves its loop when the frame function returns true, while Tick returns true to go on,
// hence the negation.
bool Frame() { return !g_counter->Tick(); }

bool Render() {
    if (!g_hge->Gfx_BeginScene(0)) return false;
    g_hge->Gfx_Clear(0xFF000000);
    hgeQuad quad;
    quad.blend = BLEND_DEFAULT;
    const float half = kSpriteSize / 2.0f;
    const float corner_x[4] = {-half, half, half, -half}, corner_y[4] = {-half, -half, half, half};
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    // Texture coordinates are the same for every sprite, so they are set once, outside the sprite
    // loop.
    for (int k = 0; k < 4; ++k) {
        quad.v[k].tx = u[k];
        quad.v[k].ty = v[k];
    }
    for (int i = 0; i < g_args.sprites; ++i) {
        const Placement p = Place(i, g_frame, g_args.textures);
        // Scale is folded into the cosine and sine, so one rotation formula also resizes: at angle
        // 0 and scale 2, c is 2 and s is 0, which doubles each corner's offset.
        const float c = std::cos(p.angle) * p.scale, s = std::sin(p.angle) * p.scale;
        for (int k = 0; k < 4; ++k) {
            quad.v[k].x = p.x + corner_x[k] * c - corner_y[k] * s;
            quad.v[k].y = p.y + corner_x[k] * s + corner_y[k] * c;
        }
        quad.tex = g_textures[static_cast<std::size_t>(p.texture)];
        g_hge->Gfx_RenderQuad(&quad);
    }
    g_hge->Gfx_EndScene();
    ++g_frame;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    g_args = ParseArgs(argc, argv);
    InstallHgeBackend(&SdlBackend());
    g_hge = hgeCreate(0x180);
    if (!g_hge) return 1;
    g_hge->System_SetState(HGE_WINDOWED, true);
    g_hge->System_SetState(HGE_SCREENWIDTH, kWidth);
    g_hge->System_SetState(HGE_SCREENHEIGHT, kHeight);
    g_hge->System_SetState(HGE_TITLE, "engine sprites");
    g_hge->System_SetState(HGE_FRAMEFUNC, &Frame);
    g_hge->System_SetState(HGE_RENDERFUNC, &Render);
    if (!g_hge->System_Initiate()) {
        std::fprintf(stderr, "%s\n", g_hge->System_GetErrorMessage());
        return 1;
    }
    // Textures need the graphics device, so they come after System_Initiate; pushing them in order
    // of t lets Render index them by p.texture.
    for (int t = 0; t < g_args.textures; ++t) {
        const HTEXTURE tex = g_hge->Texture_Create(kSpriteSize, kSpriteSize);
        const std::vector<std::uint32_t> texels = TextureTexels(t);
        DWORD* p = g_hge->Texture_Lock(tex, false);
        std::copy(texels.begin(), texels.end(), p);
        g_hge->Texture_Unlock(tex);
        g_textures.push_back(tex);
    }
    // The counter lives on main's stack; g_counter stays valid because System_Start runs inside
    // this scope.
    FrameCounter counter(g_args.seconds);
    g_counter = &counter;
    g_hge->System_Start();
    counter.Print();
    g_hge->System_Shutdown();
    g_hge->Release();
    return 0;
}
