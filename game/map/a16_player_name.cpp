/*
 * Takes a player name from an edit field and writes it into the profile list, for a placeholder
 * entry or for the active one. A16_Open picks the entry and hooks the field; OK, Cancel and Enter
 * all end in A16_Submit, which checks the text and starts the vanish. A16_Update then calls
 * A16_Close, which opens the game mode window after a new player or frees the player list after a
 * rename. The state in g_name ties these calls together.
 */
#include "game/map/a16_player_name.h"

#include <boost/format.hpp>

#include "game/map/a30_reel_player.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a9_player_list.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a20_game_mode.h"

namespace {

constexpr WindowId kWindow = kWin16PlayerName;
constexpr int kNewPlayer = 0;
constexpr int kRename = 1;
constexpr char kEnterKey = 13;
constexpr int kNameFilter = z_engine::Gui::Edit::kLetters | z_engine::Gui::Edit::kDigits | z_engine::Gui::Edit::kSpaces;

struct PlayerNameState {
    int mode = kNewPlayer;
    // Index into ProfileList of the entry to be named; -1 when no placeholder was found.
    int target = -1;
    int target_slot = 0;
    // Set by the first key other than Enter, so the opening text is cleared once at most.
    bool typed = false;
    std::string default_name;
    std::string start;  // the text the window opened with: the default name, or the old name
    boost::shared_ptr<z_engine::Gui::Edit> edit;
    z_engine::NodePtr hint;
};
PlayerNameState g_name;

DialogWindow& Frame() { return DialogFrame(kWindow); }

bool IsEntry(int i) { return i >= 0 && i < kProfileSlots; }

// Cuts spaces at both ends and keeps those inside: in "  Al Bo " the first letter is at 2 and the
// last at 6, so 5 characters remain, "Al Bo". Text of spaces alone must return early, because
// substr throws on a start of npos.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The target itself is skipped, so a player may keep the old name in a rename. The comparison is
// exact: "Ann" and "ann" count as two names.
bool NameTakenByAnother(const std::string& name) {
    for (int i = 0; i < kProfileSlots; ++i)
        if (i != g_name.target && ProfileList.is_live[i] && ProfileList.name[i] == name) return true;
    return false;
}

// A new player takes over a live entry that still bears the placeholder name; the lowest index
// wins, and -1 means there is none.
int FirstPlaceholder() {
    for (int i = 0; i < kProfileSlots; ++i)
        if (ProfileList.is_live[i] && ProfileList.name[i] == kPlaceholderName) return i;
    return -1;
}

void StartVanish() {
    DialogWindow& w = Frame();
    w.vanishing = true;
    StartNodeFx(w.background, kModalFamily.vanish_fx);
    StartNodeFx(w.shadow, "windows_shadow_disappear_normal");
}

}  // namespace

void A16_Open(int mode) {
    WindowRegistry::Open(kWindow);
    g_name.typed = false;
    g_name.mode = mode;
    g_name.default_name = DialogText("a16_player_add", "player_default");
    DialogWindow& w = Frame();
    std::string start;
    if (mode == kNewPlayer) {
        g_name.target = FirstPlaceholder();
        if (g_name.target < 0) {
            GameLog::Write("ERROR: (A16_Open) no temp profile\n", true);
            w.shadow_was_up = ShadowUp;  // closing leaves the shadow flag as it was
            // The mode is already stored, so this takes the new-player path of A16_Close: the game
            // mode window still opens, and the window registered above is closed again.
            A16_Close();
            return;
        }
        g_name.target_slot = ProfileList.slot[g_name.target];
        start = g_name.default_name;
    } else {
        g_name.target = ProfileList.active_num;
        start = IsEntry(g_name.target) ? ProfileList.name[g_name.target] : std::string();
    }

    w.background = DialogNode("win_light_small_2");
    w.layout = DialogNode(mode == kNewPlayer ? "a16_add_win" : "a16_rename_win");
    AddDialogChild(w.background, w.layout);
    // g_name outlives the window, so a hint from an earlier opening is dropped here; a rename
    // builds none.
    g_name.hint.reset();
    if (mode == kNewPlayer) {
        g_name.hint = DialogNode("nt_a16_add_wrong");
        AddDialogChild(w.background, g_name.hint);
        if (g_name.hint) g_name.hint->SetVisible(false);
    }
    w.shadow = DialogNode("windows_shadow");
    w.menu = DialogMenu(mode == kNewPlayer ? "a16_player_add" : "a16_player_rename");
    BindMenuButton(w.menu, mode == kNewPlayer ? "a16_add_ok" : "a16_rename_ok", &A16_OnOk);
    if (mode == kRename) BindMenuButton(w.menu, "a16_rename_cancel", &A16_OnCancel);
    // Stays null without a menu or the field; later uses test for that, and A16_Submit then reads
    // an empty text.
    g_name.edit = w.menu ? w.menu->GetElementAs<z_engine::Gui::Edit>("a16_name") : nullptr;
    if (g_name.edit) {
        g_name.edit->SetOnEnter(&A16_OnEnter);
        g_name.edit->SetOnKey(&A16_OnKey);
    }
    AddDialogChild(w.background, w.menu);
    StartNodeFx(w.background, kModalFamily.appear_fx);
    DialogMarkOpen(w);
    // Marks the player list as having a window over it until A16_Close clears the flag.
    if (mode == kRename) DialogFrame(kWin9PlayerList).child_open = true;
    g_name.start = start;
    if (g_name.edit) {
        g_name.edit->SetText(start);
        g_name.edit->SetCharFilter(kNameFilter);
    }
    PlayDialogSound(kModalFamily.open_sound);
}

