/*
 * Plays reels: lists of actions read from the game data, run one at a time. LoadReel turns a Lua
 * reel into g_reel.actions, StartAction carries out the current one, and A30_Update moves on
 * through Advance when its time is up. A negative time means waiting; a click in A30_Input or a
 * call of A30_Continue turns it into 0, and the next update ends the action. Reels end through
 * A30_Stop, which settles what follows and resets the state before the map is asked for a pending
 * reel.
 */
#include "game/map/a30_reel_player.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/map/a16_player_name.h"
#include "game/map/a33_map_events.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_hero_window.h"
#include "game/progress/awards.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/save/map_tables.h"
#include "game/services/game_keys.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

bool ReelRunning = false;
std::string ReelRestriction;
std::string ReelName;
// Counts the calls of A30_Continue across reels; opening or stopping a reel doesn't reset it.
int ReelContinues = 0;

namespace {

using z_engine::NodePtr;

constexpr WindowId kWindow = kWin30Reel;
// These three stand in an action's ttime in place of a time. The first two wait for a click after
// at least 500 or 1000 ms, the third for A30_Continue.
constexpr int kClickAfter500 = -1;
constexpr int kClickAfter1000 = -10;
constexpr int kWaitContinue = -2;
constexpr int kShortWaitMs = 500;
constexpr int kFinalAward = 51;

ReelPlayerState g_reel;

// The nodes of the current action; each action builds its own and drops the last one's.
struct ReelNodes {
    // A click action uses holder and target. A window action uses window with its children, and
    // arrow, which is placed and drawn on its own.
    NodePtr holder, target, window, face, arrow;
    boost::shared_ptr<z_engine::TextNode> text, title;
    DialogButtonPtr ok, yes, no;
};
ReelNodes g_nodes;

// The hero's page covers the map: the exit group waits under it for the next action.
bool g_exit_away = false;

// The clamp keeps the index inside the array but doesn't make the action meaningful: with no reel
// loaded this still returns some slot, so callers check loaded first.
ReelAction& Current() { return g_reel.actions[std::clamp(g_reel.position, 0, kReelMaxActions - 1)]; }

bool IsWindow(const std::string& type) { return type == "win_empty" || type == "win_ok" || type == "win_yes_no"; }

// While the player is asked whether to leave, the reel holds where it is, out of sight; it goes on
// when the answer is no.
bool Held() { return WindowRegistry::IsOpen(kWin10ExitConfirm); }

// A text of the shared texts table; a missing one shows empty with a log line.
std::string ReelText(const std::string& table, const std::string& key) {
    const std::string text = DialogText(table, key);
    if (text.empty() && !key.empty())
        Z_LOG(EngineLog::Error, "A30: texts." + table + "[" + key + "] is missing");
    return text;
}

void ReadAction(const LuaRef& entry, ReelAction& a) {
    using namespace MapTables;
    // Fields that don't belong to the type keep their defaults, and nothing of an earlier reel in
    // this slot remains.
    a = ReelAction{};
    a.type = Text(entry, "type");
    a.ttime = Int(entry, "ttime");
    const std::string& t = a.type;
    if (t == "click" || t == "a3_forb" || IsWindow(t) || t == "a3_open_hero" || t == "int_buttons" || t == "award" ||
        t == "reel")
        a.data = Text(entry, "data");
    if (IsWindow(t)) {
        a.text_node = Text(entry, "text_node");
        a.win_node = Text(entry, "win_node");
        a.arrow_name = Text(entry, "arrow_name");
        const hgeVector arrow = Pair(Field(entry, "arrow_pos"));
        a.arrow_x = arrow.x;
        a.arrow_y = arrow.y;
        a.wide_s = Int(entry, "wide_s");
    }
    if (IsWindow(t) || t == "a3_open_hero") a.face = Text(entry, "face");
    if (IsWindow(t) || t == "bubble_add") {
        const hgeVector pos = Pair(Field(entry, "pos"));
        a.x = pos.x;
        a.y = pos.y;
    }
    if (t == "win_ok") a.ok_name = Text(entry, "ok_name");
    if (t == "win_yes_no") {
        a.yes_name = Text(entry, "yes_name");
        a.no_name = Text(entry, "no_name");
        a.yes_goto = Int(entry, "yes_goto");
        a.no_goto = Int(entry, "no_goto");
    }
    if (t == "feat_event") a.event_name = Text(entry, "event_name");
    if (t == "bubble_add" || t == "feat_goto") a.num = Int(entry, "num");
    // These actions get a fixed pause of 500 ms where the data asks for a click, so they go on by
    // themselves.
    if ((t == "bubble_add" || t == "bubble_del" || t == "feat_goto") && a.ttime == kClickAfter500) a.ttime = kShortWaitMs;
}

void PlaceAt(const NodePtr& node, float x, float y) {
    if (node) node->SetPosition(x, y, true);
}

void BuildWindow(const ReelAction& a) {
    ReelNodes& n = g_nodes;
    n.text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(a.text_node);
    if (n.text) n.text->SetText(ReelText("a30_reel", a.data));
    n.window = DialogNode(a.win_node);
    if (n.window) n.window->AddChild(n.text, true);
    n.face = DialogNode("a30_face_" + a.face);
    n.window->AddChild(n.face, true);
    n.title = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a30_title");
    if (n.title) n.title->SetText(ReelText("pers_names", a.face));
    n.window->AddChild(n.title, true);
    // The click function is captured by value, because the button outlives this call.
    const auto button = [&](const std::string& name, void (*click)()) {
        DialogButtonPtr b = DialogButton(name, [click](z_engine::Gui::Button*) { click(); });
        if (b) n.window->AddChild(b, true);
        return b;
    };
    // Clears the buttons of the window before, so A30_Input can't step one that is no longer
    // shown.
    n.ok = n.yes = n.no = DialogButtonPtr();
    if (a.type == "win_ok") n.ok = button(a.ok_name, &A30_OnOk);
    if (a.type == "win_yes_no") {
        n.yes = button(a.yes_name, &A30_OnYes);
        n.no = button(a.no_name, &A30_OnNo);
    }
    PlaceAt(n.window, a.x, a.y);
    StartNodeFx(n.window, "a30_win_app");
    n.arrow = DialogNode(a.arrow_name);
    PlaceAt(n.arrow, a.arrow_x, a.arrow_y);
    StartNodeFx(n.arrow, "a30_arrow_app");
    // The wait for a click starts anew with this window; time gathered under an earlier action
    // doesn't count.
    g_reel.click_wait = 0;
    // The window and arrow stand at their plain positions here; this adds the wide-screen shift
    // and needs both nodes already stored.
    A30_Relayout();
    z_engine::SoundManager::Play("m_reel", -1000);
}

void IntButtons(const std::string& data) {
    // The four commands for the whole interface work in a map reel only, while those for the
    // buttons work in any area.
    const bool map = g_reel.area == "a3_map";
    if (map && data == "show_all") A3_ShowAll();
    if (map && data == "hide_all") A3_HideAll();
    if (map && data == "fast_show_all") A3_FastShowAll();
    if (map && data == "fast_hide_all") A3_FastHideAll();
    if (data == "show_a3_but") A3_ShowButtons();
    if (data == "hide_a3_but") A3_HideButtons();
    if (data == "fast_show_a3_but") A3_FastShowButtons();
    if (data == "fast_hide_a3_but") A3_FastHideButtons();
}

// On the map the way out stays in sight under every action: an action that puts the interface
// away leaves the exit group where it is (snapped back after a fast hide), and the hero's page puts
// it away only until the next action.
void KeepTheWayOut(const ReelAction& a) {
    if (g_reel.area != "a3_map" || !WindowRegistry::IsOpen(kWin3Map)) return;
    if (a.type == "a3_open_hero") {
        A3_ShowExit(false, true);
        g_exit_away = true;
    } else if (a.type == "int_buttons" && a.data.find("hide") != std::string::npos) {
        // The search from position 0 tests for a prefix: "fast_hide_all" snaps the exit group
        // back, "hide_all" doesn't.
        A3_ShowExit(true, a.data.rfind("fast_", 0) == 0);
    } else if (g_exit_away) {
        A3_ShowExit(true, false);
        g_exit_away = false;
    }
}

void StartAction() {
    if (!g_reel.loaded) return;
    // The time, the closing phase and the answer belong to one action. An answer left over from a
    // yes/no window would make a later action follow a goto.
    g_reel.elapsed = 0;
    g_reel.closing = false;
    g_reel.answer = -1;
    const ReelAction& a = Current();
    const std::string& t = a.type;
    if (t == "click") {
        g_nodes.holder = DialogNode("empty");
        g_nodes.target = DialogNode(a.data);
        // The holder takes over the target's place and the target moves to its origin, so the
        // picture stays where it was. The two nodes can then run separate effects: the live one on
        // the target, appearing and disappearing on the holder.
        const hgeVector at = g_nodes.target->GetPosition();
        PlaceAt(g_nodes.holder, at.x, at.y);
        g_nodes.target->SetPosition(0, 0, true);
        g_nodes.holder->AddChild(g_nodes.target, true);
        StartNodeFx(g_nodes.target, "a30_click_live");
        StartNodeFx(g_nodes.holder, "a30_click_app");
        g_reel.click_wait = 0;
    } else if (t == "a3_forb") {
        ReelRestriction = a.data;
    } else if (t == "int_buttons") {
        IntButtons(a.data);
    } else if (t == "new_player") {
        A16_Open(0);
    } else if (IsWindow(t)) {
        BuildWindow(a);
    } else if (t == "a3_open_hero") {
        A6_Open(a.face, a.data, 1);
    } else if (t == "reel") {
        // Names the reel to follow. It isn't started here: A30_Stop leaves the name in the
        // profile, and the map is asked for the pending reel after this one has closed.
        PlayerProfile.reel_name = a.data;
        g_reel.reel_action_seen = true;
    } else if (t == "feat_event") {
        A33_StartEvent(g_reel.event_override ? g_reel.override_name : a.event_name);
    } else if (t == "bubble_add") {
        A33_ShowBubble(a.num, a.x, a.y);
    } else if (t == "bubble_del") {
        A33_HideBubble();
    } else if (t == "feat_goto") {
        A33_ScrollTo(static_cast<float>(a.num));
    } else if (t == "award") {
        if (a.data == "AWARD_ACH_DONE") UnlockAwardDirect(kFinalAward);
    }
    // The action may have ended the reel or replaced it.
    if (g_reel.loaded && &Current() == &a) KeepTheWayOut(a);
}

// The answer picks the way: 0 takes yes_goto, 1 takes no_goto, and -1 the next action. Gotos count
// from 0 although the Lua list counts from 1, so a goto of 4 leads to the fifth entry.
void Advance() {
    const ReelAction& a = Current();
    int next = g_reel.position + 1;
    if (g_reel.answer == 0) next = a.yes_goto;
    if (g_reel.answer == 1) next = a.no_goto;
    // A goto outside the list, below it too, ends the reel like its end.
    if (next < 0 || next >= g_reel.count) {
        A30_Stop();
        return;
    }
    g_reel.position = next;
    StartAction();
}

// The nodes are dropped and the window is closed before the map is asked, because the reel that
// may start then uses the same nodes and the same window.
void Close() {
    g_nodes = ReelNodes{};
    WindowRegistry::Close(kWindow);
    if (WindowRegistry::IsOpen(kWin3Map)) A3_StartPendingReel();
}

// Starts a disappear effect; false when the descriptors lack it (nothing is then left to finish).
bool StartCloseFx(const NodePtr& node, const std::string& fx) {
    const LuaRef table = z_engine::Lua::Instance().GetGlobal("FX");
    if (!node || !MapTables::Field(table, fx).IsTable()) return false;
    node->StartFx(fx);
    return true;
}

bool FxDone(const NodePtr& node) { return !node || !node->GetFx() || node->GetFx()->IsFinished(); }

// Loads the reel; false (logged) when the data has no such reel or a malformed one.
bool LoadReel(const std::string& name) {
    const LuaRef reels = GameData().GetGlobal("a30_reel");
    const LuaRef reel = MapTables::Field(reels, name);
    if (!reel.IsTable()) {
        Z_LOG(EngineLog::Error, "A30_Open: reel [" + name + "] is not in a30_reel; it is refused");
        return false;
    }
    // A Lua error from any action refuses the whole reel. Loaded is set after the last action has
    // been read, so a half-read reel is never played.
    try {
        g_reel.area = MapTables::Text(reel, "area");
        const LuaRef actions = MapTables::Field(reel, "actions");
        // Actions beyond kReelMaxActions are dropped, since the array has no room for them.
        g_reel.count = actions.IsTable() ? std::min(actions.Length(), kReelMaxActions) : 0;
        for (int i = 0; i < g_reel.count; ++i) ReadAction(MapTables::Item(actions, i + 1), g_reel.actions[i]);
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "A30_Open: reel [" + name + "] is malformed; it is refused");
        return false;
    }
    g_reel.loaded = true;
    g_reel.position = 0;
    return true;
}

}  // namespace

