/*
 * Runs a minigame level from entry to exit: Start builds the shared panels, the tip and the finish
 * texts, then starts the kind that CurrentLevel.mode selects, and later steps forward to that kind
 * until Close. Input is the gatekeeper: it tests the blocking states in a fixed order (transition
 * or reel, broken data, start tip, finish, busy, open tip) and returns at the first that holds. A
 * win enters through StartFinish, after which Input steps only RunFinish until Exit asks for the
 * map. The mode is read anew at each call, so it must stay the same from Start to Close.
 */
#include "game/minigame/minigame_frame.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a33_map_scene.h"
#include "game/minigame/a28_minigame_pause.h"
#include "game/minigame/diff_minigame.h"
#include "game/minigame/ispy_game.h"
#include "game/minigame/minigame_nodes.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_keys.h"
#include "game/services/game_log.h"
#include "game/services/transition_request.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

P_MAIN P_Main;

namespace {

using namespace minigame;
using z_engine::LuaRef;
using z_engine::NodePtr;

constexpr WindowId kWindow = kWin32Minigame;
constexpr int kEffectLayer = 80;
constexpr int kStartTipMs = 1400;
constexpr int kStartSoundMs = 100;
constexpr int kTipGuardMs = 500;
constexpr int kTipFadeMs = 1000;
constexpr int kMinBarWidth = 2;
constexpr int kMusicFadeOutMs = 1500;
constexpr int kMusicFadeInMs = 3000;

bool IsIspy() { return CurrentLevel.mode == "p_ispy"; }
bool IsDiff() { return CurrentLevel.mode == "p_diff"; }

// Binds a plain function to the click; the small forwarding functions below exist because a member
// of P_Main cannot be passed here. The result may be empty, so its users test it first.
MinigameButtonPtr Button(const std::string& name, void (*click)()) {
    MinigameButtonPtr b = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>(name);
    if (b) b->SetOnClick([click](z_engine::Gui::Button*) { click(); });
    return b;
}

// The node plays the effect from where it stands to the point.
void PlayTo(const NodePtr& node, const std::string& fx, const hgeVector& to) {
    if (!node) return;
    // Read before the new effect is started, so the movement begins at the node's place from
    // before that effect touched it.
    const hgeVector from = node->GetPosition();
    node->StartFx(fx);
    if (const auto effect = node->GetFx()) effect->Play(from.x, from.y, to.x, to.y);
}

void PlayStartSound() { PlaySound("p_start"); }

// A global table of the game data; nil when it is missing.
LuaRef DataTable(const std::string& name) { return GameData().GetGlobal(name); }

// t[key] of a table, nil for anything else.
LuaRef Field(const LuaRef& t, const std::string& key) { return t.IsTable() ? t[key] : t; }

// A missing entry gives (0, 0), so the panels get a position even when "p_common" lacks one.
hgeVector Point(const LuaRef& t, const std::string& key) {
    const LuaRef v = Field(t, key);
    if (!v.IsTable()) return hgeVector(0, 0);
    hgeVector p;
    z_engine::ReadLuaVector(p, v);
    return p;
}

// The minigame's music, from its level's entry of "levels_mode".
std::string MusicOf(const std::string& level) { return Field(Field(DataTable("levels_mode"), level), "music").ToString(); }

void MenuClicked() { P_Main.OnMenuButton(); }
void TipClicked() { P_Main.OpenTip(); }
void HelpClicked() { P_Main.OnHelpButton(); }

}  // namespace

// Asked twice for one win: StartFinish uses it to decide who records the win, RunFinish to choose
// between the win text and stage 4. Both must get the same answer, so the variant may not change
// in between.
bool P_MAIN::KindTakesOverFinish() const { return IsIspy() && Ispy.variant == 1; }

