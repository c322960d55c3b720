/*
 * Marks collected shells, flies their pictures and shows a counter of the collection's parts. Two
 * state machines meet here, the phase of each flight and the state of the one counter, and
 * A6_CaUpdate steps both. A new shell's flight that rises above the counter line sends a visible
 * counter away, waits until it is free and then shows it for its own shell. A6_CaInit has to run
 * first, since it builds the nodes and reads the positions and the text pattern that the rest
 * uses.
 */
#include "game/map/a6_collection_counter.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/awards.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/save/map_tables.h"
#include "game/services/frame_state.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

using z_engine::NodePtr;

constexpr int kStartMs = 100;
constexpr int kSecondSoundMs = 200;
constexpr float kCounterLine = 200.0f;
constexpr float kMiddleX = 512.0f;

CollectionCounterState g_ca;

// Status 10 is a part collected but not yet placed on the hero window's page, 11 one already
// placed there; the counter counts both.
bool Collected(int shell) { return PlayerProfile.shell[shell] == 10 || PlayerProfile.shell[shell] == 11; }

// A missing node, or one without an effect, counts as finished, so a wait on it ends at once.
bool FxDone(const NodePtr& node) {
    if (!node) return true;
    const auto fx = node->GetFx();
    return !fx || fx->IsFinished();
}

void Restart(const NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    if (!node) return;
    node->StartFx(fx);
    if (const auto effect = node->GetFx()) effect->Play(from.x, from.y, to.x, to.y);
}

// A hide point beside the screen's edge in the design's units stands in the margin a wide screen
// adds: it moves out by the margin's width so that the hidden counter stays off the screen.
hgeVector BeyondTheEdge(hgeVector at) {
    // With an offset of 100, x = -150 becomes -250 and x = 1100 becomes 1200, while a point
    // between 0 and 1024 stays where it is.
    const float offset = static_cast<float>(CurrentWideScreenOffset());
    if (at.x < 0) at.x -= offset;
    if (at.x > 2 * kMiddleX) at.x += offset;
    return at;
}

void PlayChestGone() { PlayDialogSound("g_chest_dis"); }
void PlaySecondFly() { PlayDialogSound("g_shell_fly_2"); }

std::string CountText(int collected, int total) {
    boost::format f(g_ca.count_pattern);
    // Boost would otherwise throw when the text has more or fewer placeholders than the two values
    // fed to it.
    f.exceptions(boost::io::no_error_bits);
    return (f % collected % total).str();
}

void StepFlight(ShellFlight& f) {
    // A shell that was collected before plays only its start effect, for at least the 100 ms of
    // the timer, and frees its slot without touching the counter.
    if (f.already_collected) {
        if (f.phase == 0 && f.timer.Update()) f.phase = 1;
        if (f.phase == 1 && FxDone(f.node)) f = ShellFlight{};
        return;
    }
    if (f.phase == 0 && FxDone(f.node)) {
        f.phase = 1;
        // The flight goes on from the place where the start effect left the picture.
        const hgeVector at = f.node ? f.node->GetPosition() : hgeVector();
        Restart(f.node, f.rightward ? "a6_ca_fly_right" : "a6_ca_fly_left", at, hgeVector(0, 0));
    }
    if (f.phase == 1 && f.node && f.node->GetPosition().y < kCounterLine) {
        f.phase = 2;
        // A counter already moving out (state 3) is left to finish its slide; one moving in or
        // standing is sent away quickly.
        if (g_ca.state == 1 || g_ca.state == 2) A6_CaHide(true);
    }
    // In state 3 the flight waits here from call to call. State 1 means the counter was opened
    // again in the meantime, and it is then set up anew for this shell. Phase 3 is what makes the
    // part count in later showings.
    if (f.phase == 2 && (g_ca.state == 0 || g_ca.state == 1)) {
        f.phase = 3;
        A6_CaShow(f.shell);
    }
    if (f.phase == 3 && FxDone(f.node)) f = ShellFlight{};
}

}  // namespace

