#include "game/level/level_screen.h"

#include <string>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/app/screen_transition.h"
#include "game/editor/editor_screen.h"
#include "game/editor/level_file.h"
#include "game/field/chain_input.h"
#include "game/field/s_field.h"
#include "game/level/int_battle.h"
#include "game/level/int_heroes.h"
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_tasks.h"
#include "game/level/int_timer.h"
#include "game/level/int_tool.h"
#include "game/level/int_up.h"
#include "game/level/interface.h"
#include "game/level/level_stat.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/frame_state.h"
#include "game/services/game_timer.h"
#include "game/services/screen_log.h"
#include "game/services/window_registry.h"
#include "game/windows/a44_game_help.h"
#include "game/windows/tip_catalogue.h"

bool LevelOverlayFlag = false;
bool LevelGoalFlags[2] = {false, false};
bool LevelViewModeFlag = false;
z_engine::DelayedCalls LevelDelayedCalls;
FxPlayer LevelFx;

namespace {

constexpr int kLevelWindow = 1;
constexpr int kTipWindow = 8;
constexpr int kLevelFxLayer = 5000;
constexpr int kCalmWaitMs = 5000;
constexpr int kEndHoldMs = 1200;
constexpr const char* kLevelGroup = "100";
constexpr int kF6 = 117;

struct LevelState {
    bool loaded = false;
    bool leave_pending = false;  // the level could not be built: back to the map once possible
    int phase = kLevelStart;
    bool phase_begun = false;
    CountdownTimer phase_timer;
    bool calm_waiting = false;
    CountdownTimer calm_timer;
    int hint_time = 0;
    int nomove_time = 0;
    z_engine::LuaData data;
    z_engine::NodePtr back;
    int bonus_gold_given = 0;
    bool mask_on = false;
};
LevelState g_level;

int InterfaceTime(const char* key) {
    try {
        const z_engine::LuaRef t = GameData().GetGlobal("g_interface");
        return t.IsTable() ? t[key].ToInt() : 0;
    } catch (const z_engine::Lua::Error&) {
        return 0;
    }
}

std::string LevelBackName() {
    try {
        const z_engine::LuaRef modes = GameData().GetGlobal("levels_mode");
        const z_engine::LuaRef entry = modes.IsTable() ? modes[CurrentLevel.name] : modes;
        return entry.IsTable() ? entry["back"].ToString() : std::string();
    } catch (const z_engine::Lua::Error&) {
        return std::string();
    }
}

void ResetLevelState() {
    CurrentLevel.timed = PlayerProfile.is_time;
    CurrentLevel.gold_earned = 0;
    CurrentLevel.goal_reached = false;
    CurrentLevel.time_over = false;
    CurrentLevel.input_allowed = false;
    LevelDelayedCalls = z_engine::DelayedCalls();
    LevelFx.Reset(kLevelFxLayer);
    // The panels the board reports to start the level clean; the interface sets them up once the
    // board is built.
    g_level_stat.Reset();
    g_heroes.Reset();
    g_int_tool.Reset();
    const bool puzzle = CurrentLevel.mode == "puzzle";
    g_level.hint_time = InterfaceTime(puzzle ? "hints_time_puzzle" : "hints_time_normal");
    g_level.nomove_time = InterfaceTime(puzzle ? "nomove_time_puzzle" : "nomove_time_normal");
}

void Fail(const std::string& why) {
    ScreenLog::Error(why);
    g_level.leave_pending = true;
}

void EnterPhase(int phase) {
    g_level.phase = phase;
    g_level.phase_begun = false;
}

// What the win records: the level statistics' share and the result the level win reads.
void WinResult() {
    const std::string& m = CurrentLevel.mode;
    G_INT_RES& res = g_int_res;
    res.count += res.pending;
    res.pending = 0;
    if (CurrentLevel.timed && g_int_timer.gold_kept && m != "bonus" && m != "puzzle") g_level_stat.CountGoldTime();
    if (m == "puzzle") g_level_stat.MarkPuzzleWin();
    if (m != "puzzle" && g_level_stat.first_hero_fires == 0) g_level_stat.AddNozeus(1);
    if (m == "bonus") g_level_stat.AddLevelGold(CurrentLevel.gold_earned);
    LevelResult.task_kind = res.task_type;
    LevelResult.gold_time = g_int_timer.gold_kept;
    LevelResult.played_ms = g_int_timer.played_ms;
    LevelResult.limit_ms = g_int_timer.time_initial;
    LevelResult.chests = g_level_stat.bonus_chests;
}

// The end of a level: the board goes, and after a moment the level is left.
void EndStep(void (*hide)(), int transition, bool won) {
    if (!g_level.phase_begun) {
        g_level.phase_begun = true;
        CurrentLevel.input_allowed = false;
        S_INPUT::CancelChain(-1, -1);
        hide();
        G_INT_TASKS::HideCovers();
        g_int_menu.HideWithMask();
        if (won) {
            g_int_timer.OnLevelWin();
            g_int_res.OnLevelWin();
            g_int_tasks.OnLevelWin();
            g_heroes.OnLevelWin();
            g_int_battle.OnLevelWin();
            WinResult();
            LevelWin();
        } else {
            g_int_timer.OnLevelFail();
            g_int_res.OnLevelFail();
            g_int_tasks.OnLevelFail();
            g_heroes.OnLevelFail();
        }
        g_level.phase_timer.Start(kEndHoldMs);
        return;
    }
    if (g_level.phase_timer.IsActive() && !g_level.phase_timer.Update()) return;
    if (!IsTransitionActive()) StartTransition(transition);
}

void PhaseStep() {
    switch (g_level.phase) {
        case kLevelStart:
            // The board appears once the screen is uncovered; play begins when it stands.
            if (!g_level.phase_begun) {
                if (IsTransitionActive()) return;
                g_level.phase_begun = true;
                S_FieldAppear();
                g_int_menu.ShowWithMask();
                g_int_timer.OnLevelStart();
                g_int_res.OnLevelStart();
                g_int_tasks.OnLevelStart();
                g_heroes.OnLevelStart();
                g_int_battle.OnLevelStart();
                return;
            }
            if (s_field.appear_active) return;
            EnterPhase(kLevelPlay);
            CurrentLevel.input_allowed = true;
            break;
        case kLevelFail:
        case kLevelSkip:  // until the skip sequence exists, a skipped level leaves as a failed one
            EndStep(&S_FailDis, FailToMap, false);
            break;
        case kLevelWin:
            EndStep(&S_WinDis, WinToMap, true);
            break;
        default:
            break;
    }
}

// A reached goal or the time's end waits for a calm board; after 5 s the player is held off.
void GoalStep() {
    if (g_level.phase != kLevelPlay) return;
    if (!CurrentLevel.goal_reached && !CurrentLevel.time_over) {
        g_level.calm_waiting = false;
        return;
    }
    if (CanCheckMoves()) {
        g_level.calm_waiting = false;
        EnterPhase(CurrentLevel.goal_reached ? kLevelWin : kLevelFail);
        return;
    }
    if (!g_level.calm_waiting) {
        g_level.calm_waiting = true;
        g_level.calm_timer.Start(kCalmWaitMs);
    }
    if (g_level.calm_timer.Update()) S_LockInput();
}

}  // namespace