void P_MAIN::Start(const std::string& level) {
    WindowRegistry::Open(kWindow);
    active = true;
    input_blocked = false;
    name = level;
    busy = false;
    kind_busy = false;
    broken = false;
    const LuaRef own = DataTable(name);
    std::string missing;
    // Tested ahead of the kind's Start, which indexes these entries without looking again. Only
    // the hidden-object kind names further entries it needs; otherwise the table itself is enough.
    if (!own.IsTable())
        missing = "its table";
    else if (IsIspy())
        missing = IspyGame::MissingData(name);
    if (!missing.empty()) {
        // Without it nothing can be built: the minigame is left for the map, nothing recorded.
        Z_LOG(EngineLog::Error, "minigame [" + name + "]: the game data lacks " + missing + "; back to the map");
        // Start goes on and builds the shared panels, so the frame can be drawn, but the kind is
        // neither started here nor stopped in Close. Input then asks for the way back to the map.
        broken = true;
    }

    const LuaRef common = DataTable("p_common");
    // The base points keep the positions as the data gives them. UpdateWide derives the working
    // points from them each time, so repeated calls do not add up the wide-screen offset.
    base_menu_hide = menu_hide = Point(common, "menu_pos_hide");
    base_menu_show = menu_show = Point(common, "menu_pos_show");
    base_help_hide = help_hide = Point(common, "help_pos_hide");
    base_help_show = help_show = Point(common, "help_pos_show");
    BuildPanels();
    BuildHelp();
    help.duration = Field(common, "def_help_time").ToInt();
    // The minigame's own recharge time replaces the common default only when it is above 0; a
    // missing entry leaves the default in force.
    const int own_time = Field(own, "help_time").ToInt();
    if (own_time > 0) help.duration = own_time;

    tip_shown = tip_visible = false;
    tip_window = Node(Field(own, "tip_node").ToString());
    tip_point = tip_window->GetPosition();
    tip_shade = Node("p_int_tip_win_dark");
    StartFx(tip_window, "noalpha");
    StartFx(tip_shade, "noalpha");

    finish_started = LevelResult.minigame_finished = false;
    finish_stage = 0;
    win_text = Node("nt_p_win_text");
    continue_prompt = Node("n_p_win_continue");
    StartFx(win_text, "noalpha");
    StartFx(continue_prompt, "noalpha");

    start_tip_pending = !broken && Field(own, "is_start_show_tip").ToBool();
    start_tip_timer.Start(kStartTipMs);
    effects.Reset(kEffectLayer);
    // A fresh list drops calls still waiting from an earlier minigame, so its start sound cannot
    // play into this one.
    calls = z_engine::DelayedCalls{};
    z_engine::SoundManager::PlayMusic(MusicOf(CurrentLevel.name), kMusicFadeOutMs, kMusicFadeInMs);
    calls.Add(&PlayStartSound, kStartSoundMs);
    GameLog::Write((boost::format("--- MINIGAME START - %1% ---\n") % name).str(), true);
    play_time = 0;

    if (!broken) {
        if (IsIspy()) Ispy.Start(name);
        if (IsDiff()) PDiff.Start(name);
        if (PlayerProfile.is_show_tips && name == "p_ispyh_1") A30_Open("p_ispy_tutorial");
        if (PlayerProfile.is_show_tips && name == "p_ispyd_1") A30_Open("p_ispyd_tutorial");
    }
    effects.Play("nt_p_start", "");
    A33_HideSpyMarks(true);
    panels_shown = false;
    // The order matters: the kind is already started, because UpdateWide forwards to it, and
    // panels_shown is still false, so the panels are put at their hidden points. ShowPanels then
    // moves them in from there.
    UpdateWide();
    ShowPanels();
}

void P_MAIN::BuildPanels() {
    menu_panel = Node("p_int_menu_main");
    menu_button = Button("p_menu", &MenuClicked);
    // Built and bound, but on no panel and never stepped: no click reaches it.
    tip_button = Button("p_tip", &TipClicked);
    AddChild(menu_panel, menu_button);
    Place(menu_panel, menu_hide);
}

