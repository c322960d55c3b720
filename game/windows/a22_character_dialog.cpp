/*
 * Runs a modal yes/no dialog on top of the shared dialog-window helpers. A22_Open either ends the
 * program or loads group 10, hangs three portrait faces and a two-button menu on one background
 * node, and marks the window open. The button callbacks swap faces through ShowOnly. Yes requests
 * the engine's exit, while No only starts the vanish; A22_Update calls A22_Close once
 * DialogModalStep returns true.
 */
#include "game/windows/a22_character_dialog.h"

#include "engine/core/z_sound.h"
#include "engine/frame/z_core.h"
#include "engine/resources/z_resource_manager.h"
#include "game/services/dialog_shadow.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin22CharacterDialog;
constexpr int kStopNow = -1000;

struct CharacterDialog {
    z_engine::NodePtr normal, yes, no;
};
CharacterDialog g_dialog;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// Compares node pointers: passing g_dialog.yes hides normal and no. Faces that are empty are
// skipped.
void ShowOnly(const z_engine::NodePtr& face) {
    for (const z_engine::NodePtr& n : {g_dialog.normal, g_dialog.yes, g_dialog.no})
        if (n) n->SetVisible(n == face);
}

void EndProgram() {
    EngineCore::RequestExit();
    z_engine::SoundManager::StopMusic(kStopNow);
}

}  // namespace

void A22_Open() {
    // Tested before anything is registered or loaded, so the early return leaves nothing to undo.
    if (WindowRegistry::IsOpen(kWin13Logo) || WindowRegistry::IsOpen(kWin23Comics) || WindowRegistry::IsOpen(kWin10ExitConfirm)) {
        EndProgram();
        return;
    }
    WindowRegistry::Open(kWindow);
    z_engine::ResourceManager::LoadGroup("10");
    DialogWindow& w = Frame();
    w.background = DialogNode("win_medium");
    w.layout = DialogNode("a22_win");
    AddDialogChild(w.background, w.layout);
    w.shadow = DialogNode("windows_shadow");
    g_dialog.normal = DialogNode("a10_zeus_normal");
    g_dialog.yes = DialogNode("a10_zeus_yes");
    g_dialog.no = DialogNode("a10_zeus_no");
    AddDialogChild(w.background, g_dialog.normal);
    AddDialogChild(w.background, g_dialog.yes);
    AddDialogChild(w.background, g_dialog.no);
    ShowOnly(g_dialog.normal);
    w.menu = DialogMenu("a10_exit");
    if (const DialogButtonPtr yes = BindMenuButton(w.menu, "a10_yes", &A22_OnYes)) {
        yes->SetOnCover(&A22_OnCoverYes);
        yes->SetOnUncover(&A22_OnUncover);
    }
    if (const DialogButtonPtr no = BindMenuButton(w.menu, "a10_no", &A22_OnNo)) {
        no->SetOnCover(&A22_OnCoverNo);
        no->SetOnUncover(&A22_OnUncover);
    }
    AddDialogChild(w.background, w.menu);
    StartNodeFx(w.background, kCloudFamily.appear_fx);
    DialogMarkOpen(w);
    PlayDialogSound(kCloudFamily.open_sound);
}

void A22_OnYes(z_engine::Gui::Button*) { EndProgram(); }
void A22_OnNo(z_engine::Gui::Button*) { A22_Vanish(); }
void A22_OnCoverYes(z_engine::Gui::Element*) { ShowOnly(g_dialog.yes); }
void A22_OnCoverNo(z_engine::Gui::Element*) { ShowOnly(g_dialog.no); }
void A22_OnUncover(z_engine::Gui::Element*) { ShowOnly(g_dialog.normal); }

// The lambda only supplies the button argument that A22_OnNo ignores, so a dismissal reported by
// DialogInput takes the same path as the No button.
void A22_Input() { DialogInput(Frame(), "win_medium", [] { A22_OnNo(nullptr); }); }

void A22_Update() {
    if (DialogModalStep(Frame())) A22_Close();
}

void A22_Render() { DialogRender(Frame(), false); }

// Group 10 stays loaded and the window stays registered here; A22_Close releases both later.
void A22_Vanish() { DialogVanish(Frame(), kCloudFamily); }

void A22_Close() {
    z_engine::ResourceManager::UnloadGroup("10");
    ShadowUp = Frame().shadow_was_up;
    WindowRegistry::Close(kWindow);
}
