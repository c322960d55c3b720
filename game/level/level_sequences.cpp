/*
 * Runs the start, restart, fail and skip phases of a level as chains of timed steps. LevelUpdate
 * calls the function of the current phase; it acts when CurrentLevel.step matches and phase_timer
 * has run out, and first sets the next step and its wait. Progress thus lives in those two shared
 * fields, and a phase must begin at step 0. Start and restart end by handing over to play, fail by
 * opening its window, and skip by recording the win and asking for the map. The helpers reset the
 * level's state and choose the banners, sounds and panel hooks the steps use.
 */
#include "game/level/level_sequences.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "game/field/chain_input.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_gf.h"
#include "game/level/a36_level_failed.h"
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
#include "game/level/level_state.h"
#include "game/level/tip_catalogue.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/services/game_log.h"
#include "game/services/screen_log.h"
#include "game/services/shell_flight_request.h"
#include "game/services/transition_request.h"
#include "game/widgets/cover_popups.h"

namespace {

constexpr int kSoundNow = -1000;
constexpr int kShellKind = 206;

bool Battle() { return CurrentLevel.mode == "battle"; }
bool Puzzle() { return CurrentLevel.mode == "puzzle"; }

// Gives an empty name when the table or the level's entry is missing or Lua raises an error, so
// faulty data does not stop the start sequence.
std::string LevelMusic() {
    try {
        const z_engine::LuaRef modes = GameData().GetGlobal("levels_mode");
        if (!modes.IsTable()) return std::string();
        const z_engine::LuaRef entry = modes[CurrentLevel.name];
        return entry.IsTable() ? entry["music"].ToString() : std::string();
    } catch (const z_engine::Lua::Error&) {
        return std::string();
    }
}

// The panels' hooks, always in the order menu, up, timer, resources, tools, tasks, heroes, weapon,
// monster.
void PanelsStart(bool restart) {
    g_int_menu.ShowWithMask();
    if (restart) {
        g_int_up.OnLevelRestart();
        g_int_timer.OnLevelRestart();
        g_int_res.OnLevelRestart();
    } else {
        g_int_up.OnLevelStart();
        g_int_timer.OnLevelStart();
        g_int_res.OnLevelStart();
    }
    // A battle leaves the tool panel out here, and PanelsFail leaves it out in the same way.
    if (!Battle()) g_int_tool.Show();
    if (restart)
        g_int_tasks.OnLevelRestart();
    else
        g_int_tasks.OnLevelStart();
    if (restart)
        g_heroes.OnLevelRestart();
    else
        g_heroes.OnLevelStart();
    if (restart) {
        g_int_weapon.OnLevelRestart();
        g_int_battle.OnLevelRestart();
    } else {
        g_int_weapon.OnLevelStart();
        g_int_battle.OnLevelStart();
    }
}

// The weapon and monster panels get no call here, unlike in PanelsStart.
void PanelsFail() {
    g_int_menu.HideWithMask();
    g_int_up.Hide();
    g_int_timer.OnLevelFail();
    g_int_res.OnLevelFail();
    if (!Battle()) g_int_tool.Hide();
    g_int_tasks.OnLevelFail();
    g_heroes.OnLevelFail();
}

// The goal's banner and Go! of the latest start or restart, as the level effects know them.
int g_banner_ids[2] = {-1, -1};

// A banner shows while its effect runs; a node missing from the data (a bare stand-in) never does.
bool BannerRuns(int id) {
    // An id of -1 marks a banner that was not played, so only positive ids are looked up.
    const int slot = id > 0 ? LevelFx.SlotOf(id) : -1;
    if (slot < 0) return false;
    const z_engine::NodePtr& node = LevelFx.NodeAt(slot);
    return node && node->IsAlive() && node->GetFx() && !node->GetFx()->IsFinished();
}

// A restart chosen while the start's banners still show takes them away with the board: left to
// run, they would stand over the restart's own.
void StopStartBanners() {
    // Clearing each id to -1 also makes BannerRuns answer false for it from now on.
    for (int& id : g_banner_ids) {
        if (id > 0) LevelFx.Stop(id);
        id = -1;
    }
}

// The goal's banner, then Go!: Go!'s own effect waits out the goal's. Both are stepped alike, a
// frame held up taking as much of one as of the other, so they never stand together. A restart
// without a goal to name (a battle) has its quick Go! and its sound sooner.
void PlayStartBanners(bool restart) {
    const std::string text = LevelStartTextNode(CurrentLevel.mode, g_int_res.task_type);
    g_banner_ids[0] = text.empty() ? -1 : LevelFx.Play(text, "");
    // The test is on the running effect, not on the name: a goal banner whose node is missing also
    // gives the quick Go!, with its sound after 650 ms instead of 1750. A first start keeps the
    // slow one even without a goal banner.
    const bool quick = restart && !BannerRuns(g_banner_ids[0]);
    g_banner_ids[1] = LevelFx.Play("nt_g_int_level_start_go_castle", quick ? "nt_g_int_level_restart_go" : "");
    PlayLevelSoundLater("g_start_go", quick ? 650 : 1750);
}

}  // namespace

