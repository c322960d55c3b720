// Distortion meshes and lightning bolts stepped and submitted for drawing once per iteration on
// the headless backend: a full-screen image under each algorithm on a 32 x 24 vertex mesh
// (713 quads a frame), and a bolt across the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_distortion.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_factory.h"

namespace {

// Holds the engine, the Lua tables and the texture that the benchmarks' nodes are built from. A
// benchmark declares it before its node, so the node handle is released first, while the texture
// and the engine still stand.
class Screen {
public:
    Screen() {
        // The algorithms are registered before a mesh node names one, and the texture exists as
        // "bench_picture" before IMAGES refers to it.
        z_engine::RegisterDistortionAlgorithms();
        picture_ = BenchEngine::EmptyTexture("bench_picture", 1024, 1024);
        z_engine::Lua::Instance().DoString(R"(
            IMAGES = { picture = { tex = "bench_picture", hot_spot = { 0, 0 }, x = 0, y = 0, w = 1024, h = 768 } }
            NODES = {
              bolt = { type = 7, start_x = 10, start_y = 380, end_x = 1010, end_y = 390, segment_length = 12,
                       segment_width = 6, delta_angle = 30, shape_amplitude = 20, shape_freq = 5, alfa1 = 2,
                       alfa2 = 0.01, stay_time = 1000, amplitude = 4, frequency = 6, velocity = 0.05,
                       amplitude2 = 2, frequency2 = 11, velocity2 = 0.02,
                       node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
            }
        )");
        // A fixed seed gives whatever draws from the engine's generator the same sequence on each
        // run, so timings can be compared.
        EngineRandom::Seed(99);
    }
    ~Screen() {
        z_engine::Lua::Instance().DoString("IMAGES = nil NODES = nil");
        picture_.reset();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

    // One frame of the node: its step, its placement and its quads.
    void Frame(const z_engine::NodePtr& node) {
        engine_.Hge().StepFrame();
        node->Tick(true);
        node->UpdateTransform(true);
        engine_.Hge().Gfx_BeginScene(0);
        // Quads held from before are dropped ahead of Draw, so what is recorded is this node's
        // alone.
        engine_.Hge().ClearQuads();
        node->Draw(true);
        engine_.Hge().Gfx_EndScene();
    }

private:
    BenchEngine engine_;
    z_engine::TexturePtr picture_;
};

// Indexed by the benchmark's argument. An entry must open with exactly { name = ' because the
// label is cut out at a fixed offset, and a new entry needs the DenseRange below widened.
const char* const kAlgorithms[] = {
    "{ name = 'wave', amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, border = 1 }",
    "{ name = 'rect', amplitude = 0.4, frequency = 7 }",
    "{ name = 'twist', amplitude = 2, frequency = 5, twist = 0.003 }",
    "{ name = 'flag', amplitude = 10, frequency = 5, velocity = 200, darkness = 0.1, angle = 0.5 }",
};

void BM_DistortionMeshFrame(benchmark::State& state) {
    Screen screen;
    const std::string table = kAlgorithms[state.range(0)];
    z_engine::Lua::Instance().DoString("NODES.picture = { type = 5, image = 'picture', rows = 24, columns = 32, "
                                       "algorithm = " + table +
                                       ", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }");
    const z_engine::NodePtr node = z_engine::NodeFactory::Instance().GetNode("picture");
    for (auto _ : state) screen.Frame(node);
    // Offset 10 is the first letter of the name: for 'wave' the closing quote is found at 14, and
    // 14 - 10 = 4 letters give the label wave.
    state.SetLabel(table.substr(10, table.find('\'', 10) - 10));
    // Read once after the loop: a mesh of 32 x 24 vertices has 31 x 23 = 713 quads.
    state.counters["quads"] = static_cast<double>(screen.Hge().FrameStats().quads);
}
BENCHMARK(BM_DistortionMeshFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_LightningBoltFrame(benchmark::State& state) {
    Screen screen;
    const z_engine::NodePtr node = z_engine::NodeFactory::Instance().GetNode("bolt");
    for (auto _ : state) screen.Frame(node);
    state.counters["quads"] = static_cast<double>(screen.Hge().FrameStats().quads);
}
BENCHMARK(BM_LightningBoltFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
