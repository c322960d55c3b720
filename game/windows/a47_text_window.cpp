/*
 * Shows a small scroll window built from the shared dialog helpers. A47_Open assembles the nodes
 * and starts the first of two appearing effects; A47_Update starts the second and, once a vanish
 * has finished, calls A47_Close. The OK button and Escape both lead to A47_Vanish. While open, the
 * window holds the map view's child_open flag, which A47_Close clears.
 */
#include "game/windows/a47_text_window.h"

#include <boost/format.hpp>

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_keys.h"
#include "game/services/game_random.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin47TextWindow;
constexpr int kPictures = 8;
constexpr const char* kDateLine = "2011-09-22, 17:20 :-D";

DialogButtonPtr g_ok;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// The name must belong to an existing TextNode, because the result is used at once.
boost::shared_ptr<z_engine::TextNode> Text(const std::string& node, const std::string& text) {
    boost::shared_ptr<z_engine::TextNode> t = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(node);
    t->SetText(text);
    return t;
}

}  // namespace

void A47_Open() {
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    // An earlier opening leaves this at 1, which would make A47_Update leave out the second
    // appearing effect.
    w.appear_phase = 0;
    w.background = DialogNode("win_scrool_1_light");
    w.layout = DialogNode("a47_win");
    AddDialogChild(w.background, w.layout);
    w.logo = DialogNode("a12_win_logo");
    w.shadow = DialogNode("windows_shadow");
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    const auto date = Text("nt_a47_text_1", kDateLine);
    // One number picks both the text node and its text, so the two match: 3 gives nt_a47_text_2_3
    // and picture_3.
    const int picture = RandomRange(0, kPictures);
    const auto art = Text((boost::format("nt_a47_text_2_%1%") % picture).str(),
                          DialogText("a47_text", (boost::format("picture_%1%") % picture).str()));
    AddDialogChild(w.background, date);
    AddDialogChild(w.background, art);
    g_ok = DialogButton("a47_ok", &A47_OnOk);
    AddDialogChild(w.background, g_ok);
    // At the window's own place: no drop from the top.
    StartNodeFx(w.background, kScrollFamily.appear_fx);
    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
    DialogFrame(kWin31MapView).child_open = true;
    PlayDialogSound("w_boreas_slot3");
}

void A47_Input() {
    if (!DialogTakesInput(Frame())) return;
    // No click-outside rule here: only Escape or the button.
    if (key_escape.IsReleased()) {
        A47_OnOk(nullptr);
        return;
    }
    if (g_ok) g_ok->UpdateElement();
}

void A47_OnOk(z_engine::Gui::Button*) { A47_Vanish(); }

void A47_Update() {
    DialogWindow& w = Frame();
    // Vanishing is handled first, so a window dismissed while still appearing does not go on to
    // its second effect.
    if (w.vanishing) {
        if (!IsNodeFxDone(w.background)) return;
        w.vanishing = false;
        A47_Close();
        return;
    }
    if (!w.appearing || !IsNodeFxDone(w.background)) return;
    // The end of the first effect starts the second and leaves appearing set; only the end of the
    // second clears it.
    if (w.appear_phase == 0) {
        w.appear_phase = 1;
        StartNodeFx(w.background, "win_scrool_app2_norm");
    } else {
        w.appearing = false;
    }
}

void A47_Vanish() { DialogVanish(Frame(), kScrollFamily); }

void A47_Close() {
    // Puts the shadow flag back to the value kept in the frame before the window leaves the
    // registry.
    ShadowUp = Frame().shadow_was_up;
    DialogFrame(kWin31MapView).child_open = false;
    WindowRegistry::Close(kWindow);
}

void A47_Render() { DialogRender(Frame(), false); }
