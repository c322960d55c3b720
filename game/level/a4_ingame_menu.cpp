/*
 * Runs the in-game menu through the shared DialogWindow helpers, with buttons picked by the
 * level's mode. Resume and restart both start the vanish; A4_Update steps the scroll and calls
 * A4_Close, which restarts the level if g_restart_chosen was set. Abort, options and help open
 * further windows while this one stays open. overlay_open is set from A4_Open to A4_Close.
 */
#include "game/level/a4_ingame_menu.h"

#include "game/level/a14_abort_confirm.h"
#include "game/level/a36_level_failed.h"
#include "game/level/a44_game_help.h"
#include "game/level/level_sequences.h"
#include "game/level/level_state.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a5_options.h"

namespace {

constexpr WindowId kWindow = kWin4IngameMenu;
constexpr int kRestartQuestion = 13;
constexpr float kY1 = 410.0f;
constexpr float kY2 = 380.0f;

int g_opened = 0;
bool g_restart_chosen = false;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// The restart counts as a failure of an extra puzzle level, then the level restarts in full.
void A4_Restart() {
    // Counting comes before the restart phase is set. For levels other than extra puzzle levels
    // the call changes nothing.
    CountCurrentPuzzleFailure();
    SetLevelPhaseRestart(0);
    GameLog::Write("--- RESTART GAME ---\n", true);
}

}  // namespace

IngameMenuNames A4_MenuOf(const std::string& mode) {
    // These modes share one menu, so a new mode with the same buttons only needs its name here.
    if (mode == "gold" || mode == "object" || mode == "crash" || mode == "phoenix" || mode == "weapon" ||
        mode == "crystal" || mode == "shell")
        return {"a4_ingame_normal_1", "a4_resume_normal_1", "a4_abort_normal_1", "a4_options_normal_1",
                "a4_help_normal_1", "a4_restart_normal_1"};
    // The bonus menu takes the "normal_timed" buttons, and its null restart makes A4_Open skip
    // that binding.
    if (mode == "bonus")
        return {"a4_ingame_bonus", "a4_resume_normal_timed", "a4_abort_normal_timed", "a4_options_normal_timed",
                "a4_help_normal_timed", nullptr};
    if (mode == "puzzle")
        return {"a4_ingame_puzzle", "a4_resume_puzzle", "a4_abort_puzzle", "a4_options_puzzle", "a4_help_puzzle",
                "a4_restart_puzzle"};
    if (mode == "battle")
        return {"a4_ingame_battle", "a4_resume_battle", "a4_abort_battle", "a4_options_battle", "a4_help_battle", nullptr};
    return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

void A4_Open(int) {
    ++g_opened;
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    w.background = DialogNode("win_medium");
    w.layout = DialogNode("a4_win");
    AddDialogChild(w.background, w.layout);
    w.shadow = DialogNode("windows_shadow");
    w.logo = DialogNode("win_medium_logo");
    const IngameMenuNames names = A4_MenuOf(CurrentLevel.mode);
    // An unknown mode gives a null name and so a null menu; the window still opens with its
    // background and logo but binds no buttons.
    w.menu = names.menu ? DialogMenu(names.menu) : DialogMenuPtr();
    if (w.menu) {
        BindMenuButton(w.menu, names.resume, &A4_OnResume);
        BindMenuButton(w.menu, names.abort, &A4_OnAbort);
        BindMenuButton(w.menu, names.options, &A4_OnOptions);
        BindMenuButton(w.menu, names.help, &A4_OnHelp);
        if (names.restart) BindMenuButton(w.menu, names.restart, &A4_OnRestart);
        AddDialogChild(w.background, w.menu);
    }
    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
    CloseLevelCovers();
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kY1);
    // A choice left from an earlier opening must not restart the level when this one closes.
    g_restart_chosen = false;
    CurrentLevel.overlay_open = true;
}

void A4_Vanish() { DialogVanish(Frame(), kScrollFamily); }

// The flag is cleared before A4_Restart runs, and a call on a closed menu returns at once, so one
// click counts one failure at most.
void A4_Close() {
    if (!WindowRegistry::IsOpen(kWindow)) return;
    ShadowUp = Frame().shadow_was_up;
    CurrentLevel.overlay_open = false;
    WindowRegistry::Close(kWindow);
    if (g_restart_chosen) {
        g_restart_chosen = false;
        A4_Restart();
    }
}

// The handler given to DialogInput is the one behind the resume button, so both ways end in
// A4_Vanish.
void A4_Input() { DialogInput(Frame(), "win_scrool_medium", [] { A4_OnResume(nullptr); }); }

void A4_Update() {
    if (DialogScrollStep(Frame(), kY2)) A4_Close();
}

void A4_Render() { DialogRender(Frame(), false); }

int A4_OpenCount() { return g_opened; }

// Unlike A4_OnRestart this requests a transition and counts no puzzle failure. child_open is
// cleared for either answer, so a no hands control back to the menu.
void A4_AskRestart() {
    Frame().child_open = true;
    A11_Open(kRestartQuestion, [](bool yes) {
        Frame().child_open = false;
        if (!yes) return;
        RequestTransition(TransitionId::RestartLevel);
        GameLog::Write("--- RESTART GAME ---\n", true);
    });
}

void A4_OnResume(z_engine::Gui::Button*) { A4_Vanish(); }
void A4_OnAbort(z_engine::Gui::Button*) { A14_Open(); }
void A4_OnOptions(z_engine::Gui::Button*) { A5_Open(); }
// The game help is not built yet: the button does nothing.
void A4_OnHelp(z_engine::Gui::Button*) { A44_Open(); }

// Only notes the choice; the level restarts from A4_Close after the scroll out.
void A4_OnRestart(z_engine::Gui::Button*) {
    g_restart_chosen = true;
    A4_Vanish();
}
