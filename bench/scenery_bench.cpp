// One frame of each scenery effect at its caps, stepped and drawn on the headless backend (its
// quad recording included): 5 chains, 30 clouds, 10 flying objects, 200 live surfs, one strip.
// The flights are long, so that a frame is the steady case: moving, cutting and drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "game/save/game_data.h"
#include "game/scenery/chains_effect.h"
#include "game/scenery/clouds_effect.h"
#include "game/scenery/flying_objects.h"
#include "game/scenery/surf_effect.h"
#include "game/services/game_timer.h"
#include "game/services/geometry.h"

namespace {

// The engine on a headless interface with a sheet, its descriptors and the effects' tables.
class Scenery {
public:
    // Order matters here: the sheet must exist before the image descriptors that name it as
    // "bench_sheet", and both tables and clock must be ready before a benchmark loads its effect.
    Scenery() {
        sheet_ = BenchEngine::EmptyTexture("bench_sheet", 512, 512);
        // The six names foam_1 to foam_6 share one node descriptor, the cloud's. They pair with
        // node = "foam" and num_nodes = 6 in bench_surf below, and FX.foam_1 with num_fx = 1, so a
        // change of either count needs matching entries here.
        z_engine::Lua::Instance().DoString(R"(
            IMAGES = { cloud = { tex = "bench_sheet", hot_spot = { 100, 40 }, x = 0, y = 0, w = 200, h = 80 },
                       strip = { tex = "bench_sheet", hot_spot = { 0, 0 }, x = 0, y = 100, w = 512, h = 120 } }
            local data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
            NODES = { cloud = { type = 1, image = "cloud", node_data = data }, strip = { type = 1, image = "strip", node_data = data } }
            for i = 1, 6 do NODES["foam_" .. i] = NODES.cloud end
            FX = { drift = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 1, 2 } } },
                   foam_1 = { stopflags = 1, lifetime = 1e9, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = { data = { 0, 1, 2 } },
                              color_a = { data = { 0, 0, 0, 1000, 255, 255 } } } }
        )");
        // The effects' own tables go through GameData, not the engine's Lua instance, and the
        // destructor clears each side separately. The five chains are one Lua table listed five
        // times, while the loop makes ten separate tables for the flying objects. Distances of 1e6
        // and times of 1e9 keep flights from ending and surf numbers from changing while frames
        // are measured.
        GameData().DoString(R"(
            local chain = { node = "cloud", fx = "drift", dir = 2, start_x = 0, end_x = 1e6, length = 300, random_y = { 0, 600 },
                            pos_first = { 0, -20000 } }
            bench_chains = { chains = { chain, chain, chain, chain, chain } }
            local el = {}
            for i = 1, 10 do
              el[i] = { node = "cloud", fx = "drift", start_area = { 0, 0, 1000, 700 }, start_angle = { 0, 360 }, start_len = 1e6,
                        ver_app = 0, screen_out = { -100, -40, 200, 80 } }
            end
            bench_flying = { el = el }
            bench_surf = { node = "foam", num_nodes = 6, fx = "foam", num_fx = 1, min_surfs = 200, max_surfs = 200,
                           min_surfs_time = 1e9, max_surfs_time = 1e9, min_surfs_ver = 1, max_surfs_ver = 1,
                           min_surfs_ver_time = 1e9, max_surfs_ver_time = 1e9, num_every_time = 200,
                           intersect_rect = { start = { 0, 500, 1000, 600 }, endd = { 0, 400, 1000, 500 } } }
            bench_strip = { node = "strip", start_pos = { -171, 600 }, vel = 0.3, dir = 1 }
        )");
        // A fixed seed gives each benchmark the same sequence of random numbers, so that runs can
        // be compared.
        EngineRandom::Seed(5);
        // The view is 1195 - (-171) = 1366 wide, that is 1024 with 171 added on either side. The
        // strip's start_pos of -171 is this left edge, so the two change together.
        WideViewRect = hgeRect(-171, 0, 1195, 768);
        TickClock::Init();
        engine_.Hge().StepFrame();  // the frame's time, from here on every iteration's
    }
    // The body runs before the members are destroyed, so the engine is still up while the tables
    // are dropped and the sheet is released. A global added to the constructor needs its nil here,
    // or it stays set for the benchmarks that follow.
    ~Scenery() {
        z_engine::Lua::Instance().DoString("IMAGES = nil NODES = nil FX = nil");
        GameData().DoString("bench_chains = nil bench_flying = nil bench_surf = nil bench_strip = nil");
        sheet_.reset();
    }
    // Looks the table up by its global name, so it gives the bench tables only while a Scenery is
    // alive: the constructor sets them and the destructor makes them nil.
    static z_engine::LuaRef Table(const char* name) { return GameData().GetGlobal(name); }

    // One frame: the tick pulse, then the effect's render inside a scene.
    template <class F>
    void Frame(F render) {
        // The pulse comes before the scene opens and is timed with it, so each effect's figure
        // includes the same small cost of pulse, begin and end.
        TickClock::Frame();
        engine_.Hge().Gfx_BeginScene(0);
        render();
        engine_.Hge().Gfx_EndScene();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

private:
    // Declared before the sheet, so that it is built first and destroyed last.
    BenchEngine engine_;
    z_engine::TexturePtr sheet_;
};

