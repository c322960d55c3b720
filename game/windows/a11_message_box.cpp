/*
 * One shared state holds the box's kind, its answer and the asker's two callbacks, and a table
 * turns the kind into the layout, menu and buttons to use. Opening fills the state first and then
 * builds the frame from the table row; the button handlers consult the kind before they start the
 * vanish. The update step notices the vanish's end and closes the box, and only there is the
 * asker's answer callback run, so an answer follows its click only after the vanish effect.
 */
#include "game/windows/a11_message_box.h"

#include <utility>

#include "game/services/dialog_shadow.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"

namespace {

constexpr WindowId kWindow = kWin11MessageBox;

// What each kind shows and which of its buttons call which callback.
struct KindRule {
    int kind;
    const char* layout;  // nullptr: none
    const char* menu;
    const char* ok;
    const char* yes;
    const char* no;
};

// A null name means the part is left out. Kind 7, for example, has a layout, a menu and an OK
// button but no yes or no. Kind 16 names no button here because A11_Open binds its three itself.
constexpr KindRule kKinds[] = {
    {4, nullptr, "a11_continue_newgame", nullptr, "a11_newgame_yes", "a11_newgame_no"},
    {7, "a11_win_player_active_delete", "a11_player_active_delete", "a11_player_active_delete_ok", nullptr, nullptr},
    {8, "a11_win_change_dif", "a11_change_dif", "a11_change_dif_ok", nullptr, nullptr},
    {9, "a11_win_extra_level_done", "a11_extra_level_done", nullptr, "a11_extra_yes", "a11_extra_no"},
    {10, "a11_win_extra_level_skip", "a11_extra_level_done", nullptr, "a11_extra_yes", "a11_extra_no"},
    {11, "a11_win_p_menu", "a11_p_menu", nullptr, "a11_p_menu_yes", "a11_p_menu_no"},
    {13, "a11_win_gamerestart", "a11_gamerestart", nullptr, "a11_gamerestart_yes", "a11_gamerestart_no"},
    {14, "a11_win_extraforb", "a11_extraforb", "a11_extraforb_ok", nullptr, nullptr},
    {15, "a11_win_p_solve", "a11_p_solve", nullptr, "a11_p_solve_yes", "a11_p_solve_no"},
    {16, "a11_win_battle_dif", "a11_battle_dif", nullptr, nullptr, nullptr},
    {17, "a11_win_puzzle_skip", "a11_puzzle_skip", "a11_puzzle_skip_ok", nullptr, nullptr},
    {18, "a11_win_options_nowindow", "a11_restart", "a11_restart_ok", nullptr, nullptr},
    {19, "a11_win_gx_level_done", "a11_extra_level_done", nullptr, "a11_extra_yes", "a11_extra_no"},
    {kA11LevelUnreadable, "a11_win_level_unreadable", "a11_level_unreadable", "a11_level_unreadable_ok", nullptr,
     nullptr},
};

// Kinds 0 to 3, 5, 6 and 12 show nothing but the frame.
constexpr KindRule kBare = {-1, nullptr, nullptr, nullptr, nullptr, nullptr};

struct MessageBoxState {
    int kind = -1;
    bool answer_yes = false;
    A11_Answer on_answer;
    std::function<void()> on_ok;
};
// There is one state for the one box: opening again replaces the kind and both callbacks, and the
// replaced callbacks are not run.
MessageBoxState g_box;

DialogWindow& Frame() { return DialogFrame(kWindow); }

const KindRule& RuleOf(int kind) {
    for (const KindRule& k : kKinds)
        if (k.kind == kind) return k;
    // An unlisted kind still gets a valid row. Kind 5, for example, opens a frame with no menu,
    // which can then be left only by a dismissal.
    return kBare;
}

// The questions: their yes and no buttons close the box.
bool IsQuestion(int kind) {
    return kind == 9 || kind == 10 || kind == 11 || kind == 13 || kind == 15 || kind == 19;
}

}  // namespace

void A11_Open(int kind, A11_Answer on_answer, std::function<void()> on_ok) {
    g_box.kind = kind;
    // The answer starts as no, so a path that never reaches the yes handler, such as an OK click,
    // reports false at the close.
    g_box.answer_yes = false;
    g_box.on_answer = std::move(on_answer);
    g_box.on_ok = std::move(on_ok);
    WindowRegistry::Open(kWindow);
    const KindRule& rule = RuleOf(kind);
    DialogWindow& w = Frame();
    DialogBuildModal(w, rule.layout, rule.menu);
    if (rule.ok) BindMenuButton(w.menu, rule.ok, &A11_OnOk);
    if (rule.yes) BindMenuButton(w.menu, rule.yes, &A11_OnYes);
    if (rule.no) BindMenuButton(w.menu, rule.no, &A11_OnNo);
    // The table has one column each for OK, yes and no, so the three difficulty buttons of this
    // kind are bound by name.
    if (kind == 16) {
        BindMenuButton(w.menu, "a11_battle_dif_1", &A11_OnBattleDif1);
        BindMenuButton(w.menu, "a11_battle_dif_2", &A11_OnBattleDif2);
        BindMenuButton(w.menu, "a11_battle_dif_3", &A11_OnBattleDif3);
    }
    DialogShowModal(w);
}

void A11_Vanish() { DialogVanish(Frame(), kModalFamily); }

void A11_Close() {
    // Puts the shared shadow flag back to what it was before this box opened.
    ShadowUp = Frame().shadow_was_up;
    WindowRegistry::Close(kWindow);
    // The asker may open the box again from its answer.
    const A11_Answer answer = std::move(g_box.on_answer);
    // Both callbacks are cleared before the answer runs. If the answer calls A11_Open, that call
    // stores new callbacks in the same state, and clearing afterwards would wipe them. It also
    // leaves the moved-from function definitely empty.
    g_box.on_answer = nullptr;
    g_box.on_ok = nullptr;
    if (answer) answer(g_box.answer_yes);
}

// A dismissal vanishes the box directly: the answer stays no.
void A11_Input() { DialogInput(Frame(), "win_dialog", &A11_Vanish); }

void A11_Update() {
    if (DialogModalStep(Frame())) A11_Close();
}

void A11_Render() { DialogRender(Frame(), true); }

void A11_OnOk(z_engine::Gui::Button*) {
    const int k = g_box.kind;
    if (k != 7 && k != 8 && k != 14 && k != 17 && k != 18 && k != kA11LevelUnreadable) return;
    // Runs while the box is still open; the answer callback follows later, from A11_Close. Once
    // the vanish has begun the menu is no longer stepped, so a later click cannot run this a
    // second time.
    if (g_box.on_ok) g_box.on_ok();
    A11_Vanish();
}

void A11_OnYes(z_engine::Gui::Button*) {
    g_box.answer_yes = true;
    if (IsQuestion(g_box.kind)) A11_Vanish();
}

void A11_OnNo(z_engine::Gui::Button*) {
    g_box.answer_yes = false;
    if (IsQuestion(g_box.kind)) A11_Vanish();
}

void A11_OnBattleDif1(z_engine::Gui::Button*) {
    if (g_box.kind == 16) A11_Vanish();
}
void A11_OnBattleDif2(z_engine::Gui::Button*) {
    if (g_box.kind == 16) A11_Vanish();
}
void A11_OnBattleDif3(z_engine::Gui::Button*) {
    if (g_box.kind == 16) A11_Vanish();
}