bool LevelStartBannersShowing() {
    return BannerRuns(g_banner_ids[0]) || BannerRuns(g_banner_ids[1]);
}

// The step is compared first, so the timer is polled only for the step that is waiting.
bool LevelStepDue(int n) { return CurrentLevel.step == n && CurrentLevel.phase_timer.Update(); }

// The wait given is the one before step n, not the length of the step now running. In
// LevelStartStep the waits of 10, 500 and 1700 ms put play at least 2210 ms after step 0; the last
// wait set there is never used, as the phase has changed.
void LevelNextStep(int n, int ms) {
    CurrentLevel.step = n;
    CurrentLevel.phase_timer.Start(ms);
}

void PlayLevelSound(const std::string& name) { z_engine::SoundManager::Play(name, kSoundNow); }

// The name is copied into the call because the caller's string may be gone when it runs. Delayed
// calls advance in LevelUpdate, so the sound waits while a window stands over the level.
void PlayLevelSoundLater(const std::string& name, int delay_ms) {
    LevelDelayedCalls.Add([name] { PlayLevelSound(name); }, delay_ms);
}

// Fail and skip call this as they shut input off: the panels' input step, which would otherwise
// update the pop-ups, no longer runs, and a chain half drawn could not be finished by the player.
void CloseLevelCovers() {
    InterfaceCoverSet.HideAll();
    HeroesCoverSet.HideAll();
    G_INT_TASKS::HideCovers();
    S_INPUT::CancelChain(-1, -1);
}

// Returns the node name of the goal's banner, or an empty string for a mode without one, such as
// battle. A gold level with any task type other than tile or phoenix falls through to the table
// and gets the normal text.
std::string LevelStartTextNode(const std::string& mode, int task_type) {
    // A gold level's goal is one of three kinds: the banner names the one it has.
    if (mode == "gold" && task_type == kTileTaskKind) return "nt_g_int_level_start_tile";
    if (mode == "gold" && task_type == kPhoenixTaskKind) return "nt_g_int_level_start_phoenix";
    static const char* const kTexts[][2] = {
        {"phoenix", "nt_g_int_level_start_phoenix"}, {"weapon", "nt_g_int_level_start_weapon"},
        {"crash", "nt_g_int_level_start_crash"},     {"gold", "nt_g_int_level_start_normal"},
        {"bonus", "nt_g_int_level_start_bonus"},     {"object", "nt_g_int_level_start_object"},
        {"crystal", "nt_g_int_level_start_crystal"}, {"shell", "nt_g_int_level_start_castle_shell"},
        {"puzzle", "nt_g_int_level_start_castle_puzzle"},
    };
    for (const auto& t : kTexts)
        if (mode == t[0]) return t[1];
    return std::string();
}

// Used for the restart line of the log. The edition is tested before extra, so a gold level with
// both flags set reads "GX gold".
std::string LevelRestartModeText() {
    if (LevelChoice.edition) return "GX " + CurrentLevel.mode;
    if (LevelChoice.extra) return "EXTRA " + CurrentLevel.mode;
    return CurrentLevel.mode;
}