void A6_CaInit() {
    using namespace MapTables;
    CollectionCounterState& c = g_ca;
    for (ShellFlight& f : c.flights) f = ShellFlight{};
    const LuaRef t = Global("a6_heroopen");
    c.show_pos = PairOf(t, "a6_heroopen", "ca_show_pos");
    c.show_pos_player_gx = PairOf(t, "a6_heroopen", "ca_show_pos_player_gx");
    c.show_pos_award = PairOf(t, "a6_heroopen", "ca_show_pos_award");
    c.hide_pos = PairOf(t, "a6_heroopen", "ca_hide_pos");
    const LuaRef hide_gx = Field(t, "ca_hide_pos_player_gx");
    c.hide_pos_player_gx = hide_gx.IsTable() ? Pair(hide_gx) : c.hide_pos;
    c.hide_to = c.hide_pos;
    c.icon_pos = PairOf(t, "a6_heroopen", "ca_icon_pos");
    c.num_pos = PairOf(t, "a6_heroopen", "ca_num_pos");
    c.lifetime = Int(t, "ca_show_livetime");
    c.count_pattern = DialogText("a6_heroopen", "col_num");
    if (c.count_pattern.empty()) Z_LOG(EngineLog::Error, "A6_CaInit: texts.a6_heroopen.col_num is missing");

    c.root = DialogNode("a6_ca_main");
    // Empty nodes stand in for the effect and the icon until the first showing replaces them.
    c.effect = DialogNode("empty");
    c.count_text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a6_ca_num");
    c.icon_holder = DialogNode("empty");
    c.icon = DialogNode("empty");
    AddDialogChild(c.icon_holder, c.icon);
    c.icon_holder->SetPosition(c.icon_pos.x, c.icon_pos.y, true);
    if (c.count_text) c.count_text->SetPosition(c.num_pos.x, c.num_pos.y, true);
    AddDialogChild(c.root, c.icon_holder);
    AddDialogChild(c.root, c.count_text);
    AddDialogChild(c.root, c.effect);
    c.root->SetPosition(c.hide_pos.x, c.hide_pos.y, true);
    c.state = 0;
    CollectionCounterShowing = false;
}

void A6_CaFly(int shell, float x, float y) {
    if (shell < 0 || shell >= shell_count) return;
    // Read before CollectShell, after which a new shell would look like one collected earlier.
    const bool already = Collected(shell);
    CollectShell(shell);
    const int mode = shell_info[shell].mode;
    if (mode == kMapShell) A3_UpdateNotice();

    ShellFlight* slot = nullptr;
    for (ShellFlight& f : g_ca.flights)
        if (!f.in_use) {
            slot = &f;
            break;
        }
    // With all the flight slots taken the shell is still collected and the notice updated; only
    // the picture, its sounds and the counter are left out.
    if (!slot) return;
    ShellFlight& f = *slot;
    f = ShellFlight{};
    f.in_use = true;
    f.shell = shell;
    f.already_collected = already;
    f.node = DialogNode(shell_info[shell].nodefly);
    f.mode = mode;
    // A shell from the left half of the screen flies right, one from the right half flies left.
    f.rightward = x <= kMiddleX;

    std::string start = "a6_ca_fly_start_spyworld";
    if (mode == kBoardShell)
        start = already ? "a6_ca_fly_start_mach3_already_collected" : "a6_ca_fly_start_mach3";
    else if (mode == kMinigameShell)
        start = "a6_ca_fly_start_mg";
    if (mode == kMapShell) A33_Effects().PlayAt("p_ispy_collect_fx", "p_ispy_collect_fx", hgeVector(x, y));

    f.timer.Start(kStartMs);
    PlayDialogSound("g_shell_fly_1");
    // The second sound follows 200 ms later: the chest's for a shell collected before, the second
    // flying sound for a new one.
    GameDelayedCalls.Add(already ? &PlayChestGone : &PlaySecondFly, kSecondSoundMs);
    Restart(f.node, start, hgeVector(x, y), hgeVector(0, 0));
}