bool A16_OnKey(z_engine::Gui::Edit* edit, const std::string& text, char key) {
    // Keys of the frame typed after an Enter that took the name: the window takes no more input.
    if (Frame().vanishing) return false;
    if (key == kEnterKey || g_name.typed) return true;
    g_name.typed = true;
    // The opening text goes at the first key if it still stands unchanged; any other text is kept.
    if (text == g_name.start && edit) edit->SetText("");
    return true;
}

void A16_OnEnter(z_engine::Gui::Edit*, const std::string&) {
    PlayDialogSound("menu_up");
    A16_Submit(false);
}

void A16_OnOk(z_engine::Gui::Button*) { A16_Submit(false); }

void A16_OnCancel(z_engine::Gui::Button*) { A16_Submit(true); }

void A16_Submit(bool cancel) {
    std::string text = g_name.edit ? g_name.edit->GetText() : std::string();
    // Only a name the list can hold is taken: a tab, an over-long or the reserved name would make
    // the next start reject the list, or purge the player with its save.
    bool valid = IsValidPlayerName(text);
    // Trimming comes before the duplicate test, so "Ann " is found to be taken when "Ann" exists.
    if (valid) text = Trimmed(text);
    // Kept apart from valid because the hint is for a taken name alone; a new player's text
    // refused for another reason leaves the window open without it.
    bool duplicate = false;
    if (valid && NameTakenByAnother(text)) {
        valid = false;
        duplicate = true;
    }
    // Cancel drops even a good name, so the rename branch below vanishes without writing it.
    if (cancel) valid = false;

    const int t = g_name.target;
    if (g_name.mode == kNewPlayer) {
        if (valid && IsEntry(t)) {
            ProfileList.name[t] = text;
            ProfileList.is_live[t] = true;
            ProfileList.slot[t] = g_name.target_slot;
            ProfileList.active_num = t;
            // The counter wraps to stay within 0 to 9999: 9998 gives 9999, and 9999 gives 0.
            ProfileList.next_uin = ProfileList.next_uin + 1 >= 10000 ? 0 : ProfileList.next_uin + 1;
            SaveProfile();
            SaveProfileList();
            StartVanish();
        } else if (duplicate && g_name.hint) {
            g_name.hint->SetVisible(true);
            g_name.hint->StartFx("a16_wrong_app");
        }
        A3_ShowPlayerName();
    } else {
        // A rename closes the window whatever was typed; a refused name leaves the old one in the
        // list.
        StartVanish();
        if (valid && IsEntry(t)) ProfileList.name[t] = text;
        A9_ShowNames();
    }
    PlayDialogSound(kModalFamily.vanish_sound);
}

void A16_Close() {
    ShadowUp = Frame().shadow_was_up;
    if (g_name.mode == kNewPlayer) {
        GameLog::Write("\n", false);
        const int a = ProfileList.active_num;
        // Reached with no active entry (no placeholder at open after a start without players),
        // the line names nobody.
        const std::string name = IsEntry(a) ? ProfileList.name[a] : std::string();
        GameLog::Write((boost::format("--- NEW PLAYER - %1% ---\n") % name).str(), true);
        // Once the mode is picked the reel that asked for the name goes on over the map's interface.
        A20_Open(true, [] {
            A30_Continue();
            if (WindowRegistry::IsOpen(kWin3Map)) A3_ShowAll();
        });
    } else {
        DialogFrame(kWin9PlayerList).child_open = false;
    }
    WindowRegistry::Close(kWindow);
}

// The mode keeps its value after closing and starts out as kNewPlayer, so without the window check
// this would be true before any opening.
bool A16_NamingNewPlayer() { return WindowRegistry::IsOpen(kWindow) && g_name.mode == kNewPlayer; }

void A16_Input() {
    DialogWindow& w = Frame();
    // The exit question asked over the window holds it: no typed key reaches the name.
    if (!DialogTakesInput(w) || WindowRegistry::IsOpen(kWin10ExitConfirm)) return;
    // A new player cannot dismiss the window and has to give a name that A16_Submit accepts. After
    // a cancel the return keeps the menu from being updated in the same call.
    if (g_name.mode == kRename && DialogDismissed("win_dialog")) {
        A16_OnCancel(nullptr);
        return;
    }
    if (w.menu) w.menu->UpdateElement();
}

void A16_Update() {
    if (DialogModalStep(Frame())) A16_Close();
}

void A16_Render() {
    // Hidden under the exit question, during which A16_Input takes nothing either; A16_Update has
    // no such check.
    if (!WindowRegistry::IsOpen(kWin10ExitConfirm)) DialogRender(Frame(), true);
}
