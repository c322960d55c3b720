/*
 * Turns what the player does into awards. AddStat folds a value into one of the profile's stat
 * channels and compares the result with the thresholds of the awards tied to that channel;
 * UnlockAward then marks the award, builds the pop-up, logs it, queues the sound and saves the
 * profile. Awards without a channel come through UnlockAwardDirect or CountPlayerGame. The tables
 * are joined by position alone: an award id indexes kAwardDefs and the profile's award arrays, a
 * channel indexes kStatKeys, kChannelAwards and award_stat.
 */
#include "game/progress/awards.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>
#include <boost/pointer_cast.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/save_ranges.h"
#include "game/services/frame_state.h"
#include "game/services/game_log.h"
#include "game/services/screen_log.h"

bool AwardPopup::showing = false;
z_engine::NodePtr AwardPopup::node;
int AwardPopup::sounds_queued = 0;
bool CollectionCounterShowing = false;

namespace {

// The position is the channel number used in AddStat and kChannelAwards, so an entry may not be
// moved without changing both.
const char* const kStatKeys[kStatChannels] = {
    "chip",   "level_coins", "chain_coins", "chain_long", "monolith", "level_fast",  "tile",        "etile",
    "gem",    "chest",       "coin",        "bomb",       "phoenix",  "chain",       "cloud",       "trans",
    "shell_1", "hero",       "nozeus",      "helios_gold", "helios_one", "halftime", "hardtime",    "playtime",
    "puzzle"};

struct AwardDef {
    const char* key;
    int threshold;
};
// The position is the award id. The ids 9, 10, 49, 50 and 51 are written out as numbers further
// down, and kChannelAwards refers to ranges of this table, so inserting an entry shifts them all.
// A threshold of 0 marks the two awards that UnlockAwardDirect gives without a count.
const AwardDef kAwardDefs[kAwards] = {
    {"chip_1", 3000},         {"chip_2", 40000},        {"chip_3", 80000},       {"level_coins", 80},
    {"chain_coins", 15},      {"chain_long", 25},       {"monolith_1", 50},      {"monolith_2", 2000},
    {"monolith_3", 10000},    {"level_fast", 30},       {"level_red", 0},        {"trans_1", 10},
    {"trans_2", 100},         {"trans_3", 300},         {"coin_1", 300},         {"coin_2", 2000},
    {"coin_3", 8000},         {"bomb_1", 30},           {"bomb_2", 500},         {"bomb_3", 3000},
    {"shell_1", 84},          {"chain_1", 1000},        {"chain_2", 5000},       {"chain_3", 15000},
    {"cloud_1", 2000},        {"cloud_2", 5000},        {"hero_1", 50},          {"hero_2", 1000},
    {"hero_3", 4000},         {"nozeus_1", 20},         {"nozeus_2", 40},        {"nozeus_3", 80},
    {"helios_gold_1", 4000},  {"helios_gold_2", 7000},  {"helios_gold_3", 12000}, {"helios_one_1", 1000},
    {"helios_one_2", 2000},   {"helios_one_3", 3000},   {"halftime_1", 30},      {"halftime_2", 70},
    {"halftime_3", 100},      {"hardtime_1", 20},       {"hardtime_2", 60},      {"hardtime_3", 90},
    {"playtime_1", 500},      {"playtime_2", 1500},     {"puzzle_1", 3},         {"puzzle_2", 6},
    {"puzzle_3", 9},          {"level_1", 20},          {"level_2", 40},         {"done", 0}};

// The first award of each channel and how many follow it; count 0 for a channel without awards.
struct ChannelAwards {
    int first;
    int count;
    bool tiered;
};
// For example, channel 10 has {14, 3, false}: the awards 14 to 16, "coin_1" to "coin_3". With
// tiered set, one AddStat call can unlock at most one award of the channel.
const ChannelAwards kChannelAwards[kStatChannels] = {
    {0, 3, false},  {3, 1, false},  {4, 1, false},  {5, 1, false},  {6, 3, false},  {9, 1, false},
    {0, 0, false},  {0, 0, false},  {0, 0, false},  {0, 0, false},  {14, 3, false}, {17, 3, false},
    {0, 0, false},  {21, 3, false}, {24, 2, false}, {11, 3, false}, {20, 1, false}, {26, 3, false},
    {29, 3, true},  {32, 3, false}, {35, 3, false}, {38, 3, true},  {41, 3, true},  {44, 2, false},
    {46, 3, true}};

// The working copy of the thresholds, filled when the program starts and again by
// SetAwardThresholds. The unlock tests read it through g_threshold, not the table above.
struct Thresholds {
    int v[kAwards];
    Thresholds() { Fill(); }
    void Fill() {
        for (int i = 0; i < kAwards; ++i) v[i] = kAwardDefs[i].threshold;
    }
};
Thresholds g_thresholds;
int* const g_threshold = g_thresholds.v;
int g_play_time_ms = 0;
// Set when an award sound is queued and cleared by CountPlayTime, so several awards unlocked
// between two of its calls share one sound.
bool g_sound_latch = false;
bool g_building = false;

// Does not check the id: callers pass ids from kChannelAwards, fixed ones, or one that UnlockAward
// has just tested.
bool Unlocked(int id) { return PlayerProfile.award_ach[id] == 1; }

// Channel 24 reports progress towards its next tier; nothing outside the game takes it.
void PuzzleProgressHook(int /*id*/, int /*value*/, int /*threshold*/) {}

// Entry 1 and 2 of the award's texts; a missing entry is logged and left empty.
void AwardTexts(const std::string& key, std::string& title, std::string& desc) {
    try {
        z_engine::LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
        if (texts.IsTable()) {
            z_engine::LuaRef t = texts["a25_treasures"];
            if (t.IsTable()) t = t["award_texts"];
            if (t.IsTable()) t = t[key];
            if (t.IsTable()) {
                z_engine::LuaRef a = t[1];
                z_engine::LuaRef b = t[2];
                if (!a.IsNil()) title = a.ToString();
                if (!b.IsNil()) desc = b.ToString();
                // Only a complete pair returns here. If one text is missing, or a Lua error ends
                // the lookup, control reaches the log line below and a text already found is kept.
                if (!a.IsNil() && !b.IsNil()) return;
            }
        }
    } catch (const z_engine::Lua::Error&) {
    }
    ScreenLog::Error("award text not found [" + key + "]");
}

boost::shared_ptr<z_engine::TextNode> TextNodeOf(const std::string& name) {
    return boost::dynamic_pointer_cast<z_engine::TextNode>(
        z_engine::NodeFactory::Instance().GetNodeOfType(z_engine::TextNode::kTypeId, name));
}

// The first node of the names whose text fits in max_lines (the last one whatever it needs).
z_engine::NodePtr FitText(const char* const* names, int n, const std::string& text, int max_lines) {
    boost::shared_ptr<z_engine::TextNode> node;
    for (int i = 0; i < n; ++i) {
        node = TextNodeOf(names[i]);
        if (node) node->SetText(text);
        // A name that gives no text node also ends the search, and the empty result makes
        // BuildPopup leave that text out.
        if (!node || node->GetLineCount() <= max_lines) break;
    }
    return node;
}

void BuildPopup(const std::string& key, const std::string& title, const std::string& desc) {
    if (!AwardPopup::node) AwardPopup::Init();
    z_engine::NodePtr main = AwardPopup::node;
    z_engine::NodeFactory& f = z_engine::NodeFactory::Instance();
    // The one main node is used again for each award, so the content of the last pop-up, or the
    // background that Init attached, is removed first.
    main->RemoveAllChildren(false);
    z_engine::NodePtr icon = f.GetNode("a25_info_icon");
    icon->AddChild(f.GetNode("a25_xicon_" + key + "_a"), false);
    main->AddChild(icon, false);
    static const char* const kTitles[] = {"nt_a25_info_title_1", "nt_a25_info_title_2", "nt_a25_info_title_3",
                                          "nt_a25_info_title_4"};
    static const char* const kDescs[] = {"nt_a25_info_desc_1", "nt_a25_info_desc_2", "nt_a25_info_desc_3"};
    if (z_engine::NodePtr t = FitText(kTitles, 4, title, 1)) main->AddChild(t, false);
    if (z_engine::NodePtr d = FitText(kDescs, 3, desc, 2)) main->AddChild(d, false);
    z_engine::NodePtr back = f.GetNode("a25_info_back");
    back->SetPosition(0, 0, false);
    main->AddChild(back, false);
    main->StartFx(CollectionCounterShowing ? "a25_info_show2" : "a25_info_show");
    // Moves the pop-up at x 512 from y -60, above the top edge, to y 43.
    if (auto fx = main->GetFx()) fx->Start(512, -60, 512, 43, 1);
}

void PlayAwardSound() { z_engine::SoundManager::Play("a25_info_show", -1000); }

}  // namespace