void A6_CaUpdate() {
    // Flights go first, so a showing or hiding they ask for is already in the state when the
    // shared flag is set at the end.
    for (ShellFlight& f : g_ca.flights)
        if (f.in_use) StepFlight(f);
    CollectionCounterState& c = g_ca;
    if (c.state == 1 && FxDone(c.root)) {
        c.state = 2;
        // The stay is timed from the arrival, so the slide in does not use it up.
        c.lifetime_timer.Start(c.lifetime);
    } else if (c.state == 2 && c.lifetime_timer.Update()) {
        A6_CaHide(false);
    } else if (c.state == 3 && FxDone(c.root)) {
        c.state = 0;
    }
    CollectionCounterShowing = c.state != 0;
}

void A6_CaRender() {
    for (const ShellFlight& f : g_ca.flights)
        if (f.in_use && f.node) UpdateAndDrawNode(f.node);
    if (g_ca.state != 0 && g_ca.root) UpdateAndDrawNode(g_ca.root);
}

void A6_CaShow(int shell) {
    CollectionCounterState& c = g_ca;
    if (shell < 0 || shell >= shell_count || !c.root) return;
    const int col = shell_info[shell].colnum;
    int total = 0, collected = 0;
    for (int i = 0; i < shell_count; ++i) {
        if (shell_info[i].colnum != col) continue;
        ++total;
        if (Collected(i)) ++collected;
    }
    // Parts still on their way are counted when they arrive.
    for (const ShellFlight& f : c.flights)
        if (f.in_use && !f.already_collected && f.shell != shell && f.phase < 3 && f.shell >= 0 &&
            shell_info[f.shell].colnum == col)
            --collected;

    if (c.icon_holder) c.icon_holder->RemoveAllChildren(false);
    // Collections count from 0 and the picture names from 1, so collection 0 takes the icon ending
    // in 1.
    c.icon_name = (boost::format("g_int_task_icon_col_%1%") % (col + 1)).str();
    c.icon = DialogNode(c.icon_name);
    c.icon->SetPosition(0, 0, true);
    AddDialogChild(c.icon_holder, c.icon);
    // With 5 of 8 parts marked and two other new ones still in flight, the text gets 3 and 8.
    c.count = CountText(collected, total);
    if (c.count_text) c.count_text->SetText(c.count);

    hgeVector to = c.show_pos;
    c.hide_to = c.hide_pos;
    if (WindowRegistry::IsOpen(kWin3Map) && A3_GroupsShown()) {
        to = c.show_pos_player_gx;
        c.hide_to = c.hide_pos_player_gx;
    }
    // Tested after the map, so the award popup's place wins when both hold, and the counter then
    // leaves to the ordinary hide point.
    if (AwardPopup::showing) {
        to = c.show_pos_award;
        c.hide_to = c.hide_pos;
    }
    // From hidden it comes in from its own side, not across the map's interface.
    if (c.state == 0) {
        const hgeVector away = BeyondTheEdge(c.hide_to);
        c.root->SetPosition(away.x, away.y, true);
    }
    // When the counter is already on the screen this is its present place, so a new showing slides
    // on from there without a jump.
    const hgeVector from = c.root->GetPosition();
    Restart(c.root, "a6_ca_info_show", from, to);

    const bool complete = collected == total;
    c.effect_name = complete ? "a6_ca_main_fx_completed" : "a6_ca_main_fx_normal";
    StartNodeFx(c.count_text, complete ? "a6_ca_info_num_completed" : "nofx");
    // The old effect node is taken off before its pointer is replaced; otherwise effects would
    // pile up under the root with each showing.
    if (c.effect) c.root->RemoveChild(c.effect, false);
    c.effect = DialogNode(c.effect_name);
    AddDialogChild(c.root, c.effect);
    c.state = 1;
    PlayDialogSound("g_task_open");
}

void A6_CaHide(bool fast) {
    CollectionCounterState& c = g_ca;
    if (!c.root) return;
    const hgeVector from = c.root->GetPosition();
    // hide_to was chosen by the last showing, so the counter leaves on the side it belongs to even
    // if the map has opened or closed since.
    Restart(c.root, fast ? "a6_ca_info_hide_fast" : "a6_ca_info_hide", from, BeyondTheEdge(c.hide_to));
    c.state = 3;
    PlayDialogSound("g_task_close");
}

const CollectionCounterState& A6_CaState() { return g_ca; }
