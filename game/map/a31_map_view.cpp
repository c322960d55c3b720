/*
 * Slides a small panel with a back button in over the bare map and out again, with g_view as the
 * one shared state. A31_Open puts the panel at its hidden place, slides it in and takes the world
 * map's interface away. Back and Escape only start the vanish effect; A31_Update watches for its
 * end and then closes the window, which restores the interface in mode 1.
 */
#include "game/map/a31_map_view.h"

#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a3_map_screen.h"
#include "game/save/map_tables.h"
#include "game/services/game_keys.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

constexpr WindowId kWindow = kWin31MapView;

MapViewState g_view;

void PlayFrom(const hgeVector& from, const hgeVector& to, const char* fx) {
    g_view.panel->StartFx(fx);
    if (const auto effect = g_view.panel->GetFx()) effect->Play(from.x, from.y, to.x, to.y);
}

}  // namespace

void A31_Open(int mode) {
    WindowRegistry::Open(kWindow);
    MapViewState& v = g_view;
    v.first_show = true;
    v.panel = z_engine::NodeFactory::Instance().GetNode("a31_main");
    v.back = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>("a31_back");
    if (v.back) {
        v.back->SetOnClick([](z_engine::Gui::Button*) { A31_OnBack(); });
        v.panel->AddChild(v.back, false);
    }
    v.vanishing = false;
    const LuaRef view = MapTables::Global("a31_view");
    v.base_show = MapTables::PairOf(view, "a31_view", "panel_show_pos");
    v.base_hide = MapTables::PairOf(view, "a31_view", "panel_hide_pos");
    v.show = v.base_show;
    v.hide = v.base_hide;
    v.panel->SetPosition(v.hide.x, v.hide.y, true);
    // Must be false before A31_SlideIn, which does nothing for a panel already shown. Vanishing
    // leaves the flag true, so without this a second opening would not slide in.
    v.shown = false;
    A31_Relayout();
    A31_SlideIn();
    v.mode = mode;
    A3_HideAll();
}

void A31_Input() {
    MapViewState& v = g_view;
    // Input stops during the vanish, so a second Escape cannot restart the effect and put off the
    // close.
    if (v.vanishing) return;
    if (key_escape.IsReleased()) {
        A31_OnBack();
        return;
    }
    if (v.back) v.back->UpdateElement();
}

void A31_Update() {
    MapViewState& v = g_view;
    if (v.vanishing && IsNodeFxDone(v.panel)) {
        v.vanishing = false;
        A31_Close();
    }
}

void A31_Render() {
    if (g_view.panel) z_engine::UpdateAndDrawNode(g_view.panel);
}

void A31_Relayout() {
    MapViewState& v = g_view;
    if (!v.panel) return;
    v.panel->StartFx("nofx");
    // The offset comes off the base positions, not the last result, so repeated calls do not add
    // up: base x 20 with an offset of 100 gives -80 each time.
    const float offset = static_cast<float>(CurrentWideScreenOffset());
    v.show = hgeVector(v.base_show.x - offset, v.base_show.y);
    v.hide = hgeVector(v.base_hide.x - offset, v.base_hide.y);
    const hgeVector& at = v.shown ? v.show : v.hide;
    v.panel->SetPosition(at.x, at.y, true);
}

void A31_SlideIn() {
    MapViewState& v = g_view;
    if (v.shown) return;
    v.shown = true;
    // Later slides start where the panel stands, so turning round a half-done A31_SlideOut makes
    // no jump.
    const hgeVector from = v.first_show ? v.hide : v.panel->GetPosition();
    v.first_show = false;
    PlayFrom(from, v.show, "a31_show");
}

void A31_SlideOut() {
    MapViewState& v = g_view;
    if (!v.shown) return;
    v.shown = false;
    PlayFrom(v.panel->GetPosition(), v.hide, "a31_hide");
}

void A31_OnBack() { A31_StartVanish(); }

void A31_StartVanish() {
    MapViewState& v = g_view;
    v.vanishing = true;
    PlayFrom(v.panel->GetPosition(), v.hide, "a31_vanish");
}

void A31_Close() {
    WindowRegistry::Close(kWindow);
    if (g_view.mode == 1) {
        A3_ShowAll();
    }
}

const MapViewState& A31_View() { return g_view; }