// Runs before the board is built, both on entry and on restart. The timed flag is taken from the
// profile here, so it must be called before the interface picks its hover set.
void ResetLevelState() {
    PlayerProfile.is_play = true;
    CurrentLevel.input_allowed = false;
    CurrentLevel.timed = PlayerProfile.is_time;
    CurrentLevel.field_shown = false;
    CurrentLevel.gold_earned = 0;
    CurrentLevel.goal_reached = false;
    CurrentLevel.time_over = false;
    CurrentLevel.calm_wait_started = false;
    CurrentLevel.bonus_gold_next = 0;
    // Outside bonus levels the list holds a single zero; a bonus level replaces it with the values
    // from the game data.
    CurrentLevel.bonus_gold_count = 1;
    CurrentLevel.bonus_gold[0] = 0;
    if (CurrentLevel.mode == "bonus") {
        CurrentLevel.bonus_gold_count = 0;
        try {
            const z_engine::LuaRef t = GameData().GetGlobal("g_interface");
            const z_engine::LuaRef list = t.IsTable() ? t["bonus_gold"] : t;
            const int n = list.IsTable() ? list.Length() : 0;
            if (n > CurrentLevelState::kBonusGoldMax)
                ScreenLog::Error1("ResetLevelState: bonus_gold holds %1% values, 100 are used", n);
            // Values beyond the array's size are logged and dropped, which keeps the copy below
            // within bounds. Lua lists count from 1, so list[1] lands in bonus_gold[0].
            CurrentLevel.bonus_gold_count = std::min(n, CurrentLevelState::kBonusGoldMax);
            for (int i = 0; i < CurrentLevel.bonus_gold_count; ++i) CurrentLevel.bonus_gold[i] = list[i + 1].ToInt();
        } catch (const z_engine::Lua::Error&) {
            // An error partway through discards the whole list, including the values already
            // copied.
            CurrentLevel.bonus_gold_count = 0;
        }
    }
    // The panels the board reports to start the level clean; the interface sets them up once the
    // board is built.
    g_level_stat.Reset();
    // These two are cleared without a full Init, which g_interface.Init does later.
    g_heroes.Reset();
    g_int_tool.Reset();
}

void LevelStartStep() {
    if (CurrentLevel.phase != kLevelStart) return;
    if (LevelStepDue(0)) {
        LevelNextStep(1, 10);
        // Ids kept from an earlier level are forgotten rather than stopped, since LevelFx was
        // reset on entry.
        g_banner_ids[0] = g_banner_ids[1] = -1;
        CurrentLevel.input_allowed = false;
        CurrentLevel.music_name = LevelMusic();
        z_engine::SoundManager::PlayMusic(CurrentLevel.music_name, 3000, 2000);
        GameLog::Write((boost::format("--- LEVEL START - %1% (%2%) ---\n") % CurrentLevel.name % LevelLogIndex()).str(),
                       true);
    }
    if (LevelStepDue(1)) {
        LevelNextStep(2, 500);
        PlayStartBanners(false);
        PlayLevelSoundLater("g_start_start", 50);
    }
    if (LevelStepDue(2)) {
        LevelNextStep(3, 1700);
        PanelsStart(false);
        S_FieldAppear();
        // LevelRender draws the board only from here on, so it stays unseen while the banners
        // begin.
        CurrentLevel.field_shown = true;
    }
    if (LevelStepDue(3)) {
        LevelNextStep(4, 10);
        // LevelInput needs both the play phase and input_allowed, so the player can act only once
        // both are set.
        CurrentLevel.phase = kLevelPlay;
        CurrentLevel.input_allowed = true;
    }
}

// From step 0 to play takes at least 500 + 100 + 100 + 800 = 1500 ms. While the phase is restart,
// LevelUpdate steps the panels but not the board or the background, and skips the goal and time
// checks, so the old attempt can't be won or lost meanwhile.
void LevelRestartStep(const z_engine::LuaData& level) {
    if (CurrentLevel.phase != kLevelRestart) return;
    if (LevelStepDue(0)) {
        LevelNextStep(1, 500);
        StopStartBanners();
        g_interface.HideAll();
        S_RestartDis();
        PlayLevelSoundLater("g_start_start", 50);
    }
    if (LevelStepDue(1)) {
        LevelNextStep(2, 100);
        CurrentLevel.input_allowed = false;
        GameLog::Write((boost::format("--- LEVEL RESTART - %1% - %2% (%3%) ---\n") % LevelRestartModeText() %
                        CurrentLevel.name % LevelLogIndex())
                           .str(),
                       true);
    }
    if (LevelStepDue(2)) {
        // The banners start about 100 ms before step 3 sets the resources panel up again, so the
        // task type they read is still that of the attempt just ended.
        LevelNextStep(3, 100);
        // The goal is named again over the rebuilt board, as at the start.
        PlayStartBanners(true);
    }
    if (LevelStepDue(3)) {
        LevelNextStep(4, 800);
        // The order matters: the state is reset before the board is rebuilt, the panels are set up
        // once it stands, and only then do their restart hooks run.
        ResetLevelState();
        Tips.NewAttempt();
        // The board is rebuilt from the level file of this entry: nothing is read again.
        try {
            S_RestartField(level.Globals());
        } catch (const z_engine::Lua::Error&) {
        }
        g_interface.Init();
        PanelsStart(true);
        CurrentLevel.field_shown = true;
    }
    if (LevelStepDue(4)) {
        LevelNextStep(5, 10);
        CurrentLevel.phase = kLevelPlay;
        CurrentLevel.input_allowed = true;
    }
}

