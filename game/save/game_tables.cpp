/*
 * Copies the Lua tables of shells, levels and map objects into fixed global arrays, so that the
 * game can index plain records. Values are checked to be tables before they are indexed, lists are
 * cut to the array sizes, and Lua's 1-based numbers become 0-based. A level's mode comes from a
 * second table, looked up by the level's name. Lua errors are caught inside the loaders and end as
 * a log line and, for shells and levels, a false result.
 */
#include "game/save/game_tables.h"

#include <algorithm>
#include <string>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "game/save/level_records.h"

namespace {

void LogMissing(const std::string& what) { Z_LOG(EngineLog::Error, "z_game.lua: " + what + " is missing or not a table"); }

// The level's LevelMode: "levels_mode"[name]."name"; empty (logged) when the data has none.
std::string ModeOf(z_engine::Lua& data, const std::string& name) {
    try {
        LuaRef modes = data.GetGlobal("levels_mode");
        if (modes.IsTable()) {
            LuaRef entry = modes[name];
            if (entry.IsTable()) return entry["name"].ToString();
        }
    } catch (const z_engine::Lua::Error&) {
    }
    // Reached by a missing table, a missing entry and a Lua error alike. The empty mode is no
    // minigame, so ReadLevel treats such a level as a board.
    Z_LOG(EngineLog::Error, "z_game.lua: levels_mode has no entry for level [" + name + "]");
    return std::string();
}

bool IsMinigame(const std::string& mode) { return mode == "p_ispy" || mode == "p_diff"; }

// group 0 main, 1 extra, 2 edition
void ReadLevel(z_engine::Lua& data, const LuaRef& entry, int group, LevelRecord& out) {
    out = LevelRecord{};
    out.name = entry["name"].ToString();
    out.reel = entry["reel"].ToString();
    out.res_uin = entry["res_uin"].ToInt();
    out.res_num = entry["res_num"].ToInt();
    if (group == 1) out.open = entry["open"].ToInt();
    if (group == 2) {
        out.shell = -1;
        out.shellspy = -1;
    } else {
        // The data counts shells from 1 and the records from 0: 5 becomes 4, and 0 becomes -1,
        // which means no shell.
        out.shell = entry["shell"].ToInt() - 1;
        out.shellspy = entry["shellspy"].ToInt() - 1;
    }
    out.type = ModeOf(data, out.name);
    out.is_board = group == 2 || !IsMinigame(out.type);
    out.status = 0;
    out.medal = 0;
}

// Reads entries 1..count of an array of level entries; a missing entry is logged and left empty.
void ReadGroup(z_engine::Lua& data, const LuaRef& levels, const char* key, int group, LevelRecord* out, int count) {
    // When levels is no table it is not indexed; its own value only stands in, and ok stays false.
    LuaRef array = levels.IsTable() ? levels[key] : levels;
    const bool ok = levels.IsTable() && array.IsTable();
    if (!ok) LogMissing(std::string("levels_levels.") + key);
    for (int i = 0; i < count; ++i) {
        // Reset even when the whole array is missing, so no slot keeps values from an earlier
        // load.
        out[i] = LevelRecord{};
        if (!ok) continue;
        LuaRef entry = array[i + 1];
        if (!entry.IsTable()) {
            LogMissing((boost::format("levels_levels.%1%[%2%]") % key % (i + 1)).str());
            continue;
        }
        ReadLevel(data, entry, group, out[i]);
    }
}

}  // namespace

bool LoadShellTable(z_engine::Lua& data) {
    shell_count = 0;
    first_collection_shells = 0;
    for (ShellInfo& s : shell_info) s = ShellInfo{};
    try {
        LuaRef hero = data.GetGlobal("a6_heroopen");
        LuaRef list = hero.IsTable() ? hero["shell_info"] : hero;
        if (!hero.IsTable() || !list.IsTable()) {
            LogMissing("a6_heroopen.shell_info");
            return false;
        }
        // Entries beyond the 84 slots are ignored.
        const int n = std::min(list.Length(), kMaxShells);
        shell_count = n;
        for (int i = 0; i < n; ++i) {
            LuaRef e = list[i + 1];
            ShellInfo& s = shell_info[i];
            if (!e.IsTable()) {
                LogMissing((boost::format("a6_heroopen.shell_info[%1%]") % (i + 1)).str());
                // A broken entry keeps its slot at the defaults, so the shells after it keep the
                // indexes under which the profile stores them. The load still counts as whole.
                continue;
            }
            s.colnum = e["colnum"].ToInt() - 1;
            s.colpart = e["colpart"].ToInt() - 1;
            s.mode = e["mode"].ToInt();
            s.nodeobj = e["nodeobj"].ToString();
            s.nodefly = e["nodefly"].ToString();
            // Only map shells take a sheet and position from the data; the others keep zeros.
            if (s.mode == 2) {
                s.sheet = e["sheet"].ToInt();
                if (s.sheet < 0 || s.sheet > 34) s.sheet = 0;
                LuaRef pos = e["pos"];
                if (pos.IsTable()) {
                    s.pos[0] = pos[1].ToInt();
                    s.pos[1] = pos[2].ToInt();
                }
                s.pos_f = hgeVector(static_cast<float>(s.pos[0]), static_cast<float>(s.pos[1]));
            }
            // Collection 0 is the one CollectShell counts in its statistic, so this is the number
            // of shells that can raise it.
            if (s.colnum == 0) ++first_collection_shells;
        }
        return true;
    } catch (const z_engine::Lua::Error&) {
        // An error midway can leave shell_count already set, so callers must go by the result and
        // not by the count.
        LogMissing("a6_heroopen.shell_info");
        return false;
    }
}

