// One frame of the world map scene on the headless backend (its quad recording included): input,
// update and drawing. The shipped map as the player sees it late in the game (every object shown,
// every ambient kind on, its creatures under way), and the scene at its caps: 35 picture sheets,
// 44 objects of ten parts, six creature kinds of ten movers of thirty parts each, 150 click marks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_engine.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a33_map_scene.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/profile_reset.h"
#include "game/scenery/map_ambient_anims.h"
#include "game/services/game_timer.h"
#include "game/services/window_registry.h"

namespace {

// The map at its limits, on untextured pictures: every sheet a sprite, every object ten parts, six
// creature kinds of ten thirty-part movers on long paths, click marks that live long.
const char* const kCapsData = R"(
local d = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
NODES = { empty = { type = 0, node_data = d }, pic = { type = 1, node_data = d }, pic_1 = { type = 1, node_data = d } }
for i = 0, 34 do NODES[string.format("a33_s%02d_main", i)] = { type = 1, node_data = d } end
for k = 1, 4 do NODES["a33_click_" .. k] = { type = 1, fx = "long", node_data = d } end
FX = { long = { stopflags = 1, lifetime = 100000000, pos = { -1000, -1000, -1000, -1000 } },
       quillon_fish_move_start = { stopflags = 1, lifetime = 10, pos = { -1000, -1000, -1000, -1000 } },
       hop_up = { stopflags = 2, lifetime = 0, pos = { -1000, -1000, -1000, -1000 }, motion = { type = 1 }, velocity = { data = { 0, 20, 20 } } },
       hop_down = { stopflags = 2, lifetime = 0, pos = { -1000, -1000, -1000, -1000 }, motion = { type = 1 }, velocity = { data = { 0, 20, 20 } } } }
)";

const char* const kCapsGameData = R"(
local widths, objects = {}, {}
for i = 1, 35 do widths[i] = 1100 + i * 60 end
widths[2] = 3000
for o = 1, 44 do
  objects[o] = {}
  for p = 1, 10 do objects[o][p] = { "pic", "", (o + p) % 35, 1, 60 * o, 300 + 20 * p } end
end
a33_feat = { global_cx_default = 1500, b_width = widths, pos_sheets = {}, objects = objects,
  scrool_buttons_x = { 90, 55, 24 }, scrool_buttons_y = { 300, 260, 220 }, scrool_buttons_velocity = { 0.2, 0.5, 1.0 },
  click_delay_time = { 0, 0, 0, 0 }, click_mode_r = { 5, 10, 20 }, click_mode_delay = 50,
  fishes = { swarm = { mode = 0, node_name = { "pic", 1, false }, num = { 30, 31 }, scale = { 1, 1.01 }, ver = { 1, 2 },
    show_pos = { { 0, 100 }, { 3000, 700 } }, group_h = 100, vel = { 10, 11 }, fx_name = { "hop" }, path_part_num = 600,
    time_start = { 0, 1 } } } }
local entries = {}
for i = 1, 10 do entries[i] = { "swarm", 1, 9 } end
a33_anim = {}
for _, kind in ipairs({ "dragons", "birds", "eyes", "fishes", "coleye", "colfish" }) do
  a33_anim[kind] = { fish = entries, plan_ver = { 25, 25, 25, 25, 25 } }
end
a6_heroopen = { shell_info = {} }
)";

class MapBench {
public:
    MapBench() { z_engine::InitTextures(); }
    ~MapBench() {
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil IMAGES = nil TEXTURES = nil GUI = nil SOUNDS = nil");
        std::filesystem::current_path(cwd_);
    }
    HeadlessHge& Hge() { return engine_.Hge(); }

    // The shipped data, every object shown and every ambient kind on.
    void LoadShipped() {
        std::filesystem::current_path(ZE_BENCH_DATA_DIR);  // texture files are named from here
        z_engine::Lua::Instance().DoFile("z_engine.lua");
        z_engine::LoadTextureDescriptors();
        GameData().DoFile("z_game.lua");
        LoadGameTables(GameData());
        ResetProfileState();
        for (int& o : PlayerProfile.feat_objects) o = 1;
        for (int& a : PlayerProfile.feat_anim) a = 1;
    }
    void LoadCaps() {
        z_engine::Lua::Instance().DoString(kCapsData);
        GameData().DoString(kCapsGameData);
        LoadGameTables(GameData());
        ResetProfileState();
        for (int& o : PlayerProfile.feat_objects) o = 1;
        for (int& a : PlayerProfile.feat_anim) a = 1;
    }
    void Frame() {
        Hge().StepFrame();
        TickClock::Frame();
        A33_Input();
        A33_Update();
        Hge().Gfx_BeginScene(0);
        A33_Render();
        Hge().Gfx_EndScene();
    }
    // Opens the scene and lets its creatures set off.
    void Open(int warm_frames) {
        WindowRegistry::Init();
        TickClock::Init();
        EngineRandom::Seed(5);
        A33_Open();
        for (int i = 0; i < warm_frames; ++i) Frame();
    }
    // Movers of the creature kinds under way.
    static int Running() {
        int n = 0;
        for (int k = 2; k < kAnimKinds; ++k)
            for (const PathMover& m : A33_AnimKind(k).mover) n += m.IsRunning() ? 1 : 0;
        return n;
    }

private:
    BenchEngine engine_;
    std::filesystem::path cwd_ = std::filesystem::current_path();
};

void BM_ShippedMapSceneFrame(benchmark::State& state) {
    MapBench bench;
    bench.LoadShipped();
    bench.Open(3000);
    for (auto _ : state) bench.Frame();
    state.counters["quads"] = static_cast<double>(bench.Hge().FrameStats().quads);
    state.counters["movers"] = MapBench::Running();
}
BENCHMARK(BM_ShippedMapSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_MapSceneFrameAtItsCaps(benchmark::State& state) {
    MapBench bench;
    bench.LoadCaps();
    bench.Open(200);
    // Marks that live long, one a frame (the delay of every click mode is 0).
    for (int i = 0; i < kClickMarks; ++i) {
        bench.Hge().StepFrame();
        A33_UpdateClickMarks();
        A33_SpawnClickMark(1);
    }
    int marks = 0;
    for (const ClickMark& m : A33_Marks().marks) marks += m.used ? 1 : 0;
    for (auto _ : state) bench.Frame();
    state.counters["quads"] = static_cast<double>(bench.Hge().FrameStats().quads);
    // The weighted kinds (dragons and the golden eyes and fish) run one mover at a time.
    state.counters["movers"] = MapBench::Running();
    state.counters["marks"] = marks;
}
BENCHMARK(BM_MapSceneFrameAtItsCaps)->Unit(benchmark::kMicrosecond);

}  // namespace
