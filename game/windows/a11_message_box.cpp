#include "game/windows/a11_message_box.h"

#include "game/level/a36_level_failed.h"
#include "game/level/level_screen.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a7_levels_window.h"
#include "game/minigame/minigame_frame.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_log.h"
#include "game/services/transition_request.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a18_extras.h"

namespace {

constexpr int kWindow = 11;
constexpr int kNoWindow = -1;

// What each kind shows, which window it blocks, and which of its buttons call which callback.
struct KindRule {
    int kind;
    const char* layout;  // nullptr: none
    const char* menu;
    int child_of;  // the asking window whose child_open the box sets; kNoWindow: none
    const char* ok;
    const char* yes;
    const char* no;
    bool minigame;  // blocks the minigame frame and the map scene instead
};

constexpr KindRule kKinds[] = {
    {4, nullptr, "a11_continue_newgame", 15, nullptr, "a11_newgame_yes", "a11_newgame_no", false},
    {7, "a11_win_player_active_delete", "a11_player_active_delete", 9, "a11_player_active_delete_ok", nullptr,
     nullptr, false},
    {8, "a11_win_change_dif", "a11_change_dif", 20, "a11_change_dif_ok", nullptr, nullptr, false},
    {9, "a11_win_extra_level_done", "a11_extra_level_done", 7, nullptr, "a11_extra_yes", "a11_extra_no", false},
    {10, "a11_win_extra_level_skip", "a11_extra_level_done", 7, nullptr, "a11_extra_yes", "a11_extra_no", false},
    {11, "a11_win_p_menu", "a11_p_menu", kNoWindow, nullptr, "a11_p_menu_yes", "a11_p_menu_no", true},
    {13, "a11_win_gamerestart", "a11_gamerestart", 4, nullptr, "a11_gamerestart_yes", "a11_gamerestart_no", false},
    {14, "a11_win_extraforb", "a11_extraforb", kNoWindow, "a11_extraforb_ok", nullptr, nullptr, false},
    {15, "a11_win_p_solve", "a11_p_solve", kNoWindow, nullptr, "a11_p_solve_yes", "a11_p_solve_no", true},
    {16, "a11_win_battle_dif", "a11_battle_dif", kNoWindow, nullptr, nullptr, nullptr, false},
    {17, "a11_win_puzzle_skip", "a11_puzzle_skip", 36, "a11_puzzle_skip_ok", nullptr, nullptr, false},
    {18, "a11_win_options_nowindow", "a11_restart", 5, "a11_restart_ok", nullptr, nullptr, false},
    {19, "a11_win_gx_level_done", "a11_extra_level_done", 18, nullptr, "a11_extra_yes", "a11_extra_no", false},
};

// Kinds 0 to 3, 5, 6 and 12 show nothing but the frame.
constexpr KindRule kBare = {-1, nullptr, nullptr, kNoWindow, nullptr, nullptr, nullptr, false};

struct MessageBoxState {
    int kind = -1;
    int value = 0;
    bool answer_yes = false;
};
MessageBoxState g_box;

DialogWindow& Frame() { return DialogFrame(kWindow); }

const KindRule& RuleOf(int kind) {
    for (const KindRule& k : kKinds)
        if (k.kind == kind) return k;
    return kBare;
}

// The questions: their yes and no buttons close the box.
bool IsQuestion(int kind) {
    return kind == 9 || kind == 10 || kind == 11 || kind == 13 || kind == 15 || kind == 19;
}

void SetAskerBlocked(const KindRule& rule, bool blocked) {
    if (rule.child_of != kNoWindow) DialogFrame(rule.child_of).child_open = blocked;
    if (!rule.minigame) return;
    P_Main.input_blocked = blocked;
    MapInputLock = blocked;
}

void CarryOut(const KindRule& rule) {
    const bool yes = g_box.answer_yes;
    switch (rule.kind) {
        case 9:
        case 10:
            if (yes) A7_PlayLevel(true);
            break;
        case 11:
        case 15:
            ShadowUp = false;
            if (!yes) break;
            if (rule.kind == 11) {
                GameLog::Write("--- ABORT MINIGAME ---\n", true);
                RequestTransition(MinigameToMap);
                P_Main.Abort();
            } else {
                GameLog::Write("--- SOLVE MINIGAME ---\n", true);
                P_Main.Solve();
            }
            break;
        case 13:
            if (!yes) break;
            RequestTransition(RestartLevel);
            GameLog::Write("--- RESTART GAME ---\n", true);
            break;
        case 17:
            SetLevelPhaseSkip();
            break;
        case 19:
            if (yes) A18_PlayLevel(true);
            break;
        default:
            break;
    }
}

}  // namespace

void A11_Open(int kind, int value) {
    g_box.kind = kind;
    g_box.value = value;
    g_box.answer_yes = false;
    WindowRegistry::Open(kWindow);
    const KindRule& rule = RuleOf(kind);
    DialogWindow& w = Frame();
    SetAskerBlocked(rule, true);
    if (rule.minigame) {
        A33_ResetScroll();
        A33_StopScroll();
    }
    DialogBuildModal(w, rule.layout, rule.menu);
    if (rule.ok) BindMenuButton(w.menu, rule.ok, &A11_OnOk);
    if (rule.yes) BindMenuButton(w.menu, rule.yes, &A11_OnYes);
    if (rule.no) BindMenuButton(w.menu, rule.no, &A11_OnNo);
    if (kind == 16) {
        BindMenuButton(w.menu, "a11_battle_dif_1", &A11_OnBattleDif1);
        BindMenuButton(w.menu, "a11_battle_dif_2", &A11_OnBattleDif2);
        BindMenuButton(w.menu, "a11_battle_dif_3", &A11_OnBattleDif3);
    }
    DialogShowModal(w);
}

void A11_Vanish() { DialogVanish(Frame(), kModalFamily); }

void A11_Close() {
    ShadowUp = Frame().shadow_was_up;
    WindowRegistry::Close(kWindow);
    const KindRule& rule = RuleOf(g_box.kind);
    SetAskerBlocked(rule, false);
    CarryOut(rule);
}

// A dismissal vanishes the box directly: the answer stays no.
void A11_Input() { DialogInput(Frame(), "win_dialog", &A11_Vanish); }

void A11_Update() {
    if (DialogModalStep(Frame())) A11_Close();
}

void A11_Render() { DialogRender(Frame(), true); }

void A11_OnOk(z_engine::Gui::Button*) {
    const int k = g_box.kind;
    if (k == 17) A36_Vanish();
    if (k == 7 || k == 8 || k == 14 || k == 17 || k == 18) A11_Vanish();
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
