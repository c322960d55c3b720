#include "game/save/save_ranges.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

#include "engine/core/z_log.h"
#include "engine/core/z_string.h"
#include "game/save/level_records.h"
#include "game/save/save_file.h"

namespace {

// The high bound of the keys that count main levels: the last one of the game data's list.
constexpr int kLastMainLevel = INT_MIN;
constexpr int kAny = INT_MAX;

struct SavedRange {
    const char* key;  // a file key; an array's range holds for each element
    int low;
    int high;
};

// A profile's level records: status 0 locked, 1 open, 2 won, 3 skipped; a time medal 0..5.
// res_cur and res_show are read as they stand (a negative amount is kept), bonus_fix too (nothing
// reads it); the world map's objects, animations and the name cards take any count from 0.
constexpr SavedRange kRanges[] = {
    // profile_%1%.lua
    {"uin", 0, 9999},
    {"dif", 0, 2},
    {"level_num", 0, kLastMainLevel},
    {"cur_page_levels", 0, kLastMainLevel},  // at most one page a level
    {"a0_debug_events_cur", 0, kAny},
    {"res_need", 0, kAny},
    {"res_build", 0, kResStages},
    {"feat_objects", 0, kAny},
    {"feat_anim", 0, kAny},
    {"name_mode", 0, kAny},
    {"shell", 0, 11},
    {"levels_status", 0, 3},
    {"extra_levels_g1_status", 0, 3},
    {"extra_levels_g2_status", 0, 3},
    {"gx_levels_status", 0, 3},
    {"levels_timer", 0, 5},
    {"extra_levels_g1_timer", 0, 5},
    {"extra_levels_g2_timer", 0, 5},
    {"gx_levels_timer", 0, 5},
    {"gx_art", 0, 1},
    {"gx_heroes", 0, 1},
    {"gx_animals", 0, 1},
    {"last_played_level", 0, 2},
    {"award_stat", 0, kAny},
    {"award_ach", 0, 1},
    {"award_new", 0, 1},
    {"award_s_puzzle_level", 0, 1},
    // profile_list.lua
    {"next_uin", 0, 9999},
    {"active_num", 0, kProfileSlots - 1},
    // options.lua
    {"mouse_sen", 1, 10},
    {"sound_volume", 0, 100},
    {"music_volume", 0, 100},
    {"ambient_volume", 0, 100},
};

// A shell's statuses: hidden, revealed, spotted, collected, collected and shown.
constexpr int kShellStatuses[] = {0, 1, 2, 10, 11};

const SavedRange* RangeOf(const char* key) {
    for (const SavedRange& r : kRanges)
        if (std::strcmp(r.key, key) == 0) return &r;
    return nullptr;
}

int High(const SavedRange& r) { return r.high == kLastMainLevel ? std::max(main_level_count - 1, 0) : r.high; }

int Inward(const char* key, int value) {
    const SavedRange* r = RangeOf(key);
    if (!r) return value;
    value = std::clamp(value, r->low, High(*r));
    if (std::strcmp(key, "shell") == 0)
        while (std::find(std::begin(kShellStatuses), std::end(kShellStatuses), value) == std::end(kShellStatuses)) --value;
    return value;
}

}  // namespace

int RangeCheck::Clamp(const char* key, int value) {
    const int inside = Inward(key, value);
    if (inside != value) Note(key);
    return inside;
}

bool RangeCheck::Inside(const char* key, int value) {
    if (Inward(key, value) == value) return true;
    Note(key);
    return false;
}

void RangeCheck::Note(const char* key) {
    if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys_.emplace_back(key);
}

void RangeCheck::Report() {
    if (keys_.empty()) return;
    std::string keys;
    for (const std::string& k : keys_) keys += (keys.empty() ? "" : ", ") + k;
    const bool kept = SaveFile::CopyAside(file_);
    const std::string path = z_engine::ToNarrow(SaveFile::PathOf(file_));
    Z_LOG(EngineLog::Warning, "values out of range in [" + path + "] taken inside: " + keys +
                                  (kept ? "; the file as it was kept as [" + path + ".bad]" : "; the file could not be kept"));
    keys_.clear();
}
