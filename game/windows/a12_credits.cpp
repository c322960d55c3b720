/*
 * The credit texts become text nodes under the window's background, each paired with an effect
 * that is stepped here and not by the node tree. Every frame the drawing step advances the
 * effects, restarts them when all have ended, copies their colour and position into the nodes and
 * then draws the tree. The options window's record is shared: opening marks it as having a child,
 * which blocks its input, and closing clears that mark.
 */
#include "game/windows/a12_credits.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin12Credits;
// Size of the fixed line array; A12_Open cuts the count to it before any slot is filled.
constexpr int kMaxLines = 100;
constexpr float kY1 = 410.0f;
// The window drops to y 410 first and then settles at 380.
constexpr float kY2 = 380.0f;
constexpr float kOwnPoint = z_engine::CFX::kDescriptorCoord;
// The longest step a line's effect takes at once. A line's start delay ends inside a step and the
// whole step counts from then on: a long frame (a slow machine) would start the lines waiting in it
// together, one over the other, for the rest of the loop.
constexpr float kLineStep = 1.0f / 60.0f;

// Only the used flag tells whether a slot counts: a slot past the current line count may still
// hold the text node of an earlier, longer list.
struct CreditLine {
    bool used = false;
    boost::shared_ptr<z_engine::TextNode> text;
    z_engine::CFX fx;
};

struct CreditsState {
    int line_count = 0;
    CreditLine lines[kMaxLines];
    // This button belongs to no menu, so A12_Input has to step it itself.
    DialogButtonPtr ok;
};
CreditsState g_credits;

DialogWindow& Frame() { return DialogFrame(kWindow); }

int StringPause() {
    const z_engine::LuaRef table = GameData().GetGlobal("a12_credits");
    // Without the table the pause is 0 and all lines start together.
    return table.IsTable() ? table["string_pause"].ToInt() : 0;
}

// Stops at the first level that is not a table and returns that value, so the caller's one table
// check covers every missing level.
z_engine::LuaRef CreditStrings() {
    const z_engine::LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
    if (!texts.IsTable()) return texts;
    const z_engine::LuaRef credits = texts["a12_credits"];
    return credits.IsTable() ? credits["strings"] : credits;
}

}  // namespace

void A12_Open() {
    WindowRegistry::Open(kWindow);
    for (CreditLine& line : g_credits.lines) line.used = false;
    const z_engine::LuaRef strings = CreditStrings();
    g_credits.line_count = strings.IsTable() ? strings.Length() : 0;
    if (g_credits.line_count > kMaxLines) {
        Z_LOGF(EngineLog::Warning,
               boost::format("credits: %1% lines, the first %2% shown") % g_credits.line_count % kMaxLines);
        g_credits.line_count = kMaxLines;
    }
    for (int i = 0; i < g_credits.line_count; ++i) {
        // Lua lists count from 1, so slot 0 takes strings[1]. Within an entry, [1] is the text and
        // [2] the style number: style 2 picks the node "nt_a12_string_2". An entry that is not a
        // table gives an empty text in style 0.
        const z_engine::LuaRef entry = strings[i + 1];
        const int style = entry.IsTable() ? entry[2].ToInt() : 0;
        CreditLine& line = g_credits.lines[i];
        line.text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(
            (boost::format("nt_a12_string_%1%") % style).str());
        line.text->SetText(entry.IsTable() ? entry[1].ToString() : std::string());
        line.used = true;
    }

    DialogWindow& w = Frame();
    w.background = DialogNode("win_scrool_1_dark");
    w.logo = DialogNode("win_medium_logo");
    w.layout = DialogNode("a12_win");
    AddDialogChild(w.background, w.logo);
    AddDialogChild(w.background, w.layout);
    StartNodeFx(w.logo, "a35_logo_app");
    w.shadow = DialogNode("windows_shadow");
    for (int i = 0; i < g_credits.line_count; ++i) AddDialogChild(w.background, g_credits.lines[i].text);
    g_credits.ok = DialogButton("a12_ok", &A12_OnOk);
    AddDialogChild(w.background, g_credits.ok);
    DialogScrollIn(w, kY1);
    DialogShowOpener(DialogFrame(kWin5Options), false);
    DialogMarkOpen(w);
    // DialogMarkOpen sets only this window's own flags; the opener's has to be set here, or the
    // options would go on taking input beneath the credits.
    DialogFrame(kWin5Options).child_open = true;
    A12_StartLines();
    PlayDialogSound(kScrollFamily.open_sound);
}

void A12_StartLines() {
    int delay = 0;
    for (int i = 0; i < g_credits.line_count; ++i) {
        z_engine::CFX& fx = g_credits.lines[i].fx;
        fx.Load("a12_string", kOwnPoint, kOwnPoint, kOwnPoint, kOwnPoint);
        // With a pause of 500 the first three lines get delays of 0, 500 and 1000.
        fx.SetStartDelay(static_cast<float>(delay), 0.0f);
        delay += StringPause();
    }
}

void A12_Render() {
    // With no used line this stays true, and the restart below loops over zero lines each frame
    // without effect.
    bool all_ended = true;
    for (CreditLine& line : g_credits.lines) {
        if (!line.used) continue;
        // Splits the frame's time into steps of at most 1/60 s: a frame of 0.04 s becomes two full
        // steps and a last one of about 0.0067 s. A zero delta makes no step.
        for (float left = EngineTime::GetDelta(); left > 0.0f; left -= kLineStep)
            line.fx.Update(left < kLineStep ? left : kLineStep);
        if (!line.fx.IsFinished()) all_ended = false;
    }
    // Restarting before the copy loop below means that this same frame already shows the restarted
    // effects instead of their ended state.
    if (all_ended) A12_StartLines();
    DialogWindow& w = Frame();
    // When a shadow was already up at the open, this window does not draw a second one.
    if (w.shadow && !w.shadow_was_up) z_engine::UpdateAndDrawNode(w.shadow);
    for (CreditLine& line : g_credits.lines) {
        if (!line.used) continue;
        // A line that has ended its rise shows no more: kept at its last colour, each ended line
        // would leave its faint last frame at the top, and they would pile up there until the
        // restart.
        const hgeColorRGB c = line.fx.GetColor();
        line.text->SetColor(c.r, c.g, c.b, line.fx.IsFinished() ? 0.0f : c.a);
        const hgeVector at = line.fx.GetPosition();
        line.text->SetPosition(at.x, at.y, false);
    }
    if (w.background) z_engine::UpdateAndDrawNode(w.background);
}

void A12_Input() {
    // A dismissal takes the same way out as the OK button; the handler ignores its argument, so
    // null will do.
    if (!DialogInput(Frame(), "win_scrool_medium", [] { A12_OnOk(nullptr); })) return;
    if (g_credits.ok) g_credits.ok->UpdateElement();
}

void A12_Update() {
    if (DialogScrollStep(Frame(), kY2)) A12_Close();
}

void A12_OnOk(z_engine::Gui::Button*) { A12_Vanish(); }

void A12_Vanish() {
    DialogVanish(Frame(), kScrollFamily);
    // The options' background returns as the vanish starts, but their input stays blocked until
    // A12_Close clears child_open.
    DialogShowOpener(DialogFrame(kWin5Options), true);
}

// A direct call skips A12_Vanish, so no vanish effect plays and the options' background is not
// brought back here.
void A12_Close() {
    ShadowUp = Frame().shadow_was_up;
    DialogFrame(kWin5Options).child_open = false;
    WindowRegistry::Close(kWindow);
}
