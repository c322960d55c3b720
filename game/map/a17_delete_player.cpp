/*
 * Runs the modal question that confirms deleting the player chosen in the player list. Opening
 * marks the list as having a child window and keeps the caller's was_current flag for the Yes
 * handler. Both answers start the vanishing; A17_Update waits for its end and then closes, which
 * restores the shadow state and clears the list's child mark.
 */
#include "game/map/a17_delete_player.h"

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/map/a48_new_player.h"
#include "game/map/a9_player_list.h"
#include "game/save/level_records.h"
#include "game/save/profile_list.h"
#include "game/services/dialog_shadow.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin17DeletePlayer;

bool g_was_current = false;

DialogWindow& Frame() { return DialogFrame(kWindow); }

}  // namespace

void A17_Open(bool was_current) {
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    DialogBuildModal(w, "a17_win", "a17_player_delete");
    // The question names the player it deletes.
    const auto text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a17_text");
    const int n = ProfileList.active_num;
    // An index outside the profile slots, such as -1, gives an empty name instead of a read past
    // the array.
    if (text) {
        text->SetText(FormatDialogText(DialogText("a17_player_delete", "text"),
                                       n >= 0 && n < kProfileSlots ? ProfileList.name[n] : std::string()));
        AddDialogChild(w.background, text);
    }
    BindMenuButton(w.menu, "a17_yes", &A17_OnYes);
    BindMenuButton(w.menu, "a17_no", &A17_OnNo);
    DialogShowModal(w);
    DialogFrame(kWin9PlayerList).child_open = true;
    g_was_current = was_current;
}

void A17_Vanish() { DialogVanish(Frame(), kModalFamily); }

void A17_Close() {
    ShadowUp = Frame().shadow_was_up;
    DialogFrame(kWin9PlayerList).child_open = false;
    WindowRegistry::Close(kWindow);
}

void A17_Input() {
    DialogInput(Frame(), "win_dialog", [] { A17_OnNo(nullptr); });
}

void A17_Update() {
    if (DialogModalStep(Frame())) A17_Close();
}

void A17_Render() { DialogRender(Frame(), true); }

void A17_OnYes(z_engine::Gui::Button*) {
    // The deletion comes first because the branches below read the active_num it leaves: a
    // negative one means no player remains, so the new-player road starts.
    DeleteProfile(ProfileList.active_num);
    A17_Vanish();
    if (g_was_current) {
        if (ProfileList.active_num < 0) {
            A48_OnYes(nullptr);
        } else {
            A9_OnOk(nullptr);
            A9_ShowNames();
            A9_UpdateAddButton();
        }
        return;
    }
    A9_ShowNames();
    A9_UpdateAddButton();
}

void A17_OnNo(z_engine::Gui::Button*) { A17_Vanish(); }