// Must run before the pop-up node is used; BuildPopup calls it itself when the node is still
// empty.
void AwardPopup::Init() {
    z_engine::NodeFactory& f = z_engine::NodeFactory::Instance();
    z_engine::NodePtr back = f.GetNode("a25_info_back");
    back->SetPosition(0, 0, false);
    node = f.GetNode("a25_info_main");
    node->AddChild(back->CloneNode(true), false);
}

// Also starts the run's counts afresh: the unfinished minute of play time and the wins of each
// profile slot go back to 0.
void SetAwardThresholds() {
    g_thresholds.Fill();
    AwardPopup::showing = false;
    g_play_time_ms = 0;
    for (int& w : ProfileList.run_wins) w = 0;
}

int AwardThreshold(int id) { return id >= 0 && id < kAwards ? g_threshold[id] : 0; }

// Form 0 gives the prefixed name, such as "vld6_ach_chip_1" for id 0, and form 1 the bare key. An
// id out of range leaves the key empty, so form 0 then returns the prefix alone.
std::string AwardName(int id, int form) {
    const std::string key = id >= 0 && id < kAwards ? kAwardDefs[id].key : "";
    if (form == 0) return "vld6_ach_" + key;
    if (form == 1) return key;
    return {};
}

// The empty result for a channel out of range also serves AddStat as its range check.
std::string StatName(int channel) {
    if (channel < 0 || channel >= kStatChannels) return {};
    return std::string("vld6_stat_") + kStatKeys[channel];
}

