/*
 * Turns the choice a window left in LevelChoice into the running level's state, and later writes a
 * win back to the records and the profile. SelectCurrentLevel comes first and fills CurrentLevel
 * from an extra, edition or main record. LevelWin reads the same LevelChoice again to find that
 * record, so the choice must stay unchanged between the two calls. A won minigame, or a main level
 * not picked from the list, also moves the main cursor; saving and logging come last.
 */
#include "game/progress/level_select.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "game/progress/awards.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/save_ranges.h"
#include "game/services/game_log.h"

LevelChoiceState LevelChoice;
LevelResultState LevelResult;

bool LevelFromLevelsWindow() { return LevelChoice.extra; }
bool LevelFromExtras() { return LevelChoice.edition; }
// The edition test comes last, so its index wins if both flags are set. The main cursor is
// returned as it stands, without MainCursor's range check.
int LevelLogIndex() {
    int index = PlayerProfile.level_num;
    if (LevelChoice.extra) index = LevelChoice.extra_index;
    if (LevelChoice.edition) index = LevelChoice.edition_index;
    return index;
}

namespace {

bool ValidMain(int i) { return i >= 0 && i < main_level_count; }
bool ValidExtra(int g, int i) { return g >= 0 && g < kExtraGroups && i >= 0 && i < kExtraLevels; }
bool ValidEdition(int i) { return i >= 0 && i < kEditionLevels; }
bool ValidShell(int i) { return i >= 0 && i < shell_count; }

// A saved level_num from a game with more main levels would index past the list: such a cursor
// starts the list again.
int MainCursor() {
    if (!ValidMain(PlayerProfile.level_num)) PlayerProfile.level_num = 0;
    return PlayerProfile.level_num;
}

// Leaves the name and last_played_level to the caller: extra and edition levels take their name
// from LevelChoice, main levels from the record.
void FillFrom(const LevelRecord& r) {
    CurrentLevel.prize = r.res_num;
    CurrentLevel.reel = r.reel;
    CurrentLevel.res_uin = r.res_uin;
    CurrentLevel.mode = r.type;
    CurrentLevel.prior_medal = r.medal;
    CurrentLevel.shell = r.shell;
    CurrentLevel.shellspy = r.shellspy;
}

void FillMain(int index) {
    const LevelRecord& r = main_levels[index];
    FillFrom(r);
    CurrentLevel.name = r.name;
    // A main level with an unknown building pays into building 0. Extra and edition levels skip
    // this step, and AddGold drops the gold of a building it does not know.
    if (CurrentLevel.res_uin < 0 || CurrentLevel.res_uin >= kResBuildings) CurrentLevel.res_uin = 0;
    CurrentLevel.main_index = index;
    PlayerProfile.last_played_level = 0;
}

// An empty result means no debug start level; a Lua error ends the same way, so normal play goes
// on.
std::string DebugStartLevel() {
    try {
        z_engine::LuaRef debug = GameData().GetGlobal("debug");
        if (!debug.IsTable()) return {};
        z_engine::LuaRef v = debug["play_level"];
        return v.IsNil() ? std::string() : v.ToString();
    } catch (const z_engine::Lua::Error&) {
        return {};
    }
}

// The building is checked here because CurrentLevel.res_uin can come straight from the game data
// and would otherwise index past res_cur.
void AddGold(int building, int amount) {
    if (building >= 0 && building < kResBuildings)
        PlayerProfile.res_cur[building] = AddWithinRange("res_cur", PlayerProfile.res_cur[building], amount);
}

// An untimed win marks the level won but leaves its medal alone, since the medal rule depends on
// gold time.
void WinRecord(LevelRecord& r) {
    r.status = 2;
    if (CurrentLevel.timed) r.medal = WinMedal(r.medal, PlayerProfile.dif, LevelResult.gold_time);
}

std::string TimeText() {
    const int p = LevelResult.played_ms;
    // A limit of 0 would divide by zero below, so it counts as 1 ms.
    const int l = LevelResult.limit_ms == 0 ? 1 : LevelResult.limit_ms;
    // Widened before multiplying: times 100, an int would overflow from about 21.5 million ms,
    // roughly six hours. Example: 90000 ms of 120000 gives 75.
    const long long percent = static_cast<long long>(p) * 100 / l;
    if (CurrentLevel.timed)
        return (boost::format("%1%(%2%ms) / %3%(%4%ms) (%5%, %6%)") % FormatMinSec(p) % p % FormatMinSec(l) % l %
                percent % (LevelResult.gold_time ? 1 : 0))
            .str();
    return (boost::format("NOTIME %1% / %2% (%3%)") % FormatMinSec(p) % FormatMinSec(l) % percent).str();
}

}  // namespace

// Medals 1 and 2 come from difficulty 1, without and with gold time; 3 is a plain win on
// difficulty 2, and 5 a gold one. Medal 4 joins 2 and 3, reached in either order: 0 becomes 2 with
// gold on difficulty 1, then 4 with a plain win on difficulty 2. Any other difficulty returns the
// medal unchanged.
int WinMedal(int m, int dif, bool gold) {
    if (dif == 1 && !gold) {
        if (m == 0) m = 1;
    } else if (dif == 1) {
        if (m == 0 || m == 1) m = 2;
        if (m == 3) m = 4;
    } else if (dif == 2 && !gold) {
        if (m == 0 || m == 1) m = 3;
        if (m == 2) m = 4;
    } else if (dif == 2) {
        m = 5;
    }
    return m;
}

