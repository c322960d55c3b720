/*
 * Keeps the click effects and the hidden-object spots on the map sheets, and the flights of found
 * objects, all in g_marks. Click marks are cloned from templates at a rate that depends on how far
 * the mouse moves between samples, and free their slot when their effect ends. A click on a spot
 * goes to A6_CaFly; A33_StartShellFlight marks a shell as being collected, and
 * A33_UpdateShellFlights takes it through pause, flight and landing. The two init functions come
 * first, since they fill the timers, templates and spots the others use.
 */
#include "game/map/a33_map_marks.h"

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_element.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_hero_window.h"
#include "game/progress/level_select.h"
#include "game/save/map_tables.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/game_random.h"
#include "game/services/geometry.h"
#include "game/services/intersect_shapes.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

using z_engine::NodePtr;

// Values of PlayerProfile.shell. Only an open shell's spot answers the mouse; a flight sets the
// second value, so the same spot cannot be clicked again while its node is in the air.
constexpr int kOpen = 1;
constexpr int kBeingCollected = 2;
constexpr int kFlightPauseMs = 500;
constexpr int kSoundNow = -1000;

MapMarksState g_marks;

NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

bool IsMapShell(int i) { return shell_info[i].mode == kMapShell; }
bool IsOpenMapShell(int i) { return IsMapShell(i) && PlayerProfile.shell[i] == kOpen; }

hgeVector MousePos() {
    const hgeVector m = InputState::GetMousePos();
    return hgeVector(static_cast<float>(static_cast<int>(m.x)), static_cast<float>(static_cast<int>(m.y)));
}

// The mouse's move between two samples: 0 inside r1, 1 inside r2, 2 inside r3, else 3.
int ModeOfMove(const hgeVector& now, const hgeVector& before) {
    // The circles are tried from first to last, so the radii must grow: with 5, 20 and 50 a move
    // of 30 gives 2 and one of 80 gives 3.
    const int* r = g_marks.radius;
    const int x = static_cast<int>(now.x), y = static_cast<int>(now.y);
    const int cx = static_cast<int>(before.x), cy = static_cast<int>(before.y);
    for (int mode = 0; mode < 3; ++mode)
        if (PointInCircle(x, y, cx, cy, r[mode])) return mode;
    return 3;
}

void PlayOnSpot(int shell, const std::string& fx) {
    if (const NodePtr& node = g_marks.spots[shell].node) node->StartFx(fx);
}

}  // namespace

void A33_InitClickMarks() {
    using namespace MapTables;
    MapMarksState& m = g_marks;
    const LuaRef feat = Global("a33_feat");
    const LuaRef delays = Table(feat, "a33_feat", "click_delay_time");
    for (int i = 0; i < 4; ++i) m.delay[i] = IntAt(delays, i + 1);
    m.templates[0] = Node("a33_click_1");
    // Each mode has its own timer, already running from here, so the first mark has to wait out
    // the delay of its mode.
    for (int i = 0; i < 4; ++i) m.mode_timer[i].Start(m.delay[i]);
    m.sample = m.previous = MousePos();
    m.click_mode = 0;
    const LuaRef radii = Table(feat, "a33_feat", "click_mode_r");
    for (int i = 0; i < 3; ++i) m.radius[i] = IntAt(radii, i + 1);
    m.sample_delay = Int(feat, "click_mode_delay");
    m.sample_timer.Start(m.sample_delay);
    for (int i = 0; i < 4; ++i) m.templates[i] = Node((boost::format("a33_click_%1%") % (i + 1)).str());
    for (ClickMark& mark : m.marks) mark = ClickMark{};
}

