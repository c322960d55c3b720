// Shared set-up of the world map tests: the save-file world (a temporary user folder, one active
// player, small level and shell tables) plus a headless interface that draws, the map's tables in
// the game data, and descriptors whose effects tell themselves apart by their lifetimes (each
// effect the map plays by name has a lifetime of its own, so a test can see which one a node got).
// Every global of the map is put back before each test.
#pragma once

#include <string>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_registry.h"
#include "game/app/game_screen.h"
#include "game/app/wide_screen.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_events.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/profile_reset.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/game_timer.h"
#include "game/services/intersect_shapes.h"
#include "game/services/window_registry.h"
#include "game/widgets/cover_popups.h"
#include "platform/hge/hge.h"
#include "tests/support/save_fixture.h"

namespace ztest {

// Effects by name; the lifetime (ms) is how a test recognises which one a node carries.
inline const char* const kMapDescriptors = R"(
local function d(x, y) return { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function fx(ms, more)
  local t = more or {}
  t.stopflags = t.stopflags or 1
  t.lifetime = ms
  t.pos = t.pos or { -1000, -1000, -1000, -1000 }
  return t
end
local slide = { stopflags = 3, motion = { type = 1 }, velocity = { data = { 0, 4000, 4000 } } }
FX = {
  nofx = fx(0, { stopflags = 0 }), noalpha = fx(0, { stopflags = 0, color_a = { data = { 0, 0, 0 } } }),
  a33_scrool_app_1 = fx(2001), a33_scrool_app_2 = fx(2002), a33_scrool_app_3 = fx(2003),
  a33_scrool_dis_0 = fx(3000), a33_scrool_dis_1 = fx(3001), a33_scrool_dis_2 = fx(3002),
  a33_scrool_app_border = fx(4001), a33_scrool_dis_border = fx(4000),
  a33_event_object_app_normal = fx(5001), a33_event_object_dis_normal = fx(5000), own_fx = fx(5002),
  mark = fx(100), p_ispy_ispy_dis = fx(6000), p_ispy_ispy_app = fx(6001), a33_shellspy_dis = fx(6002),
  a3_bubble_app = fx(7001), a3_bubble_dis_fast = fx(7000),
  a3_show_play = slide, a3_hide_play = slide, a3_show_menu = slide, a3_hide_menu = slide, a3_show_res = slide,
  a3_res_add_app = slide, a3_res_add_dis = slide, a3_but_levels_app = slide, a3_but_levels_dis = slide,
  a3_not_new = fx(8001), a31_show = slide, a31_hide = slide, a31_vanish = fx(200, slide),
  a33_shellspy_collect_fly = slide, p_ispy_collect_start = fx(50),
  quillon_fish_move_start = fx(30),
}
-- A mover's hops: straight and quick, told apart by their lifetimes.
for name, ms in pairs({ hop_up = 100, hop_down = 101, first_up = 110, first_down = 111, last_up = 120, last_down = 121 }) do
  FX[name] = fx(ms, { stopflags = 3, motion = { type = 1 }, velocity = { data = { 0, 4000, 4000 } } })
end
NODES = {
  empty = { type = 0, node_data = d() },
  a33_click_1 = { type = 0, fx = "mark", node_data = d() }, a33_click_2 = { type = 0, fx = "mark", node_data = d() },
  a33_click_3 = { type = 0, fx = "mark", node_data = d() }, a33_click_4 = { type = 0, fx = "mark", node_data = d() },
  a3_res_progress = { type = 1, node_data = d() },
}
texts = { a3_map = { player_create = "New player", player_change = "Hello %1%", not_1 = "%1%", not_2 = "%1%+",
  res_name_2 = "Farm", res_need_2 = "Grain: %1% of %2%", res_from_2 = "from the flower levels" } }
NODES.nt_label = { type = 4, font = "none", text = "", node_data = d() }
for _, name in ipairs({ "nt_a3_res_name", "nt_a3_res_need", "nt_a3_res_from" }) do
  NODES[name] = { type = 4, font = "none", text = "", node_data = d() }
end
local function button(name, w, h)
  return { type = 1, name = name, width = w, height = h, normal_visual = "empty", cover_visual = "empty",
           pressed_visual = "empty", normal_text = "nt_label", cover_text = "nt_label", pressed_text = "nt_label",
           fx_normal_cover = "nofx", fx_cover_cover = "nofx", fx_txt_normal_cover = "nofx", fx_txt_cover_cover = "nofx",
           fx_normal_uncover = "nofx", fx_cover_uncover = "nofx", fx_txt_normal_uncover = "nofx", fx_txt_cover_uncover = "nofx",
           node_data = d() }
end
GUI = {}
for _, name in ipairs({ "a3_play", "a3_exit", "a3_player", "a3_gx", "a3_view", "a3_menu", "a3_options", "a3_awards",
                        "a3_shell", "a31_back" }) do
  GUI[name] = button(name, 40, 40)
end
GUI.a3_res = button("a3_res", 80, 100)
)";

// The map's tables: sheet 1 of 3000 pixels, sheet 2 of 2048, sheet 3 of 1024; three speed zones;
// five buildings of seven thresholds.
inline const char* const kMapGameData = R"(
local widths = {}
for i = 1, 35 do widths[i] = 0 end
widths[2], widths[3], widths[4] = 3000, 2048, 1024
a33_feat = {
  global_cx_default = 700, b_width = widths, pos_sheets = {},
  scrool_buttons_x = { 90, 55, 24 }, scrool_buttons_y = { 300, 260, 220 }, scrool_buttons_velocity = { 0.2, 0.5, 1.0 },
  scrool_vel_d_normal = 0.002, scrool_vel_d_stop = 0.004, scrool_goto_velocity = 0.5, scrool_vel_d_goto = 0.01,
  a33_scrool_borders_len = 200, sound_surr_packs = {},
  click_delay_time = { 100, 80, 60, 40 }, click_mode_r = { 5, 10, 20 }, click_mode_delay = 50,
  objects = {}, events = {}, fishes = {},
}
a3_map = {
  idle_time = 5000, player_gx_hide_pos = { 150, -70 }, player_gx_show_pos = { 150, 40 },
  but_levels_pos_n = { 0, 0 }, but_levels_pos_c = { 0, -10 }, play_blink_pause_1 = 1000, play_blink_pause_2 = 2000,
  is_res_modes = { { true, true, true, true, true }, { true, true, true, true, true }, { false, true, true, true, true } },
  res_builds = { 7, 7, 7, 7, 7 },
  res_need = { { 5, 10, 20, 30, 45, 60, 80 }, { 2, 5, 8, 11, 14, 17, 20 }, { 2, 5, 8, 11, 14, 17, 20 },
               { 400, 1200, 2500, 4500, 7000, 10000, 14000 }, { 2, 5, 8, 11, 14, 17, 20 } },
  res_show_pos = { { 100, 60 }, { 200, 60 }, { 300, 60 }, { 400, 60 }, { 500, 60 } },
  res_hide_pos = { { 100, -90 }, { 200, -90 }, { 300, -90 }, { 400, -90 }, { 500, -90 } },
  res_add_show = { 0, 80 }, res_add_hide = { 0, -60 },
  res_add_stars = { pack_7 = { { -75, 144 }, { -50, 144 }, { -25, 144 }, { 0, 144 }, { 25, 144 }, { 50, 144 }, { 75, 144 } } },
  text_add_res_pos_dx = 0, text_add_res_pos_dy = 10,
}
a6_heroopen = { num_shells_to_light = 3, shell_info = {} }
a31_view = { panel_show_pos = { 40, 300 }, panel_hide_pos = { -200, 300 } }
local wait = { { type = "empty", ttime = -2 } }
a30_reel = { a3_res_2_1 = { area = "a3_map", actions = wait }, a3_res_4_3 = { area = "a3_map", actions = wait },
             final = { area = "a3_map", actions = wait }, other_place = { area = "a7_levels", actions = wait } }
)";

class MapTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kMapDescriptors), 0);
        ASSERT_EQ(GameData().DoString("a33_anim = nil sound_surr = nil a31_view = nil a30_reel = nil"), 0);
        ASSERT_EQ(GameData().DoString(kMapGameData), 0);
        LoadGameTables(GameData());
        WindowRegistry::Init();
        TickClock::Init();
        EngineRandom::Seed(4321);
        LevelUpPending = false;
        A33_HoldInput(false);
        ReelRunning = false;
        ReelRestriction.clear();
        ReelName.clear();
        ReelContinues = 0;
        LevelChoice = LevelChoiceState{};
        CurrentLevel = CurrentLevelState{};
        Dispatch = GameDispatchState{};
        GameDelayedCalls = z_engine::DelayedCalls{};
        key_click.Clear();
        key_click.AddKey(HGEK_LBUTTON);
        key_escape.Clear();
        key_escape.AddKey(HGEK_ESCAPE);
        IntersectShapes::LoadText("");
        PlaceMapButtons();
        SetOffset(0);
        OneActivePlayer(0);
        // A new game's profile: the thresholds of the data, the map at 700, clouds on.
        ResetProfileState();
        A33_ClearEvent();
    }
    void TearDown() override {
        SetOffset(0);
        WindowRegistry::Init();
        IntersectShapes::Release();
        z_engine::NodeRegistry::Instance().Clear();
        z_engine::Lua::Instance().DoString("NODES = nil FX = nil texts = nil GUI = nil");
        SaveTest::TearDown();
    }
    // The world map's groups as the game initialisation reads them: play and exit stick to the
    // left edge, view and levels to the right.
    static void PlaceMapButtons() {
        MapButtonPositionSet& p = MapButtonPositions;
        const struct {
            AnchoredPosition* at;
            float x, y;
            bool right;
        } places[] = {{&p.play_hide, 92, 850, false},   {&p.play_show, 92, 690, false},
                      {&p.exit_hide, 196, 850, false},  {&p.exit_show, 196, 722, false},
                      {&p.view_hide, 846, 850, true},   {&p.view_show, 846, 720, true},
                      {&p.levels_hide, 948, 870, true}, {&p.levels_show, 948, 704, true}};
        for (const auto& place : places) {
            place.at->base = hgeVector(place.x, place.y);
            place.at->right = place.right;
        }
    }
    // The wide-screen offset of the window.
    static void SetOffset(int offset) {
        GameScreen.window_offset = offset;
        ApplyWideScreenOffset(false);
    }
    // One frame of whole milliseconds, with the input, the tick pulse and the node effects stepped.
    void Frame(int ms) {
        Hge().SetFrameDelta((static_cast<float>(ms) + 0.5f) / 1000.0f);
        Hge().StepFrame();
        InputState::Update();
        TickClock::Frame();
    }
    void Mouse(float x, float y) { Hge().SetMouse(x, y); }
    // The lifetime, in ms, of the effect a node carries; -1 without one.
    static int FxId(const z_engine::NodePtr& node) {
        if (!node || !node->GetFx()) return -1;
        return static_cast<int>(node->GetFx()->GetLifetime() * 1000.0f + 0.5f);
    }
    int Sounds(const std::string& name) const { return CountLog("sound not found [" + name + "]"); }
};

}  // namespace ztest
