/*
 * Freezes the level timer behind a fading overlay. A50_Open starts the fade in, A50_Input accepts
 * a click or Escape only between the fades, and A50_Update closes the window when the second fade
 * has run out. Both phases are timed by one countdown in g_pause, so at most one fade is being
 * timed.
 */
#include "game/level/a50_pause_overlay.h"

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/progress/current_level.h"
#include "game/services/game_keys.h"
#include "game/services/game_timer.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

constexpr WindowId kWindow = kWin50Pause;
// The phases end by this time, not by the state of the node's fx, so it has to be kept in step
// with the fx started beside it.
constexpr int kFadeMs = 300;

struct PauseOverlay {
    z_engine::NodePtr main;
    boost::shared_ptr<z_engine::TextNode> text;
    bool appearing = false;
    bool vanishing = false;
    bool hidden = false;
    CountdownTimer fade_timer;
};
PauseOverlay g_pause;

}  // namespace

void A50_Open(bool hidden) {
    WindowRegistry::Open(kWindow);
    z_engine::NodeFactory& f = z_engine::NodeFactory::Instance();
    g_pause.main = f.GetNode("a50_main");
    g_pause.text = f.GetNodeAs<z_engine::TextNode>("nt_a50_pause");
    if (g_pause.main && g_pause.text) g_pause.main->AddChild(g_pause.text, true);
    if (g_pause.main) g_pause.main->StartFx("fadein_300");
    g_pause.appearing = true;
    g_pause.vanishing = false;
    g_pause.fade_timer.Start(kFadeMs);
    g_pause.hidden = hidden;
    CurrentLevel.timer_held = true;
}

// Whatever else held the timer, the overlay's close lets it run again.
void A50_Close() {
    CurrentLevel.timer_held = false;
    WindowRegistry::Close(kWindow);
}

void A50_Input() {
    // Input during a fade is dropped; otherwise a second click would restart the countdown and
    // delay the close.
    if (g_pause.appearing || g_pause.vanishing) return;
    if (key_click.IsReleased() || key_escape.IsReleased()) {
        if (g_pause.main) g_pause.main->StartFx("fadeout_300");
        g_pause.vanishing = true;
        g_pause.fade_timer.Start(kFadeMs);
    }
}

void A50_Update() {
    if (g_pause.vanishing) {
        if (g_pause.fade_timer.Update()) {
            A50_Close();
            g_pause.vanishing = false;
        }
    } else if (g_pause.appearing) {
        if (g_pause.fade_timer.Update()) g_pause.appearing = false;
    }
}

void A50_Render() {
    // A hidden overlay's node is not updated either, which does not matter to the phases because
    // they follow fade_timer.
    if (!g_pause.hidden && g_pause.main) z_engine::UpdateAndDrawNode(g_pause.main);
}

bool A50_Appearing() { return g_pause.appearing; }
bool A50_Vanishing() { return g_pause.vanishing; }