void P_MAIN::BuildHelp() {
    HelpCharge& c = help;
    help_panel = Node("p_int_help_main");
    c.holder = Node("empty");
    c.button = Button("p_help", &HelpClicked);
    c.bar_back = Node("p_int_button_help_loading_1");
    c.bar = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::SpriteNode>("p_int_button_help_loading_2");
    c.x = c.y = c.w = c.h = 0;
    if (c.bar) {
        // The full frame is measured before it is narrowed. Read afterwards, the width would be
        // kMinBarWidth and the bar could never grow past it.
        c.bar->sprite.GetTextureRect(&c.x, &c.y, &c.w, &c.h);
        c.bar->sprite.SetTextureRect(c.x, c.y, static_cast<float>(kMinBarWidth), c.h, true);
    }
    c.holder->RemoveAllChildren(false);
    c.ready = false;
    c.elapsed = 0;
    c.percent = 0;
    c.bar_width = 0;
    c.full_width = static_cast<int>(c.w);
    AddChild(c.holder, c.button);
    AddChild(c.holder, c.bar_back);
    AddChild(c.holder, c.bar);
    // Hidden until HelpRecharge fills the bar; from then on the button and the bar take turns, one
    // visible while the other is not.
    if (c.button) c.button->SetVisible(false);
    AddChild(help_panel, c.holder);
    Place(help_panel, help_hide);
}

void P_MAIN::Close() {
    WindowRegistry::Close(kWindow);
    effects.StopAll();
    z_engine::ResourceManager::UnloadGroup("500");
    // The window, effects, resources and map marks are put back even when no minigame runs; the
    // kind is stopped only if Start really started it.
    if (active) {
        active = false;
        if (!broken) {
            if (IsIspy()) Ispy.Stop();
            if (IsDiff()) PDiff.Stop();
        }
    }
    A33_AttachSpyMarks();
    A33_HideSpyMarks(false);
}

void P_MAIN::Input() {
    // While the reel is open nothing below is reached, so the start tip's timer is not stepped and
    // the tip waits for the reel to close.
    if (!active || input_blocked || IsTransitionRunning() || WindowRegistry::IsOpen(kWin30Reel)) return;
    if (broken) {
        RequestTransition(TransitionId::MinigameToMap);
        return;
    }
    if (start_tip_pending) {
        if (start_tip_timer.Update()) {
            start_tip_pending = false;
            OpenTip();
        }
        return;
    }
    // Tested before busy on purpose: Solve leaves busy set, and the finish sequence must still run
    // after it.
    if (finish_started) {
        RunFinish();
        return;
    }
    if (busy) return;
    if (tip_shown) {
        // The guard ignores releases during the first 500 ms, so the click that is still under way
        // when the tip opens does not close it at once.
        if (tip_guard.Update() && (key_click.IsReleased() || key_escape.IsReleased())) {
            StartFx(tip_window, "a30_win_dis");
            StartFx(tip_shade, "p_tip_dis");
            tip_shown = false;
            // tip_shown ends here and input flows again, while tip_visible stays set for another
            // kTipFadeMs so that Render keeps drawing the tip during its closing effect.
            tip_fade.Start(kTipFadeMs);
            PlaySound("menu_up");
            A33_HoldInput(false);
        }
        return;
    }
    if (tip_visible && tip_fade.Update()) tip_visible = false;
    // Reached only when no gate above has returned, so time spent in the start tip, an open tip or
    // the finish sequence is not counted.
    play_time += EngineTime::GetDeltaMs();
    if (IsIspy()) Ispy.Input();
    if (IsDiff()) PDiff.Input();
    // Read after the kind's own Input, which may just have set it. While it is set, the panel
    // buttons do not react and the help button does not recharge.
    if (kind_busy) return;
    if (panels_shown) {
        if (key_escape.IsReleased()) {
            OnMenuButton();
            return;
        }
        if (menu_button) menu_button->UpdateElement();
        if (help.ready && help.button) help.button->UpdateElement();
    }
    if (help.ready) return;
    HelpRecharge();
}

