#include "game/app/screen_transition.h"

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/frame/z_core.h"
#include "engine/fx/z_fx.h"
#include "engine/resources/z_texture_preload.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/app/logo_screen.h"
#include "game/level/a14_abort_confirm.h"
#include "game/level/a36_level_failed.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/level_screen.h"
#include "game/map/a18_extras.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/map/a48_new_player.h"
#include "game/map/a7_levels_window.h"
#include "game/map/a9_player_list.h"
#include "game/minigame/minigame_frame.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_log.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a23_comics_player.h"

namespace {

using enum TransitionId;

constexpr int kTransitionCount = 27;

// The covering nodes and sounds of a transition family.
struct Family {
    const char* close_node;
    const char* open_node;
    const char* close_sound;  // nullptr: silent
    const char* open_sound;
};
constexpr Family kClouds{"trans_cloud_start_3", "trans_cloud_end_3", "trans_cloud_start", "trans_cloud_end"};
constexpr Family kCloudsLoading{"trans_cloud_start_3_loading", "trans_cloud_end_3_loading", "trans_cloud_start",
                                "trans_cloud_end"};
constexpr Family kEmpty{"trans_empty_start", "trans_empty_end", nullptr, nullptr};
// The change of player keeps its closing sound only.
constexpr Family kCloudsNoOpenSound{"trans_cloud_start_3", "trans_cloud_end_3", "trans_cloud_start", nullptr};

// An effect sound starts at once.
constexpr int kSoundNow = -1000;

struct RouterState {
    bool closing = false;
    bool opening = false;
    TransitionId target = LogoFadeIn;  // while a change runs
    z_engine::NodePtr node;
};
RouterState g_router;

// The collection that follows a screen change runs a step a frame: a whole one took several
// milliseconds in the frame that draws the new screen first. Two cycle ends mean a whole cycle
// begun after the change. KiB of work a step.
constexpr int kCollectCycles = 2;
constexpr int kCollectStepKib = 256;
struct Collection {
    int lua_cycles = 0;
    int data_cycles = 0;
};
Collection g_collection;

void StepCollection() {
    Collection& c = g_collection;
    if (c.lua_cycles > 0 && z_engine::Lua::Instance().CollectGarbageStep(kCollectStepKib)) --c.lua_cycles;
    if (c.data_cycles > 0 && GameData().CollectGarbageStep(kCollectStepKib)) --c.data_cycles;
}

const Family* FamilyOf(TransitionId id) {
    switch (id) {
        case LogoFadeIn:
        case LogoTitleFadeIn:
        case Quit:
            return nullptr;
        case LogoToMap:
        case LogoToLevel:
            return &kCloudsLoading;
        case MapToMinigame:
        case MinigameToMap:
            return &kEmpty;
        case ChangePlayer:
        case ChangePlayerDirect:
            return &kCloudsNoOpenSound;
        default:
            return &kClouds;
    }
}

z_engine::NodePtr BuildNode(const char* name) { return z_engine::NodeFactory::Instance().GetNode(name); }

// What a change loads ahead while its cover closes: for the changes that open the map from
// another screen, the map screen's and its scene's texture groups and the pictures of other
// groups the map shows at once (pop-ups, its windows' parts, the titles' font).
void LoadAhead(TransitionId id) {
    switch (id) {
        case LogoToMap:
        case IntroToMap:
        case FinalToMap:
        case WinToMap:
        case FailToMap:
        case AbortToMap:
        case AbortToLevels:
        case AbortToExtras:
        case LevelEndToLevels:
        case LevelEndToExtras:
        case MinigameToMap:
            z_engine::TexturePreload::Start({"33", "3"}, {"cover", "win_parts", "nt_title"});
            break;
        default:
            break;
    }
}

void PlaySound(const char* name) {
    if (name) z_engine::SoundManager::Play(name, kSoundNow);
}

// A node without an effect has nothing left to play.
bool NodeDone(const z_engine::NodePtr& node) {
    if (!node) return true;
    const auto fx = node->GetFx();
    return !fx || fx->IsFinished();
}

void CloseIfOpen(int id, void (*close)()) {
    if (WindowRegistry::IsOpen(id)) close();
}

void LeaveLevelFrom(bool close_menu) {
    CloseIfOpen(kWin36LevelFailed, &A36_Close);
    if (close_menu) CloseIfOpen(kWin4IngameMenu, &A4_Close);
    LevelLeave();
}

void AbortLevel() {
    A14_Close();
    A4_Close();
    LevelLeave();
    A3_Open(false, kWin1Level, true);
}

void FailToMapSwitch() {
    LeaveLevelFrom(false);
    A3_Open(false, kWin1Level, true);
}

void ChangePlayerLog() {
    GameLog::Write("\n", false);
    const int active = ProfileList.active_num;
    // With no active player the line names nobody.
    const std::string name = active >= 0 && active < kProfileSlots ? ProfileList.name[active] : std::string();
    GameLog::Write((boost::format("--- CHANGE PLAYER - %1% ---\n") % name).str(), true);
}

// What each transition closes and opens, in order, once the cover is complete.
void Switch(TransitionId id) {
    switch (id) {
        case LogosToTitle:
            A13_BeginTitle(300, 1400, 600);
            break;
        case LogoToMap:
            A13_Close();
            A3_Open(false, kWin13Logo, true);
            break;
        case LogoToIntro:
            A13_Close();
            A23_Open("intro");
            break;
        case LogoToLevel:
            A13_Close();
            SelectCurrentLevel();
            if (CurrentLevel.is_board) {
                LevelEnter();
                break;
            }
            // A minigame has no board: it runs over the map scene, as from the map.
            A33_Open();
            P_Main.Start(CurrentLevel.name);
            break;
        case Quit:
            EngineCore::RequestExit();
            break;
        case MapToFinal:
            A3_Close(true);
            A23_Open("final");
            break;
        case MapToMinigame:
            CloseIfOpen(kWin7Levels, &A7_Close);
            A3_Close(false);
            P_Main.Start(CurrentLevel.name);
            break;
        case MapToLevel:
            CloseIfOpen(kWin7Levels, &A7_Close);
            CloseIfOpen(kWin18Extras, &A18_Close);
            A3_Close(true);
            LevelEnter();
            break;
        case MapInstantWin:
            CloseIfOpen(kWin7Levels, &A7_Close);
            A3_Close(true);
            A3_OnLevelStart();
            A3_Open(true, kWin1Level, true);
            break;
        case ToIntro:
            A3_Close(true);
            A23_Open("intro");
            break;
        case AbortToMap: {
            // A level left because it could not be played: the map says so, where the log alone
            // would leave the player wondering.
            const bool refused = IsLevelRefused();
            AbortLevel();
            if (refused) A11_Open(kA11LevelUnreadable);
            break;
        }
        case AbortToLevels:
            AbortLevel();
            A7_Open();
            A3_FastHideAll();
            break;
        case AbortToExtras:
            AbortLevel();
            A18_Open();
            A3_FastHideAll();
            break;
        case FailToMap:
            FailToMapSwitch();
            break;
        case IntroToMap:
        case FinalToMap:
            A23_Close();
            A3_Open(false, kWin23Comics, true);
            break;
        case WinToMap:
            LeaveLevelFrom(false);
            A3_Open(true, kWin1Level, true);
            break;
        case LevelEndToLevels:
            FailToMapSwitch();
            A7_Open();
            A3_FastHideAll();
            break;
        case LevelEndToExtras:
            FailToMapSwitch();
            A18_Open();
            A3_FastHideAll();
            break;
        case RestartLevel:
            LeaveLevelFrom(true);
            SelectCurrentLevel();
            LevelEnter();
            break;
        case LevelToFinal:
            LeaveLevelFrom(false);
            A23_Open("final");
            break;
        case NewPlayerIntro:
            A48_Close();
            A9_Close();
            A3_Close(true);
            A23_Open("intro");
            break;
        case MinigameToMap:
            P_Main.Close();
            A3_Open(false, kWin32Minigame, false);
            break;
        case ChangePlayer:
        case ChangePlayerDirect:
            ChangePlayerLog();
            if (id == ChangePlayer) A9_Close();
            A3_Close(true);
            A3_Open(false, kWin9PlayerList, true);
            break;
        default:
            break;
    }
}

}  // namespace