void A30_Open(const std::string& requested) {
    WindowRegistry::Open(kWindow);
    ReelRunning = true;
    ReelRestriction = "all";
    g_reel.loaded = false;
    g_reel.position = 0;
    g_reel.count = 0;
    g_reel.reel_action_seen = false;
    g_nodes = ReelNodes{};
    std::string name = requested;
    const bool tips = PlayerProfile.is_show_tips;
    // The replacement comes before ReelName is set, so the rest of the reel code sees the name
    // that is really played.
    if (name == "gamestart" && !tips) name = "gamestart_notips";
    ReelName = name;
    // With tips off these four are skipped. The pending name is cleared, as it would otherwise ask
    // for the same reel again, and A30_Stop still runs to close the window registered above.
    if (!tips && (name == "e1_plant" || name == "p_ispy_tutorial" || name == "p_ispyd_tutorial" || name == "shellspy")) {
        PlayerProfile.reel_name.clear();
        A30_Stop();
        return;
    }
    g_reel.event_override = false;
    if (!LoadReel(name)) {
        // A pending reel the data lacks (a save of another version) would be asked for again
        // at every visit of the map.
        if (PlayerProfile.reel_name == requested || PlayerProfile.reel_name == name) PlayerProfile.reel_name.clear();
        A30_Stop();
        return;
    }
    // A reel of no actions has nothing to enter.
    if (g_reel.count == 0) {
        A30_Stop();
        return;
    }
    // Over an interface still away (back from a minigame) the way out comes first.
    if (g_reel.area == "a3_map" && WindowRegistry::IsOpen(kWin3Map) && !A3_GroupsShown()) A3_ShowExit(true, false);
    StartAction();
}

