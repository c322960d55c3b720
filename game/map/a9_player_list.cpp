/*
 * Builds the player list's buttons, lets them edit ProfileList directly and settles the result
 * when the window goes. A9_Open saves the loaded profile and notes its uin and slot in g_list; a
 * slot click just moves active_num, and A9_OnOk loads the chosen profile before A9_Vanish compares
 * its uin with the noted one. That comparison decides between a change of player and a return to
 * the map. A9_Update then steps the scroll until it reports its end, and A9_Close gives back the
 * shadow flag and the window.
 */
#include "game/map/a9_player_list.h"

#include <boost/format.hpp>

#include "game/map/a16_player_name.h"
#include "game/map/a17_delete_player.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a48_new_player.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/services/dialog_shadow.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin9PlayerList;
constexpr float kY1 = 410.0f;
constexpr float kY2 = 380.0f;
constexpr float kAway = -5000.0f;

// What A9_Open notes for later: slot_at_open tells A9_OnDelete whether the marked player is the
// one the window opened on, while uin_at_open and loaded_ok let A9_Vanish decide whether the
// player changed.
struct PlayerListState {
    int slot_at_open = 0;
    int uin_at_open = 0;
    bool loaded_ok = true;
    bool add_allowed = false;
    hgeColorRGB colour_noactive;
    hgeColorRGB colour_active;
    DialogButtonPtr ok, add, rename, remove;
    DialogButtonPtr slots[kProfileSlots];
    z_engine::NodePtr light;
};
PlayerListState g_list;

DialogWindow& Frame() { return DialogFrame(kWindow); }

// active_num is negative when nobody is chosen, so the handlers that index the list by it ask here
// first.
bool HasActive() { return ProfileList.active_num >= 0 && ProfileList.active_num < kProfileSlots; }

// The light is parked far away at kAway, not removed, when the entry is out of range or has no
// button.
void PlaceLight(int entry) {
    if (!g_list.light) return;
    if (entry < 0 || entry >= kProfileSlots || !g_list.slots[entry]) {
        g_list.light->SetPosition(kAway, kAway, false);
        return;
    }
    const hgeVector at = g_list.slots[entry]->GetPosition();
    g_list.light->SetPosition(at.x, at.y, false);
}

void SetColour(const DialogButtonPtr& button, const hgeColorRGB& c) {
    if (button) button->SetColor(c.r, c.g, c.b, c.a);
}

void Step(const DialogButtonPtr& button) {
    if (button) button->UpdateElement();
}

}  // namespace

void A9_Open() {
    if (!HasActive()) return;
    WindowRegistry::Open(kWindow);
    g_list.colour_noactive = GameDataColor("a3_map", "color_button_play_noactive");
    g_list.colour_active = GameDataColor("a3_map", "color_button_play_active");

    DialogWindow& w = Frame();
    w.background = DialogNode("win_huge_2");
    w.layout = DialogNode("a9_win");
    AddDialogChild(w.background, w.layout);
    w.shadow = DialogNode("windows_shadow");
    w.logo = DialogNode("win_huge_logo");
    g_list.ok = DialogButton("a9_ok", &A9_OnOk);
    g_list.add = DialogButton("a9_add", &A9_OnAdd);
    g_list.rename = DialogButton("a9_rename", &A9_OnRename);
    g_list.remove = DialogButton("a9_delete", &A9_OnDelete);
    for (const DialogButtonPtr& b : {g_list.ok, g_list.add, g_list.rename, g_list.remove}) AddDialogChild(w.background, b);
    for (int i = 0; i < kProfileSlots; ++i) {
        g_list.slots[i] = DialogButton((boost::format("a9_slot_%1%") % (i + 1)).str(),
                                       [i](z_engine::Gui::Button*) { A9_OnSlot(i); });
        AddDialogChild(w.background, g_list.slots[i]);
    }
    g_list.light = DialogNode("a9_light");
    // Needs the light and the slot buttons to exist already, since it moves the one and writes on
    // the others.
    A9_ShowNames();
    AddDialogChild(w.background, g_list.light);
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kY1);

    A9_UpdateAddButton();
    // The current player's progress is on disk before anything here can change the list.
    SaveProfile();
    DialogMarkOpen(w);
    g_list.slot_at_open = ProfileList.slot[ProfileList.active_num];
    g_list.uin_at_open = PlayerProfile.uin;
    g_list.loaded_ok = true;
    PlayDialogSound(kScrollFamily.open_sound);
}

