/*
 * Writes the player's record and the level records as Lua assignments and reads them back into the
 * same globals. ProfileText builds the text from small formatting helpers, while LoadProfileFile
 * runs ReadProfile, whose Reader fetches each key and clamps its numbers. Loading fills
 * PlayerProfile and the level arrays directly, so a failed load can leave them half replaced. The
 * backup functions build on that load, and ProfileFileHoldsProgress examines a file without
 * touching the record.
 */
#include "game/save/profile_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_lua_writer.h"
#include "engine/core/z_string.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/save/options.h"
#include "game/save/save_file.h"
#include "game/save/save_ranges.h"

namespace {

// The value is inserted as Lua source, so text must already be quoted, as ProfileText does with
// LuaTableWriter::QuotedText.
std::string Scalar(const char* key, const std::string& value) { return std::string(key) + " = " + value + ";\n"; }
std::string Int(int v) { return std::to_string(v); }
// These flags and the true/false words of TruthArray are both read back through ToBool, which must
// therefore take 0 as false, although Lua's own conditions count 0 as true.
std::string Flag(bool v) { return v ? "1" : "0"; }

// The values 3 and 5 give "key = { 3,5 };". With a count of 0 the opening already ends in a space,
// so the shorter ending gives "key = { };".
std::string Array(const char* key, const int* values, int count) {
    std::string text = std::string(key) + " = { ";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + Int(values[i]);
    return text + (count ? " };\n" : "};\n");
}

std::string TruthArray(const char* key, const bool* values, int count) {
    std::string text = std::string(key) + " = { ";
    // The separator is made a std::string first because both choices are plain character pointers,
    // which C++ cannot add together.
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + (values[i] ? "true" : "false");
    return text + (count ? " };\n" : "};\n");
}

// The field function picks one member of each record, so status and medal, held together in
// LevelRecord, go out as two separate arrays.
template <class F>
std::string LevelArray(const char* key, const LevelRecord* levels, int count, F field) {
    std::string text = std::string(key) + " = { ";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + Int(field(levels[i]));
    return text + (count ? " };\n" : "};\n");
}

// %g writes an infinity or a NaN as "inf" or "nan", which is no Lua: the file would not load
// again. Such a value is written as the new game's.
std::string FeatCxText(float v) {
    if (!std::isfinite(v)) {
        Z_LOG(EngineLog::Warning, "feat_cx is no finite number; the new game's value is saved");
        v = DefaultFeatCx();
    }
    char buffer[64];
    // %g keeps six significant digits, so 1234.5678 is saved as 1234.57 and a reload may differ
    // slightly from the value in memory.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// Reads a profile key by key; any required key or element that is absent ends the read. Every
// number is taken inside its key's range (save_ranges.h).
class Reader {
public:
    // Both arguments are kept as references and must outlive the Reader.
    Reader(const SaveData& data, RangeCheck& ranges) : data_(data), ranges_(ranges) {}

    // An absent key returns false and leaves out as it was, which lets ReadProfile chain the calls
    // with || and stop at the first failure.
    bool Int(const char* key, int& out) {
        const LuaRef v = data_.Global(key);
        if (v.IsNil()) return false;
        out = ranges_.Clamp(key, v.ToInt());
        return true;
    }
    bool Bool(const char* key, bool& out) {
        const LuaRef v = data_.Global(key);
        if (v.IsNil()) return false;
        out = v.ToBool();
        return true;
    }
    // Absence is no failure here, but it does overwrite: out becomes 0 rather than keeping its
    // earlier value.
    void Optional(const char* key, int& out) {
        const LuaRef v = data_.Global(key);
        out = v.IsNil() ? 0 : ranges_.Clamp(key, v.ToInt());
    }
    // Elements 1..count; with `partial`, elements past the end of a shorter array keep their values.
    template <class T, class Convert>
    bool Array(const char* key, T* out, int count, bool partial, Convert convert) {
        const LuaRef v = data_.Global(key);
        if (!v.IsTable()) return false;
        // Lua counts from 1, hence v[i + 1]. The first nil ends the read even if later elements
        // exist, and elements copied before it stay replaced even when the result is false.
        for (int i = 0; i < count; ++i) {
            const LuaRef e = v[i + 1];
            if (e.IsNil()) return partial;
            out[i] = convert(e);
        }
        return true;
    }
    bool Ints(const char* key, int* out, int count, bool partial = false) {
        // The array's key also names the range, so all its elements share the same limits.
        return Array(key, out, count, partial, [&](const LuaRef& e) { return ranges_.Clamp(key, e.ToInt()); });
    }
    bool Bools(const char* key, bool* out, int count) {
        return Array(key, out, count, false, [](const LuaRef& e) { return e.ToBool(); });
    }
    // Status or medal of each level; with `partial`, a shorter array (a file written when the game
    // had fewer levels) leaves the levels it lacks as they are.
    template <class Set>
    bool Levels(const char* key, LevelRecord* levels, int count, bool partial, Set set) {
        const LuaRef v = data_.Global(key);
        if (!v.IsTable()) return false;
        for (int i = 0; i < count; ++i) {
            const LuaRef e = v[i + 1];
            // With a count of 50 and an array of 40, i = 40 reads v[41], which is nil: partial
            // gives true with levels[40] to levels[49] untouched, otherwise the whole profile is
            // refused.
            if (e.IsNil()) return partial;
            set(levels[i], ranges_.Clamp(key, e.ToInt()));
        }
        return true;
    }
    LuaRef Global(const char* key) { return data_.Global(key); }
    int Clamp(const char* key, int value) { return ranges_.Clamp(key, value); }
    float Clamp(const char* key, float value) { return ranges_.Clamp(key, value); }

private:
    const SaveData& data_;
    RangeCheck& ranges_;
};

// Stores values as it goes and undoes nothing on failure. A Lua error passes through to
// LoadProfileFile, which turns it into false.
bool ReadProfile(const SaveData& data, RangeCheck& ranges) {
    PlayerProfileState& p = PlayerProfile;
    Reader r(data, ranges);
    if (!r.Int("uin", p.uin) || !r.Bool("is_play", p.is_play) || !r.Int("dif", p.dif) || !r.Bool("is_time", p.is_time) ||
        !r.Bool("is_show_tips", p.is_show_tips) || !r.Bool("is_game_ending", p.is_game_ending) ||
        !r.Bool("is_game_win", p.is_game_win) || !r.Int("level_num", p.level_num))
        return false;
    const LuaRef reel = r.Global("reel_name");
    if (reel.IsNil()) return false;
    p.reel_name = reel.ToString();
    const LuaRef cx = r.Global("feat_cx");
    if (cx.IsNil()) return false;
    p.feat_cx = r.Clamp("feat_cx", cx.ToFloat());
    r.Optional("cur_page_levels", p.cur_page_levels);
    r.Optional("a0_debug_events_cur", map_debug_events_cur);
    if (!r.Ints("res_cur", p.res_cur, kResBuildings) || !r.Ints("res_show", p.res_show, kResBuildings)) return false;
    // A table of tables, which Reader::Array cannot read, so the rows are walked by hand. A short
    // row or a missing one refuses the profile.
    const LuaRef need = r.Global("res_need");
    if (!need.IsTable()) return false;
    for (int i = 0; i < kResBuildings; ++i) {
        const LuaRef row = need[i + 1];
        if (!row.IsTable()) return false;
        for (int k = 0; k < kResStages; ++k) {
            const LuaRef e = row[k + 1];
            if (e.IsNil()) return false;
            p.res_need[i][k] = r.Clamp("res_need", e.ToInt());
        }
    }
    if (!r.Ints("res_build", p.res_build, kResBuildings) || !r.Ints("feat_objects", p.feat_objects, kFeatObjects) ||
        !r.Ints("feat_anim", p.feat_anim, kFeatAnims) || !r.Bools("is_tip", p.is_tip, kTips) ||
        !r.Bools("is_gamehelp", p.is_gamehelp, kHelpTopics) || !r.Ints("name_mode", p.name_mode, 8) ||
        !r.Ints("bonus_fix", p.bonus_fix, 6) || !r.Ints("shell", p.shell, shell_count, true))
        return false;
    // Both setters serve the same records: each level list is walked once for its status array and
    // once for its medal array, which the file calls "timer".
    const auto status = [](LevelRecord& l, int v) { l.status = v; };
    const auto medal = [](LevelRecord& l, int v) { l.medal = v; };
    // Only the main levels are read with partial set; the extra and gx arrays must have their full
    // length. Raising one of those counts makes files with shorter arrays fail to load.
    if (!r.Levels("levels_status", main_levels, main_level_count, true, status) ||
        !r.Levels("levels_timer", main_levels, main_level_count, true, medal) ||
        !r.Levels("extra_levels_g1_status", extra_levels[0], kExtraLevels, false, status) ||
        !r.Levels("extra_levels_g1_timer", extra_levels[0], kExtraLevels, false, medal) ||
        !r.Levels("extra_levels_g2_status", extra_levels[1], kExtraLevels, false, status) ||
        !r.Levels("extra_levels_g2_timer", extra_levels[1], kExtraLevels, false, medal) ||
        !r.Levels("gx_levels_status", gx_levels, kEditionLevels, false, status) ||
        !r.Levels("gx_levels_timer", gx_levels, kEditionLevels, false, medal))
        return false;
    if (!r.Ints("gx_art", p.gx_art, 7) || !r.Ints("gx_heroes", p.gx_heroes, 7) || !r.Ints("gx_animals", p.gx_animals, 8) ||
        !r.Int("last_played_level", p.last_played_level) || !r.Ints("award_stat", p.award_stat, kStatChannels) ||
        !r.Ints("award_ach", p.award_ach, kAwards) || !r.Ints("award_new", p.award_new, kAwards) ||
        !r.Ints("award_s_puzzle_level", p.award_s_puzzle_level, kPuzzleLevels))
        return false;
    return true;
}

}  // namespace

// Keys and array lengths here must match ReadProfile: a required key renamed or dropped on one
// side alone makes new saves unreadable.
std::string ProfileText() {
    const PlayerProfileState& p = PlayerProfile;
    std::string t;
    t += Scalar("uin", Int(p.uin));
    t += Scalar("is_play", Flag(p.is_play));
    t += Scalar("dif", Int(p.dif));
    t += Scalar("is_time", Flag(p.is_time));
    t += Scalar("is_show_tips", Flag(p.is_show_tips));
    t += Scalar("is_game_ending", Flag(p.is_game_ending));
    t += Scalar("is_game_win", Flag(p.is_game_win));
    t += Scalar("level_num", Int(p.level_num));
    t += Scalar("reel_name", LuaTableWriter::QuotedText(p.reel_name));
    t += Scalar("feat_cx", FeatCxText(p.feat_cx));
    t += Scalar("cur_page_levels", Int(p.cur_page_levels));
    // ReadProfile does not read these three options keys back; LoadOptions fills GameOptions from
    // "options.lua".
    t += Scalar("options_sound_volume", Int(GameOptions.sound_volume));
    t += Scalar("options_music_volume", Int(GameOptions.music_volume));
    t += Scalar("options_is_cursor_system", Flag(GameOptions.system_cursor));
    t += Scalar("a0_debug_events_cur", Int(map_debug_events_cur));
    t += Array("res_cur", p.res_cur, kResBuildings);
    t += Array("res_show", p.res_show, kResBuildings);
    t += "res_need = { \n";
    for (int i = 0; i < kResBuildings; ++i) {
        t += " { ";
        for (int k = 0; k < kResStages; ++k) t += (k ? "," : "") + Int(p.res_need[i][k]);
        // The last row also ends in a comma, which Lua allows in a table constructor.
        t += " },\n";
    }
    t += "};\n";
    t += Array("res_build", p.res_build, kResBuildings);
    t += Array("feat_objects", p.feat_objects, kFeatObjects);
    t += Array("feat_anim", p.feat_anim, kFeatAnims);
    t += TruthArray("is_tip", p.is_tip, kTips);
    t += TruthArray("is_gamehelp", p.is_gamehelp, kHelpTopics);
    t += Array("name_mode", p.name_mode, 8);
    t += Array("bonus_fix", p.bonus_fix, 6);
    t += Array("shell", p.shell, shell_count);
    const auto status = [](const LevelRecord& l) { return l.status; };
    const auto medal = [](const LevelRecord& l) { return l.medal; };
    t += LevelArray("levels_status", main_levels, main_level_count, status);
    t += LevelArray("levels_timer", main_levels, main_level_count, medal);
    t += LevelArray("extra_levels_g1_status", extra_levels[0], kExtraLevels, status);
    t += LevelArray("extra_levels_g1_timer", extra_levels[0], kExtraLevels, medal);
    t += LevelArray("extra_levels_g2_status", extra_levels[1], kExtraLevels, status);
    t += LevelArray("extra_levels_g2_timer", extra_levels[1], kExtraLevels, medal);
    t += LevelArray("gx_levels_status", gx_levels, kEditionLevels, status);
    t += LevelArray("gx_levels_timer", gx_levels, kEditionLevels, medal);
    t += Array("gx_art", p.gx_art, 7);
    t += Array("gx_heroes", p.gx_heroes, 7);
    t += Array("gx_animals", p.gx_animals, 8);
    t += Scalar("last_played_level", Int(p.last_played_level));
    t += Array("award_stat", p.award_stat, kStatChannels);
    t += Array("award_ach", p.award_ach, kAwards);
    t += Array("award_new", p.award_new, kAwards);
    t += Array("award_s_puzzle_level", p.award_s_puzzle_level, kPuzzleLevels);
    const int a = ProfileList.active_num;
    // active_num is -1 when no entry is active, so it is checked before it indexes the names; an
    // empty name is written then.
    t += Scalar("name", LuaTableWriter::QuotedText(a >= 0 && a < kProfileSlots ? ProfileList.name[a] : ""));
    return t;
}

float DefaultFeatCx() {
    try {
        const LuaRef feat = GameData().GetGlobal("a33_feat");
        if (!feat.IsTable()) return 0;
        const float cx = feat["global_cx_default"].ToFloat();
        // The result has to be finite, because FeatCxText prints it without a second test.
        return std::isfinite(cx) ? cx : 0;
    } catch (const z_engine::Lua::Error&) {
        return 0;
    }
}

// File number 3 gives "profile_3.lua". Pass an entry's slot, not its position in the list.
std::wstring ProfileFileName(int file_number) {
    return z_engine::ToWide((boost::format("profile_%1%.lua") % file_number).str());
}

void SaveProfile() {
    const int a = ProfileList.active_num;
    if (a < 0 || a >= kProfileSlots) return;
    // Position and file number can differ: when DeleteProfile removes entry 0, entry 1 moves down
    // to 0 but keeps its slot, and with it its file.
    SaveFile::Write(ProfileFileName(ProfileList.slot[a]), ProfileText());
}

bool LoadProfile() {
    const int a = ProfileList.active_num;
    // Having no active entry counts as success, since there is nothing to read.
    if (a < 0 || a >= kProfileSlots) return true;
    return LoadProfileFile(ProfileFileName(ProfileList.slot[a]));
}

bool ProfileFileHoldsProgress(const std::wstring& name) {
    SaveData data = LoadSaveData(name);
    if (!data.Ok()) return false;
    try {
        // Lua index i of the array, counted from 0, is one of the given (the minutes played).
        const auto any = [&](const char* key, int from, std::initializer_list<int> skipped) {
            const LuaRef v = data.Global(key);
            if (!v.IsTable()) return false;
            const int n = v.Length();
            // The skipped numbers count from 0 and Lua from 1, so skipping 2 passes over v[3]. The
            // other elements count as progress once they reach the threshold.
            for (int i = 1; i <= n; ++i)
                if (std::find(skipped.begin(), skipped.end(), i - 1) == skipped.end() && v[i].ToInt() >= from) return true;
            return false;
        };
        // A level won or skipped, a medal, a counted statistic or an award.
        for (const char* key : {"levels_status", "extra_levels_g1_status", "extra_levels_g2_status", "gx_levels_status"})
            if (any(key, 2, {})) return true;
        for (const char* key : {"levels_timer", "extra_levels_g1_timer", "extra_levels_g2_timer", "gx_levels_timer"})
            if (any(key, 1, {})) return true;
        return any("award_stat", 1, {kPlayTimeChannel}) ||
               any("award_ach", 1, {kPlayTimeAwards[0], kPlayTimeAwards[1]});
    } catch (const z_engine::Lua::Error&) {
        return false;
    }
}

bool RestoreProfileBackup(const std::wstring& name) {
    // The broken file is moved away first, so that its name is free when the backup is put there.
    SaveFile::SetAside(name);
    // This load is both the test of the backup and the read that fills the record.
    if (!LoadProfileFile(name + L".bak")) {
        SaveFile::SetAside(name + L".bak");
        return false;
    }
    if (!SaveFile::RestoreBackup(name)) Z_LOG(EngineLog::Warning, "can't put the profile's backup in its place");
    Z_LOG(EngineLog::Warning, "player profile restored from its backup");
    return true;
}

bool UnnamedProfileHoldsProgress(const std::wstring& name) {
    // The backup is tried only when the file itself fails to load. Once it is in place, the same
    // name leads to whichever save was accepted, so one progress check covers both cases.
    if (LoadProfileFile(name) || RestoreProfileBackup(name)) return ProfileFileHoldsProgress(name);
    return false;
}

bool LoadProfileFile(const std::wstring& name) {
    SaveData data = LoadSaveData(name);
    if (!data.Ok()) return false;
    RangeCheck ranges(name);
    try {
        if (!ReadProfile(data, ranges)) return false;
    } catch (const z_engine::Lua::Error&) {
        return false;
    }
    // Reached only after a complete read, so a refused file gets no range report.
    ranges.Report();
    return true;
}
