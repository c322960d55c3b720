#include "game/map/a10_exit_confirm.h"

#include "engine/resources/z_resource_manager.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a3_map_screen.h"
#include "game/services/dialog_shadow.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin10ExitConfirm;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// The map's interface comes back when the question closes, unless a reel had put it away: the reel
// brings it back itself.
bool g_give_back = true;

}  // namespace

void A10_Open() {
    g_give_back = A3_GroupsShown() || !ReelRunning;
    // A reel that put the interface away left the way out: it goes while the question stands.
    if (!g_give_back) A3_ShowExit(false, false);
    WindowRegistry::Open(kWindow);
    z_engine::ResourceManager::LoadGroup("10");
    DialogWindow& w = Frame();
    DialogBuildModal(w, "a10_win", "a10_exit");
    BindMenuButton(w.menu, "a10_yes", &A10_OnYes);
    BindMenuButton(w.menu, "a10_no", &A10_OnNo);
    DialogShowModal(w);
    A33_ResetScroll();
    A33_StopScroll();
}

void A10_Vanish() { DialogVanish(Frame(), kModalFamily); }

void A10_Close() {
    ShadowUp = Frame().shadow_was_up;
    if (g_give_back)
        A3_ShowAll();
    else if (ReelRunning)
        A3_ShowExit(true, false);
    WindowRegistry::Close(kWindow);
}

void A10_Input() {
    DialogInput(Frame(), "win_dialog", [] { A10_OnNo(nullptr); });
}

void A10_Update() {
    if (DialogModalStep(Frame())) A10_Close();
}

void A10_Render() { DialogRender(Frame(), false); }

// The transition takes the game down; the window stays until then.
void A10_OnYes(z_engine::Gui::Button*) { RequestTransition(TransitionId::Quit); }

void A10_OnNo(z_engine::Gui::Button*) { A10_Vanish(); }