// Fractions of a second are cut off, not rounded: 59999 ms gives "00:59".
std::string FormatMinSec(int ms) {
    const int minutes = ms / 60000;
    const int seconds = ms % 60000 / 1000;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minutes) + ":" + two(seconds);
}

int FindMainLevel(const std::string& name) {
    for (int i = 0; i < main_level_count; ++i)
        if (main_levels[i].name == name) return i;
    return -1;
}

// The three choices are tested one after another, so a later one overwrites an earlier one, while
// LevelWin looks at the extra choice first; only one should be set at a time. A choice whose index
// is out of range is passed over, and if none holds, the main cursor decides.
void SelectCurrentLevel() {
    bool chosen = false;
    if (LevelChoice.extra && ValidExtra(LevelChoice.extra_group, LevelChoice.extra_index)) {
        FillFrom(extra_levels[LevelChoice.extra_group][LevelChoice.extra_index]);
        CurrentLevel.name = LevelChoice.extra_name;
        PlayerProfile.last_played_level = 1;
        chosen = true;
    }
    if (LevelChoice.edition && ValidEdition(LevelChoice.edition_index)) {
        FillFrom(gx_levels[LevelChoice.edition_index]);
        CurrentLevel.name = LevelChoice.edition_name;
        PlayerProfile.last_played_level = 2;
        chosen = true;
    }
    if (LevelChoice.list && ValidMain(LevelChoice.list_index)) {
        FillMain(LevelChoice.list_index);
        chosen = true;
    }
    if (!chosen) {
        if (!LevelChoice.editor_test) {
            const std::string start = DebugStartLevel();
            if (!start.empty()) {
                const int found = FindMainLevel(start);
                // The debug level moves the saved cursor itself, so a win continues from there. An
                // unknown name leaves the cursor where it was.
                if (found >= 0) PlayerProfile.level_num = found;
            }
        }
        if (main_level_count > 0) FillMain(MainCursor());
    }
    // Cleared first because the state outlives a level. The modes "shell" and "puzzle" keep it
    // false even when their shell is already collected.
    CurrentLevel.shell_taken = false;
    if (CurrentLevel.mode != "shell" && CurrentLevel.mode != "puzzle" && CurrentLevel.shell != -1)
        CurrentLevel.shell_taken = IsShellCollected(CurrentLevel.shell);
    // Judged by the mode, not by the record's is_board, which ReadLevel sets to true for edition
    // levels whatever their mode.
    CurrentLevel.is_board = CurrentLevel.mode != "p_ispy" && CurrentLevel.mode != "p_diff";
}