// The failure window opens at least 700 + 3000 + 900 = 4600 ms after step 0, but in a puzzle after
// 700 + 50 + 1500 = 2250 ms, since a puzzle shows its no-moves text at once instead of the failure
// banner.
void LevelFailStep() {
    if (CurrentLevel.phase != kLevelFail) return;
    if (LevelStepDue(0)) {
        LevelNextStep(1, 700);
        if (Puzzle()) {
            LevelFx.Play("nt_g_int_no_moves", "");
            PlayLevelSound("g_no_moves");
        }
        CurrentLevel.input_allowed = false;
        CloseLevelCovers();
    }
    if (LevelStepDue(1)) {
        LevelNextStep(2, Puzzle() ? 50 : 3000);
        const std::string& m = CurrentLevel.mode;
        // Bonus, battle and puzzle levels are not in this list and show no failure banner.
        if (m == "gold" || m == "object" || m == "phoenix" || m == "weapon" || m == "crash" || m == "crystal" ||
            m == "shell") {
            LevelFxSlots.Spawn("nt_g_int_failed_normal");
            PlayLevelSound("g_level_failed");
        }
    }
    if (LevelStepDue(2)) {
        LevelNextStep(3, Puzzle() ? 1500 : 900);
        PanelsFail();
        S_FailDis();
    }
    if (LevelStepDue(3)) {
        // Nothing here handles step 4, so the window is opened once and the phase then rests until
        // something else changes it.
        LevelNextStep(4, 1000);
        A36_Open();
    }
}

// Plays a skipped puzzle as a win: the board is shown for a moment, its shell flies off and the
// win is recorded, and the map is requested at least 1000 + 1000 + 4000 = 6000 ms after step 0.
void LevelSkipStep() {
    if (CurrentLevel.phase != kLevelSkip) return;
    if (LevelStepDue(0)) {
        LevelNextStep(1, 1000);
        CurrentLevel.input_allowed = false;
        CloseLevelCovers();
        S_ViewShow();
    }
    if (LevelStepDue(1)) {
        LevelNextStep(2, 1000);
        // The flight starts from this point when the board holds no shell.
        float x = 512, y = 384;
        S_GF& f = s_gf[cur_field];
        int slot = -1, col = -1, row = -1;
        if (f.FindFirstEl(kShellKind, -1, -1, slot, col, row) > 0 && col >= 0) {
            // The cell's position is read before the shell is taken off the board.
            const hgeVector at = f.GetCellPos(col, row);
            x = at.x;
            y = at.y;
            f.DelElFromGF(col, row, kShellKind, true);
        }
        RequestShellFlight(CurrentLevel.shell, x, y);
        LevelResult.task_kind = g_int_res.task_type;
        // The win must be made here: the board's own shell handler declines to win while the phase
        // is skip, which also keeps the level from being won twice.
        LevelWin();
        // Saved with the next save, after the win's own.
        if (LevelChoice.extra && LevelChoice.extra_group >= 0 && LevelChoice.extra_group < kExtraGroups &&
            LevelChoice.extra_index >= 0 && LevelChoice.extra_index < kExtraLevels)
            extra_levels[LevelChoice.extra_group][LevelChoice.extra_index].status = 3;
    }
    if (LevelStepDue(2)) {
        LevelNextStep(3, 4000);
        S_ViewHide();
    }
    if (LevelStepDue(3)) {
        // No block handles step 4, so the change to the map is requested once.
        LevelNextStep(4, 100);
        RequestTransition(TransitionId::WinToMap);
        GameLog::Write("--- skip puzzle ---\n", true);
    }
}
