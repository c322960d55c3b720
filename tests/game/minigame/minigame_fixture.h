// Shared set-up of the minigame tests: the world map's test world (map_fixture: the map scene with
// its sheets, one active player, keys bound) with the map scene open, descriptors whose effects
// tell themselves apart by their lifetimes, and three minigames of their own: "mg0" (hidden
// objects, variant 0, three items on sheet 1), "mg1" (variant 1, two items, a reward shell) and
// "md" (the p_diff kind), on the main list in that order. The gameplay log is written to the
// test's folder. A step is one frame of the minigame as the game dispatches it.
#pragma once

#include <string>

#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"
#include "game/app/screen_transition.h"
#include "game/minigame/a28_minigame_pause.h"
#include "game/minigame/diff_minigame.h"
#include "game/minigame/ispy_game.h"
#include "game/minigame/minigame_frame.h"
#include "game/save/game_tables.h"
#include "game/services/game_log.h"
#include "game/widgets/dialog_window.h"
#include "tests/game/map/map_fixture.h"

namespace ztest {

inline const char* const kMinigameDescriptors = R"(
local function d(x, y) return { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function fx(ms, more)
  local t = more or {}
  t.stopflags = t.stopflags or 1
  t.lifetime = ms
  t.pos = t.pos or { -1000, -1000, -1000, -1000 }
  return t
end
local function slide(ms) return fx(ms, { stopflags = 3, motion = { type = 1 }, velocity = { data = { 0, 4000, 4000 } } }) end
for name, ms in pairs({ p_menu_show = 9101, p_menu_hide = 9102, p_help_show = 9103, p_help_hide = 9104,
                        p_ispy_int_main_show = 9501, p_ispy_int_main_hide = 9502,
                        p_ispy_collect_fly_left = 9701, p_ispy_collect_fly_right = 9702 }) do
  FX[name] = slide(ms)
end
for name, ms in pairs({ a30_win_app = 9201, a30_win_dis = 9202, p_tip_app = 9203, p_tip_dis = 9204, p_win_text = 9301,
                        p_win_continue = 9302, p_int_help_ready = 9401, p_ispy_collect_dis = 9601,
                        p_ispy_d_collect_dis = 9602, p_ispy_collect_part_dis = 9603, p_ispy_collect_fx = 9801,
                        p_ispy_d_collect_fx = 9802, p_int_ispy_complete_fx = 9803, p_ispy_complete_object_app = 9901,
                        p_ispy_d_complete_shadow_dis = 9902, p_ispyd_shell_app = 9903, p_ispy_complete_num_dis = 9904 }) do
  FX[name] = fx(ms, { stopflags = 0 })
end
FX.p_int_help_ready.stopflags = 1
IMAGES = { bar = { tex = "none", x = 0, y = 0, w = 100, h = 10, hot_spot = { 0, 0 } },
           pic = { tex = "none", x = 10, y = 20, w = 200, h = 100, hot_spot = { 0, 0 } } }
local function group(x, y) return { type = 0, node_data = d(x, y) } end
for _, name in ipairs({ "p_int_menu_main", "p_int_help_main", "p_int_tip_win_dark", "nt_p_win_text", "n_p_win_continue",
                        "nt_p_start", "p_int_ispy_main", "p_ispy_collect_fly", "p_ispy_hint", "reward", "mg1_int_shadow",
                        "p_ispy_collect_fx", "p_ispy_d_collect_fx", "p_int_ispy_complete_fx" }) do
  NODES[name] = group()
end
NODES.tip = group(512, 300)
-- The minigame's screen changes take a while to uncover.
FX.trans_uncover = fx(100)
NODES.trans_empty_start = group()
NODES.trans_empty_end = { type = 0, fx = "trans_uncover", node_data = d() }
NODES.p_int_button_help_loading_1 = { type = 1, image = "bar", node_data = d(-50, 30) }
NODES.p_int_button_help_loading_2 = { type = 1, image = "bar", node_data = d(-50, 30) }
NODES.mg1_int_full = { type = 1, image = "pic", node_data = d() }
NODES.nt_p_ispyh_int_num = { type = 4, font = "none", text = "", node_data = d() }
for i = 1, 3 do
  NODES[string.format("mg0_part_%02d", i)] = group()
  NODES[string.format("mg0_partsh_%02d", i)] = group()
  NODES[string.format("mg1_int_%02d", i)] = group()
end
NODES.mg0_int_full = group()
NODES.mg0_ispy_01 = group(900, 400)
NODES.mg0_ispy_02 = group(930, 400)
NODES.mg0_ispy_03 = group(2300, 400)
NODES.mg1_ispy_01 = group(600, 300)
NODES.mg1_ispy_02 = group(800, 300)
-- A plain button of the size given (40 a side by default); the window tests use it too.
function test_button(name, w, h)
  return { type = 1, name = name, width = w or 40, height = h or 40, normal_visual = "empty", cover_visual = "empty",
           pressed_visual = "empty", normal_text = "nt_label", cover_text = "nt_label", pressed_text = "nt_label",
           fx_normal_cover = "nofx", fx_cover_cover = "nofx", fx_txt_normal_cover = "nofx", fx_txt_cover_cover = "nofx",
           fx_normal_uncover = "nofx", fx_cover_uncover = "nofx", fx_txt_normal_uncover = "nofx", fx_txt_cover_uncover = "nofx",
           node_data = d() }
end
GUI.p_menu = test_button("p_menu")
GUI.p_tip = test_button("p_tip")
GUI.p_help = test_button("p_help")
)";

inline const char* const kMinigameData = R"(
p_common = { menu_pos_hide = { 950, 860 }, menu_pos_show = { 950, 710 }, help_pos_hide = { 70, 860 },
  help_pos_show = { 70, 700 }, def_help_time = 1000, ispy_pos_int_main_show = { 512, 690 },
  ispy_pos_int_main_hide = { 512, 880 }, ispy_shadow_d = { 4, 5 } }
levels_mode = { mg0 = { name = "p_ispy", music = "mm" }, mg1 = { name = "p_ispy" }, md = { name = "p_diff" } }
levels_levels = { main = { { name = "mg0" }, { name = "mg1", shell = 1 }, { name = "md" } },
                  extra_group_1 = {}, extra_group_2 = {}, gx = {} }
a6_heroopen = { shell_info = { { mode = 3, colnum = 1, nodeobj = "reward", nodefly = "fly" } } }
mg0 = { game_mode = 0, prist_name = "mg0_", num_parts = 3, tip_node = "tip",
  pos_part = { { -100, 0 }, { 0, 0 }, { 100, 0 } }, pos_object = { 0, -10 },
  ispy = { { 1, { 0, 0 }, 0 }, { 1, { 0, 0 }, 0 }, { 1, { 0, 0 }, 1900 } } }
mg1 = { game_mode = 1, prist_name = "mg1_", num_parts = 2, tip_node = "tip", pos_object = { -100, -50 },
  ispy = { { 1, { 0, 0 }, 0 }, { 1, { 0, 0 }, 0 } } }
md = { prist_name = "md_", tip_node = "tip" }
)";