// Only the main list decides the result. Gaps in the extra and edition groups are logged and their
// records left empty, but the load still succeeds.
bool LoadLevelTables(z_engine::Lua& data) {
    main_level_count = 0;
    try {
        LuaRef levels = data.GetGlobal("levels_levels");
        if (!levels.IsTable()) LogMissing("levels_levels");
        LuaRef main = levels.IsTable() ? levels["main"] : levels;
        main_level_count = main.IsTable() ? std::min(main.Length(), kMaxMainLevels) : 0;
        ReadGroup(data, levels, "main", 0, main_levels, main_level_count);
        ReadGroup(data, levels, "extra_group_1", 1, extra_levels[0], kExtraLevels);
        ReadGroup(data, levels, "extra_group_2", 1, extra_levels[1], kExtraLevels);
        ReadGroup(data, levels, "gx", 2, gx_levels, kEditionLevels);
        // No main level, or one that is no entry of its own (a name in its place): not the list
        // the profile was written against.
        if (main_level_count == 0) {
            Z_LOG(EngineLog::Error, "z_game.lua: levels_levels.main holds no level");
            return false;
        }
        // ReadGroup only logs a broken entry and goes on; this second pass turns one in the main
        // list into a failure, because the saved level number is an index into that list.
        for (int i = 0; i < main_level_count; ++i) {
            if (!main[i + 1].IsTable()) {
                Z_LOG(EngineLog::Error, "z_game.lua: levels_levels.main[" + std::to_string(i + 1) + "] is no level entry");
                return false;
            }
        }
        return true;
    } catch (const z_engine::Lua::Error&) {
        LogMissing("levels_levels");
        return false;
    }
}

// Returns nothing because the map objects do not decide whether the start may go on.
void LoadMapFeatures(z_engine::Lua& data) {
    for (MapObject& m : map_objects) m = MapObject{};
    try {
        LuaRef feat = data.GetGlobal("a33_feat");
        LuaRef objects = feat.IsTable() ? feat["objects"] : feat;
        if (!feat.IsTable() || !objects.IsTable()) {
            LogMissing("a33_feat.objects");
            return;
        }
        for (int i = 0; i < kMapObjects; ++i) {
            LuaRef list = objects[i + 1];
            if (!list.IsTable()) continue;
            MapObject& m = map_objects[i];
            // 10 is the size of MapObject::items. Entries that are no table are still counted and
            // keep their defaults.
            m.count = std::min(list.Length(), 10);
            for (int k = 0; k < m.count; ++k) {
                LuaRef o = list[k + 1];
                if (!o.IsTable()) continue;
                MapObjectItem& it = m.items[k];
                it.node = o[1].ToString();
                it.node2 = o[2].ToString();
                it.sheet = o[3].ToInt();
                if (it.sheet < 0 || it.sheet > 34) it.sheet = 0;
                it.z = o[4].ToFloat();
                it.x = o[5].ToFloat();
                it.y = o[6].ToFloat();
                // Zero stands for not given: z = 0 sets no depth, and only x and y both 0 mean no
                // position, so (0, 5) is a real one.
                it.has_z = it.z != 0;
                it.has_pos = !(it.x == 0 && it.y == 0);
            }
        }
    } catch (const z_engine::Lua::Error&) {
        LogMissing("a33_feat.objects");
    }
}

bool LoadGameTables(z_engine::Lua& data) {
    // Both results are stored before they are combined; calling the loaders inside the && would
    // skip the levels after a shell failure and leave their gaps unlogged.
    const bool shells = LoadShellTable(data);
    const bool levels = LoadLevelTables(data);
    LoadMapFeatures(data);
    return shells && levels;
}