void LevelEnter() {
    WindowRegistry::Open(kLevelWindow);
    g_level = LevelState{};
    ResetLevelState();
    z_engine::ResourceManager::LoadGroup(kLevelGroup);
    const std::string back = LevelBackName();
    if (!back.empty()) g_level.back = z_engine::NodeFactory::Instance().GetNode(back);

    // Every load runs in a state of its own: nothing of an earlier level's globals remains.
    const std::string path = LevelFilePath(CurrentLevel.name);
    g_level.data = z_engine::LoadLuaDataFile(path);
    if (!g_level.data.Ok()) {
        Fail("LevelEnter: can't load level [" + path + "]: " + g_level.data.Error());
        return;
    }
    bool built = false;
    try {
        built = S_Init(g_level.data.Globals());
    } catch (const z_engine::Lua::Error&) {
        built = false;
    }
    if (!built) {
        Fail("LevelEnter: level [" + CurrentLevel.name + "] can't be played");
        return;
    }
    g_level.loaded = true;
    // Tips and help pages of the level.
    Tips.Clear();
    A44_UnlockPages(CurrentLevel.name);
    if (CurrentLevel.mode == "puzzle") A44_UnlockPages("any_puzzle_level");
    if (LevelChoice.extra) A44_UnlockPages("any_extra_level");
    g_interface.Init();
    EnterPhase(kLevelStart);
}