// The panel, the frame's menu and help areas (at their own place for a 4:3 screen), the reward and
// the items, each around the point it is placed on.
inline const char* const kMinigameShapes = R"(
ispy = {
  p_ispy_int_main = { nr = 1, rect = { { 212, 615, 600, 150 } } },
  p_ispy_int_menu = { nr = 1, sx = 0, sy = 0, rect = { { 880, 650, 144, 118 } } },
  p_ispy_int_help = { nr = 1, sx = 0, sy = 0, rect = { { 0, 640, 140, 128 } } },
  p_ispy_shell = { nr = 1, rect = { { 472, 650, 80, 80 } } },
}
for _, name in ipairs({ "mg0_ispy_01", "mg0_ispy_02", "mg0_ispy_03", "mg1_ispy_01", "mg1_ispy_02" }) do
  ispy[name] = { nr = 1, sx = 0, sy = 0, rect = { { -20, -20, 40, 40 } } }
end
)";

class MinigameTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ASSERT_EQ(z_engine::Lua::Instance().DoString(kMinigameDescriptors), 0);
        ASSERT_EQ(GameData().DoString(kMinigameData), 0);
        LoadGameTables(GameData());
        IntersectShapes::LoadText(kMinigameShapes);
        z_engine::Context().user_data_folder = z_engine::ToWide(log_dir_.Str());
        GameLog::SetEnabled(true);
        InitTransition();
        ResetMinigames();
        for (int id : {11, 28}) DialogFrame(id) = DialogWindow{};
        LevelResult = LevelResultState{};
        A33_Open();
    }
    void TearDown() override {
        if (P_Main.active) P_Main.Close();
        ResetMinigames();
        InitTransition();
        GameLog::SetEnabled(false);
        z_engine::Context().user_data_folder.clear();
        A33_Close();
        MapTest::TearDown();
    }
    static void ResetMinigames() {
        P_Main.active = P_Main.input_blocked = P_Main.panels_shown = P_Main.busy = P_Main.kind_busy = false;
        P_Main.finish_started = P_Main.broken = P_Main.tip_shown = P_Main.tip_visible = false;
        P_Main.start_tip_pending = false;
        P_Main.finish_stage = 0;
        P_Main.effects.Reset(80);
        Ispy = IspyGame{};
        PDiff = DiffMinigame{};
    }
    // The level of that name made current as the map's play button does, and its minigame
    // started as the router starts it.
    void Start(const std::string& name, int main_index) {
        PlayerProfile.level_num = main_index;
        SelectCurrentLevel();
        ASSERT_EQ(CurrentLevel.name, name);
        P_Main.Start(name);
    }
    // One frame as the game dispatches it: input, the updates, the drawing (which steps the
    // effects).
    void Step(int ms = 20) {
        Frame(ms);
        if (WindowRegistry::TakesInput(28)) A28_Input();
        P_Main.Input();
        A33_Update();
        if (WindowRegistry::Updates(28)) A28_Update();
        P_Main.Update();
        A33_Render();
        P_Main.Render();
        if (WindowRegistry::Renders(28)) A28_Render();
    }
    void Steps(int ms, int step = 20) {
        for (int t = 0; t < ms; t += step) Step(step);
    }
    void Key(int key) {
        Hge().SetKey(key, true);
        Step();
        Hge().SetKey(key, false);
        Step();
    }
    void ClickAt(float x, float y) {
        Mouse(x, y);
        Key(HGEK_LBUTTON);
    }
    // Where the item is on the screen now.
    static hgeVector ItemAt(int i) {
        return A33_SheetNode(Ispy.item_sheet[i])->GetPosition() + Ispy.item[i]->GetPosition();
    }
    void ClickItem(int i) {
        const hgeVector at = ItemAt(i);
        ClickAt(at.x, at.y);
    }
    std::string GameLogText() const { return log_dir_.Read("gameplay.log"); }

    TempDir log_dir_;
};

}  // namespace ztest