void A33_UpdateClickMarks() {
    MapMarksState& m = g_marks;
    if (m.sample_timer.Update()) {
        m.sample_timer.Restart();
        m.sample = MousePos();
        m.click_mode = ModeOfMove(m.sample, m.previous);
        const MapSceneState& s = A33_Scene();
        // Away from both ends of the scroll range, a nonzero zone sets the lowest mode: a still
        // mouse in zone 2 counts as 2. At either end only the mouse decides.
        if (s.zone != 0 && s.left != s.min_left && s.left != s.max_left && m.click_mode < s.zone) m.click_mode = s.zone;
        if (m.click_mode > 3) m.click_mode = 3;
        m.previous = m.sample;
    }
    for (CountdownTimer& t : m.mode_timer) t.Update();
    for (ClickMark& mark : m.marks) {
        if (!mark.used) continue;
        const auto fx = mark.node ? mark.node->GetFx() : boost::shared_ptr<z_engine::CFX>();
        // A mark without an effect would never end and keep its slot for good.
        if (fx && !fx->IsFinished()) continue;
        if (const NodePtr& sheet = A33_SheetNode(mark.sheet)) sheet->RemoveChild(mark.node, false);
        mark = ClickMark{};
    }
}

void A33_SpawnClickMark(int sheet) {
    MapMarksState& m = g_marks;
    // Only the current mode's timer is asked, so a change of pace can allow a mark while another
    // mode's delay still runs.
    if (z_engine::Gui::IsAnyButtonCovered() || !m.mode_timer[m.click_mode].IsStopped()) return;
    int slot = 0;
    while (slot < kClickMarks && m.marks[slot].used) ++slot;
    if (slot == kClickMarks || sheet < 0 || sheet >= kMapSheets) return;
    const hgeVector mouse = InputState::GetMousePos();
    const hgeVector at(mouse.x - A33_Scene().sheets[1].shift, mouse.y);
    const NodePtr& model = m.templates[RandomRange(0, 4)];
    if (!model) return;
    const NodePtr mark = model->CloneNode(true);
    mark->SetPosition(at.x, at.y, true);
    if (const NodePtr& s = A33_SheetNode(sheet)) s->AddChild(mark, false);
    m.marks[slot] = ClickMark{true, mark, sheet};
    // Started only once a mark stands, so a call refused above costs no delay.
    m.mode_timer[m.click_mode].Start(m.delay[m.click_mode]);
}

void A33_InitSpyMarks() {
    MapMarksState& m = g_marks;
    m.light = false;
    if (PlayerProfile.is_game_win) {
        int open = 0;
        for (int i = 0; i < shell_count; ++i)
            if (IsOpenMapShell(i)) ++open;
        // Once the game is won, the spots light up when few are left: with a limit of 3, three
        // open shells do and four do not.
        m.light = open <= A33_Scene().num_shells_to_light;
    }
    for (int i = 0; i < kMaxShells; ++i) {
        SpySpot& spot = m.spots[i];
        spot = SpySpot{};
        if (i >= shell_count || !IsMapShell(i)) continue;
        const ShellInfo& shell = shell_info[i];
        spot.node = Node(m.light ? shell.nodeobj + "_light" : shell.nodeobj);
        spot.node->SetPosition(shell.pos_f.x, shell.pos_f.y, true);
        // The plain name, without the light suffix, is the one A33_SpyInput looks up the hit shape
        // by.
        spot.name = shell.nodeobj;
        // A shell that is not open still gets its node, so A33_AttachSpyMarks can put it on the
        // sheet if it opens later.
        if (PlayerProfile.shell[i] != kOpen) continue;
        if (const NodePtr& sheet = A33_SheetNode(shell.sheet)) sheet->AddChild(spot.node, false);
        spot.attached = true;
    }
    m.hidden = false;
    for (MapShellFlight& f : m.flights) f = MapShellFlight{};
}

