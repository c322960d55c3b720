// The playing field's costs at the level's edges and in play: loading the largest level the game
// takes (its file run as plain data, then its four fields built); one idle frame of a full board
// (S_Update and S_Render on the headless backend: 187 cells, each with a tile and a chip, and the
// outline) once it has appeared; one frame of chain input on that board (the hover scan and the
// touch of a held button, resting on the chain's end or moving on and back); and the release of a
// chain of 30 cells with the hits of its cells and neighbours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <boost/format.hpp>

#include "bench/bench_engine.h"
#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "game/field/board_events.h"
#include "game/field/chain_input.h"
#include "game/field/s_am.h"
#include "game/field/s_field.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/level/level_board.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/game_keys.h"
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
        sprite("s_key_1", 64, 64);  // what the largest level's chests spray
        for (int d = 1; d <= 6; ++d)
            for (int v = 1; v <= 3; ++v) sprite((boost::format("s_edge_%1%_%2%") % d % v).str(), 96, 86);
        // What a chain shows and what its hits play.
        for (const char* name : {"s_input_cell", "s_bomb_mark", "s_chain_coin_fx"}) sprite(name, 72, 62);
        for (int s = 1; s <= 16; ++s)
            for (int d = 1; d <= 6; ++d) sprite((boost::format("s_arrow_%1%_%2%") % (s < 16 ? s : 100) % d).str(), 62, 32);
        for (int i = 1; i <= 15; ++i) {
            sprite((boost::format("s_chip_wave_%1%") % i).str(), 76, 76);
            sprite((boost::format("s_chip_fly_%1%") % i).str(), 64, 64);
        }
        lua += "FX.s_chain_shake = {} FX.s_chip_wave = { stopflags = 1, lifetime = 420 } "
               "FX.s_chain_coin_fx_app = { stopflags = 1, lifetime = 260 }\n";
        for (int i = 1; i <= 8; ++i) lua += (boost::format("FX.s_chip_fly_%1% = { stopflags = 1, lifetime = 800 }\n") % i).str();
        z_engine::Lua::Instance().DoString(lua);
        GameData().DoString("levels_chips = { bench = {} } levels_fieldappear = { bench = {} } g_interface = { "
                            "am_tilewave_modes = 3, am_tilewave_k = { 2, 90 }, am_tilewave_pause = { 7000, 14000 }, "
                            "am_chipwave_modes = 2, am_chipwave_k = { 2, 80 }, am_chipwave_pause = { 9000, 18000 }, "
                            "am_chipblink_pause_min = 400, am_chipblink_pause = { 2000, 5000 } }");
        CurrentLevel.name = "bench";
        EngineRandom::Seed(29);
        // The board reports to the level's statistics and panels, as in a level entered.
        InstallLevelBoardEvents();
        InstallLevelIdleAnswers();
    }
    HeadlessHge& Hge() { return engine_.Hge(); }
    ~FieldScene() {
        SetBoardEvents(BoardEvents{});
        for (S_GF& f : s_gf) f.root.reset();
        z_engine::Lua::Instance().DoString("IMAGES = nil NODES = nil FX = nil");
        GameData().DoString("levels_chips = nil levels_fieldappear = nil g_interface = nil");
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

// A full board: every cell with a tile and a chip, the chips' colours mixed; the cells of `same`
// all of colour 1, no other cell.
z_engine::LuaData FullBoard(const std::vector<std::pair<int, int>>& same = {}) {
    std::string records;
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            const bool chained = std::find(same.begin(), same.end(), std::pair(c, r)) != same.end();
            const int colour = chained ? 1 : 2 + (c * 7 + r * 3) % 9;
            for (const auto& [id, add] : {std::pair{10, 0}, std::pair{11, 1}, std::pair{100, colour}})
                records += (boost::format("{ id = %1%, pos = { %2%, %3% }, add = %4%, flag = { 0, 0 } },") % id % c % r % add)
                               .str();
        }
    }
    return z_engine::LoadLuaData("lea_amount = 1 lea_1 = { pos = { 512, 384 }, el = { " + records + " } }", "full board");
}

void BM_IdleFrameOfAFullBoard(benchmark::State& state) {
    FieldScene scene;
    const z_engine::LuaData level = FullBoard();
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

// The snake of 30 cells down and up columns 2 to 5.
std::vector<std::pair<int, int>> Snake() {
    std::vector<std::pair<int, int>> cells;
    for (int c = 2; c <= 5 && cells.size() < 30; ++c)
        for (int k = 1; k <= 9 && cells.size() < 30; ++k) cells.emplace_back(c, c % 2 == 0 ? k : 10 - k);
    return cells;
}

// The pointer on a cell with the button held, and one frame of chain input.
void InputFrame(HeadlessHge& hge, int col, int row) {
    const hgeVector at = s_gf[0].GetCellPos(col, row);
    hge.SetMouse(at.x, at.y);
    InputState::Update();
    S_Input();
}

void BM_ChainInputFrame(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    FieldScene scene;
    const z_engine::LuaData level = FullBoard({{8, 5}, {8, 6}});
    if (!level.Ok() || !S_Init(level.Globals())) {
        state.SkipWithError("the board did not load");
        return;
    }
    HeadlessHge& hge = scene.Hge();
    key_click.Clear();
    key_click.AddKey(HGEK_LBUTTON);
    hge.SetKey(HGEK_LBUTTON, true);
    InputFrame(hge, 8, 5);
    // Resting on the chain's end, or moving on to the next cell and back, which adds and cuts (and
    // waves the chip come onto: the waves are let go now and then, as drawing them would).
    int frame = 0;
    for (auto _ : state) {
        InputFrame(hge, 8, moving && (++frame & 1) ? 6 : 5);
        if ((frame & 127) == 0)
            for (int i = 0; i < kFreeNodes; ++i)
                if (s_freenode.state[i]) s_freenode.Free(i);
    }
    if (s_input.len < 1) state.SkipWithError("no chain was drawn");
}
BENCHMARK(BM_ChainInputFrame)->Arg(0)->Arg(1)->ArgName("moving")->Unit(benchmark::kMicrosecond);

void BM_ReleaseOfAChainOf30(benchmark::State& state) {
    FieldScene scene;
    const std::vector<std::pair<int, int>> snake = Snake();
    const z_engine::LuaData level = FullBoard(snake);
    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!level.Ok() || !S_InitDyn(level.Globals())) {
            state.SkipWithError("the board did not load");
            break;
        }
        s_field_fx.StopAll();
        g_level_stat.Reset();
        for (const auto& [c, r] : snake) s_input.Touch(c, r);
        if (s_input.len != 30) {
            state.SkipWithError("the chain is not 30 long");
            break;
        }
        state.ResumeTiming();
        s_input.Release(true);
        s_am.Update();
        hits = g_level_stat.Of(BoardTally::kChip).total;
    }
    state.counters["chips"] = hits;
}
BENCHMARK(BM_ReleaseOfAChainOf30)->Unit(benchmark::kMicrosecond);

}  // namespace
