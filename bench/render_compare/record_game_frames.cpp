// Records frames of the game's own screens on the headless backend, for the side-by-side frame
// programs (game_frame.h): a level in play (the test level and level_075_gold_gem, each in its
// mode, its start sequence over: the level screen's update and drawing) and the world map screen
// as it opens for a player late in the game (every object shown, every ambient kind on: the
// game's own frame and render callbacks). Drawn at the 1024 x 768 design size without the wide
// screen's margins. Usage: render_record_frames <folder>; writes
// <name>.frame there and prints each frame's quads, textures and texture bytes.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "bench/bench_engine.h"
#include "bench/bench_game_data.h"
#include "bench/render_compare/game_frame.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/scene/z_node_registry.h"
#include "game/app/game_frame.h"
#include "game/field/s_field.h"
#include "game/level/level_screen.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/profile_reset.h"
#include "game/services/game_timer.h"
#include "game/services/window_registry.h"

namespace {

using render_compare::GameFrame;

class Recorder {
public:
    explicit Recorder(std::string folder) : folder_(std::move(folder)) {}

    // Loads the shipped data into a fresh engine.
    void Start() {
        engine_ = std::make_unique<BenchEngine>();
        // The design size, which the game draws in when no layout is set.
        engine_->Hge().System_SetState(HGE_SCREENWIDTH, 1024);
        engine_->Hge().System_SetState(HGE_SCREENHEIGHT, 768);
        LoadBenchGameData();
        ResetWindowHandlers();
        TickClock::Init();
        EngineRandom::Seed(35);
    }
    void Stop() {
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil IMAGES = nil TEXTURES = nil GUI = nil SOUNDS = nil");
        std::filesystem::current_path(cwd_);
        engine_.reset();
    }
    void Frame() {
        HeadlessHge& hge = engine_->Hge();
        hge.StepFrame();
        GameFrame();
        hge.Gfx_BeginScene(0);
        GameRender();
        hge.Gfx_EndScene();
    }

    // The level screen's own update and drawing, as the level's frame benchmark runs them (the
    // game's frame waits for the screen transition, which is not set up here).
    void LevelFrame() {
        HeadlessHge& hge = engine_->Hge();
        hge.StepFrame();
        LevelUpdate();
        hge.Gfx_BeginScene(0);
        LevelRender();
        hge.Gfx_EndScene();
        z_engine::NodeRegistry::Instance().Update();
    }

    bool Level(const std::string& name) {
        Start();
        if (const int index = FindMainLevel(name); index >= 0) {
            PlayerProfile.level_num = index;
            SelectCurrentLevel();
        } else {  // the test level, in the mode its table gives
            CurrentLevel = CurrentLevelState{};
            CurrentLevel.name = name;
            CurrentLevel.mode = "gold";
        }
        LevelEnter();
        for (int i = 0; i < 600 && (CurrentLevel.phase != kLevelPlay || s_field.fall_pending); ++i) LevelFrame();
        for (int i = 0; i < 120; ++i) LevelFrame();
        if (CurrentLevel.phase != kLevelPlay) {
            std::fprintf(stderr, "%s: not in play after its start\n", name.c_str());
            return false;
        }
        const bool ok = Save(name);
        LevelLeave();
        Stop();
        return ok;
    }

    bool Map() {
        Start();
        for (int& o : PlayerProfile.feat_objects) o = 1;
        for (int& a : PlayerProfile.feat_anim) a = 1;
        A3_Open(false, kWin1Level, true);
        for (int i = 0; i < 600; ++i) Frame();
        const bool ok = Save("map");
        A3_Close(true);
        Stop();
        return ok;
    }

private:
    bool Save(const std::string& name) {
        const HeadlessHge& hge = engine_->Hge();
        GameFrame frame;
        frame.width = engine_->Hge().System_GetState(HGE_SCREENWIDTH);
        frame.height = engine_->Hge().System_GetState(HGE_SCREENHEIGHT);
        frame.quads = hge.Quads();
        std::set<HTEXTURE> used;
        for (const hgeQuad& q : frame.quads)
            if (q.tex) used.insert(q.tex);
        for (const HTEXTURE tex : used) {
            render_compare::FrameTexture t;
            t.id = tex;
            t.width = engine_->Hge().Texture_GetWidth(tex);
            t.height = engine_->Hge().Texture_GetHeight(tex);
            t.texels = hge.TexturePixels(tex);
            frame.textures.push_back(std::move(t));
        }
        const std::string path = folder_ + "/" + name + ".frame";
        std::printf("%s: %dx%d, %zu quads, %d triples not recorded, %zu textures, %.1f MiB of texels\n", name.c_str(),
                    frame.width, frame.height, frame.quads.size(), hge.FrameStats().triples, frame.textures.size(),
                    static_cast<double>(frame.TextureBytes()) / (1 << 20));
        if (!render_compare::WriteFrame(path, frame)) {
            std::fprintf(stderr, "can't write %s\n", path.c_str());
            return false;
        }
        return true;
    }

    std::string folder_;
    std::filesystem::path cwd_ = std::filesystem::current_path();
    std::unique_ptr<BenchEngine> engine_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::filesystem::absolute(argv[1]).string();
    std::filesystem::create_directories(folder);
    Recorder recorder(folder);
    const bool ok = recorder.Level("test_level") && recorder.Level("level_075_gold_gem") && recorder.Map();
    return ok ? 0 : 1;
}
