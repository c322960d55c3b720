/*
 * Builds a tip from its Lua entry in a8_tips, shows it with a mentor, optional arrows and an
 * animated extra node, and freezes g_int_timer meanwhile. A8_Open resets the single g_tip, builds
 * the nodes and starts the appear fx. A8_Vanish only starts the closing fx; A8_Update notices its
 * end and calls A8_Close, which reports to the handler and gives the timer its former state. The
 * arrows are kept apart from the window node, so fx, position and drawing are applied to both.
 */
#include "game/level/a8_tip_window.h"

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/chain_input.h"
#include "game/level/int_timer.h"
#include "game/level/tip_names.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_keys.h"
#include "game/services/game_log.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

constexpr WindowId kWindow = kWin8Tip;
constexpr int kLeftButton = 1;

TipWindowState g_tip;
KeyBinding TipPressKeys;
KeyBinding TipReleaseKeys;

using z_engine::LuaRef;

z_engine::NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

void Fx(const z_engine::NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

// A missing node or fx counts as finished, so a tip whose window could not be built still gets
// through its appear and vanish phases.
bool FxDone(const z_engine::NodePtr& node) {
    if (!node || !node->GetFx()) return true;
    return node->GetFx()->IsFinished();
}

void Place(const z_engine::NodePtr& node, const hgeVector& at) {
    if (node) node->SetPosition(at.x, at.y, false);
}

// The key of a table, nil when the table is none.
LuaRef Key(const LuaRef& t, const std::string& key) { return t.IsTable() ? t[key] : t; }
LuaRef Item(const LuaRef& t, int i) { return t.IsTable() ? t[i] : t; }

// Without a table the fallback applies, by default (512, 384), the point A8_ArrowDirection treats
// as the middle. Offsets pass (0, 0) instead, so a missing one shifts nothing.
hgeVector Vec(const LuaRef& ref, const hgeVector& fallback = hgeVector(512, 384)) {
    if (!ref.IsTable()) return fallback;
    hgeVector v;
    z_engine::ReadLuaVector(v, ref);
    return v;
}

// The tip's entry; a missing one is logged and every key then reads as its default.
LuaRef TipEntry(const std::string& name) {
    const LuaRef tips = GameData().GetGlobal("a8_tips");
    const LuaRef t = Key(tips, name);
    if (!t.IsTable()) Z_LOGF(EngineLog::Warning, boost::format("a8: a8_tips.%1% missing") % name);
    return t;
}

LuaRef Common() { return Key(GameData().GetGlobal("a8_tips"), "common"); }

void ForEachArrow(const char* fx) {
    for (int i = 0; i < g_tip.arrow_count; ++i) Fx(g_tip.arrow[i], fx);
}

void Draw(const z_engine::NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

// Reads the tip's own entry first, since it names the style that supplies the window node, the
// mentor's place and the OK button. Children are attached in the order mentor, extra node,
// content, and the OK button last.
void Build(int id, bool has_target, float tx, float ty) {
    TipWindowState& s = g_tip;
    const LuaRef t = TipEntry(s.tip_name);
    s.show_always = Key(t, "is_show_always").ToBool();
    const std::string style_name = Key(t, "win_name").ToString();
    const std::string mentor_node = Key(t, "mentor_node").ToString();
    s.close_mode = Key(t, "close_mode").ToInt();
    const std::string data_node = Key(t, "data_node").ToString();
    const LuaRef add = Key(t, "add_node");
    const std::string add_name = Item(add, 1).ToString();
    s.add_fx = Item(add, 2).ToString();
    // An empty fx name means the extra node stands still, and A8_Update then never renews it.
    s.has_add_fx = !s.add_fx.empty();

    const LuaRef style = Key(Key(Common(), "win"), style_name);
    if (!style.IsTable()) Z_LOGF(EngineLog::Warning, boost::format("a8: style [%1%] of %2% missing") % style_name % s.tip_name);
    s.mentor = Node(mentor_node);
    s.mentor_pos = Vec(Key(style, "mentor_pos"), hgeVector(0, 0));
    Place(s.mentor, s.mentor_pos);
    s.window = Node(Key(style, "win_node").ToString());
    const std::string ok_name = Key(style, "button_ok").ToString();
    if (s.window && s.mentor) s.window->AddChild(s.mentor, true);

    s.add_node = Node(add_name);
    s.holder = Node("empty");
    // The holder carries a clone, so the node kept in add_node stays unused as the source for
    // later copies.
    s.add_clone = s.add_node ? s.add_node->CloneNode(true) : z_engine::NodePtr();
    if (s.holder && s.add_clone) s.holder->AddChild(s.add_clone, true);
    if (s.has_add_fx) Fx(s.holder, s.add_fx.c_str());
    if (s.window && s.holder) s.window->AddChild(s.holder, true);
    s.content = Node(data_node);
    if (s.window && s.content) s.window->AddChild(s.content, true);

    s.arrow_count = 0;
    const int mode = Key(t, "arrow_mode").ToInt();
    const LuaRef arrows = Key(t, "pos_arrows");
    // Mode 0 has no arrows and a fixed window, mode 1 one arrow that decides where the window
    // goes, mode 2 a list of arrows with a fixed window.
    if (mode == 0) {
        s.window_pos = Vec(Key(t, "pos_win"));
    } else if (mode == 1) {
        s.arrow_count = 1;
        // A target given by the caller takes precedence over the first position in the data.
        s.arrow_pos[0] = has_target ? hgeVector(tx, ty) : Vec(Item(arrows, 1));
        const int d = A8_ArrowDirection(static_cast<int>(s.arrow_pos[0].x), static_cast<int>(s.arrow_pos[0].y));
        const hgeVector dpos = Vec(Item(Key(style, "arrow_dpos"), d), hgeVector(0, 0));
        // The window stands at an offset from the target that depends on the direction. A target
        // at (100, 300) gives direction 2; with an offset of (250, 0) the window goes to (350,
        // 300).
        s.window_pos = s.arrow_pos[0] + dpos;
        s.arrow_name[0] = A8_ArrowNode(d);
        s.arrow[0] = Node(s.arrow_name[0]);
        Place(s.arrow[0], s.arrow_pos[0]);
    } else if (mode == 2) {
        const LuaRef names = Key(t, "arrow_node");
        int n = arrows.IsTable() ? arrows.Length() : 0;
        // arrow_pos, arrow_name and arrow hold kArrowMax entries, so further ones are dropped
        // before the loop writes.
        if (n > TipWindowState::kArrowMax) {
            Z_LOGF(EngineLog::Warning, boost::format("a8: %1% has %2% arrows, %3% kept") % s.tip_name % n %
                                           TipWindowState::kArrowMax);
            n = TipWindowState::kArrowMax;
        }
        s.arrow_count = n;
        for (int i = 0; i < n; ++i) {
            s.arrow_pos[i] = Vec(Item(arrows, i + 1));
            s.arrow_name[i] = Item(names, i + 1).ToString();
            s.arrow[i] = Node(s.arrow_name[i]);
            Place(s.arrow[i], s.arrow_pos[i]);
        }
        s.window_pos = Vec(Key(t, "pos_win"));
    } else {
        // An unknown mode: no arrows, the window where its descriptor puts it.
        s.window_pos = s.window ? s.window->GetPosition() : hgeVector(512, 384);
    }
    Place(s.window, s.window_pos);
    const LuaRef wide = Key(t, "wide_s");
    // An absent "wide_s" reads as 0, which makes A8_Relayout leave the positions alone.
    s.wide_s = wide.IsNil() ? 0 : wide.ToInt();
    ForEachArrow("a8_arrow_app");

    const LuaRef common = Common();
    s.close_by_click = Key(common, "is_close_by_click").ToBool();
    s.close_time = Key(common, "close_by_click_time").ToInt();
    s.elapsed = 0;

    // Other close modes get no OK button, and A8_Input ignores them, so such a tip waits for a
    // call from elsewhere.
    if (s.close_mode == 0) {
        s.ok_button = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>(ok_name);
        if (s.ok_button) {
            s.ok_button->SetOnClick(&A8_OnOk);
            if (s.window) s.window->AddChild(s.ok_button, true);
        }
    }
    (void)id;
}

}  // namespace

// Sorts the target into 1 to 3 on the left, 4 to 6 on the right, 7 above and 8 below, matching the
// order in A8_ArrowNode. For example (400, 350) lies in the middle band and gives 1, (600, 400)
// gives 6, (100, 300) gives 2 and (500, 300) gives 7.
int A8_ArrowDirection(int tx, int ty) {
    // The middle of the screen first: the window must not cover what it points at.
    if (ty >= 339 && ty < 429) {
        const bool upper = ty < 384;
        if (tx >= 340 && tx < 512) return upper ? 1 : 3;
        if (tx >= 512 && tx < 684) return upper ? 4 : 6;
    }
    // Targets in the band but near the sides also arrive here: (100, 350) gives 2.
    if (tx < 341) return ty < 256 ? 1 : ty < 512 ? 2 : 3;
    if (tx >= 682) return ty < 256 ? 4 : ty < 512 ? 5 : 6;
    return ty < 334 ? 7 : 8;
}

const char* A8_ArrowNode(int d) {
    static const char* const kNodes[] = {"a8_arrow2_lu", "a8_arrow2_l",  "a8_arrow2_ld", "a8_arrow2_ru",
                                         "a8_arrow2_r",  "a8_arrow2_rd", "a8_arrow2_u",  "a8_arrow2_d"};
    // Directions count from 1 and the table from 0, so 5 reads entry 4. A number outside 1 to 8
    // falls back to the first arrow.
    return d >= 1 && d <= 8 ? kNodes[d - 1] : kNodes[0];
}

void A8_Open(int id, bool has_target, float x, float y, TipClosedHandler on_close) {
    WindowRegistry::Open(kWindow);
    // The bindings outlive the tip, so they are cleared before the button is added again at each
    // opening.
    TipPressKeys.Clear();
    TipPressKeys.AddKey(kLeftButton);
    TipReleaseKeys.Clear();
    TipReleaseKeys.AddKey(kLeftButton);
    // Must come before Build, which reads tip_name from g_tip and relies on the defaults for
    // whatever the data leaves out.
    g_tip = TipWindowState{};
    g_tip.tip_id = id;
    g_tip.tip_name = TipName(id);
    g_tip.on_close = on_close;
    GameLog::Write("A8_Open - " + g_tip.tip_name + "\n", false);
    try {
        Build(id, has_target, x, y);
    } catch (const z_engine::Lua::Error&) {
        Z_LOGF(EngineLog::Warning, boost::format("a8: the data of %1% is incomplete") % g_tip.tip_name);
    }
    g_tip.appearing = true;
    g_tip.vanishing = false;
    z_engine::SoundManager::Play("a8_tip", -1000);
    Fx(g_tip.window, "win_tip_app");
    if (WindowRegistry::IsOpen(kWin1Level)) S_INPUT::CancelChain(-1, -1);
    // The timer may already be frozen for another reason; remembering that lets A8_Close restore
    // the state instead of simply releasing it.
    g_tip.timer_held_before = g_int_timer.frozen;
    g_int_timer.frozen = true;
    g_tip.faded = false;
    // Comes after Build, which has stored the unshifted positions and wide_s.
    A8_Relayout();
}

void A8_OpenTip(int id, TipClosedHandler on_close) { A8_Open(id, false, 0, 0, on_close); }
void A8_OpenTipAt(int id, float x, float y, TipClosedHandler on_close) { A8_Open(id, true, x, y, on_close); }

// Also the way for other code to end a tip whose close mode takes no input. The window stays
// registered until A8_Update sees the fx finished.
void A8_Vanish() {
    g_tip.vanishing = true;
    Fx(g_tip.window, "win_tip_dis");
    ForEachArrow("a8_arrow_dis");
}

void A8_OnOk(z_engine::Gui::Button*) { A8_Vanish(); }

void A8_Close() {
    GameLog::Write("A8_Close - " + g_tip.tip_name + "\n", false);
    z_engine::ResourceManager::UnloadGroup("8");
    // Tips marked "is_show_always" keep their profile flag; for the others it is cleared on
    // closing, once the id is known to fit the array.
    if (!g_tip.show_always && g_tip.tip_id >= 0 && g_tip.tip_id < kTips) PlayerProfile.is_tip[g_tip.tip_id] = false;
    // The handler runs while the tip still counts as open and the timer is still frozen.
    if (g_tip.on_close) g_tip.on_close(g_tip.tip_id);
    WindowRegistry::Close(kWindow);
    g_int_timer.frozen = g_tip.timer_held_before;
    g_tip.window.reset();
    g_tip.ok_button.reset();
    for (z_engine::NodePtr& a : g_tip.arrow) a.reset();
}

void A8_Input() {
    TipWindowState& s = g_tip;
    // While the in-game menu is open, Escape and clicks belong to it, so the tip must not react to
    // the same keys.
    if (WindowRegistry::IsOpen(kWin4IngameMenu) || s.appearing || s.vanishing || s.close_mode != 0) return;
    if (key_escape.IsReleased()) {
        A8_Vanish();
        return;
    }
    if (s.ok_button) s.ok_button->UpdateElement();
    // The OK button may just have started the vanish; going on could start the closing fx a second
    // time.
    if (s.vanishing) return;
    // The wait must be exceeded, not just reached: with close_time 500, a click counts from 501
    // ms. The press has to be seen after the wait too, so a release alone does not close the tip.
    if (s.close_by_click && s.elapsed > s.close_time) {
        if (TipPressKeys.IsPressed()) s.click_armed = true;
        if (s.click_armed && TipReleaseKeys.IsReleased()) A8_Vanish();
    }
}

void A8_Update() {
    TipWindowState& s = g_tip;
    if (s.appearing || s.vanishing) {
        // One check serves both phases, since each ends with the window's fx. A vanish started
        // while the tip still appears clears both flags here.
        if (FxDone(s.window)) {
            Fx(s.window, "nofx");
            s.appearing = false;
            if (s.vanishing) {
                s.vanishing = false;
                A8_Close();
                // A8_Close has dropped the window and the arrows, so the rest of the update must
                // not run.
                return;
            }
        }
    }
    // Runs from the opening, so the appear phase counts towards close_time.
    s.elapsed += EngineTime::GetDeltaMs();
    if (s.has_add_fx && s.holder && FxDone(s.holder)) {
        // The animation starts over on a fresh copy, so whatever it changed is undone.
        if (s.window) s.window->RemoveChild(s.holder, false);
        if (s.add_clone) s.holder->RemoveChild(s.add_clone, false);
        s.add_clone = s.add_node ? s.add_node->CloneNode(true) : z_engine::NodePtr();
        if (s.add_clone) s.holder->AddChild(s.add_clone, true);
        Fx(s.holder, s.add_fx.c_str());
        if (s.window) s.window->AddChild(s.holder, true);
    }
}

void A8_Render() {
    TipWindowState& s = g_tip;
    const bool menu = WindowRegistry::IsOpen(kWin4IngameMenu);
    // The faded flag makes each fx start once when the menu opens or closes; without it the fade
    // would start over in every frame.
    if (menu && !s.faded) {
        Fx(s.window, "fadeout_300");
        ForEachArrow("fadeout_300");
        s.faded = true;
    } else if (!menu && s.faded) {
        Fx(s.window, "fadein_300");
        ForEachArrow("fadein_300");
        s.faded = false;
    }
    Draw(s.window);
    for (int i = 0; i < s.arrow_count; ++i) Draw(s.arrow[i]);
}

// Shifts from the stored positions, not from the nodes' current ones, so repeated calls do not add
// up. With an offset of 100, a window stored at x 512 goes to 612 for wide_s 1 and to 412 for 2.
void A8_Relayout() {
    TipWindowState& s = g_tip;
    if (s.wide_s == 0) return;
    const int offset = CurrentWideScreenOffset();
    const float dx = s.wide_s == 1 ? static_cast<float>(offset) : s.wide_s == 2 ? -static_cast<float>(offset) : 0.0f;
    Place(s.window, s.window_pos + hgeVector(dx, 0));
    for (int i = 0; i < s.arrow_count; ++i) Place(s.arrow[i], s.arrow_pos[i] + hgeVector(dx, 0));
}

bool A8_IsOpen() { return WindowRegistry::IsOpen(kWindow); }
// tip_id keeps its value after closing, so the id alone would still match a tip that has gone.
bool A8_IsShowing(int id) { return A8_IsOpen() && g_tip.tip_id == id; }

const TipWindowState& A8_State() { return g_tip; }
