/*
 * Runs a modal yes/no dialog on top of the in-game menu. Open builds the window, binds both
 * buttons and shows it; No, or the callback given to DialogInput, starts the vanishing. Update
 * closes the window once the modal step reports the end, while Yes requests a transition instead.
 */
#include "game/level/a14_abort_confirm.h"

#include "game/progress/level_select.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin14AbortConfirm;

DialogWindow& Frame() { return DialogFrame(kWindow); }

}  // namespace

void A14_Open() {
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    DialogBuildModal(w, "a14_win", "a14_abort");
    BindMenuButton(w.menu, "a14_yes", &A14_OnYes);
    BindMenuButton(w.menu, "a14_no", &A14_OnNo);
    DialogShowModal(w);
    // Tells the menu below that a child window is open; A14_Close must clear this again.
    DialogFrame(kWin4IngameMenu).child_open = true;
}

void A14_Vanish() { DialogVanish(Frame(), kModalFamily); }

void A14_Close() {
    // Puts back the shadow state kept in the frame, so it is read before the window is closed.
    ShadowUp = Frame().shadow_was_up;
    DialogFrame(kWin4IngameMenu).child_open = false;
    WindowRegistry::Close(kWindow);
}

void A14_Input() {
    DialogInput(Frame(), "win_dialog", [] { A14_OnNo(nullptr); });
}

void A14_Update() {
    if (DialogModalStep(Frame())) A14_Close();
}

void A14_Render() { DialogRender(Frame(), true); }

// The window stays until the transition closes it; a transition already running refuses this
// one, and the log line is written all the same.
void A14_OnYes(z_engine::Gui::Button*) {
    RequestTransition(LevelFromLevelsWindow() ? TransitionId::AbortToLevels : LevelFromExtras() ? TransitionId::AbortToExtras : TransitionId::AbortToMap);
    GameLog::Write("--- ABORT GAME ---\n", true);
}

void A14_OnNo(z_engine::Gui::Button*) { A14_Vanish(); }