void A33_SpyInput() {
    MapMarksState& m = g_marks;
    if (m.hidden) return;
    for (int i = 0; i < shell_count; ++i) {
        if (!IsOpenMapShell(i) || !m.spots[i].node) continue;
        const NodePtr& sheet = A33_SheetNode(shell_info[i].sheet);
        // Adding the sheet's position makes the hit area follow the scroll: a sheet at -300 with a
        // spot at 700 is tested at 400.
        const hgeVector at = (sheet ? sheet->GetPosition() : hgeVector()) + m.spots[i].node->GetPosition();
        if (!IntersectShapes::Hit("a3_map", m.spots[i].name, static_cast<int>(at.x), static_cast<int>(at.y))) continue;
        SetFrameCursor("cursor_hand");
        if (key_click.IsReleased()) {
            PlayOnSpot(i, "a33_shellspy_dis");
            A6_CaFly(i, static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
        }
        // The first spot hit ends the search, clicked or not, so where spots overlap one click
        // takes one shell, the one with the lowest index.
        return;
    }
}

void A33_AttachSpyMarks() {
    for (int i = 0; i < shell_count; ++i) {
        SpySpot& spot = g_marks.spots[i];
        if (!IsOpenMapShell(i) || spot.attached || !spot.node) continue;
        if (const NodePtr& sheet = A33_SheetNode(shell_info[i].sheet)) sheet->AddChild(spot.node, false);
        spot.attached = true;
    }
}

// Nothing is detached: the flag stops A33_SpyInput and the effects change the look, so the
// attached flags stay true to the sheets.
void A33_HideSpyMarks(bool hide) {
    g_marks.hidden = hide;
    for (int i = 0; i < shell_count; ++i)
        if (IsOpenMapShell(i) && g_marks.spots[i].attached) PlayOnSpot(i, hide ? "p_ispy_ispy_dis" : "p_ispy_ispy_app");
}

// Takes the first free slot. With all slots in use nothing happens and the shell stays open.
void A33_StartShellFlight(int shell, float x, float y) {
    if (shell < 0 || shell >= shell_count) return;
    for (MapShellFlight& f : g_marks.flights) {
        if (f.used) continue;
        f.used = true;
        PlayerProfile.shell[shell] = kBeingCollected;
        f.phase = 0;
        f.shell = shell;
        f.timer.Start(kFlightPauseMs);
        f.node = Node(shell_info[shell].nodefly);
        f.node->SetPosition(x, y, true);
        f.node->StartFx("p_ispy_collect_start");
        PlayOnSpot(shell, "a33_shellspy_dis");
        A33_Effects().PlayAt("p_ispy_collect_fx", "p_ispy_collect_fx", hgeVector(x, y));
        z_engine::SoundManager::Play("p_ispy_collect_start", kSoundNow);
        // The flight ends at a button of the world map's menu, so the bare map view starts to
        // leave now, during the pause before the flight.
        if (WindowRegistry::IsOpen(kWin31MapView)) A31_OnBack();
        return;
    }
}

void A33_UpdateShellFlights() {
    for (MapShellFlight& f : g_marks.flights) {
        if (!f.used) continue;
        if (f.phase == 0) {
            if (!f.timer.Update()) continue;
            f.phase = 1;
            f.node->StartFx("a33_shellspy_collect_fly");
            const hgeVector from = f.node->GetPosition();
            // Read after the pause rather than at the click, so the flight aims at where the menu
            // stands by then.
            const hgeVector to = A3_MenuNodePosition() + MapButtonPositions.view_show.pos;
            if (const auto fx = f.node->GetFx()) fx->Play(from.x, from.y, to.x, to.y);
            z_engine::SoundManager::Play("p_ispy_collect_fly", kSoundNow);
        } else if (f.phase == 1) {
            const auto fx = f.node->GetFx();
            if (fx && !fx->IsFinished()) continue;
            f.phase = 2;
            f.timer.Start(kFlightPauseMs);
            z_engine::SoundManager::Play("p_ispy_collect_place", kSoundNow);
            // Waits for the landing; until here the profile holds kBeingCollected. The slot stays
            // in use for another 500 ms, so A33_IsShellFlying remains true a little after the
            // shell is collected.
            CollectShell(f.shell);
            A3_UpdateNotice();
        } else if (f.timer.Update()) {
            f = MapShellFlight{};
        }
    }
}

void A33_RenderShellFlights() {
    // Flight nodes are not added to a sheet when they are made, so they need this draw of their
    // own.
    for (const MapShellFlight& f : g_marks.flights)
        if (f.used && f.node) z_engine::UpdateAndDrawNode(f.node);
}

bool A33_IsShellFlying() {
    for (const MapShellFlight& f : g_marks.flights)
        if (f.used) return true;
    return false;
}

const MapMarksState& A33_Marks() { return g_marks; }