void A30_Stop() {
    // A reel that is cut short must not lose its successor, so the remaining actions are searched
    // for one. With six actions, a stop at position 2 still finds a "reel" action at position 5.
    // The search begins at the current action and takes the first match.
    for (int i = std::max(g_reel.position, 0); i < g_reel.count; ++i)
        if (g_reel.actions[i].type == "reel") {
            PlayerProfile.reel_name = g_reel.actions[i].data;
            g_reel.reel_action_seen = true;
            break;
        }
    // A map reel that names no reel to follow would start again each time it ends on the map.
    if (g_reel.loaded && g_reel.area == "a3_map" && !g_reel.reel_action_seen && PlayerProfile.reel_name == ReelName)
        PlayerProfile.reel_name.clear();
    // All of this is reset before Close, which may start the next reel on the same state;
    // resetting afterwards would wipe that reel out.
    g_reel.loaded = false;
    g_reel.count = 0;
    g_reel.position = 0;
    ReelRunning = false;
    ReelRestriction.clear();
    g_reel.event_override = false;
    if (g_exit_away && WindowRegistry::IsOpen(kWin3Map)) A3_ShowExit(true, false);
    g_exit_away = false;
    Close();
}

void A30_Continue() {
    ++ReelContinues;
    // Affects an action that waits for this call and no other; a timed action or one waiting for a
    // click keeps its time.
    if (g_reel.loaded && Current().ttime == kWaitContinue) Current().ttime = 0;
}