void P_MAIN::HelpRecharge() {
    HelpCharge& c = help;
    c.elapsed += EngineTime::GetDeltaMs();
    // A duration of 0 or less has nothing to divide by: such help is ready at this first step.
    if (c.duration > 0) c.percent = static_cast<float>(c.elapsed * 100.0 / c.duration);
    c.bar_width = static_cast<int>(c.full_width * c.percent / 100.0);
    c.bar_width = std::max(std::min(c.bar_width, c.full_width), kMinBarWidth);
    if (c.bar) c.bar->sprite.SetTextureRect(c.x, c.y, static_cast<float>(c.bar_width), c.h, true);
    if (c.elapsed < c.duration) return;
    c.ready = true;
    if (c.button) c.button->SetVisible(true);
    if (c.bar_back) c.bar_back->SetVisible(false);
    if (c.bar) c.bar->SetVisible(false);
    const int id = effects.Play("p_int_help_ready", "p_int_help_ready");
    const int slot = effects.SlotOf(id);
    // SlotOf may give a negative slot, and then there is no node to place. Otherwise the effect is
    // moved to where the help panel stands.
    if (slot >= 0 && help_panel) Place(effects.NodeAt(slot), help_panel->GetPosition());
    PlaySound("p_solve_ready");
}

// A chain of stages, each left when its timer has run out: 0 waits 500 ms and completes the kind,
// 1 waits 3000 ms, 2 shows the win text for 3500 ms, 3 waits for a click or Escape, 5 exits after
// 10 ms. Stage 4 replaces 2 and 3 when the kind ends the sequence itself. The tests stand in stage
// order, so a stage set by one test is looked at by the later ones in the same call.
void P_MAIN::RunFinish() {
    if (finish_stage == 0 && finish_timer.Update()) {
        finish_stage = 1;
        finish_timer.Start(3000);
        if (IsIspy()) Ispy.Complete();
        if (IsDiff()) PDiff.Complete();
        HidePanels();
    }
    if (finish_stage == 1 && finish_timer.Update()) {
        if (KindTakesOverFinish()) {
            finish_stage = 4;
            finish_timer.Start(100);
        } else {
            finish_stage = 2;
            finish_timer.Start(3500);
            StartFx(win_text, "p_win_text");
            PlaySound("p_finish");
        }
    }
    if (finish_stage == 2 && finish_timer.Update()) {
        finish_stage = 3;
        StartFx(continue_prompt, "p_win_continue");
    }
    if (finish_stage == 3 && (key_click.IsReleased() || key_escape.IsReleased())) {
        finish_stage = 5;
        finish_timer.Start(10);
    }
    // Stage 4 does not advance here: it hands input back to the kind, whose own end of the game
    // leads out.
    if (finish_stage == 4 && finish_timer.Update()) {
        if (IsIspy()) Ispy.Input();
        if (IsDiff()) PDiff.Input();
        return;
    }
    if (finish_stage == 5 && finish_timer.Update()) Exit();
}

void P_MAIN::Update() {
    if (!active) return;
    // Stepped before the test below, so the delayed start sound also plays with broken data, under
    // the reel or before the start tip.
    calls.Update(-1);
    if (broken || WindowRegistry::IsOpen(kWin30Reel) || start_tip_pending) return;
    if (IsIspy()) Ispy.Update();
    if (IsDiff()) PDiff.Update();
}

// The order is the layering: the kind lies lowest, then the panels, the tip, the effects and the
// finish texts. Draw also updates the node, so a node that is skipped here does not advance.
void P_MAIN::Render() {
    if (!active) return;
    if (!broken) {
        if (IsIspy()) Ispy.Render();
        if (IsDiff()) PDiff.Render();
    }
    Draw(menu_panel);
    Draw(help_panel);
    if (tip_visible) {
        Draw(tip_shade);
        Draw(tip_window);
    }
    effects.UpdateAndRender();
    if (finish_started) {
        Draw(win_text);
        Draw(continue_prompt);
    }
}

