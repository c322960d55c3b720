#include "game/level/level_screen.h"

#include <algorithm>
#include <string>

#include "engine/core/z_input.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_field.h"
#include "game/level/a44_game_help.h"
#include "game/level/int_heroes.h"
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_timer.h"
#include "game/level/int_tool.h"
#include "game/level/interface.h"
#include "game/level/level_board.h"
#include "game/level/level_sequences.h"
#include "game/level/level_stat.h"
#include "game/level/level_win.h"
#include "game/level/tip_catalogue.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/scenery/level_background.h"
#include "game/services/editor_request.h"
#include "game/services/frame_state.h"
#include "game/services/screen_log.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

constexpr int kLevelFxLayer = 5000;
constexpr int kCalmWaitMs = 5000;
constexpr const char* kLevelGroup = "100";
// Unloaded at every leave, though nothing of the level loads it.
constexpr const char* kLevelGroupLater = "102";
constexpr int kF6 = 117;

struct LevelState {
    bool loaded = false;
    bool refused = false;        // the level could not be built
    bool leave_pending = false;  // and goes back to the map once possible
    z_engine::LuaData data;
};
LevelState g_level;

// A key of g_interface as an int; 0 when the table or the key is missing or not a number.
int InterfaceInt(const char* key) {
    try {
        const z_engine::LuaRef t = GameData().GetGlobal("g_interface");
        return t.IsTable() ? t[key].ToInt() : 0;
    } catch (const z_engine::Lua::Error&) {
        return 0;
    }
}

void Refuse(const std::string& why) {
    ScreenLog::Error(why);
    g_level.refused = true;
    g_level.leave_pending = true;
}

// The level's entry of levels_mode: its background and scenario. False when it has none.
bool ReadLevelMode(std::string& back, int& scenario) {
    try {
        const z_engine::LuaRef modes = GameData().GetGlobal("levels_mode");
        if (!modes.IsTable()) return false;
        const z_engine::LuaRef entry = modes[CurrentLevel.name];
        if (!entry.IsTable()) return false;
        back = entry["back"].ToString();
        scenario = entry["back_scenario"].ToInt();
        return true;
    } catch (const z_engine::Lua::Error&) {
        return false;
    }
}

// The level file, resources, background, effect player, win window and delays of one entry.
bool LoadLevel() {
    CurrentLevel.overlay_open = false;
    z_engine::NodeRegistry::Instance().Clear();
    const std::string path = LevelFilePath(CurrentLevel.name);
    g_level.data = z_engine::LoadLuaDataFile(path);
    if (!g_level.data.Ok()) {
        Refuse("LevelEnter: can't load level [" + path + "]: " + g_level.data.Error());
        return false;
    }
    std::string back;
    int scenario = 0;
    if (!ReadLevelMode(back, scenario)) {
        Refuse("LevelEnter: no levels_mode entry for [" + CurrentLevel.name + "]");
        return false;
    }
    z_engine::ResourceManager::LoadGroup(kLevelGroup);
    CurrentLevel.back_name = back;
    // A level without a background plays before the bare screen; a named one that cannot be
    // loaded is refused.
    if (!back.empty() && !LevelBackground::Load(back, scenario)) {
        Refuse("LevelEnter: level [" + CurrentLevel.name + "] has no background [" + back + "]");
        return false;
    }
    LevelFx.Reset(kLevelFxLayer);
    LevelWinLoad();
    const bool puzzle = CurrentLevel.mode == "puzzle";
    CurrentLevel.hint_delay = InterfaceInt(puzzle ? "hints_time_puzzle" : "hints_time_normal");
    CurrentLevel.no_move_delay = InterfaceInt(puzzle ? "nomove_time_puzzle" : "nomove_time_normal");
    CurrentLevel.chain_cycle = 0;
    LevelDelayedCalls = z_engine::DelayedCalls();
    return true;
}

// A reached goal or the time's end waits for a calm board; once 5 s have passed the board takes
// no new chain until it is calm.
void CalmWait() {
    if (!CurrentLevel.calm_wait_started) {
        CurrentLevel.calm_wait_started = true;
        CurrentLevel.calm_wait_timer.Start(kCalmWaitMs);
    } else if (CurrentLevel.calm_wait_timer.Update()) {
        S_LockInput();
    }
}

bool LevelIdleNow() {
    return g_level_stat.field_idle && !g_int_timer.adding_time && !g_int_res.AnyFlight() && !g_heroes.IsChipFlying() &&
           !g_heroes.IsFiring() && !WindowRegistry::IsOpen(kWin8Tip);
}

bool PlayerCanActNow() { return g_level_stat.field_idle && !g_heroes.IsFiring(); }

}  // namespace

