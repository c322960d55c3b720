// Twenty particle fountains of 500 particles each, as nodes of one scene, run for 600 frames of
// 1/60 s per iteration on the headless backend: every frame steps the nodes (drop, emit, affect,
// move) and submits every particle for drawing. tools/particles_love runs the same scene in
// another 2D engine for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/frame/z_core.h"
#include "engine/particles/z_factory_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_ps_node.h"

namespace {

constexpr int kSystems = 20;
constexpr int kFrames = 600;
constexpr float kFrameDelta = 1.0f / 60.0f;

// An endless fountain asking for 600 particles a second of 1 to 2 s each: the pool stays full.
const char* const kScene = R"(
    IMAGES = { bench_dot = { tex = "bench_particles", hot_spot = { 8, 8 }, x = 0, y = 0, w = 16, h = 16 } }
    PS = { bench_fountain = {
        emitters = { { type = "ellipse", position = { 0, 0 }, width = 40, height = 20, duration = -1,
                       emission_rate = 600, time_to_live_min = 1, time_to_live_max = 2,
                       velocity_min = 60, velocity_max = 120, direction = -1.5708, spread = 1.2,
                       sprite = "bench_dot", blend_mode = 2 } },
        affectors = {
            { type = "linear_force", position = { 0, 0 }, force = { 0, 90 } },
            { type = "rotation", position = { 0, 0 }, start_direction_min = 0, start_direction_max = 3,
              end_direction = 6, end_direction_max = 9 },
            { type = "scale", position = { 0, 0 }, start_scale_min = 0.5, start_scale_max = 1, end_scale = 0.2 },
            { type = "color", position = { 0, 0 }, start_color_min = { 255, 255, 200, 80 },
              start_color_max = { 255, 255, 255, 160 }, end_color = { 0, 255, 80, 0 } } } } }
    NODES = { bench_fountain = { type = 3, ps_file = "bench_fountain",
                                 node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }
)";

class Scene {
public:
    Scene() : engine_(kFrameDelta) {
        texture_ = BenchEngine::EmptyTexture("bench_particles", 16, 16);
        z_engine::RegisterEmitterTypes();
        z_engine::RegisterAffectorTypes();
        z_engine::Lua::Instance().DoString(kScene);
        ParticleTemplateManager::LoadTemplates();
        EngineRandom::Seed(7);

        // Five columns and four rows over a 1024x768 screen.
        root_ = z_engine::NodeFactory::Instance().CreateNode(0);
        for (int i = 0; i < kSystems; ++i) {
            z_engine::NodePtr n = z_engine::NodeFactory::Instance().GetNode("bench_fountain");
            n->SetPosition(102.4f + 204.8f * static_cast<float>(i % 5), 144.0f + 192.0f * static_cast<float>(i / 5),
                           false);
            root_->AddChild(n, false);
        }
    }
    ~Scene() {
        root_.reset();
        ParticleTemplateManager::Clear();
        z_engine::Lua::Instance().DoString("IMAGES = nil PS = nil NODES = nil");
        texture_.reset();
    }

    // One frame: the clock advances, the nodes step, then every particle is submitted.
    void Frame() {
        engine_.Hge().StepFrame();
        engine_.Hge().Gfx_BeginScene(0);
        z_engine::UpdateAndDrawNode(root_);
        engine_.Hge().Gfx_EndScene();
    }
    int LiveParticles() const {
        int n = 0;
        for (int i = 0; i < root_->GetChildCount(); ++i)
            n += static_cast<z_engine::PSNode&>(*root_->GetChild(i)).GetSystem()->GetParticleCount();
        return n;
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

private:
    BenchEngine engine_;
    z_engine::TexturePtr texture_;
    z_engine::NodePtr root_;
};

void BM_TwentyFountainsSixHundredFrames(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 180; ++i) scene.Frame();  // the pools fill up first
    double updated = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            updated += scene.LiveParticles();
            scene.Frame();
        }
    }
    state.counters["particle_updates_per_s"] = benchmark::Counter(updated, benchmark::Counter::kIsRate);
    state.counters["live_particles"] = scene.LiveParticles();
    state.counters["draw_calls_per_frame"] = scene.Hge().FrameStats().draw_calls;
    state.counters["quads_per_frame"] = scene.Hge().FrameStats().quads;
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate |
                                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwentyFountainsSixHundredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