void BM_ChainsFrame(benchmark::State& state) {
    Scenery scenery;
    // Declared after scenery, as the effects in the other benchmarks are, so that it is destroyed
    // first, while the engine, tables and sheet still exist.
    ChainsEffect chains;
    // Loading stays outside the state loop, so only frames are timed.
    chains.Load(Scenery::Table("bench_chains"));
    for (auto _ : state) scenery.Frame([&] { chains.Render(); });
    state.counters["quads"] = static_cast<double>(scenery.Hge().FrameStats().quads);
}
BENCHMARK(BM_ChainsFrame)->Unit(benchmark::kMicrosecond);

void BM_CloudsFrame(benchmark::State& state) {
    Scenery scenery;
    CloudsEffect clouds;
    clouds.SetBorder(CloudsEffect::kRight, -1000000, 1000000);  // no hand-over: 30 clouds stay 30
    // Fills every slot before timing starts. The second rectangle lies a million units to the
    // right; 1e6f + 1 is still exact in a float, which holds whole numbers up to 16,777,216, so it
    // keeps its width of 1.
    for (int i = 0; i < CloudsEffect::kSlots; ++i)
        clouds.AddCloud("cloud", "drift", hgeRect(0, 0, 1, 1), hgeRect(1e6f, 0, 1e6f + 1, 700), hgeRect(0, 0, 1000, 700), true,
                        hgeVector(), 0);
    for (auto _ : state) scenery.Frame([&] { clouds.Render(); });
    state.counters["quads"] = static_cast<double>(scenery.Hge().FrameStats().quads);
}
BENCHMARK(BM_CloudsFrame)->Unit(benchmark::kMicrosecond);

void BM_FlyingObjectsFrame(benchmark::State& state) {
    Scenery scenery;
    FlyingObjectsEffect flying;
    flying.Load(Scenery::Table("bench_flying"));
    for (auto _ : state) scenery.Frame([&] { flying.Render(); });
    state.counters["quads"] = static_cast<double>(scenery.Hge().FrameStats().quads);
}
BENCHMARK(BM_FlyingObjectsFrame)->Unit(benchmark::kMicrosecond);

// Runs untimed frames first, until every slot holds a live surf. That warm-up ends only when
// LiveCount reaches kSlots, so bench_surf must allow that many at once (min_surfs and max_surfs
// are 200), and the 1e9 lifetime of foam_1 keeps early surfs alive while later ones appear.
void BM_SurfFrame(benchmark::State& state) {
    Scenery scenery;
    SurfEffect surf;
    surf.Load(Scenery::Table("bench_surf"));
    while (surf.LiveCount() < SurfEffect::kSlots) scenery.Frame([&] { surf.Render(); });
    for (auto _ : state) scenery.Frame([&] { surf.Render(); });
    // Read after the timed frames: a value below kSlots means that surfs ended during the
    // measurement and the frame was not the full case.
    state.counters["alive"] = static_cast<double>(surf.LiveCount());
    state.counters["quads"] = static_cast<double>(scenery.Hge().FrameStats().quads);
}
BENCHMARK(BM_SurfFrame)->Unit(benchmark::kMicrosecond);

void BM_StripFrame(benchmark::State& state) {
    Scenery scenery;
    ScrollStrip strip;
    strip.Load(Scenery::Table("bench_strip"));
    for (auto _ : state) scenery.Frame([&] { strip.Render(); });
    state.counters["quads"] = static_cast<double>(scenery.Hge().FrameStats().quads);
}
BENCHMARK(BM_StripFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
