// The playing field's two costs at the level's edges: loading the largest level the game takes
// (its file run as plain data, then its four fields built), and one idle frame of a full board
// (S_Update and S_Render on the headless backend: 187 cells, each with a tile and a chip, and the
// outline) once it has appeared.
#include <benchmark/benchmark.h>

#include <string>

#include <boost/format.hpp>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "tests/support/largest_level.h"

namespace {

// The field's pictures on one empty texture, and the game data the level reads.
class FieldScene {
public:
    FieldScene() {
        sheet_ = BenchEngine::EmptyTexture("bench_field", 1024, 512);
        std::string lua = "IMAGES = {} NODES = { empty = {} } FX = { nofx = {}, noalpha = { color_a = { data = { 0, 0, 0 } } } }\n";
        const auto sprite = [&](const std::string& name, int w, int h) {
            lua += (boost::format("IMAGES.%1% = { tex = 'bench_field', x = 0, y = 0, w = %2%, h = %3%, hot_spot = { %4%, %5% } } "
                                  "NODES.%1% = { type = 1, image = '%1%', node_data = { hscale = 1, vscale = 1, "
                                  "color = { 255, 255, 255, 255 } } }\n") %
                    name % w % h % (w / 2) % (h / 2))
                       .str();
        };
        sprite("s_cell", 72, 62);
        sprite("s_tile_1", 72, 62);
        for (int i = 1; i <= 10; ++i) sprite((boost::format("s_chip_%1%") % i).str(), 64, 64);
        for (int d = 1; d <= 6; ++d)
            for (int v = 1; v <= 3; ++v) sprite((boost::format("s_edge_%1%_%2%") % d % v).str(), 96, 86);
        z_engine::Lua::Instance().DoString(lua);
        GameData().DoString("levels_chips = { bench = {} } levels_fieldappear = { bench = {} }");
        CurrentLevel.name = "bench";
        EngineRandom::Seed(29);
    }
    HeadlessHge& Hge() { return engine_.Hge(); }
    ~FieldScene() {
        for (S_GF& f : s_gf) f.root.reset();
        z_engine::Lua::Instance().DoString("IMAGES = nil NODES = nil FX = nil");
        GameData().DoString("levels_chips = nil levels_fieldappear = nil");
        sheet_.reset();
    }

private:
    BenchEngine engine_;
    z_engine::TexturePtr sheet_;
};

void BM_LoadLargestLevel(benchmark::State& state) {
    FieldScene scene;
    const std::string text = ztest::LargestLevelText();
    for (auto _ : state) {
        const z_engine::LuaData level = z_engine::LoadLuaData(text, "largest level");
        if (!level.Ok() || !S_Init(level.Globals())) {
            state.SkipWithError(("the level did not load: " + level.Error()).c_str());
            break;
        }
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IdleFrameOfAFullBoard(benchmark::State& state) {
    FieldScene scene;
    std::string records;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            for (const auto& [id, add] : {std::pair{10, 0}, std::pair{11, 1}, std::pair{100, 1 + (c * 7 + r * 3) % 10}})
                records += (boost::format("{ id = %1%, pos = { %2%, %3% }, add = %4%, flag = { 0, 0 } },") % id % c % r % add)
                               .str();
    const z_engine::LuaData level =
        z_engine::LoadLuaData("lea_amount = 1 lea_1 = { pos = { 512, 384 }, el = { " + records + " } }", "full board");
    if (!level.Ok() || !S_Init(level.Globals())) {
        state.SkipWithError("the board did not load");
        return;
    }
    s_gf[0].root->StartFx("nofx");  // the board as it stands once it has appeared
    HeadlessHge& hge = scene.Hge();
    for (auto _ : state) {
        hge.Gfx_BeginScene(0);
        S_Update();
        S_Render();
        hge.Gfx_EndScene();
    }
    state.counters["quads"] = static_cast<double>(hge.Quads().size());
}
BENCHMARK(BM_IdleFrameOfAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