void P_MAIN::UpdateWide() {
    StartFx(menu_panel, "nofx");
    StartFx(help_panel, "nofx");
    const float o = static_cast<float>(CurrentWideScreenOffset());
    // The menu moves by plus the offset and the help panel by minus the offset. With an offset of
    // 100, a menu x of 900 becomes 1000 and a help x of 100 becomes 0.
    menu_show = hgeVector(base_menu_show.x + o, base_menu_show.y);
    menu_hide = hgeVector(base_menu_hide.x + o, base_menu_hide.y);
    help_show = hgeVector(base_help_show.x - o, base_help_show.y);
    help_hide = hgeVector(base_help_hide.x - o, base_help_hide.y);
    Place(menu_panel, panels_shown ? menu_show : menu_hide);
    Place(help_panel, panels_shown ? help_show : help_hide);
    if (!active || broken) return;
    if (IsIspy()) Ispy.UpdateWide();
    if (IsDiff()) PDiff.UpdateWide();
}

void P_MAIN::ShowPanels() {
    PlayTo(menu_panel, "p_menu_show", menu_show);
    PlayTo(help_panel, "p_help_show", help_show);
    if (!broken) {
        if (IsIspy()) Ispy.ShowInterface();
        if (IsDiff()) PDiff.ShowInterface();
    }
    panels_shown = true;
}

void P_MAIN::HidePanels() {
    PlayTo(menu_panel, "p_menu_hide", menu_hide);
    PlayTo(help_panel, "p_help_hide", help_hide);
    if (active && !broken) {
        if (IsIspy()) Ispy.HideInterface();
        if (IsDiff()) PDiff.HideInterface();
    }
    panels_shown = false;
}

// Sets both flags: tip_shown makes Input wait for the closing click, tip_visible makes Render
// draw. The map's input is held here and released where Input closes the tip, so the two calls
// must stay paired.
void P_MAIN::OpenTip() {
    tip_shown = tip_visible = true;
    tip_guard.Start(kTipGuardMs);
    Place(tip_window, tip_point);
    StartFx(tip_window, "a30_win_app");
    StartFx(tip_shade, "p_tip_app");
    PlaySound("m_reel");
    A33_HoldInput(true);
}

void P_MAIN::OnMenuButton() { A28_Open(); }

void P_MAIN::OnHelpButton() { Hint(); }

// Spends the charge: elapsed returns to 0 and the bar takes the button's place, so HelpRecharge
// starts over on a later Input. Unlike in Solve, busy is set only for the length of the call.
void P_MAIN::Hint() {
    busy = true;
    if (IsIspy()) Ispy.Hint();
    if (IsDiff()) PDiff.Hint();
    HelpCharge& c = help;
    c.ready = false;
    c.elapsed = 0;
    if (c.button) c.button->SetVisible(false);
    if (c.bar_back) c.bar_back->SetVisible(true);
    if (c.bar) c.bar->SetVisible(true);
    busy = false;
    GameLog::Write("- hint\n", true);
}

void P_MAIN::Solve() {
    busy = true;
    if (IsIspy()) Ispy.Solve();
    if (IsDiff()) PDiff.Solve();
    GameLog::Write("- solve\n", true);
}

void P_MAIN::Abort() {
    if (broken) return;
    if (IsIspy()) Ispy.Abort();
    if (IsDiff()) PDiff.Abort();
}

// Input sees finish_started on its next step and runs the sequence from stage 0 after 500 ms. The
// win is recorded at once rather than at the end, unless the kind does so itself.
void P_MAIN::StartFinish() {
    finish_started = LevelResult.minigame_finished = true;
    finish_stage = 0;
    finish_timer.Start(500);
    if (!KindTakesOverFinish()) RecordWin();
}

void P_MAIN::Exit() { RequestTransition(TransitionId::MinigameToMap); }

void P_MAIN::RecordWin() {
    LevelResult.minigame_ms = play_time;
    LevelWin();
}