bool InitTransition() {
    g_router = RouterState{};
    g_collection = Collection{};
    InstallTransitionRouter(&StartTransition, &IsTransitionActive);
    return true;
}

void StartTransition(TransitionId id) {
    const int number = static_cast<int>(id);
    if (IsTransitionActive() || number < 0 || number >= kTransitionCount) return;
    g_router.closing = true;
    g_router.opening = false;
    g_router.target = id;
    switch (id) {
        case LogoFadeIn:
        case LogoTitleFadeIn:
            g_router.closing = false;
            g_router.opening = true;
            g_router.node = BuildNode("trans_fadeout");
            if (id == LogoTitleFadeIn) A13_BeginTitle(100, 1200, 400);
            return;
        case Quit:
            z_engine::SoundManager::StopMusic(1000);
            g_router.node = BuildNode("trans_fadein");
            return;
        default:
            break;
    }
    const Family& family = *FamilyOf(id);
    LoadAhead(id);
    g_router.node = BuildNode(family.close_node);
    PlaySound(family.close_sound);
    if (id == MapToMinigame) A3_HideAll();
    if (id == MinigameToMap) P_Main.HidePanels();
}

void UpdateTransition() {
    StepCollection();
    if (!IsTransitionActive()) return;
    // The next screen's pictures load a few a frame (GameFrame) while the cover closes, and the
    // cover stays closed until they have.
    if (g_router.closing && NodeDone(g_router.node) && !z_engine::TexturePreload::Pending()) {
        g_router.closing = false;
        g_router.opening = true;
        const TransitionId id = g_router.target;
        const Family* family = FamilyOf(id);
        // Quit builds no opening node: its finished cover ends the transition in this frame.
        if (family) g_router.node = BuildNode(family->open_node);
        Switch(id);
        // The start-up and game data states hold the garbage of what was loaded for the screen left.
        g_collection = Collection{kCollectCycles, kCollectCycles};
        if (family) PlaySound(family->open_sound);
    }
    if (g_router.opening && NodeDone(g_router.node)) {
        g_router = RouterState{};
    }
}

void RenderTransition() {
    if (IsTransitionActive() && g_router.node) z_engine::UpdateAndDrawNode(g_router.node);
}

bool IsTransitionStarting() { return g_router.closing; }
bool IsTransitionEnding() { return g_router.opening; }
bool IsTransitionActive() { return g_router.closing || g_router.opening; }
std::optional<TransitionId> TransitionTarget() {
    if (!IsTransitionActive()) return std::nullopt;
    return g_router.target;
}