// Call it after A30_Open, which clears the override, and before the reel reaches its feat_event
// action. A30_Open starts the first action itself, so for an event in that place the call comes
// too late. The override lasts until the reel ends.
void A30_SetEventOverride(const std::string& name) {
    g_reel.event_override = true;
    g_reel.override_name = name;
}

void A30_Relayout() {
    if (!g_reel.loaded) return;
    const ReelAction& a = Current();
    if (!IsWindow(a.type) || a.wide_s == 0) return;
    // The shift is added to the positions in the action and not to those of the nodes, so repeated
    // calls don't add up. With an offset of 100, an x of 512 becomes 612 for wide_s 1 and 412 for
    // wide_s 2.
    const float offset = static_cast<float>(CurrentWideScreenOffset());
    const float dx = a.wide_s == 1 ? offset : a.wide_s == 2 ? -offset : 0.0f;
    PlaceAt(g_nodes.window, a.x + dx, a.y);
    PlaceAt(g_nodes.arrow, a.arrow_x + dx, a.arrow_y);
}

void A30_Input() {
    if (!g_reel.loaded || Held()) return;
    ReelAction& a = Current();
    const int need = a.ttime == kClickAfter500 ? 500 : a.ttime == kClickAfter1000 ? 1000 : -1;
    if (need > 0) {
        g_reel.click_wait += EngineTime::GetDeltaMs();
        // The release has to come after the wait; one that comes earlier is not remembered. Escape
        // counts like a click.
        if (g_reel.click_wait > need && (key_click.IsReleased() || key_escape.IsReleased())) a.ttime = 0;
    }
    const auto step = [](const DialogButtonPtr& b) {
        if (b) b->UpdateElement();
    };
    if (a.type == "win_ok") step(g_nodes.ok);
    if (a.type == "win_yes_no") {
        step(g_nodes.yes);
        // The yes button may have ended the reel.
        if (g_reel.loaded) step(g_nodes.no);
    }
}

