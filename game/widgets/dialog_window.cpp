/*
 * Builds, animates, draws and takes input for dialog windows whose state lives in DialogWindow
 * records. Opening starts an effect and marks the record as appearing; a step function then polls
 * the background's effect and clears the flag, and DialogVanish begins the way out, whose end the
 * step reports by returning true. Input is refused while either movement runs or a child window is
 * open. Two pieces of state are shared between windows: ShadowUp, which keeps shadows from
 * stacking, and the one opener waiting to be hidden.
 */
#include "game/widgets/dialog_window.h"

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/window_registry.h"

const DialogFamily kModalFamily = {"win_modal_app_norm", "win_modal_dis_norm", "win_small_app", "win_small_dis"};
const DialogFamily kCloudFamily = {"win_cloud_app_norm", "win_cloud_dis_norm", "win_normal_app", "win_normal_dis"};
const DialogFamily kScrollFamily = {"win_scrool_app_norm", "win_scrool_dis_norm", "win_scrool_app", "win_scrool_dis"};

namespace {

constexpr int kSoundAtOnce = -1000;
constexpr int kRestart = 1;

DialogWindow g_frames[WindowRegistry::kWindowCount];
DialogWindow g_scratch;

}  // namespace

// An id outside the table, such as -1, gets the shared scratch record, emptied on each such call.
// Nothing written through it is kept, and an earlier reference to it sees its contents wiped.
DialogWindow& DialogFrame(int id) {
    if (id < 0 || id >= WindowRegistry::kWindowCount) {
        g_scratch = DialogWindow{};
        return g_scratch;
    }
    return g_frames[id];
}