void LevelLeave() {
    if (g_level.loaded) {
        g_interface.Release();
        S_Release();
    }
    LevelFx.StopAll();
    g_level = LevelState{};
    CurrentLevel.input_allowed = false;
    z_engine::ResourceManager::UnloadGroup(kLevelGroup);
    WindowRegistry::Close(kLevelWindow);
}

// F6 leaves the level for the editor, in the designer's build only.
static bool EditorKeyReleased() {
    static const KeyBinding f6 = [] {
        KeyBinding k;
        k.AddKey(kF6);
        return k;
    }();
    return f6.IsReleased();
}

void LevelInput() {
    if (Dispatch.cheats && Dispatch.editor && !IsTransitionActive() && EditorKeyReleased()) {
        const std::string name = CurrentLevel.name;
        LevelLeave();
        E_Open(name, name);
        return;
    }
    if (!g_level.loaded || g_level.phase != kLevelPlay || IsTransitionActive()) return;
    g_interface.hover_on = !LevelOverlayFlag && !g_int_menu.view;
    g_interface.Input();
    if (LevelOverlayFlag || WindowRegistry::IsOpen(kTipWindow) || !CurrentLevel.input_allowed || g_int_menu.view) return;
    if (Tips.HasChannel(0)) return;  // a tip about to show holds the board
    S_Input();
}

void LevelUpdate() {
    if (!g_level.loaded) {
        if (g_level.leave_pending && !IsTransitionActive()) {
            g_level.leave_pending = false;
            StartTransition(FailToMap);
        }
        return;
    }
    PhaseStep();
    LevelDelayedCalls.Update(-1.0f);
    if (g_level.phase != kLevelRestart) Tips.Update(0);
    g_interface.Update();
    S_Update();
    if (g_level.phase == kLevelPlay) RequestLevelTips();
    GoalStep();
}

void LevelRender() {
    if (g_level.back) z_engine::UpdateAndDrawNode(g_level.back);
    if (g_level.loaded) {
        S_Render();
        g_interface.Draw();
    }
    LevelFx.UpdateAndRender();
}

int CurrentLevelPhase() { return g_level.phase; }
bool IsLevelLoaded() { return g_level.loaded; }

void SetLevelPhaseFail() { EnterPhase(kLevelFail); }

void SetLevelPhaseStart() { EnterPhase(kLevelStart); }

void SetLevelPhaseSkip() { EnterPhase(kLevelSkip); }

bool IsLevelIdle() {
    return g_level_stat.field_idle && !g_int_timer.adding_time && !g_int_res.AnyFlight() && !g_heroes.IsChipFlying() &&
           !g_heroes.IsFiring() && !WindowRegistry::IsOpen(kTipWindow);
}

bool CanCheckMoves() { return IsLevelIdle() && !s_field.fly_busy && !s_field.fall_pending; }

bool CanPlayerAct() { return g_level_stat.field_idle && !g_heroes.IsFiring(); }

bool IsLevelBusy() { return g_level.phase != kLevelPlay || LevelOverlayFlag || LevelViewModeFlag; }

int NextBonusGold() {
    try {
        const z_engine::LuaRef t = GameData().GetGlobal("g_interface");
        const z_engine::LuaRef list = t.IsTable() ? t["bonus_gold"] : t;
        const int n = list.IsTable() ? list.Length() : 0;
        if (n == 0) return 0;
        const int k = g_level.bonus_gold_given < n ? g_level.bonus_gold_given + 1 : n;
        ++g_level.bonus_gold_given;
        return list[k].ToInt();
    } catch (const z_engine::Lua::Error&) {
        return 0;
    }
}

void LevelBackground::SetMask(bool on) { g_level.mask_on = on; }
bool LevelBackground::MaskOn() { return g_level.mask_on; }

int LevelHintTime() { return g_level.hint_time; }
int LevelNoMoveTime() { return g_level.nomove_time; }
