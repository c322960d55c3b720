/*
 * Offers the pause choices and passes the input lock, P_Main.input_blocked, to whatever follows
 * the menu. A28_Open sets the lock and stops the map's scroll; each choice sets g_handover and
 * starts the vanishing, and A28_Update calls A28_Close once the scroll has ended. Since closing
 * comes later than the choice, g_handover is what tells A28_Close whether the lock is still the
 * menu's to lift.
 */
#include "game/minigame/a28_minigame_pause.h"

#include "game/map/a33_map_scene.h"
#include "game/minigame/minigame_frame.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"

namespace {

constexpr WindowId kWindow = kWin28MinigamePause;
constexpr int kAbortQuestion = 11;
constexpr int kSolveQuestion = 15;
constexpr float kY1 = 400.0f;
constexpr float kY2 = 373.0f;

int g_handover = 0;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// The question takes the pause's lock on: the minigame stays still under it (the map scene stays
// still under any message box).
void AskAboutTheMinigame(int kind, void (*on_yes)()) {
    P_Main.input_blocked = true;
    A33_ResetScroll();
    A33_StopScroll();
    // on_yes is a plain function pointer, so the lambdas handed in may capture nothing. The lock
    // is lifted for both answers and before on_yes runs; a no therefore simply resumes the
    // minigame.
    A11_Open(kind, [on_yes](bool yes) {
        P_Main.input_blocked = false;
        ShadowUp = false;
        if (yes) on_yes();
    });
}

}  // namespace

void A28_Open() {
    WindowRegistry::Open(kWindow);
    // Clears a 1 left by an earlier choice, which A28_Handover would otherwise go on reporting
    // while this menu is up.
    g_handover = 0;
    DialogWindow& w = Frame();
    w.background = DialogNode("win_scrool_3_norm");
    w.shadow = DialogNode("windows_shadow");
    w.logo = DialogNode("empty");
    w.menu = DialogMenu("a28_pmenu");
    BindMenuButton(w.menu, "a28_con", &A28_OnContinue);
    BindMenuButton(w.menu, "a28_help", &A28_OnHelp);
    BindMenuButton(w.menu, "a28_abort", &A28_OnAbort);
    BindMenuButton(w.menu, "a28_solve", &A28_OnSolve);
    AddDialogChild(w.background, w.menu);
    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kY1);
    P_Main.input_blocked = true;
    A33_ResetScroll();
    A33_StopScroll();
}

void A28_Vanish() { DialogVanish(Frame(), kScrollFamily); }

void A28_Close() {
    ShadowUp = Frame().shadow_was_up;
    // After a handover the lock may already belong to an open question; lifting it here would let
    // input reach the minigame beneath.
    if (g_handover == 0) P_Main.input_blocked = false;
    WindowRegistry::Close(kWindow);
}

void A28_Input() {
    DialogInput(Frame(), "win_scrool_3_norm", [] { A28_OnContinue(nullptr); });
}

void A28_Update() {
    if (DialogScrollStep(Frame(), kY2)) A28_Close();
}

void A28_Render() { DialogRender(Frame(), false); }

void A28_OnContinue(z_engine::Gui::Button*) {
    g_handover = 0;
    A28_Vanish();
}

void A28_OnHelp(z_engine::Gui::Button*) {
    g_handover = 1;
    A28_Vanish();
    // With g_handover at 1 A28_Close will not lift the lock, so it is lifted here, before the tip
    // opens.
    P_Main.input_blocked = false;
    P_Main.OpenTip();
}

void A28_OnAbort(z_engine::Gui::Button*) {
    A28_AskAbort();
    g_handover = 1;
    A28_Vanish();
}

void A28_OnSolve(z_engine::Gui::Button*) {
    A28_AskSolve();
    g_handover = 1;
    A28_Vanish();
}

int A28_Handover() { return g_handover; }

void A28_AskAbort() {
    AskAboutTheMinigame(kAbortQuestion, [] {
        GameLog::Write("--- ABORT MINIGAME ---\n", true);
        RequestTransition(TransitionId::MinigameToMap);
        P_Main.Abort();
    });
}

void A28_AskSolve() {
    AskAboutTheMinigame(kSolveQuestion, [] {
        GameLog::Write("--- SOLVE MINIGAME ---\n", true);
        P_Main.Solve();
    });
}
