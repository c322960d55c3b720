#include "game/save/profile_reset.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "game/save/game_data.h"
#include "game/save/help_topics.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/services/dialog_shadow.h"

namespace {

// t[key] when t is a table; the binding raises on anything else, which callers catch.
LuaRef Field(const LuaRef& t, const char* key) { return t[key]; }

void ResetLevels(LevelRecord* levels, int count) {
    for (int i = 0; i < count; ++i) {
        levels[i].status = 0;
        levels[i].medal = 0;
    }
}

// The active entry's profile did not load. The player's save may still be recovered by hand: it
// is set aside, never deleted. The backup is loaded in its place when it loads; a broken one is
// set aside beside it. Only then does the player start a new game under the same entry.
void RecoverProfile() {
    NewProfileState();
    if (RestoreProfileBackup(ProfileFileName(ProfileList.slot[ProfileList.active_num]))) return;
    Z_LOG(EngineLog::Error, "player profile does not load; the player starts a new game");
    NewProfileState();
    SaveProfile();
}

}  // namespace

void NewProfileState() {
    PlayerProfile.uin = ProfileList.next_uin;
    ResetProfileState();
}

void ResetProfileState() {
    PlayerProfileState& p = PlayerProfile;
    const int uin = p.uin;
    p = PlayerProfileState{};
    p.uin = uin;
    ShadowUp = false;
    map_debug_events_cur = 0;
    z_engine::Lua& data = GameData();
    try {
        LuaRef map = data.GetGlobal("a3_map");
        LuaRef need = map.IsTable() ? Field(map, "res_need") : map;
        if (need.IsTable()) {
            for (int i = 0; i < kResBuildings; ++i) {
                LuaRef row = need[i + 1];
                if (!row.IsTable()) continue;
                for (int k = 0; k < kResStages; ++k) p.res_need[i][k] = row[k + 1].ToInt();
            }
        }
    } catch (const z_engine::Lua::Error&) {
    }
    p.feat_objects[0] = p.feat_objects[2] = p.feat_objects[3] = 1;
    p.feat_anim[0] = p.feat_anim[1] = 1;
    ResetLevels(main_levels, main_level_count);
    if (main_level_count > 0) main_levels[0].status = 1;
    ResetLevels(extra_levels[0], kExtraLevels);
    ResetLevels(extra_levels[1], kExtraLevels);
    ResetLevels(gx_levels, kEditionLevels);
    p.feat_cx = DefaultFeatCx();
    std::fill(std::begin(p.is_tip), std::end(p.is_tip), true);
    p.is_show_tips = true;
    try {
        LuaRef help = data.GetGlobal("a44_gamehelp");
        LuaRef pages = help.IsTable() ? Field(help, "open_pages") : help;
        if (pages.IsTable()) {
            const int n = pages.Length();
            for (int i = 1; i <= n; ++i) {
                const int topic = A44_TopicIndex(pages[i].ToString());
                if (topic >= 0 && topic < kHelpTopics) p.is_gamehelp[topic] = true;
            }
        }
    } catch (const z_engine::Lua::Error&) {
    }
    p.cur_page_levels = 2;
    p.gx_art[0] = 1;
    p.gx_heroes[0] = 1;
}

bool ActivateProfile() {
    PurgePlaceholderProfiles();
    NewProfileState();
    if (!LoadProfile()) RecoverProfile();
    const int a = ProfileList.active_num;
    if (a >= 0 && a < kProfileSlots) return false;
    ProfileList.is_live[0] = true;
    ProfileList.name[0] = kPlaceholderName;
    ProfileList.slot[0] = 0;
    ProfileList.active_num = 0;
    NewProfileState();
    SaveProfile();
    ProfileList.next_uin = ProfileList.next_uin + 1 >= 10000 ? 0 : ProfileList.next_uin + 1;
    return true;
}