void A30_Update() {
    if (!g_reel.loaded || Held()) return;
    const ReelAction& a = Current();
    // While the action waits, its time doesn't run. Once the input sets ttime to 0, the test below
    // passes in the same update.
    if (a.ttime < 0) return;
    g_reel.elapsed += EngineTime::GetDeltaMs();
    if (g_reel.elapsed < a.ttime) return;
    if (IsWindow(a.type)) {
        // A window leaves in two phases: the first pass starts the disappearing effect and
        // returns, later ones wait for it to finish. Without such an effect the reel moves on in
        // the same update.
        if (!g_reel.closing) {
            g_reel.closing = true;
            g_reel.close_fx = StartCloseFx(g_nodes.window, "a30_win_dis");
            StartCloseFx(g_nodes.arrow, "a30_arrow_dis");
            if (g_reel.close_fx) return;
        }
        if (!g_reel.close_fx || FxDone(g_nodes.window)) Advance();
        return;
    }
    if (a.type == "click") {
        if (!g_reel.closing) {
            g_reel.closing = true;
            // The effect runs on the holder, which carries the target with it, so the live effect
            // on the target isn't replaced.
            g_reel.close_fx = StartCloseFx(g_nodes.holder, "a30_click_dis");
            if (g_reel.close_fx) return;
        }
        if (!g_reel.close_fx || FxDone(g_nodes.holder)) Advance();
        return;
    }
    Advance();
}

void A30_Render() {
    if (!g_reel.loaded || Held()) return;
    const std::string& t = Current().type;
    if (IsWindow(t)) {
        if (g_nodes.window) z_engine::UpdateAndDrawNode(g_nodes.window);
        if (g_nodes.arrow) z_engine::UpdateAndDrawNode(g_nodes.arrow);
    } else if (t == "click" && g_nodes.holder) {
        z_engine::UpdateAndDrawNode(g_nodes.holder);
    }
}

void A30_OnOk() { A30_Continue(); }

void A30_OnYes() {
    A30_Continue();
    // The button records the choice and leaves the move to Advance in a later update, after the
    // window has disappeared. If the action has a time of its own, the choice waits until that has
    // run out.
    g_reel.answer = 0;
}

void A30_OnNo() {
    A30_Continue();
    g_reel.answer = 1;
}

const ReelPlayerState& A30_State() { return g_reel; }