int AwardChannel(int id) {
    if (id == 49 || id == 50) {
        const int slot = ProfileList.active_num >= 0 && ProfileList.active_num < kProfileSlots ? ProfileList.active_num : 0;
        // Not a channel: awards 49 and 50 depend on wins, so the count is returned above 1000,
        // where it cannot be confused with a channel number. 7 wins give 1007. Without a valid
        // active profile, slot 0 is read.
        return 1000 + ProfileList.run_wins[slot];
    }
    // Apart from 10, which has no channel, these awards belong to the channels 1, 2, 3, 5 and 20,
    // which keep a best value instead of a running total; they are reported as having none.
    if (id == 9 || id == 10 || (id >= 3 && id <= 5) || (id >= 35 && id <= 37)) return -1;
    for (int ch = 0; ch < kStatChannels; ++ch) {
        const ChannelAwards& c = kChannelAwards[ch];
        if (c.count > 0 && id >= c.first && id < c.first + c.count) return ch;
    }
    return -1;
}

void AddStat(int channel, int value) {
    if (StatName(channel).empty()) return;
    int& t = PlayerProfile.award_stat[channel];
    // These channels keep the highest value ever reported, so a lower one changes nothing.
    if (channel == 1 || channel == 2 || channel == 3 || channel == 20) {
        if (value > t) t = value;
    } else if (channel == 5) {
        // Lower is better here, and 0 means nothing recorded yet, so the first value is taken as
        // it is. With 45 stored, 28 replaces it and meets the limit of 30 of award 9, while 50
        // would be ignored.
        if (value < t || t == 0) t = value;
    } else {
        t = AddWithinRange("award_stat", t, value);
    }
    const int v = t;
    const ChannelAwards& c = kChannelAwards[channel];
    if (channel == 5) {
        if (!Unlocked(9) && v <= g_threshold[9]) UnlockAward(9);
        return;
    }
    if (c.tiered) {
        // Finds the first tier still locked, tests that one and returns, so tiers open in order.
        // With channel 24 at 6 and nothing unlocked, this call gives award 46 and only the next
        // one can give award 47.
        for (int id = c.first; id < c.first + c.count; ++id) {
            if (Unlocked(id)) continue;
            if (v >= g_threshold[id]) UnlockAward(id);
            else if (channel == 24) PuzzleProgressHook(id, v, g_threshold[id]);
            return;
        }
        return;
    }
    // Here each locked award is tested, so one large value can unlock several. A channel with a
    // count of 0 only keeps its statistic.
    for (int id = c.first; id < c.first + c.count; ++id)
        if (!Unlocked(id) && v >= g_threshold[id]) UnlockAward(id);
}

