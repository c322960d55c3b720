/*
 * Runs the game frame by frame and hands input, update and drawing to the windows that the window
 * registry says want them. Fixed id lists set the order, and a table of function pointers, filled
 * before the entry runs, links each id to its handlers. A frame goes through input, clocks and
 * transitions, window updates and then the mouse cursor, while a visible screen log or an updating
 * editor ends it early. Drawing goes back to front in a separate callback. The focus callbacks
 * steer these steps through flags in Dispatch.
 */
#include "game/app/game_frame.h"

#include <span>

#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_input.h"
#include "engine/core/z_platform.h"
#include "engine/frame/z_core.h"
#include "engine/gui/z_gui_element.h"
#include "engine/resources/z_texture_preload.h"
#include "engine/scene/z_cursor.h"
#include "engine/scene/z_node_registry.h"
#include "game/app/game_screen.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/app/screenshot.h"
#include "game/app/wide_screen.h"
#include "game/field/chain_input.h"
#include "game/level/a14_abort_confirm.h"
#include "game/level/a35_battle_card.h"
#include "game/level/a36_level_failed.h"
#include "game/level/a44_game_help.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/a50_pause_overlay.h"
#include "game/level/a8_tip_window.h"
#include "game/level/int_menu.h"
#include "game/level/int_tasks.h"
#include "game/level/level_screen.h"
#include "game/map/a10_exit_confirm.h"
#include "game/map/a15_new_lap.h"
#include "game/map/a16_player_name.h"
#include "game/map/a17_delete_player.h"
#include "game/map/a18_extras.h"
#include "game/map/a21_main_menu.h"
#include "game/map/a24_more_games.h"
#include "game/map/a25_awards_window.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a48_new_player.h"
#include "game/map/a49_name_card.h"
#include "game/map/a6_hero_window.h"
#include "game/map/a7_levels_window.h"
#include "game/map/a9_player_list.h"
#include "game/minigame/a28_minigame_pause.h"
#include "game/minigame/minigame_frame.h"
#include "game/progress/awards.h"
#include "game/progress/current_level.h"
#include "game/services/editor_request.h"
#include "game/services/game_keys.h"
#include "game/services/game_log.h"
#include "game/services/game_timer.h"
#include "game/services/screen_log.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/services/windowed_mode.h"
#include "game/widgets/cover_popups.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a12_credits.h"
#include "game/windows/a20_game_mode.h"
#include "game/windows/a22_character_dialog.h"
#include "game/windows/a23_comics_player.h"
#include "game/windows/a47_text_window.h"
#include "game/windows/a5_options.h"
#include "platform/system/memory_shortage.h"