z_engine::NodePtr DialogNode(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

DialogMenuPtr DialogMenu(const std::string& name) {
    return z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Menu>(name);
}

// A null menu or a name it lacks gives a null button with nothing bound, so callers must test the
// result before using it.
DialogButtonPtr BindMenuButton(const DialogMenuPtr& menu, const std::string& name,
                               const z_engine::Gui::Button::Callback& on_click) {
    if (!menu) return {};
    DialogButtonPtr button = menu->GetElementAs<z_engine::Gui::Button>(name);
    if (button) button->SetOnClick(on_click);
    return button;
}

DialogButtonPtr DialogButton(const std::string& name, const z_engine::Gui::Button::Callback& on_click) {
    DialogButtonPtr button = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>(name);
    if (button) button->SetOnClick(on_click);
    return button;
}

std::string DialogText(const std::string& table, const std::string& key) {
    const z_engine::LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
    if (!texts.IsTable()) return {};
    const z_engine::LuaRef sub = texts[table];
    return sub.IsTable() ? sub[key].ToString() : std::string();
}

namespace {

template <class Value>
std::string FormatOne(const std::string& pattern, const Value& value) {
    boost::format f(pattern);
    // With the error bits off, a mismatch between placeholders and the single value does not
    // throw: "%1% of %2%" with 3 gives "3 of ", and a pattern without placeholders comes back
    // unchanged.
    f.exceptions(boost::io::no_error_bits);
    f % value;
    return f.str();
}

}  // namespace

std::string FormatDialogText(const std::string& pattern, int value) { return FormatOne(pattern, value); }

std::string FormatDialogText(const std::string& pattern, const std::string& value) { return FormatOne(pattern, value); }

// Opaque white is the fallback when the table is missing or the entry is not a table.
hgeColorRGB GameDataColor(const std::string& table, const std::string& key) {
    hgeColorRGB colour(1, 1, 1, 1);
    const z_engine::LuaRef t = GameData().GetGlobal(table);
    if (!t.IsTable()) return colour;
    const z_engine::LuaRef value = t[key];
    if (value.IsTable()) z_engine::ReadLuaColor(value, colour);
    return colour;
}

void AddDialogChild(const z_engine::NodePtr& parent, const z_engine::NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

void PlayDialogSound(const std::string& name) { z_engine::SoundManager::Play(name, kSoundAtOnce); }

void StartNodeFx(const z_engine::NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

namespace {

// The window a window being opened was opened from: hidden once the new one stands over it.
z_engine::NodePtr g_opener_to_hide;

void HideOpenerOnceStanding() {
    if (g_opener_to_hide) StartNodeFx(g_opener_to_hide, "noalpha");
    g_opener_to_hide.reset();
}

}  // namespace

// Hiding is only noted here, so the opener stays drawn under the new window until that one's step
// function finds its appearance over. There is one slot, so a second request replaces the first.
// Showing the same opener again cancels its pending hide, which would otherwise blank it later.
void DialogShowOpener(const DialogWindow& opener, bool shown) {
    if (!shown) {
        g_opener_to_hide = opener.background;
        return;
    }
    if (g_opener_to_hide == opener.background) g_opener_to_hide.reset();
    StartNodeFx(opener.background, "windows_shadow_appear_instantly");
}

void DialogBuildModal(DialogWindow& w, const char* layout, const char* menu) {
    w.background = DialogNode("win_light_small_2");
    w.layout = layout ? DialogNode(layout) : z_engine::NodePtr();
    AddDialogChild(w.background, w.layout);
    // The shadow is not attached to the background, so it runs its own effects and DialogRender
    // has to draw it separately.
    w.shadow = DialogNode("windows_shadow");
    w.menu = menu ? DialogMenu(menu) : DialogMenuPtr();
    AddDialogChild(w.background, w.menu);
}

void DialogShowModal(DialogWindow& w) {
    StartNodeFx(w.background, kModalFamily.appear_fx);
    DialogMarkOpen(w);
    PlayDialogSound(kModalFamily.open_sound);
}

void DialogMarkOpen(DialogWindow& w) {
    w.appearing = true;
    w.vanishing = false;
    w.child_open = false;
    w.appear_phase = 0;
    // ShadowUp must be read before it is raised. The first window records false and draws its
    // shadow; one opened over it records true and leaves its own out unless DialogRender is told
    // to draw it always.
    w.shadow_was_up = ShadowUp;
    ShadowUp = true;
}

// Touches no flags: without DialogMarkOpen the step functions would not follow this appearance.
void DialogAppear(DialogWindow& w, const DialogFamily& family) {
    StartNodeFx(w.background, family.appear_fx);
    PlayDialogSound(family.open_sound);
}

// First leg of the scroll's entry, down to y1; DialogScrollStep runs the second.
void DialogScrollIn(DialogWindow& w, float y1) {
    if (!w.background) return;
    w.background->StartFx(kScrollFamily.appear_fx);
    if (const auto fx = w.background->GetFx()) fx->Start(kScrollX, kScrollStartY, kScrollX, y1, kRestart);
}

void DialogVanish(DialogWindow& w, const DialogFamily& family) {
    w.vanishing = true;
    StartNodeFx(w.background, family.vanish_fx);
    StartNodeFx(w.shadow, "windows_shadow_disappear_normal");
    PlayDialogSound(family.vanish_sound);
    // Compared by address, so a copy of kScrollFamily would not start the logo's effect.
    if (&family == &kScrollFamily) StartNodeFx(w.logo, "a35_logo_dis");
}

bool DialogTakesInput(const DialogWindow& w) { return !w.child_open && !w.appearing && !w.vanishing; }

bool DialogClickedOutside(const std::string& shape) {
    return key_click.IsReleased() &&
           !IntersectShapes::Hit("menu", shape, IntersectShapes::kKeepPlace, IntersectShapes::kKeepPlace);
}

bool DialogDismissed(const std::string& shape) { return key_escape.IsReleased() || DialogClickedOutside(shape); }

// True means the menu had its turn this frame. A dismissal calls negative and skips the menu, so
// one click cannot both close the window and press a button.
bool DialogInput(DialogWindow& w, const std::string& shape, void (*negative)()) {
    if (!DialogTakesInput(w)) return false;
    if (DialogDismissed(shape)) {
        negative();
        return false;
    }
    if (w.menu) w.menu->UpdateElement();
    return true;
}

// Returns true once, on the step that finds the vanish effect done. If vanishing began during the
// appearance, both flags clear together and the opener is not hidden.
bool DialogModalStep(DialogWindow& w) {
    if (!w.appearing && !w.vanishing) return false;
    if (!IsNodeFxDone(w.background)) return false;
    if (w.appearing && !w.vanishing) HideOpenerOnceStanding();
    w.appearing = false;
    if (!w.vanishing) return false;
    w.vanishing = false;
    return true;
}

bool DialogScrollStep(DialogWindow& w, float y2) {
    if (w.vanishing) {
        if (!IsNodeFxDone(w.background)) return false;
        w.vanishing = false;
        return true;
    }
    if (!w.appearing || !IsNodeFxDone(w.background)) return false;
    // Phase 0 ending means the first leg is done: the second starts from where the node now stands
    // and ends at y2. Only when that is over too does the window count as standing and begin to
    // take input.
    if (w.appear_phase == 0) {
        w.appear_phase = 1;
        const hgeVector at = w.background->GetPosition();
        w.background->StartFx("win_scrool_app2_norm");
        if (const auto fx = w.background->GetFx()) fx->Start(at.x, at.y, kScrollX, y2, kRestart);
    } else {
        w.appearing = false;
        HideOpenerOnceStanding();
    }
    return false;
}

void DialogRender(const DialogWindow& w, bool shadow_always) {
    // Drawn before the background so that it lies beneath the window.
    if (w.shadow && (shadow_always || !w.shadow_was_up)) z_engine::UpdateAndDrawNode(w.shadow);
    if (w.background) z_engine::UpdateAndDrawNode(w.background);
}