// Board levels update the record they were started from and pay their gold; minigames only pass on
// their reel and move the cursor. Needs CurrentLevel from SelectCurrentLevel and a LevelResult
// that is already filled in.
void LevelWin() {
    PlayerProfileState& p = PlayerProfile;
    bool advance = false;
    if (CurrentLevel.is_board) {
        if (LevelChoice.extra && ValidExtra(LevelChoice.extra_group, LevelChoice.extra_index)) {
            WinRecord(extra_levels[LevelChoice.extra_group][LevelChoice.extra_index]);
            // A replay can still improve the status and medal, but it pays no gold. A first win
            // pays the record's prize, not gold_earned as a main level does.
            if (!LevelChoice.extra_replay) {
                p.reel_name = CurrentLevel.reel;
                AddGold(CurrentLevel.res_uin, CurrentLevel.prize);
            }
            p.last_played_level = 1;
        } else if (LevelChoice.edition && ValidEdition(LevelChoice.edition_index)) {
            WinRecord(gx_levels[LevelChoice.edition_index]);
            if (!LevelChoice.edition_replay) {
                p.reel_name = CurrentLevel.reel;
                AddGold(CurrentLevel.res_uin, CurrentLevel.prize);
            }
            p.last_played_level = 2;
        } else {
            const bool from_list = LevelChoice.list && ValidMain(LevelChoice.list_index);
            // Stays -1 when there are no main levels, so no record is touched.
            const int index = from_list ? LevelChoice.list_index : (main_level_count > 0 ? MainCursor() : -1);
            if (index >= 0) WinRecord(main_levels[index]);
            if (!from_list) {
                p.reel_name = CurrentLevel.reel;
                // Zeroed before paying, so a level with the shell task brings no gold.
                if (LevelResult.task_kind == kShellTaskKind) CurrentLevel.gold_earned = 0;
                AddGold(CurrentLevel.res_uin, CurrentLevel.gold_earned);
                // A bonus level's luck neither hurries nor holds up the story: the treasury's
                // unbuilt stages move by the gold it brought beyond or short of the level's own
                // prize (its record's, not the panel's task prize). A stage is never brought to or
                // under the count the map has shown: it would pass without its reel (the final one
                // among them) and hold the map's count-up for good.
                if (CurrentLevel.mode == "bonus" && index >= 0) {
                    // Example: a prize of 50 with 20 gold earned gives d = -30. With 100 shown and
                    // stages needing 120 and 140, the floor starts at 101: the first stage would
                    // fall to 90 and is held at 101, the second becomes 110. The floor then rises
                    // to one above each stage just set, so the needs keep climbing.
                    const int d = CurrentLevel.gold_earned - main_levels[index].res_num;
                    int floor = AddWithinRange("res_need", p.res_show[3], 1);
                    // Starts at the first unbuilt stage, so built ones keep their need; with all
                    // seven built the loop does nothing.
                    for (int i = std::max(0, p.res_build[3]); i < kResStages; ++i) {
                        p.res_need[3][i] = std::max(AddWithinRange("res_need", p.res_need[3][i], d), floor);
                        floor = AddWithinRange("res_need", p.res_need[3][i], 1);
                    }
                }
                advance = true;
            } else {
                p.reel_name.clear();
            }
            p.last_played_level = 0;
        }
    } else {
        // A minigame pays nothing, and its own record keeps its status and medal.
        p.reel_name = CurrentLevel.reel;
        CurrentLevel.res_uin = 0;
        CurrentLevel.gold_earned = 0;
        advance = true;
    }
    // Can be called without a test: OpenShell ignores -1 and any shell that is not a closed map
    // shell.
    OpenShell(CurrentLevel.shellspy);
    if (advance && main_level_count > 0) {
        // Past the last level the cursor wraps: with 100 levels, winning index 99 gives 100, which
        // becomes 0 and also resets the page of the levels window. The bounds test must come
        // before the status write, which would otherwise go past the list.
        p.level_num = MainCursor() + 1;
        if (p.level_num >= main_level_count) {
            p.level_num = 0;
            p.cur_page_levels = 0;
        } else {
            main_levels[p.level_num].status = 1;
        }
    }
    // Saved only after the records, gold and cursor are all updated, so the files hold the
    // finished win. The run's win count is not saved and can follow.
    SaveProfileList();
    SaveProfile();
    CountPlayerGame();
    GameLog::Write(LevelWinLogText(), true);
}

// The mode picks the layout: bonus levels report gold and chests instead of time, puzzles only
// their name. The gold is read from CurrentLevel, so LevelWin calls this after its own changes to
// it.
std::string LevelWinLogText() {
    const std::string& m = CurrentLevel.mode;
    const std::string& n = CurrentLevel.name;
    if (!CurrentLevel.is_board) {
        const char* kind = m == "p_ispy" ? "P_ISPY" : m == "p_diff" ? "P_DIFF" : nullptr;
        if (!kind) return {};
        return (boost::format("--- MG WIN - %1% - %2%, TIME = %3% ---\n") % kind % n %
                FormatMinSec(LevelResult.minigame_ms))
            .str();
    }
    // The logged titles differ from several mode names: "object" is written as LAUREAL and "crash"
    // as FLOWER.
    static const struct {
        const char* mode;
        const char* title;
    } kTimed[] = {{"gold", "GOLD"},       {"object", "LAUREAL"}, {"crystal", "CRYSTAL"},   {"weapon", "HEART"},
                  {"phoenix", "PHOENIX"}, {"crash", "FLOWER"},   {"shell", "EXTRA SEAL"}};
    for (const auto& row : kTimed)
        if (m == row.mode)
            return (boost::format("--- LEVEL WIN - %1% - %2%, dif = %3%, TIME = %4% ---\n") % row.title % n %
                    PlayerProfile.dif % TimeText())
                .str();
    if (m == "battle") return (boost::format("--- LEVEL WIN - BATTLE - %1%, TIME = %2% ---\n") % n % TimeText()).str();
    if (m == "bonus")
        return (boost::format("--- LEVEL WIN - BONUS - %1%, GOLD = %2%, CHESTS = %3% ---\n") % n %
                CurrentLevel.gold_earned % LevelResult.chests)
            .str();
    if (m == "puzzle") return (boost::format("--- LEVEL WIN - EXTRA PUZZLE - %1% ---\n") % n).str();
    return {};
}

void CollectShell(int index) {
    if (!ValidShell(index)) return;
    int& status = PlayerProfile.shell[index];
    // Both 10 and 11 mean collected. Returning here keeps an 11 from falling back to 10 and a
    // repeated pick-up from counting twice in the statistic.
    if (status == 10 || status == 11) return;
    status = 10;
    if (shell_info[index].colnum == 0) AddStat(16, 1);
}

bool IsShellCollected(int index) {
    return ValidShell(index) && (PlayerProfile.shell[index] == 10 || PlayerProfile.shell[index] == 11);
}

// Only a map shell still at 0 moves to 1, so winning the level again cannot throw an opened or
// collected shell back.
void OpenShell(int index) {
    if (!ValidShell(index) || shell_info[index].mode != 2 || PlayerProfile.shell[index] != 0) return;
    PlayerProfile.shell[index] = 1;
}