void A9_ShowNames() {
    PlaceLight(ProfileList.active_num);
    for (int i = 0; i < kProfileSlots; ++i)
        if (g_list.slots[i]) g_list.slots[i]->SetText(ProfileList.is_live[i] ? ProfileList.name[i] : std::string());
}

void A9_UpdateAddButton() {
    int live = 0;
    for (bool is_live : ProfileList.is_live) live += is_live ? 1 : 0;
    // Five live entries of six leave the add button open, six shut it.
    g_list.add_allowed = live < kProfileSlots;
    SetColour(g_list.add, g_list.add_allowed ? g_list.colour_active : g_list.colour_noactive);
}

void A9_Vanish() {
    DialogWindow& w = Frame();
    DialogVanish(w, kScrollFamily);
    A3_ShowPlayerName();
    SaveProfileList();
    const int a = ProfileList.active_num;
    const bool placeholder = a >= 0 && a < kProfileSlots && ProfileList.name[a] == kPlaceholderName;
    // A different uin counts as a change unless the active entry bears the placeholder name; a
    // failed load counts in either case. Opened with uin 7 and left with 9, a named player gives
    // true and a placeholder false.
    const bool changed = (PlayerProfile.uin != g_list.uin_at_open && !placeholder) || !g_list.loaded_ok;
    if (changed) {
        // With no player left a temporary one was made: it starts with the intro.
        const bool temporary = ActivateProfile();
        A3_ShowPlayerName();
        if (!IsTransitionRunning()) RequestTransition(temporary ? TransitionId::ToIntro : TransitionId::ChangePlayer);
        return;
    }
    if (WindowRegistry::IsOpen(kWin3Map)) A3_ShowAll();
    A3_SetPlayHighlight(!PlayerProfile.is_play);
}

void A9_Close() {
    ShadowUp = Frame().shadow_was_up;
    WindowRegistry::Close(kWindow);
}

void A9_Input() {
    if (!DialogInput(Frame(), "win_scrool_big", [] { A9_OnOk(nullptr); })) return;
    Step(g_list.ok);
    if (g_list.add_allowed) Step(g_list.add);
    Step(g_list.rename);
    Step(g_list.remove);
    // Empty entries and the active one are not stepped, so a click can choose nothing but another
    // live player.
    for (int i = 0; i < kProfileSlots; ++i)
        if (ProfileList.is_live[i] && i != ProfileList.active_num) Step(g_list.slots[i]);
}

void A9_Update() {
    if (DialogScrollStep(Frame(), kY2)) A9_Close();
}

void A9_Render() { DialogRender(Frame(), false); }

void A9_OnSlot(int entry) {
    ProfileList.active_num = entry;
    PlaceLight(entry);
}

// With nobody active nothing is loaded and loaded_ok keeps its value. Otherwise a failed load is
// remembered, which makes A9_Vanish take the path for a changed player even if the uin is the
// same.
void A9_OnOk(z_engine::Gui::Button*) {
    if (ProfileList.active_num < 0) {
        ProfileList.active_num = -1;
    } else {
        g_list.loaded_ok = LoadProfile();
    }
    A9_Vanish();
}

void A9_OnAdd(z_engine::Gui::Button*) {
    for (bool is_live : ProfileList.is_live)
        if (!is_live) {
            A48_Open();
            return;
        }
}

void A9_OnRename(z_engine::Gui::Button*) {
    if (HasActive()) A16_Open(1);
}

void A9_OnDelete(z_engine::Gui::Button*) {
    // Opened on slot 2 with slot 4 now marked, this passes false.
    if (HasActive()) A17_Open(ProfileList.slot[ProfileList.active_num] == g_list.slot_at_open);
}
