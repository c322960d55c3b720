/*
 * Keeps the map's shared state in screen and carries it from opening to closing. A3_Open reads the
 * map's data, then builds groups, highlights, badge and buildings, later steps using what earlier
 * ones stored, and slides the interface in unless a pending reel is to do so. A3_Input narrows
 * what responds by transition, reel limit and covering window, and its click handlers open windows
 * or start a level. A3_Update runs the timers behind the cursor, the gain, the count-up and the
 * blink; A3_Render draws the result.
 */
#include "game/map/a3_map_screen.h"

#include <cmath>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a10_exit_confirm.h"
#include "game/map/a16_player_name.h"
#include "game/map/a18_extras.h"
#include "game/map/a21_main_menu.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_marks.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_state.h"
#include "game/map/a49_name_card.h"
#include "game/map/a7_levels_window.h"
#include "game/map/a9_player_list.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/map_tables.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/transition_request.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/cover_popups.h"
#include "game/windows/a20_game_mode.h"

int NewAwardCount = 0;
int NewShellCount = 0;
bool LevelUpPending = false;

namespace a3 {

MapScreenState screen;
FxPlayer effects;

z_engine::NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

void StartFx(const z_engine::NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

// The effect can be fetched only after StartFx has set it. If the node then has none, it stays
// where it is; from is not applied by itself.
void PlayFx(const z_engine::NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    if (!node) return;
    node->StartFx(fx);
    if (const auto effect = node->GetFx()) effect->Play(from.x, from.y, to.x, to.y);
}

void Draw(const z_engine::NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

// A missing table or a Lua error gives an empty string, so a gap in the texts leaves a blank label
// and does not stop the map.
std::string Text(const std::string& key) {
    try {
        const LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
        const LuaRef map = texts.IsTable() ? texts["a3_map"] : texts;
        if (map.IsTable()) return map[key].ToString();
    } catch (const z_engine::Lua::Error&) {
    }
    return std::string();
}

std::string Text(const std::string& key, const std::string& value) {
    boost::format f(Text(key));
    // A text without its placeholder shows as it is.
    f.exceptions(boost::io::no_error_bits);
    return (f % value).str();
}

}  // namespace a3

namespace {

using a3::screen;
using z_engine::NodePtr;

constexpr WindowId kWindow = kWin3Map;
constexpr int kCursorRefreshMs = 500;
constexpr int kGainDelayMs = 1000;

// What a running reel leaves to the player: kNone keeps the exit button, kPlayOnly adds the play
// button, kFull adds the rest. Escape is handled at each level.
enum class InputLevel { kNone, kPlayOnly, kFull };

CoverNodeManager g_popups;

MapButtonPtr Button(const std::string& name, void (*click)()) {
    MapButtonPtr b = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>(name);
    if (b) b->SetOnClick([click](z_engine::Gui::Button*) { click(); });
    return b;
}

void AddChild(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

void Update(const MapButtonPtr& b) {
    if (b) b->UpdateElement();
}

// Once the game is won the button opens a window to choose from, and last_played_level decides
// which. While the ending is under way a click does nothing; before that it starts the next level.
void OnPlay() {
    if (PlayerProfile.is_game_win) {
        if (PlayerProfile.last_played_level == 2)
            A18_Open();
        else
            A7_Open();
        A3_HideAll();
    } else if (!PlayerProfile.is_game_ending) {
        A3_StartLevel();
    }
}

void OnExit() {
    // Read before the window opens, so the answer is the state at the click. If the interface is
    // already away, it is not slid out a second time and the sound stays silent.
    const bool shown = A3_GroupsShown();
    A10_Open();
    if (shown) A3_HideAll();
}

void OnPlayer() {
    A9_Open();
    A3_HideAll();
}

void OnGx() {
    A18_Open();
    A3_HideAll();
}

void OnView() { A31_Open(1); }

void OnMenu() {
    A21_Open();
    A3_HideAll();
}

void OnLevels() {
    A7_Open();
    A3_HideAll();
}

// Built and bound, but never shown: the main menu offers these.
void OnOptions() {}
void OnAwards() {}
void OnShell() {}

// A choice from the list counts as a replay by itself; an extra or edition choice needs its own
// replay flag too. Ask before ClearChoice, which resets the three choice flags.
bool WasReplay() {
    const LevelChoiceState& c = LevelChoice;
    return c.list || (c.extra && c.extra_replay) || (c.edition && c.edition_replay);
}

void ClearChoice() {
    LevelChoice.extra = false;
    LevelChoice.edition = false;
    LevelChoice.list = false;
}

// Must run before BuildGroups and BuildHighlights, which use the player and levels places and the
// blink period read here.
void ReadOpenKeys() {
    using namespace MapTables;
    const LuaRef map = Global("a3_map");
    screen.idle_limit = Int(map, "idle_time");
    screen.player_hide = PairOf(map, "a3_map", "player_gx_hide_pos");
    screen.player_show = PairOf(map, "a3_map", "player_gx_show_pos");
    screen.levels_pos_n = PairOf(map, "a3_map", "but_levels_pos_n");
    screen.levels_pos_c = PairOf(map, "a3_map", "but_levels_pos_c");
    screen.blink_period = Int(map, PlayerProfile.is_play ? "play_blink_pause_2" : "play_blink_pause_1");
}

// Groups are put at their hidden places, so the first A3_ShowAll has somewhere to slide them from.
// The player group uses the place from the map data, the other four the wide-screen layout.
void BuildGroups() {
    MapScreenState& s = screen;
    s.play = Button("a3_play", &OnPlay);
    s.exit = Button("a3_exit", &OnExit);
    s.player = Button("a3_player", &OnPlayer);
    s.gx = Button("a3_gx", &OnGx);
    s.view = Button("a3_view", &OnView);
    s.menu = Button("a3_menu", &OnMenu);
    s.options = Button("a3_options", &OnOptions);
    s.awards = Button("a3_awards", &OnAwards);
    s.shell = Button("a3_shell", &OnShell);

    const MapButtonPositionSet& p = MapButtonPositions;
    s.play_group = a3::Node("a3_play_main");
    AddChild(s.play_group, s.play);
    s.play_group->SetPosition(p.play_hide.pos.x, p.play_hide.pos.y, true);
    s.exit_group = a3::Node("a3_exit_main");
    AddChild(s.exit_group, s.exit);
    s.exit_group->SetPosition(p.exit_hide.pos.x, p.exit_hide.pos.y, true);
    s.player_group = a3::Node("a3_player_main");
    s.player_text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("a3_nt_player");
    AddChild(s.player_group, s.player_text);
    AddChild(s.player_group, s.player);
    AddChild(s.player_group, s.gx);
    s.player_group->SetPosition(s.player_hide.x, s.player_hide.y, true);
    s.view_group = a3::Node("a3_view_main");
    AddChild(s.view_group, s.view);
    AddChild(s.view_group, s.menu);
    s.view_group->SetPosition(p.view_hide.pos.x, p.view_hide.pos.y, true);
    s.levels_group = a3::Node("a3_levels_main");
    s.levels_normal = a3::Node("button_a3_levels_n");
    s.levels_hovered = a3::Node("button_a3_levels_c");
    s.levels_normal->SetPosition(s.levels_pos_n.x, s.levels_pos_n.y, true);
    // The hovered picture rests at the normal one's place, because LevelsInput moves the two
    // together and fades between them.
    s.levels_hovered->SetPosition(s.levels_pos_n.x, s.levels_pos_n.y, true);
    s.levels_hovered->StartFx("noalpha");
    AddChild(s.levels_group, s.levels_normal);
    AddChild(s.levels_group, s.levels_hovered);
    s.levels_group->SetPosition(p.levels_hide.pos.x, p.levels_hide.pos.y, true);
    s.levels_hover = false;
}

// The first pair goes on the play button; the second, for after the game is won, on nothing.
void BuildHighlights() {
    MapScreenState& s = screen;
    s.highlight_model = a3::Node("a3_play_hilight");
    for (NodePtr& main : s.highlight) {
        main = a3::Node("a3_play_hilight_main");
        const NodePtr clone = s.highlight_model->CloneNode(true);
        // The first clone is invisible, so no highlight shows until Blink replaces it after the
        // first period.
        clone->SetVisible(false);
        main->AddChild(clone, false);
    }
    AddChild(s.play_group, s.highlight[0]);
    s.blink_timer.Start(s.blink_period);
}

// The restriction counts only while a reel is running; an empty or unknown one limits nothing.
InputLevel Level() {
    if (!ReelRunning) return InputLevel::kFull;
    if (ReelRestriction == "all") return InputLevel::kNone;
    if (ReelRestriction == "play") return InputLevel::kPlayOnly;
    return InputLevel::kFull;
}

// The levels button: lifts while the pointer is over its shape, which moves with the group's
// wide-screen anchor.
bool LevelsInput() {
    MapScreenState& s = screen;
    const AnchoredPosition& anchor = MapButtonPositions.levels_show;
    // The shape is defined for the unshifted layout. With a base x of 900 and an anchored x of
    // 1040, it is tested 140 to the right; a fraction is cut off.
    const int shift = static_cast<int>(anchor.pos.x - anchor.base.x);
    const bool over = IntersectShapes::Hit("a3_map", "but_levels", shift, 0);
    if (over) SetFrameCursor("cursor_hand");
    // Sound and effects belong to the moment of entering or leaving, so levels_hover remembers the
    // side the pointer was on and they do not restart while it rests there.
    if (over && !s.levels_hover) {
        s.levels_hover = true;
        z_engine::SoundManager::Play("a3_but_levels_cover", a3::kSoundNow);
        // Both pictures start from this one position, so they stay on top of each other even when
        // the pointer turns back halfway.
        const hgeVector from = s.levels_normal->GetPosition();
        a3::PlayFx(s.levels_normal, "a3_but_levels_dis", from, s.levels_pos_c);
        a3::PlayFx(s.levels_hovered, "a3_but_levels_app", from, s.levels_pos_c);
    } else if (!over && s.levels_hover) {
        s.levels_hover = false;
        const hgeVector from = s.levels_hovered->GetPosition();
        a3::PlayFx(s.levels_normal, "a3_but_levels_app", from, s.levels_pos_n);
        a3::PlayFx(s.levels_hovered, "a3_but_levels_dis", from, s.levels_pos_n);
    }
    if (s.levels_hover && key_click.IsReleased()) {
        OnLevels();
        // Tells A3_Input that a window has just opened, so it skips the pop-ups and the idle count
        // for this pass.
        return true;
    }
    return false;
}

// Opens the map view after a long enough rest of the mouse. Time adds up only in passes that get
// this far, so it stands still under a covering window or during a reel.
void IdleInput() {
    MapScreenState& s = screen;
    s.idle_ms += EngineTime::GetDeltaMs();
    const hgeVector m = InputState::GetMousePos();
    // A step of one pixel is taken as rest: a move from 100 to 101 keeps the count, one from 100
    // to 102 clears it.
    if (std::abs(static_cast<int>(m.x - s.last_mouse.x)) > 1 || std::abs(static_cast<int>(m.y - s.last_mouse.y)) > 1)
        s.idle_ms = 0;
    if (s.idle_ms > s.idle_limit) {
        s.idle_ms = 0;
        A31_Open(1);
    }
    s.last_mouse = m;
}

// Sets the cursor twice after an opening, at about 500 and 1000 ms: the first time cursor_step
// goes to 1 and the timer starts again, the second time cursor_active ends it.
void RefreshCursor() {
    MapScreenState& s = screen;
    if (!s.cursor_active || !s.cursor_timer.Update()) return;
    if (s.cursor_step == 0) {
        s.cursor_step = 1;
        s.cursor_timer.Start(kCursorRefreshMs);
    } else {
        s.cursor_active = false;
    }
    // The frame loop applies the cursor anew when the one it remembers differs.
    Dispatch.applied_cursor = "aaa";
    SetFrameCursor("cursor_menu");
}

void Blink() {
    MapScreenState& s = screen;
    if (!s.blink_timer.Update()) return;
    s.blink_timer.Restart();
    const NodePtr& main = s.highlight[PlayerProfile.is_game_win ? 1 : 0];
    if (!main || !s.highlight_model) return;
    // The old clone goes before the new one comes, so a highlight holds one clone however long the
    // map stays open.
    main->RemoveAllChildren(false);
    main->AddChild(s.highlight_model->CloneNode(true), false);
}

}  // namespace

// Switches the holder, not the clone inside. Blink goes on swapping clones under a hidden holder,
// and they show once it is visible again.
void A3_SetPlayHighlight(bool shown) {
    if (screen.highlight[0]) screen.highlight[0]->SetVisible(shown);
}

void A3_Open(bool after_level, WindowId from, bool create_scene) {
    WindowRegistry::Open(kWindow);
    MapScreenState& s = screen;
    if (from == kWin13Logo || from == kWin23Comics)
        z_engine::SoundManager::PlayMusic("music_map", 5000, 4000);
    else
        z_engine::SoundManager::PlayMusic("music_map", 3000, 2000);
    // WasReplay reads the choice flags, so this must stay above ClearChoice. For a replay
    // after_level is false, and A3_Update then skips the gain.
    s.after_level = after_level && !WasReplay();
    if (create_scene) A33_Open();
    // Without this a limit left by an earlier reel could still narrow the input in Level.
    ReelRestriction.clear();
    ReelRunning = false;
    ClearChoice();
    s.last_mouse = InputState::GetMousePos();
    ReadOpenKeys();
    s.idle_ms = 0;
    s.refresh_timer.Start(0);
    a3::effects.Reset(30);
    BuildGroups();
    A3_ShowPlayerName();
    BuildHighlights();
    g_popups.Load("a3_map_info");
    // The play and levels buttons stick to the screen's edges; their pop-ups' shapes go along.
    g_popups.UpdateWide(CurrentWideScreenOffset());
    // Zeroed before A3_ShowAll brings in the view group and recounts, so any news waiting at the
    // opening plays the badge's effect.
    s.notice_last = NewAwardCount = NewShellCount = 0;
    a3::BuildNotice();
    LevelUpPending = false;
    a3::BuildBuildings();
    a3::PrepareGain();
    // No building mode is -1, so a mode kept from the last opening cannot pass for the current
    // one.
    s.mode = -1;
    s.refresh = true;
    A3_RefreshBuildings();
    // Back from a finished minigame with a reel pending, the reel brings the interface in; a
    // reel that does not open (none plays yet) leaves that to the map.
    const bool reel_shows = from == kWin32Minigame && LevelResult.minigame_finished && !PlayerProfile.reel_name.empty();
    if (!reel_shows) A3_ShowAll();
    A3_StartPendingReel();
    // The window is asked, not the name: A3_StartPendingReel may have dropped an unknown reel or
    // left one that belongs to another area.
    if (reel_shows && !WindowRegistry::IsOpen(kWin30Reel)) A3_ShowAll();
    s.first_input = true;
    s.cursor_step = 0;
    s.cursor_active = true;
    s.cursor_timer.Start(kCursorRefreshMs);
}

// The state in screen is not cleared here; the next A3_Open builds the groups anew and resets the
// idle time and the badge's last total.
void A3_Close(bool close_scene) {
    a3::effects.StopAll();
    z_engine::NodeRegistry::Instance().Clear();
    WindowRegistry::Close(kWindow);
    if (close_scene) A33_Close();
}

// The checks run from broad to narrow and each may end the pass. The level is read once, so a reel
// started by a click does not change the rest of the same pass.
void A3_Input() {
    MapScreenState& s = screen;
    if (IsTransitionRunning() || LevelUpPending || A33_IsShellFlying()) return;
    // Stays set while a transition holds the input, so the reset happens in the first pass that
    // really reaches the buttons.
    if (s.first_input) {
        s.first_input = false;
        z_engine::Gui::SetAnyButtonCovered(false);
    }
    const InputLevel level = Level();
    if (level == InputLevel::kFull) {
        const int mode = A3_BuildingMode();
        for (int b = 0; b < kResBuildings; ++b) {
            const MapBuilding& building = s.buildings[b];
            if (!A3_BuildingActive(mode, b) || A3_BuildingComplete(b) || !building.button) continue;
            building.button->UpdateElement();
            if (building.button->IsCovered()) SetFrameCursor("cursor_menu");
        }
        // Cleared after the loop, so a flag set earlier still stands while the building buttons
        // update.
        for (bool& f : s.hover_suppress) f = false;
    }
    if (MapCovered()) {
        // A window over the map: its pop-ups are gone at once (and come back only after a new wait).
        g_popups.HideAll();
        return;
    }
    // The way out is open under every reel's limit; the reel, still pending, plays at the next start.
    // Over the name and mode windows of a new game Escape is the map's; opened otherwise (a rename,
    // a mode changed) they take their own.
    const bool own_escape = (WindowRegistry::IsOpen(kWin16PlayerName) && !A16_NamingNewPlayer()) ||
                            (WindowRegistry::IsOpen(kWin20GameMode) && !A20_ForNewPlayer());
    if (key_escape.IsReleased() && !own_escape) {
        OnExit();
        return;
    }
    if (level != InputLevel::kNone) Update(s.play);
    if (level != InputLevel::kFull) {
        Update(s.exit);
        return;
    }
    for (const MapButtonPtr& b : {s.exit, s.player, s.gx, s.view, s.menu}) Update(b);
    if (LevelsInput()) return;
    g_popups.Update();
    if (!ReelRunning) IdleInput();
}

void A3_Update() {
    MapScreenState& s = screen;
    // The hero window freezes the map's timers as well; they go on from where they were when it
    // closes.
    if (WindowRegistry::IsOpen(kWin6Hero)) return;
    s.refresh_timer.Update();
    RefreshCursor();
    // After a level the gain comes first. Clearing after_level makes it play once, and the return
    // leaves the count-up to a later update.
    if (s.after_level && s.gain_timer.Update()) {
        s.after_level = false;
        A3_PlayResourceGain(s.gain_building, s.gain_amount, true);
        return;
    }
    if (!s.after_level && s.refresh_timer.IsStopped()) a3::CountUp();
    if (!MapCovered()) Blink();
}

// Later drawing covers earlier: buildings lie over the groups, effects over both, and the pop-ups
// on top.
void A3_Render() {
    const MapScreenState& s = screen;
    for (const NodePtr& g : {s.play_group, s.exit_group, s.player_group, s.view_group, s.levels_group}) a3::Draw(g);
    a3::DrawBuildings();
    a3::effects.UpdateAndRender();
    g_popups.Draw();
}

bool MapCovered() { return WindowRegistry::AnyOpen(&WindowCoversMap) || A49_CoversMap(); }

// The name is a reference into the profile, so clearing it drops the reel from the player's
// progress, not just from this call.
void A3_StartPendingReel() {
    std::string& name = PlayerProfile.reel_name;
    if (name.empty()) return;
    const LuaRef reels = MapTables::Global("a30_reel");
    const LuaRef reel = MapTables::Field(reels, name);
    if (!reel.IsTable()) {
        // A save from another version, or a damaged one, may name a reel the data lacks.
        Z_LOG(EngineLog::Error, "pending reel [" + name + "] is not in a30_reel; it is dropped");
        name.clear();
        return;
    }
    // A reel of another area keeps its name in the profile and stays pending.
    if (MapTables::Text(reel, "area") == "a3_map") A30_Open(name);
}

void A3_ShowPlayerName() {
    MapScreenState& s = screen;
    if (!s.player) return;
    // A number outside 0 to kProfileSlots - 1 means no player is chosen; the button then offers to
    // create one and the name list is not indexed.
    const int active = ProfileList.active_num;
    if (active < 0 || active >= kProfileSlots)
        s.player->SetText(a3::Text("player_create"));
    else
        s.player->SetText(a3::Text("player_change", ProfileList.name[active]));
}

// The level must be selected before its mode is read, as the mode decides between the two
// transitions. This only requests the change; A3_Input stays idle while the transition runs.
void A3_StartLevel() {
    if (WindowRegistry::IsOpen(kWin30Reel)) A30_Stop();
    SelectCurrentLevel();
    const bool minigame = CurrentLevel.mode == "p_ispy" || CurrentLevel.mode == "p_diff";
    RequestTransition(minigame ? TransitionId::MapToMinigame : TransitionId::MapToLevel);
    g_popups.HideAll();
}

void A3_OnLevelStart() {
    // With the choice flags cleared, the selection below is not steered by an extra, edition or
    // list choice. The prize is copied after it, so it is that level's own.
    ClearChoice();
    SelectCurrentLevel();
    CurrentLevel.gold_earned = CurrentLevel.prize;
    // The help pages the level unlocks come with the game-help window.
    LevelWin();
}

// Puts the groups back on their anchors after a layout change, ending any slide. One flag,
// groups_shown, picks the side for all four, even for a group moved by name. The player group is
// left out, since its places do not come from this layout.
void A3_Relayout() {
    MapScreenState& s = screen;
    const MapButtonPositionSet& p = MapButtonPositions;
    const bool shown = s.groups_shown;
    const std::pair<NodePtr, const AnchoredPosition*> groups[] = {
        {s.exit_group, shown ? &p.exit_show : &p.exit_hide},
        {s.levels_group, shown ? &p.levels_show : &p.levels_hide},
        {s.view_group, shown ? &p.view_show : &p.view_hide},
        {s.play_group, shown ? &p.play_show : &p.play_hide}};
    for (const auto& [node, at] : groups) {
        if (!node) continue;
        node->StartFx("nofx");
        node->SetPosition(at->pos.x, at->pos.y, true);
    }
    g_popups.UpdateWide(CurrentWideScreenOffset());
}

// Gives a zero vector when the menu button is not there.
hgeVector A3_MenuNodePosition() { return screen.menu ? screen.menu->GetPosition() : hgeVector(); }

const MapScreenState& A3_Screen() { return screen; }

const CoverNodeManager& A3_Popups() { return g_popups; }