void LevelEnter() {
    InstallLevelBoardEvents();
    InstallLevelIdleAnswers();
    WindowRegistry::Open(kWin1Level);
    g_level = LevelState{};
    CurrentLevel.phase = kLevelStart;
    CurrentLevel.step = 0;
    if (!LoadLevel()) return;
    ResetLevelState();
    bool built = false;
    try {
        built = S_Init(g_level.data.Globals());
    } catch (const z_engine::Lua::Error&) {
        built = false;
    }
    if (!built) {
        Refuse("LevelEnter: level [" + CurrentLevel.name + "] can't be played");
        return;
    }
    // A count that can't reach its goal would leave the level neither won nor lost.
    if (LevelGoalCountsNothing()) {
        S_Release();
        Refuse("LevelEnter: level [" + CurrentLevel.name + "] has a goal that counts nothing");
        return;
    }
    g_level.loaded = true;
    // Tips and help pages of the level.
    Tips.Clear();
    A44_UnlockPages(CurrentLevel.name);
    if (CurrentLevel.mode == "puzzle") A44_UnlockPages("any_puzzle_level");
    if (LevelChoice.extra) A44_UnlockPages("any_extra_level");
    if (LevelChoice.edition) A44_UnlockPages("any_gx_level");
    g_interface.Init();
    SetLevelPhaseStart();
}

void LevelLeave() {
    WindowRegistry::Close(kWin1Level);
    LevelBackground::Unload();
    if (g_level.loaded) {
        g_interface.Release();
        S_Release();
    }
    z_engine::ResourceManager::UnloadGroup(kLevelGroup);
    z_engine::ResourceManager::UnloadGroup(kLevelGroupLater);
    LevelFxSlots.Clear();
    LevelFx.StopAll();
    LevelWinRelease();
    z_engine::NodeRegistry::Instance().Clear();
    g_level = LevelState{};
    CurrentLevel.input_allowed = false;
    CurrentLevel.overlay_open = false;
    CurrentLevel.timer_held = false;
    CurrentLevel.phase = kLevelPlay;
}

// F6 leaves the level for the editor, in the designer's build only (the one that installs it).
static bool EditorKeyReleased() {
    static const KeyBinding f6 = [] {
        KeyBinding k;
        k.AddKey(kF6);
        return k;
    }();
    return f6.IsReleased();
}

void LevelInput() {
    if (Dispatch.cheats && Dispatch.editor && IsEditorInstalled() && !IsTransitionRunning() && EditorKeyReleased()) {
        const std::string name = CurrentLevel.name;
        LevelLeave();
        RequestEditor(name, name);
        return;
    }
    if (!g_level.loaded || CurrentLevel.phase != kLevelPlay || IsTransitionRunning()) return;
    if (CurrentLevel.overlay_open || WindowRegistry::IsOpen(kWin8Tip) || !CurrentLevel.input_allowed) return;
    g_interface.hover_on = !(CurrentLevel.goal_reached || CurrentLevel.time_over || g_int_menu.view);
    LevelBackground::Input();
    g_interface.Input();
    if (Tips.HasChannel(0)) return;  // a tip about to show holds the board
    S_Input();
}

void LevelUpdate() {
    if (IsTransitionRunning()) return;
    if (!g_level.loaded) {
        // Nothing of the level was recorded; the screen goes back once the entering change has ended.
        if (g_level.leave_pending) {
            g_level.leave_pending = false;
            RequestTransition(TransitionId::AbortToMap);
        }
        return;
    }
    if (CurrentLevel.overlay_open) return;
    if (CurrentLevel.phase == kLevelStart) LevelStartStep();
    if (CurrentLevel.phase == kLevelRestart) LevelRestartStep(g_level.data);
    if (CurrentLevel.phase == kLevelFail) LevelFailStep();
    if (CurrentLevel.phase == kLevelWin) LevelWinStep();
    if (CurrentLevel.phase == kLevelSkip) LevelSkipStep();
    LevelDelayedCalls.Update(-1.0f);
    if (CurrentLevel.phase != kLevelRestart) Tips.Update(0);
    g_interface.Update();
    if (CurrentLevel.phase == kLevelRestart) return;
    LevelBackground::Update();
    S_Update();
    if (CurrentLevel.phase == kLevelPlay) RequestLevelTips();
    if (CurrentLevel.phase != kLevelWin && CurrentLevel.goal_reached) {
        if (CanCheckMoves())
            SetLevelPhaseWin();
        else
            CalmWait();
    }
    if (CurrentLevel.phase != kLevelFail && CurrentLevel.time_over && !CurrentLevel.goal_reached) {
        if (CanCheckMoves())
            SetLevelPhaseFail();
        else
            CalmWait();
    }
}

void LevelRender() {
    LevelBackground::Render();
    if (g_level.loaded) {
        if (CurrentLevel.field_shown) S_Render();
        g_interface.Draw();
    }
    LevelFx.UpdateAndRender();
    LevelFxSlots.Render();
    if (CurrentLevel.phase == kLevelWin) LevelWinRender();
}

bool IsLevelLoaded() { return g_level.loaded; }

bool IsLevelRefused() { return g_level.refused; }

void InstallLevelIdleAnswers() { SetLevelIdleAnswers({&LevelIdleNow, &PlayerCanActNow}); }

bool CanCheckMoves() { return IsLevelIdle() && !s_field.fly_busy && !s_field.fall_pending; }

bool IsFieldIdleNoPower() { return CanPlayerAct(); }

bool IsLevelBusy() { return !g_level.loaded || CurrentLevel.phase != kLevelPlay || CurrentLevel.overlay_open || g_int_menu.view; }

int LevelHintTime() { return CurrentLevel.hint_delay; }
int LevelNoMoveTime() { return CurrentLevel.no_move_delay; }

