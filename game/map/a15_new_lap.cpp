/*
 * Shows a dialog in one of two layouts, chosen by a flag that A15_Open stores before the layout
 * and menu are built from it. Going on in the new-lap layout and dismissing either layout both run
 * Leave, which starts the vanish; A15_Update then closes the window once the modal step reports
 * its end. The new-game button leaves the window standing and puts the message box over it.
 */
#include "game/map/a15_new_lap.h"

#include "game/map/a3_map_screen.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"

namespace {

constexpr WindowId kWindow = kWin15NewLap;
constexpr int kNewGameKind = 4;

// Read again after the build, when A15_OnContinue decides whether to leave.
bool g_new_lap = false;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// Both layouts leave the same way: the map's buttons come back and the window vanishes.
void Leave() {
    if (WindowRegistry::IsOpen(kWin3Map)) A3_ShowAll();
    A15_Vanish();
}

}  // namespace

void A15_Open(bool new_lap) {
    WindowRegistry::Open(kWindow);
    g_new_lap = new_lap;
    A15_BuildLayout();
    DialogMarkOpen(Frame());
    PlayDialogSound(kCloudFamily.open_sound);
    // Leave makes the same check before it shows the buttons again.
    if (WindowRegistry::IsOpen(kWin3Map)) A3_HideAll();
}

void A15_BuildLayout() {
    DialogWindow& w = Frame();
    w.background = DialogNode(g_new_lap ? "win_medium_2" : "win_medium");
    w.layout = DialogNode(g_new_lap ? "a15_win_newlap" : "a15_win");
    AddDialogChild(w.background, w.layout);
    w.shadow = DialogNode("windows_shadow");
    A15_BuildMenu();
    StartNodeFx(w.background, kCloudFamily.appear_fx);
}

void A15_BuildMenu() {
    DialogWindow& w = Frame();
    w.menu = DialogMenu(g_new_lap ? "a15_newlap" : "a15_continue");
    BindMenuButton(w.menu, g_new_lap ? "a15_yes" : "a15_new", &A15_OnNewGame);
    BindMenuButton(w.menu, g_new_lap ? "a15_no" : "a15_con", &A15_OnContinue);
    AddDialogChild(w.background, w.menu);
}

void A15_OnNewGame(z_engine::Gui::Button*) {
    Frame().child_open = true;
    // The callback ignores the answer: yes or no, it just clears the child flag set above.
    A11_Open(kNewGameKind, [](bool) { Frame().child_open = false; });
}

void A15_OnContinue(z_engine::Gui::Button*) {
    if (g_new_lap)
        Leave();
    else
        GameLog::Write("--- CONTINUE GAME ---\n", true);
}

// The new-lap layout's frame is "win_medium_2"; its dismissal shape is "win_medium" all the same.
void A15_Input() { DialogInput(Frame(), "win_medium", &Leave); }

void A15_Update() {
    if (DialogModalStep(Frame())) A15_Close();
}

void A15_Render() { DialogRender(Frame(), false); }

void A15_Vanish() { DialogVanish(Frame(), kCloudFamily); }

void A15_Close() {
    ShadowUp = Frame().shadow_was_up;
    WindowRegistry::Close(kWindow);
}
