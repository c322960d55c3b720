#include "game/save/save_ranges.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/core/z_log.h"
#include "engine/core/z_string.h"
#include "game/save/level_records.h"
#include "game/save/save_file.h"

namespace {

// The high bound of the keys that count main levels: the last one of the game data's list.
constexpr int kLastMainLevel = INT_MIN;
// The counts that grow in play: resources, thresholds, statistics. Nine digits are far more than
// a whole game gathers, and a sum of two of them, or a gap between them, still fits an int.
constexpr int kCountTop = 999999999;
// Numbers only the map's own steps set, to small values: objects shown, animation counts, the name
// card's showings, the debug event position, and bonus_fix (which nothing reads).
constexpr int kMapTop = 9999;
// The map's scroll position: far beyond any map's width; the map brings it between its edges.
constexpr int kScrollFar = 100000;

constexpr SavedKind kNumber = SavedKind::kNumber;
constexpr SavedKind kTruth = SavedKind::kTruth;
constexpr SavedKind kText = SavedKind::kText;

// Every key the game writes. A profile's level records: status 0 locked, 1 open, 2 won, 3 skipped;
// a time medal 0..5. res_cur and res_show may be negative (such an amount is kept as it stands).
constexpr SavedRange kRanges[] = {
    // profile_%1%.lua
    {"uin", kNumber, 0, 9999},
    {"is_play", kTruth, 0, 0},
    {"dif", kNumber, 0, 2},
    {"is_time", kTruth, 0, 0},
    {"is_show_tips", kTruth, 0, 0},
    {"is_game_ending", kTruth, 0, 0},
    {"is_game_win", kTruth, 0, 0},
    {"level_num", kNumber, 0, kLastMainLevel},
    {"reel_name", kText, 0, 0},
    {"feat_cx", kNumber, -kScrollFar, kScrollFar},
    {"cur_page_levels", kNumber, 0, kLastMainLevel},  // at most one page a level
    // The options' own file restores these; the profile's copy is not read.
    {"options_sound_volume", kNumber, 0, 100},
    {"options_music_volume", kNumber, 0, 100},
    {"options_is_cursor_system", kTruth, 0, 0},
    {"a0_debug_events_cur", kNumber, 0, kMapTop},
    {"res_cur", kNumber, -kCountTop, kCountTop},
    {"res_show", kNumber, -kCountTop, kCountTop},
    {"res_need", kNumber, 0, kCountTop},
    {"res_build", kNumber, 0, kResStages},
    {"feat_objects", kNumber, 0, kMapTop},
    {"feat_anim", kNumber, 0, kMapTop},
    {"is_tip", kTruth, 0, 0},
    {"is_gamehelp", kTruth, 0, 0},
    {"name_mode", kNumber, 0, kMapTop},
    {"bonus_fix", kNumber, -kMapTop, kMapTop},
    {"shell", kNumber, 0, 11},
    {"levels_status", kNumber, 0, 3},
    {"extra_levels_g1_status", kNumber, 0, 3},
    {"extra_levels_g2_status", kNumber, 0, 3},
    {"gx_levels_status", kNumber, 0, 3},
    {"levels_timer", kNumber, 0, 5},
    {"extra_levels_g1_timer", kNumber, 0, 5},
    {"extra_levels_g2_timer", kNumber, 0, 5},
    {"gx_levels_timer", kNumber, 0, 5},
    {"gx_art", kNumber, 0, 1},
    {"gx_heroes", kNumber, 0, 1},
    {"gx_animals", kNumber, 0, 1},
    {"last_played_level", kNumber, 0, 2},
    {"award_stat", kNumber, 0, kCountTop},
    {"award_ach", kNumber, 0, 1},
    {"award_new", kNumber, 0, 1},
    {"award_s_puzzle_level", kNumber, 0, 1},
    {"name", kText, 0, 0},  // also the list's names
    // profile_list.lua
    {"next_uin", kNumber, 0, 9999},
    {"active_num", kNumber, -1, kProfileSlots - 1},  // -1: no player chosen, as the list saves it
    {"is_live", kTruth, 0, 0},
    {"slot", kNumber, 0, kProfileSlots - 1},
    // options.lua
    {"mouse_sen", kNumber, 1, 10},
    {"sound_volume", kNumber, 0, 100},
    {"music_volume", kNumber, 0, 100},
    {"ambient_volume", kNumber, 0, 100},
    {"is_cursor_system", kTruth, 0, 0},
};

// A shell's statuses: hidden, revealed, spotted, collected, collected and shown.
constexpr int kShellStatuses[] = {0, 1, 2, 10, 11};

const SavedRange* NumberRange(const char* key) {
    const SavedRange* r = SavedRangeOf(key);
    return r && r->kind == kNumber ? r : nullptr;
}

int High(const SavedRange& r) { return r.high == kLastMainLevel ? std::max(main_level_count - 1, 0) : r.high; }

int Inward(const char* key, int value) {
    const SavedRange* r = NumberRange(key);
    if (!r) return value;
    value = std::clamp(value, r->low, High(*r));
    if (std::strcmp(key, "shell") == 0)
        while (std::find(std::begin(kShellStatuses), std::end(kShellStatuses), value) == std::end(kShellStatuses)) --value;
    return value;
}

}  // namespace

const SavedRange* SavedRangeOf(const std::string& key) {
    for (const SavedRange& r : kRanges)
        if (key == r.key) return &r;
    return nullptr;
}

int SavedLow(const char* key) {
    const SavedRange* r = NumberRange(key);
    return r ? r->low : INT_MIN;
}

int SavedHigh(const char* key) {
    const SavedRange* r = NumberRange(key);
    return r ? High(*r) : INT_MAX;
}

int AddWithinRange(const char* key, int value, int amount) {
    const long long low = std::min(SavedLow(key), value);
    const long long high = std::max(SavedHigh(key), value);
    return static_cast<int>(std::clamp(static_cast<long long>(value) + amount, low, high));
}

int RangeCheck::Clamp(const char* key, int value) {
    const int inside = Inward(key, value);
    if (inside != value) Note(key);
    return inside;
}

float RangeCheck::Clamp(const char* key, float value) {
    const SavedRange* r = NumberRange(key);
    if (!r || !std::isfinite(value)) return value;
    const float inside = std::clamp(value, static_cast<float>(r->low), static_cast<float>(High(*r)));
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
