#include "game/app/game_frame.h"

#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_input.h"
#include "engine/core/z_platform.h"
#include "engine/gui/z_gui_element.h"
#include "engine/resources/z_texture_preload.h"
#include "engine/scene/z_cursor.h"
#include "engine/scene/z_node_registry.h"
#include "game/app/game_screen.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/app/screenshot.h"
#include "game/app/wide_screen.h"
#include "game/editor/editor_screen.h"
#include "game/field/chain_input.h"
#include "game/level/a14_abort_confirm.h"
#include "game/level/a35_battle_card.h"
#include "game/level/a36_level_failed.h"
#include "game/level/a44_game_help.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/a50_pause_overlay.h"
#include "game/level/int_menu.h"
#include "game/level/int_tasks.h"
#include "game/level/level_screen.h"
#include "game/map/a25_awards_window.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a6_hero_window.h"
#include "game/map/a7_levels_window.h"
#include "game/minigame/a28_minigame_pause.h"
#include "game/minigame/minigame_frame.h"
#include "game/progress/awards.h"
#include "game/progress/current_level.h"
#include "game/services/game_keys.h"
#include "game/services/game_log.h"
#include "game/services/game_timer.h"
#include "game/services/screen_log.h"
#include "game/services/window_registry.h"
#include "game/services/windowed_mode.h"
#include "game/widgets/cover_popups.h"
#include "game/windows/a10_exit_confirm.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a12_credits.h"
#include "game/windows/a15_new_lap.h"
#include "game/windows/a16_player_name.h"
#include "game/windows/a17_delete_player.h"
#include "game/windows/a18_extras.h"
#include "game/windows/a20_game_mode.h"
#include "game/windows/a21_main_menu.h"
#include "game/windows/a22_character_dialog.h"
#include "game/windows/a23_comics_player.h"
#include "game/windows/a24_more_games.h"
#include "game/windows/a47_text_window.h"
#include "game/windows/a48_new_player.h"
#include "game/windows/a49_name_card.h"
#include "game/windows/a5_options.h"
#include "game/windows/a8_tip_window.h"
#include "game/windows/a9_player_list.h"

