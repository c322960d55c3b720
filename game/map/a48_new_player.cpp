/*
 * Asks whether to make a new player while the player list stays behind it. Opening sets the list's
 * child_open flag and A48_Close clears it, so the window has to end through A48_Close. No, and the
 * callback given to the dialog's input, only start the vanishing; A48_Update closes the window
 * once the dialog's step reports the end.
 */
#include "game/map/a48_new_player.h"

#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_reset.h"
#include "game/services/dialog_shadow.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin48NewPlayer;

DialogWindow& Frame() { return DialogFrame(kWindow); }

}  // namespace

void A48_Open() {
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    DialogBuildModal(w, "a48_win", "a48_player_new");
    BindMenuButton(w.menu, "a48_yes", &A48_OnYes);
    BindMenuButton(w.menu, "a48_no", &A48_OnNo);
    DialogShowModal(w);
    DialogFrame(kWin9PlayerList).child_open = true;
}

void A48_Vanish() { DialogVanish(Frame(), kModalFamily); }

void A48_Close() {
    // The frame kept the shadow flag from before this dialog, so a shadow that was already up
    // stays up.
    ShadowUp = Frame().shadow_was_up;
    DialogFrame(kWin9PlayerList).child_open = false;
    WindowRegistry::Close(kWindow);
}

void A48_Input() {
    // The buttons get no input while a transition runs, so yes cannot make a second player during
    // it.
    if (!IsTransitionRunning()) DialogInput(Frame(), "win_dialog", [] { A48_OnNo(nullptr); });
}

void A48_Update() {
    if (DialogModalStep(Frame())) A48_Close();
}

void A48_Render() { DialogRender(Frame(), true); }

// Entry and file number are searched separately, because a live entry may hold a file number other
// than its own index. With entries 0 and 2 live on files 1 and 0, the new player gets entry 1 and
// file 2. Both searches finish before anything is written, so a false result leaves the list as it
// was.
bool A48_CreateTempPlayer() {
    int entry = -1;
    for (int i = 0; i < kProfileSlots && entry < 0; ++i)
        if (!ProfileList.is_live[i]) entry = i;
    if (entry < 0) return false;
    int file = -1;
    for (int n = 0; n < kProfileSlots && file < 0; ++n) {
        bool used = false;
        // A number left in an entry that is not live does not count as used.
        for (int i = 0; i < kProfileSlots; ++i) used = used || (ProfileList.is_live[i] && ProfileList.slot[i] == n);
        if (!used) file = n;
    }
    if (file < 0) return false;
    ProfileList.name[entry] = kPlaceholderName;
    ProfileList.is_live[entry] = true;
    ProfileList.slot[entry] = file;
    ProfileList.active_num = entry;
    // next_uin advances only when the player-name window accepts the name.
    NewProfileState();
    SaveProfile();
    return true;
}

// The window stays until the new-player transition closes it.
void A48_OnYes(z_engine::Gui::Button*) {
    // When no place is free nothing is requested and the question stays open.
    if (A48_CreateTempPlayer()) RequestTransition(TransitionId::NewPlayerIntro);
}

void A48_OnNo(z_engine::Gui::Button*) { A48_Vanish(); }