void UnlockAward(int id) {
    if (id < 0 || id >= kAwards || Unlocked(id)) return;
    const std::string key = kAwardDefs[id].key;
    // Marked before the pop-up is built, so a second request for the same award made meanwhile
    // returns at the test above.
    PlayerProfile.award_ach[id] = 1;
    PlayerProfile.award_new[id] = 1;
    AwardPopup::showing = true;
    std::string title, desc;
    AwardTexts(key, title, desc);
    // An award unlocked while the pop-up is being built keeps the pop-up it interrupted but is
    // still logged and saved.
    if (!g_building) {
        g_building = true;
        BuildPopup(key, title, desc);
        g_building = false;
    }
    GameLog::Write((boost::format("AWARD (%1%) - %2% - %3%\n") % id % title % desc).str(), true);
    if (!g_sound_latch) {
        GameDelayedCalls.Add(&PlayAwardSound, kAwardSoundDelayMs);
        ++AwardPopup::sounds_queued;
        g_sound_latch = true;
    }
    // Comes last, so the saved profile holds the marks set above; AddStat has stored its new total
    // before calling here.
    SaveProfile();
}

// Only the two awards without a threshold to reach pass; other ids are ignored, so they cannot be
// given without their count.
void UnlockAwardDirect(int id) {
    if (id == 10 || id == 51) UnlockAward(id);
}

// Each level counts once, since its flag is set before the statistic grows. Channel 24 thus counts
// different levels: starting from 0, the third one unlocks award 46, and playing the same level
// again adds nothing.
void MarkPuzzleLevel(int index) {
    if (index < 0 || index >= kPuzzleLevels || PlayerProfile.award_s_puzzle_level[index] != 0) return;
    PlayerProfile.award_s_puzzle_level[index] = 1;
    AddStat(24, 1);
}

void CountPlayerGame() {
    const int slot = ProfileList.active_num;
    if (slot < 0 || slot >= kProfileSlots) return;
    // The count is kept per profile slot and starts at 0 with SetAwardThresholds. The 20th win
    // gives award 49 and the 40th award 50.
    const int wins = ++ProfileList.run_wins[slot];
    if (wins >= g_threshold[49] && !Unlocked(49)) UnlockAward(49);
    if (wins >= g_threshold[50] && !Unlocked(50)) UnlockAward(50);
}

void CountPlayTime() {
    // Cleared before the focus test, so a new award can sound again even while the window has no
    // focus and no time is counted.
    g_sound_latch = false;
    if (Dispatch.focus_lost) return;
    g_play_time_ms += EngineTime::GetDeltaMs();
    if (g_play_time_ms > 60000) {
        // Takes off one minute instead of setting 0, so the rest is not lost: 60010 ms report one
        // minute and leave 10 ms for the next.
        g_play_time_ms -= 60000;
        AddStat(kPlayTimeChannel, 1);
    }
}
