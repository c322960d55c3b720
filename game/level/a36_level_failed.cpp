/*
 * Runs the failure dialog through the shared DialogWindow helpers and keeps its own choices in
 * g_failed. A36_Open counts the failure first, because the new count picks the layout and the
 * buttons. Restart only sets a flag and starts the vanish; A36_Update steps the scroll, and
 * A36_Close sets the restart phase once the scroll reports its end. The menu button requests a
 * transition instead and leaves the window as it is.
 */
#include "game/level/a36_level_failed.h"

#include <boost/format.hpp>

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

namespace {

constexpr WindowId kWindow = kWin36LevelFailed;
constexpr int kSkipBox = 17;
constexpr float kY1 = 410.0f;
constexpr float kY2 = 380.0f;

struct FailedWindow {
    std::string variant = "normal_no_skip";
    DialogButtonPtr menu_button, restart_button, skip_button;
    bool restart_chosen = false;
};
FailedWindow g_failed;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// Points into extra_levels, so a write through it changes the stored record. Null unless an extra
// level is chosen and both indices lie inside the array.
LevelRecord* CurrentExtraRecord() {
    if (!LevelChoice.extra || LevelChoice.extra_group < 0 || LevelChoice.extra_group >= kExtraGroups ||
        LevelChoice.extra_index < 0 || LevelChoice.extra_index >= kExtraLevels)
        return nullptr;
    return &extra_levels[LevelChoice.extra_group][LevelChoice.extra_index];
}

}  // namespace

// The result less ten is the number of failures, capped at nine: a first failure turns 1 into 11,
// a second gives 12, and 19 stays 19.
int CountedPuzzleFailure(int status) {
    if (status == 1) return 11;
    if (status > 10) return status < 19 ? status + 1 : 19;
    return status;
}

// Gives 0 when nothing was counted, which A36_Open reads as too few failures for a skip. The
// in-game menu's restart counts through here too.
int CountCurrentPuzzleFailure() {
    if (CurrentLevel.mode != "puzzle" || !LevelFromLevelsWindow()) return 0;
    LevelRecord* r = CurrentExtraRecord();
    if (!r) return 0;
    r->status = CountedPuzzleFailure(r->status);
    return r->status;
}

const std::string& A36_Variant() { return g_failed.variant; }

void A36_Open() {
    WindowRegistry::Open(kWindow);
    g_failed = FailedWindow{};
    if (CurrentLevel.mode == "puzzle") {
        g_failed.variant = "puzzle";
        // The second failure gives 12, and 12 - 10 reaches 2, so the skip appears; the first gives
        // 11 and falls short.
        if (CountCurrentPuzzleFailure() - 10 >= 2) g_failed.variant = "puzzle_skip";
    }
    const bool skip = g_failed.variant == "puzzle_skip";
    DialogWindow& w = Frame();
    w.background = DialogNode("win_medium");
    w.layout = DialogNode(skip ? "a36_win_puzzle_skip" : g_failed.variant == "puzzle" ? "a36_win_puzzle" : "a36_win_med");
    AddDialogChild(w.background, w.layout);
    w.shadow = DialogNode("windows_shadow");
    w.menu.reset();
    g_failed.menu_button = DialogButton(skip ? "a36_puzzle_skip_menu" : "a36_med_menu", &A36_OnMenu);
    g_failed.restart_button = DialogButton(skip ? "a36_puzzle_skip_restart" : "a36_med_restart", &A36_OnRestart);
    if (skip) g_failed.skip_button = DialogButton("a36_puzzle_skip_skip", &A36_OnSkip);
    for (const DialogButtonPtr& b : {g_failed.menu_button, g_failed.restart_button, g_failed.skip_button})
        AddDialogChild(w.background, b);
    w.logo = DialogNode("win_medium_logo");
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kY1);
    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
    GameLog::Write(
        (boost::format("--- LEVEL FAILED - %1%, mode: %2% ---\n") % CurrentLevel.name % CurrentLevel.mode).str(), true);
    CurrentLevel.overlay_open = true;
}

void A36_Vanish() { DialogVanish(Frame(), kScrollFamily); }

// A further call after closing returns at once, so one choice of restart sets the phase once.
void A36_Close() {
    if (!WindowRegistry::IsOpen(kWindow)) return;
    ShadowUp = Frame().shadow_was_up;
    CurrentLevel.overlay_open = false;
    WindowRegistry::Close(kWindow);
    if (g_failed.restart_chosen) {
        g_failed.restart_chosen = false;
        SetLevelPhaseRestart(1);
        GameLog::Write("--- restart level ---\n", true);
    }
}

// No dismissal: only the buttons lead on.
void A36_Input() {
    if (!DialogTakesInput(Frame())) return;
    for (const DialogButtonPtr& b : {g_failed.menu_button, g_failed.restart_button, g_failed.skip_button})
        if (b) b->UpdateElement();
}

void A36_Update() {
    if (DialogScrollStep(Frame(), kY2)) A36_Close();
}

void A36_Render() { DialogRender(Frame(), false); }

void A36_OnMenu(z_engine::Gui::Button*) {
    // Clicks during a running transition are dropped, so no second request is made.
    if (IsTransitionRunning()) return;
    RequestTransition(LevelFromLevelsWindow() ? TransitionId::LevelEndToLevels : LevelFromExtras() ? TransitionId::LevelEndToExtras : TransitionId::FailToMap);
}

void A36_OnRestart(z_engine::Gui::Button*) {
    g_failed.restart_chosen = true;
    A36_Vanish();
}

void A36_OnSkip(z_engine::Gui::Button*) {
    if (g_failed.variant == "puzzle_skip") A36_AskSkip();
}

// The window goes with the notice's OK; the level skips once the notice has gone.
void A36_AskSkip() {
    Frame().child_open = true;
    A11_Open(
        kSkipBox,
        [](bool) {
            // The notice's answer is ignored: either value clears child_open and sets the skip
            // phase.
            Frame().child_open = false;
            SetLevelPhaseSkip();
        },
        &A36_Vanish);
}