namespace {

constexpr int kLevel = 1;
constexpr int kOptions = 5;
constexpr int kCredits = 12;
constexpr int kExtras = 18;
constexpr int kGameMode = 20;
constexpr int kCharacterDialog = 22;
constexpr int kMinigame = 32;
constexpr int kMapScene = 33;
constexpr int kBattleCard = 35;
constexpr int kPause = 50;
constexpr int kEditor = 59;
constexpr int kScreenLog = 60;
constexpr int kCursorLayer = 10000;

// Input: the first of these that takes input is the only one that gets it.
constexpr int kExclusiveInput[] = {kScreenLog, kPause, 47, kCharacterDialog};
constexpr int kInputOrder[] = {1,  3,  31, 33, 4,  5,  6,  7,  18, 9,  10, 13, 14, 15, 16, 17,
                               12, 20, 21, 23, 24, 25, 28, 30, 35, 36, 44, 48, 49, 11, 32, 8};
struct UpdateEntry {
    int id;
    bool needs_focus;
};
constexpr UpdateEntry kUpdateOrder[] = {
    {50, false}, {22, false}, {1, false},  {33, false}, {3, false},  {4, false},  {5, false},
    {6, false},  {7, false},  {18, false}, {8, false},  {9, false},  {13, false}, {10, false},
    {14, false}, {15, false}, {16, false}, {17, false}, {12, true},  {20, false}, {21, false},
    {23, true},  {24, false}, {25, false}, {28, false}, {30, false}, {31, true},  {35, false},
    {36, false}, {44, false}, {47, false}, {48, false}, {49, false}, {11, false}, {32, false}};
// Back to front; 22, 50, 60 and 59 draw later, over the transition and the award pop-up.
constexpr int kRenderOrder[] = {1,  33, 6,  3,  4,  21, 5,  7,  18, 9,  13, 10, 14, 15, 16, 17, 12,
                                23, 24, 25, 30, 31, 32, 28, 35, 36, 44, 47, 48, 49, 20, 11, 8};

WindowHandlers g_handlers[WindowRegistry::kWindowCount];

void CallInput(int id) {
    if (void (*f)() = g_handlers[id].input) f();
}
void CallUpdate(int id) {
    if (void (*f)() = g_handlers[id].update) f();
}
void CallRender(int id) {
    if (void (*f)() = g_handlers[id].render) f();
}

void MinigameInput() { P_Main.Input(); }
void MinigameUpdate() { P_Main.Update(); }
void MinigameRender() { P_Main.Render(); }

bool IsAnyGuiButtonCovered() { return z_engine::Gui::IsAnyButtonCovered(); }

// The game keeps one entry of its own on the cursor stack and replaces it, so that a cursor that
// changes with every hover never grows the stack.
void ApplyFrameCursor(const std::string& name) { z_engine::CursorManager::ReplaceTopCursor(name); }

void DispatchInput() {
    if (Dispatch.focus_lost) return;
    if (Dispatch.input_skip) {
        Dispatch.input_skip = false;
        return;
    }
    if (key_screenshot.IsReleased()) TakeGameScreenshot();
    if (Dispatch.screen_log_enabled && key_screen_log.IsReleased() && !WindowRegistry::IsOpen(kScreenLog))
        ScreenLog::Show(false);
    if (WindowRegistry::TakesInput(kEditor)) {
        CallInput(kEditor);
        return;
    }
    if (IsTransitionStarting()) return;
    for (int id : kExclusiveInput) {
        if (WindowRegistry::TakesInput(id)) {
            CallInput(id);
            return;
        }
    }
    for (int id : kInputOrder)
        if (WindowRegistry::TakesInput(id)) CallInput(id);
}

void GameFrameHook() { TickClock::Frame(); }

// The level is in plain play: no window over it, no goal reached, no battle card waiting, no
// view mode.
bool LevelInPlainPlay() {
    if (!WindowRegistry::IsOpen(kLevel)) return false;
    if (CurrentLevel.overlay_open || CurrentLevel.goal_reached || CurrentLevel.time_over || g_int_menu.view) return false;
    if (WindowRegistry::IsOpen(kBattleCard) && !A35_Dismissed) return false;
    return true;
}

void DrawNode(const z_engine::NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

void RenderAwardPopup() {
    if (!AwardPopup::showing) return;
    DrawNode(AwardPopup::node);
    if (IsNodeFxDone(AwardPopup::node)) AwardPopup::showing = false;
}

// The frame rate, or the map scene's scroll position while it is open.
void RenderFps() {
    if (!Dispatch.show_fps || !Dispatch.fps_node) return;
    if (WindowRegistry::IsOpen(kMapScene)) {
        Dispatch.fps_node->SetText((boost::format("%1%") % MapSceneScrollX).str());
    } else {
        HGE* hge = GetHGE();
        Dispatch.fps_node->SetText((boost::format("%1%") % (hge ? hge->Timer_GetFPS() : 0)).str());
    }
    z_engine::UpdateAndDrawNode(Dispatch.fps_node);
}

}  // namespace

WindowHandlers& WindowHandlersOf(int id) {
    static WindowHandlers none;
    if (id < 0 || id >= WindowRegistry::kWindowCount) {
        none = WindowHandlers{};
        return none;
    }
    return g_handlers[id];
}

void ResetWindowHandlers() {
    for (WindowHandlers& h : g_handlers) h = WindowHandlers{};
    g_handlers[1] = {&LevelInput, &LevelUpdate, &LevelRender};
    g_handlers[3] = {&A3_Input, &A3_Update, &A3_Render};
    g_handlers[4] = {&A4_Input, &A4_Update, &A4_Render};
    g_handlers[5] = {&A5_Input, &A5_Update, &A5_Render};
    g_handlers[6] = {&A6_Input, &A6_Update, &A6_Render};
    g_handlers[7] = {&A7_Input, &A7_Update, &A7_Render};
    g_handlers[8] = {&A8_Input, &A8_Update, &A8_Render};
    g_handlers[9] = {&A9_Input, &A9_Update, &A9_Render};
    g_handlers[10] = {&A10_Input, &A10_Update, &A10_Render};
    g_handlers[11] = {&A11_Input, &A11_Update, &A11_Render};
    g_handlers[12] = {&A12_Input, &A12_Update, &A12_Render};
    g_handlers[13] = {&A13_Input, &A13_Update, &A13_Render};
    g_handlers[14] = {&A14_Input, &A14_Update, &A14_Render};
    g_handlers[15] = {&A15_Input, &A15_Update, &A15_Render};
    g_handlers[16] = {&A16_Input, &A16_Update, &A16_Render};
    g_handlers[17] = {&A17_Input, &A17_Update, &A17_Render};
    g_handlers[18] = {&A18_Input, &A18_Update, &A18_Render};
    g_handlers[20] = {&A20_Input, &A20_Update, &A20_Render};
    g_handlers[21] = {&A21_Input, &A21_Update, &A21_Render};
    g_handlers[22] = {&A22_Input, &A22_Update, &A22_Render};
    g_handlers[23] = {&A23_Input, &A23_Update, &A23_Render};
    g_handlers[24] = {&A24_Input, &A24_Update, &A24_Render};
    g_handlers[25] = {&A25_Input, &A25_Update, &A25_Render};
    g_handlers[28] = {&A28_Input, &A28_Update, &A28_Render};
    g_handlers[30] = {&A30_Input, &A30_Update, &A30_Render};
    g_handlers[31] = {&A31_Input, &A31_Update, &A31_Render};
    g_handlers[32] = {&MinigameInput, &MinigameUpdate, &MinigameRender};
    g_handlers[33] = {&A33_Input, &A33_Update, &A33_Render};
    g_handlers[35] = {&A35_Input, &A35_Update, &A35_Render};
    g_handlers[36] = {&A36_Input, &A36_Update, &A36_Render};
    g_handlers[44] = {&A44_Input, &A44_Update, &A44_Render};
    g_handlers[47] = {&A47_Input, &A47_Update, &A47_Render};
    g_handlers[48] = {&A48_Input, &A48_Update, &A48_Render};
    g_handlers[49] = {&A49_Input, &A49_Update, &A49_Render};
    g_handlers[50] = {&A50_Input, &A50_Update, &A50_Render};
    g_handlers[kEditor] = {&E_Input, &E_Update, &E_Render};
    // The screen log's update is its input, run by the frame itself while it is visible.
    g_handlers[kScreenLog] = {&ScreenLog::Input, nullptr, &ScreenLog::Render};
}

namespace {
// The game's own handlers are in place before the entry runs.
const bool g_handlers_ready = (ResetWindowHandlers(), true);
}  // namespace

bool GameFrame() {
    Dispatch.frame_cursor = "cursor_menu";
    Dispatch.hover_cursor.clear();
    CountPlayTime();
    if (WindowRegistry::Updates(kScreenLog) && ScreenLog::IsVisible()) {
        CallInput(kScreenLog);
        return true;
    }
    DispatchInput();
    if (WindowRegistry::Updates(kEditor)) {
        CallUpdate(kEditor);
        return true;
    }
    GameFrameHook();
    // Pictures loading ahead (the next screen's, under a screen change's cover) come a few a frame.
    z_engine::TexturePreload::Step();
    UpdateTransition();
    GameDelayedCalls.Update(-1);
    A6_CaUpdate();
    for (const UpdateEntry& e : kUpdateOrder) {
        if (e.needs_focus && Dispatch.focus_lost) continue;
        if (WindowRegistry::Updates(e.id)) CallUpdate(e.id);
    }
    if (IsAnyGuiButtonCovered())
        Dispatch.frame_cursor = Dispatch.hover_cursor.empty() ? "cursor_hand" : Dispatch.hover_cursor;
    if (Dispatch.frame_cursor != Dispatch.applied_cursor) {
        ApplyFrameCursor(Dispatch.frame_cursor);
        GameLog::Write((boost::format("%1%-%2%\n") % Dispatch.applied_cursor % Dispatch.frame_cursor).str(), true);
        Dispatch.applied_cursor = Dispatch.frame_cursor;
    }
    z_engine::NodeRegistry::Instance().Update();
    return true;
}

bool GameRender() {
    for (int id : kRenderOrder)
        if (WindowRegistry::Renders(id)) CallRender(id);
    RenderAwardPopup();
    if (WindowRegistry::Renders(kCharacterDialog)) CallRender(kCharacterDialog);
    RenderTransition();
    if (WindowRegistry::Renders(kPause)) CallRender(kPause);
    A6_CaRender();
    if (WindowRegistry::Renders(kScreenLog)) CallRender(kScreenLog);
    if (WindowRegistry::Renders(kEditor)) CallRender(kEditor);
    DrawNode(Dispatch.wide_border_up);
    DrawNode(Dispatch.wide_border_down);
    // Without the focus no custom cursor is drawn.
    if (!Dispatch.focus_lost) z_engine::NodeRegistry::Instance().RenderLayer(kCursorLayer);
    RenderFps();
    return true;
}

bool OnFocusLost() {
    Dispatch.focus_lost = true;
    if (LevelInPlainPlay()) {
        InterfaceCoverSet.HideAll();
        HeroesCoverSet.HideAll();
        G_INT_TASKS::HideCovers();
        S_INPUT::CancelChain(-1, -1);
        A50_Open(false);
    }
    return true;
}

bool OnFocusGain() {
    Dispatch.focus_lost = false;
    // The click that brought the window back must not reach the game.
    InputState::SuppressKey(HGEK_LBUTTON);
    Dispatch.input_skip = true;
    return true;
}

bool OnDisplayModeChange() {
    if (!WindowedModeAvailable) return false;
    if (WindowRegistry::IsOpen(kOptions) && !WindowRegistry::IsOpen(kGameMode)) {
        if (WindowRegistry::IsOpen(kCredits)) A12_Close();
        A5_Vanish();
    }
    if (WindowRegistry::IsOpen(kExtras)) A18_RequestFullViewClose();
    // The flag still names the mode that was left.
    if (GameScreen.wide_ready) ApplyWideScreenOffset(!EngineConfig::fullscreen);
    return true;
}
