// A screen-sized scene: 2,000 sprite nodes in 20 layers, stepped, placed and submitted for
// drawing once per iteration on the headless backend (its quad recording included).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/frame/z_core.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"

namespace {

constexpr int kLayers = 20;
constexpr int kNodesPerLayer = 100;

// The engine on a headless interface with one sprite sheet and its descriptors.
class SceneScreen {
public:
    SceneScreen() {
        sheet_ = BenchEngine::EmptyTexture("bench_sheet", 256, 256);
        z_engine::Lua::Instance().DoString(R"(
            IMAGES = { tile = { tex = "bench_sheet", hot_spot = { 16, 16 }, x = 0, y = 0, w = 32, h = 32 } }
            NODES = { tile = { type = 1, image = "tile",
                               node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }
        )");
        EngineRandom::Seed(99);
    }
    ~SceneScreen() {
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("IMAGES = nil NODES = nil");
        sheet_.reset();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

    // One group node per layer, each holding its share of tiles spread over 1024x768 at mixed z.
    static z_engine::NodePtr BuildTree() {
        z_engine::NodeFactory& factory = z_engine::NodeFactory::Instance();
        z_engine::NodePtr root = factory.CreateNode(0);
        for (int layer = 0; layer < kLayers; ++layer) {
            z_engine::NodePtr group = factory.CreateNode(0);
            group->SetPosition(static_cast<float>(layer), 0, false);
            for (int i = 0; i < kNodesPerLayer; ++i) {
                z_engine::NodePtr tile = factory.GetNode("tile");
                tile->SetPosition(EngineRandom::NextFloat(0, 1024), EngineRandom::NextFloat(0, 768), false);
                tile->SetAngle(EngineRandom::NextFloat(0, 1));
                tile->SetZ(EngineRandom::NextFloat(0, 10));
                group->AddChild(tile, false);
            }
            group->SetLayer((layer * 7) % kLayers, true);  // not in tree order
            root->AddChild(group, false);
        }
        return root;
    }

private:
    BenchEngine engine_;
    z_engine::TexturePtr sheet_;
};

void BM_SceneTreeUpdateAndDraw(benchmark::State& state) {
    SceneScreen screen;
    const z_engine::NodePtr root = SceneScreen::BuildTree();
    for (auto _ : state) {
        screen.Hge().Gfx_BeginScene(0);
        z_engine::UpdateAndDrawNode(root);
        screen.Hge().Gfx_EndScene();
    }
    state.counters["quads"] = static_cast<double>(screen.Hge().FrameStats().quads);
    state.SetItemsProcessed(state.iterations() * kLayers * kNodesPerLayer);
}
BENCHMARK(BM_SceneTreeUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The same nodes as free-standing registered trees, drawn layer by layer.
void BM_RegistryUpdateAndRenderLayers(benchmark::State& state) {
    SceneScreen screen;
    const z_engine::NodePtr root = SceneScreen::BuildTree();
    z_engine::NodeRegistry& registry = z_engine::NodeRegistry::Instance();
    for (int i = 0; i < root->GetChildCount(); ++i) registry.AddNode(root->GetChild(i), true, true);
    for (auto _ : state) {
        registry.Update();
        screen.Hge().Gfx_BeginScene(0);
        for (int layer = 0; layer < kLayers; ++layer) registry.RenderLayer(layer);
        screen.Hge().Gfx_EndScene();
    }
    state.counters["quads"] = static_cast<double>(screen.Hge().FrameStats().quads);
    state.SetItemsProcessed(state.iterations() * kLayers * kNodesPerLayer);
}
BENCHMARK(BM_RegistryUpdateAndRenderLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