namespace {

constexpr int kCursorLayer = 10000;

// Input: the first of these that takes input is the only one that gets it.
constexpr WindowId kExclusiveInput[] = {kWin60ScreenLog, kWin50Pause, kWin47TextWindow, kWin22CharacterDialog};
// Unlike the exclusive list, a window here does not stop the ones after it: each that takes input
// gets its call in the same frame, and the level comes first.
constexpr WindowId kInputOrder[] = {kWin1Level, kWin3Map, kWin31MapView, kWin33MapScene, kWin4IngameMenu, kWin5Options,
                                    kWin6Hero, kWin7Levels, kWin18Extras, kWin9PlayerList, kWin10ExitConfirm,
                                    kWin13Logo, kWin14AbortConfirm, kWin15NewLap, kWin16PlayerName, kWin17DeletePlayer,
                                    kWin12Credits, kWin20GameMode, kWin21MainMenu, kWin23Comics, kWin24MoreGames,
                                    kWin25Awards, kWin28MinigamePause, kWin30Reel, kWin35BattleCard, kWin36LevelFailed,
                                    kWin44GameHelp, kWin48NewPlayer, kWin49NameCard, kWin11MessageBox, kWin32Minigame,
                                    kWin8Tip};
// The pause and the character dialog update ahead of the level, so whatever they change is in
// place when its turn comes. The editor and the screen log are left out because GameFrame handles
// both before this loop.
constexpr WindowId kUpdateOrder[] = {kWin50Pause, kWin22CharacterDialog, kWin1Level, kWin33MapScene, kWin3Map,
                                     kWin4IngameMenu, kWin5Options, kWin6Hero, kWin7Levels, kWin18Extras, kWin8Tip,
                                     kWin9PlayerList, kWin13Logo, kWin10ExitConfirm, kWin14AbortConfirm, kWin15NewLap,
                                     kWin16PlayerName, kWin17DeletePlayer, kWin12Credits, kWin20GameMode,
                                     kWin21MainMenu, kWin23Comics, kWin24MoreGames, kWin25Awards, kWin28MinigamePause,
                                     kWin30Reel, kWin31MapView, kWin35BattleCard, kWin36LevelFailed, kWin44GameHelp,
                                     kWin47TextWindow, kWin48NewPlayer, kWin49NameCard, kWin11MessageBox,
                                     kWin32Minigame};
// Without the focus these stand still.
constexpr WindowId kUpdateNeedsFocus[] = {kWin12Credits, kWin23Comics, kWin31MapView};
// Back to front. Later, over the award pop-up: kRenderOverPopup, then the transition, then
// kRenderOverTransition, the collection counter and kRenderTop.
constexpr WindowId kRenderOrder[] = {kWin1Level, kWin33MapScene, kWin6Hero, kWin3Map, kWin4IngameMenu, kWin21MainMenu,
                                     kWin5Options, kWin7Levels, kWin18Extras, kWin9PlayerList, kWin13Logo,
                                     kWin10ExitConfirm, kWin14AbortConfirm, kWin15NewLap, kWin16PlayerName,
                                     kWin17DeletePlayer, kWin12Credits, kWin23Comics, kWin24MoreGames, kWin25Awards,
                                     kWin30Reel, kWin31MapView, kWin32Minigame, kWin28MinigamePause, kWin35BattleCard,
                                     kWin36LevelFailed, kWin44GameHelp, kWin47TextWindow, kWin48NewPlayer,
                                     kWin49NameCard, kWin20GameMode, kWin11MessageBox, kWin8Tip};
constexpr WindowId kRenderOverPopup[] = {kWin22CharacterDialog};
// The pause is drawn after the transition, so a screen change under way cannot hide it.
constexpr WindowId kRenderOverTransition[] = {kWin50Pause};
constexpr WindowId kRenderTop[] = {kWin60ScreenLog, kWin59Editor};

bool NeedsFocus(WindowId id) {
    for (WindowId f : kUpdateNeedsFocus)
        if (f == id) return true;
    return false;
}

// Indexed by window id. A null member means the window has no handler for that step.
// WindowHandlersOf hands out references into this array, so entries can be replaced at run time.
WindowHandlers g_handlers[WindowRegistry::kWindowCount];

// Calls the handler only when it is set, so a list may name a window that lacks one. The id is not
// range-checked here.
void CallInput(int id) {
    if (void (*f)() = g_handlers[id].input) f();
}
void CallUpdate(int id) {
    if (void (*f)() = g_handlers[id].update) f();
}
void CallRender(int id) {
    if (void (*f)() = g_handlers[id].render) f();
}
void RenderEach(std::span<const WindowId> ids) {
    for (WindowId id : ids)
        if (WindowRegistry::Renders(id)) CallRender(id);
}

void MinigameInput() { P_Main.Input(); }
void MinigameUpdate() { P_Main.Update(); }
void MinigameRender() { P_Main.Render(); }

bool IsAnyGuiButtonCovered() { return z_engine::Gui::IsAnyButtonCovered(); }

// The game keeps one entry of its own on the cursor stack and replaces it, so that a cursor that
// changes with every hover never grows the stack.
void ApplyFrameCursor(const std::string& name) { z_engine::CursorManager::ReplaceTopCursor(name); }

// Order matters here: the focus and skip tests come before any key is read, the screenshot and log
// keys work even over the editor or a transition, and the editor then shuts out everything below
// it.
void DispatchInput() {
    if (Dispatch.focus_lost) return;
    // A one-shot flag set by OnFocusGain. It is cleared here, so one pass goes without input, and
    // since the focus test comes first it is not used up while the focus is away.
    if (Dispatch.input_skip) {
        Dispatch.input_skip = false;
        return;
    }
    if (key_screenshot.IsReleased()) TakeGameScreenshot();
    if (Dispatch.screen_log_enabled && key_screen_log.IsReleased() && !WindowRegistry::IsOpen(kWin60ScreenLog))
        ScreenLog::Show(false);
    if (WindowRegistry::TakesInput(kWin59Editor)) {
        CallInput(kWin59Editor);
        return;
    }
    // While a transition is starting no window gets input, so a second click cannot act on the
    // screen being left.
    if (IsTransitionStarting()) return;
    // Stops at the first match: with the pause and the character dialog both taking input, only
    // the pause gets it.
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
    if (!WindowRegistry::IsOpen(kWin1Level)) return false;
    if (CurrentLevel.overlay_open || CurrentLevel.goal_reached || CurrentLevel.time_over || g_int_menu.view) return false;
    if (WindowRegistry::IsOpen(kWin35BattleCard) && !A35_Dismissed) return false;
    return true;
}

void DrawNode(const z_engine::NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

void RenderAwardPopup() {
    if (!AwardPopup::showing) return;
    DrawNode(AwardPopup::node);
    // Checked after the draw, so the frame in which the effect ends is still shown and the pop-up
    // is gone from the next one.
    if (IsNodeFxDone(AwardPopup::node)) AwardPopup::showing = false;
}

// The frame rate, or the map scene's scroll position while it is open.
void RenderFps() {
    if (!Dispatch.show_fps || !Dispatch.fps_node) return;
    if (WindowRegistry::IsOpen(kWin33MapScene)) {
        Dispatch.fps_node->SetText((boost::format("%1%") % MapSceneScrollX).str());
    } else {
        HGE* hge = GetHGE();
        Dispatch.fps_node->SetText((boost::format("%1%") % (hge ? hge->Timer_GetFPS() : 0)).str());
    }
    z_engine::UpdateAndDrawNode(Dispatch.fps_node);
}

}  // namespace

// Returns a reference that callers may write through to swap a window's handlers. An id outside 0
// to kWindowCount - 1 gets a shared dummy entry, blanked on each such call so that earlier writes
// to it do not reach the next caller.
WindowHandlers& WindowHandlersOf(int id) {
    static WindowHandlers none;
    if (id < 0 || id >= WindowRegistry::kWindowCount) {
        none = WindowHandlers{};
        return none;
    }
    return g_handlers[id];
}

// Builds the lists from the same arrays the frame uses, so a window added to an array shows up
// here as well. The editor's place in input and update is written by hand, because DispatchInput
// and GameFrame test it outside the arrays; keep it in step with them.
FrameOrders FrameDispatchOrders() {
    const auto add = [](std::vector<WindowId>& to, std::span<const WindowId> ids) {
        to.insert(to.end(), ids.begin(), ids.end());
    };
    FrameOrders o;
    // The editor, open, takes the frame's input and update alone; the screen log's update is its input.
    o.input = {kWin59Editor};
    add(o.input, kExclusiveInput);
    add(o.input, kInputOrder);
    o.update = {kWin59Editor};
    add(o.update, kUpdateOrder);
    add(o.render, kRenderOrder);
    add(o.render, kRenderOverPopup);
    add(o.render, kRenderOverTransition);
    add(o.render, kRenderTop);
    return o;
}

void ResetWindowHandlers() {
    // Blanks every slot first, so ids not named below end up without handlers and replacements
    // made through WindowHandlersOf are undone.
    for (WindowHandlers& h : g_handlers) h = WindowHandlers{};
    g_handlers[kWin1Level] = {&LevelInput, &LevelUpdate, &LevelRender};
    g_handlers[kWin3Map] = {&A3_Input, &A3_Update, &A3_Render};
    g_handlers[kWin4IngameMenu] = {&A4_Input, &A4_Update, &A4_Render};
    g_handlers[kWin5Options] = {&A5_Input, &A5_Update, &A5_Render};
    g_handlers[kWin6Hero] = {&A6_Input, &A6_Update, &A6_Render};
    g_handlers[kWin7Levels] = {&A7_Input, &A7_Update, &A7_Render};
    g_handlers[kWin8Tip] = {&A8_Input, &A8_Update, &A8_Render};
    g_handlers[kWin9PlayerList] = {&A9_Input, &A9_Update, &A9_Render};
    g_handlers[kWin10ExitConfirm] = {&A10_Input, &A10_Update, &A10_Render};
    g_handlers[kWin11MessageBox] = {&A11_Input, &A11_Update, &A11_Render};
    g_handlers[kWin12Credits] = {&A12_Input, &A12_Update, &A12_Render};
    g_handlers[kWin13Logo] = {&A13_Input, &A13_Update, &A13_Render};
    g_handlers[kWin14AbortConfirm] = {&A14_Input, &A14_Update, &A14_Render};
    g_handlers[kWin15NewLap] = {&A15_Input, &A15_Update, &A15_Render};
    g_handlers[kWin16PlayerName] = {&A16_Input, &A16_Update, &A16_Render};
    g_handlers[kWin17DeletePlayer] = {&A17_Input, &A17_Update, &A17_Render};
    g_handlers[kWin18Extras] = {&A18_Input, &A18_Update, &A18_Render};
    g_handlers[kWin20GameMode] = {&A20_Input, &A20_Update, &A20_Render};
    g_handlers[kWin21MainMenu] = {&A21_Input, &A21_Update, &A21_Render};
    g_handlers[kWin22CharacterDialog] = {&A22_Input, &A22_Update, &A22_Render};
    g_handlers[kWin23Comics] = {&A23_Input, &A23_Update, &A23_Render};
    g_handlers[kWin24MoreGames] = {&A24_Input, &A24_Update, &A24_Render};
    g_handlers[kWin25Awards] = {&A25_Input, &A25_Update, &A25_Render};
    g_handlers[kWin28MinigamePause] = {&A28_Input, &A28_Update, &A28_Render};
    g_handlers[kWin30Reel] = {&A30_Input, &A30_Update, &A30_Render};
    g_handlers[kWin31MapView] = {&A31_Input, &A31_Update, &A31_Render};
    g_handlers[kWin32Minigame] = {&MinigameInput, &MinigameUpdate, &MinigameRender};
    g_handlers[kWin33MapScene] = {&A33_Input, &A33_Update, &A33_Render};
    g_handlers[kWin35BattleCard] = {&A35_Input, &A35_Update, &A35_Render};
    g_handlers[kWin36LevelFailed] = {&A36_Input, &A36_Update, &A36_Render};
    g_handlers[kWin44GameHelp] = {&A44_Input, &A44_Update, &A44_Render};
    g_handlers[kWin47TextWindow] = {&A47_Input, &A47_Update, &A47_Render};
    g_handlers[kWin48NewPlayer] = {&A48_Input, &A48_Update, &A48_Render};
    g_handlers[kWin49NameCard] = {&A49_Input, &A49_Update, &A49_Render};
    g_handlers[kWin50Pause] = {&A50_Input, &A50_Update, &A50_Render};
    // The designer's program alone installs an editor (game/services/editor_request.h).
    g_handlers[kWin59Editor] = {&EditorInput, &EditorUpdate, &EditorRender};
    // The screen log's update is its input, run by the frame itself while it is visible.
    g_handlers[kWin60ScreenLog] = {&ScreenLog::Input, nullptr, &ScreenLog::Render};
}

namespace {
// The game's own handlers are in place before the entry runs.
const bool g_handlers_ready = (ResetWindowHandlers(), true);
}  // namespace

// The play time is counted before the early returns, so it also runs under the screen log and the
// editor. Both of those leave before the tick clock, the transition, the delayed calls and the
// window updates, which freezes the game beneath them. The cursor is settled only after the
// windows have updated, so that it reflects what they asked for in this frame.
bool GameFrame() {
    // Pictures missing for want of memory would leave the game blind: it ends (GameMain says why).
    if (platform::PictureShortOfMemory()) {
        EngineCore::RequestExit();
        return true;
    }
    Dispatch.frame_cursor = "cursor_menu";
    Dispatch.hover_cursor.clear();
    CountPlayTime();
    if (WindowRegistry::Updates(kWin60ScreenLog) && ScreenLog::IsVisible()) {
        // The log gets its input here rather than through DispatchInput, so neither the focus test
        // nor input_skip applies to it, and a pending skip waits until the log is gone.
        CallInput(kWin60ScreenLog);
        return true;
    }
    DispatchInput();
    if (WindowRegistry::Updates(kWin59Editor)) {
        CallUpdate(kWin59Editor);
        return true;
    }
    GameFrameHook();
    // Pictures loading ahead (the next screen's, under a screen change's cover) come a few a frame.
    z_engine::TexturePreload::Step();
    UpdateTransition();
    GameDelayedCalls.Update(-1);
    A6_CaUpdate();
    for (WindowId id : kUpdateOrder) {
        if (NeedsFocus(id) && Dispatch.focus_lost) continue;
        if (WindowRegistry::Updates(id)) CallUpdate(id);
    }
    // A covered button overrides whatever the handlers put in frame_cursor. With an empty
    // hover_cursor the result is cursor_hand; otherwise the named hover cursor wins.
    if (IsAnyGuiButtonCovered())
        Dispatch.frame_cursor = Dispatch.hover_cursor.empty() ? "cursor_hand" : Dispatch.hover_cursor;
    // Acts only on a change. Moving onto a plain button turns cursor_menu into cursor_hand,
    // replaces the cursor once and logs cursor_menu-cursor_hand; the next frames over the button
    // find both names equal and do nothing.
    if (Dispatch.frame_cursor != Dispatch.applied_cursor) {
        ApplyFrameCursor(Dispatch.frame_cursor);
        GameLog::Write((boost::format("%1%-%2%\n") % Dispatch.applied_cursor % Dispatch.frame_cursor).str(), true);
        Dispatch.applied_cursor = Dispatch.frame_cursor;
    }
    z_engine::NodeRegistry::Instance().Update();
    return true;
}

// Later calls paint over earlier ones. The borders come after all windows so that nothing a window
// draws shows on top of them, the cursor goes over the borders, and the frame-rate text lies over
// everything.
bool GameRender() {
    RenderEach(kRenderOrder);
    RenderAwardPopup();
    RenderEach(kRenderOverPopup);
    RenderTransition();
    RenderEach(kRenderOverTransition);
    A6_CaRender();
    RenderEach(kRenderTop);
    DrawNode(Dispatch.wide_border_up);
    DrawNode(Dispatch.wide_border_down);
    // Without the focus no custom cursor is drawn.
    if (!Dispatch.focus_lost) z_engine::NodeRegistry::Instance().RenderLayer(kCursorLayer);
    RenderFps();
    return true;
}

bool OnFocusLost() {
    Dispatch.focus_lost = true;
    // The covers are hidden and the chain is cancelled before the pause opens, so neither lingers
    // beneath it. In other states, such as an open overlay or a waiting battle card, only the flag
    // changes.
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
    // Takes effect in the next focused DispatchInput, which drops all input of that pass, the
    // screenshot key included.
    Dispatch.input_skip = true;
    return true;
}

// Returning false refuses the switch and leaves the windows untouched. Otherwise open options
// close, after the credits if those are open too, unless the game-mode window is up. The offset
// follows the mode being entered: on leaving full screen the flag is still true, so false is
// passed. Nothing is shifted before GameInit sets wide_ready.
bool OnDisplayModeChange() {
    if (!WindowedModeAvailable) return false;
    if (WindowRegistry::IsOpen(kWin5Options) && !WindowRegistry::IsOpen(kWin20GameMode)) {
        if (WindowRegistry::IsOpen(kWin12Credits)) A12_Close();
        A5_Vanish();
    }
    if (WindowRegistry::IsOpen(kWin18Extras)) A18_RequestFullViewClose();
    // The flag still names the mode that was left.
    if (GameScreen.wide_ready) ApplyWideScreenOffset(!EngineConfig::fullscreen);
    return true;
}
