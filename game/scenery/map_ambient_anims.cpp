/*
 * Loads the map's ambient animation kinds from the Lua table a33_anim and steps them out of one
 * shared array, g_kinds. Starting a kind reads its table, loads chains or path movers and hangs
 * their nodes on the sheets found through g_sheets, so that lookup has to be set first. Updating
 * then takes one of three paths: clouds step their chains, plain kinds step every entry's mover,
 * and weighted kinds step just the mover they have chosen. A higher count means fewer creatures,
 * since an entry is loaded only when the count is not above its threshold.
 */
#include "game/scenery/map_ambient_anims.h"

#include <algorithm>

#include <boost/bind/bind.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_sound.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/save/options.h"
#include "game/services/frame_state.h"
#include "game/services/game_random.h"

namespace {

enum Kind { kCloud1 = 0, kCloud2, kDragons, kBirds, kEyes, kFishes, kColEye, kColFish };

const char* const kKindNames[kAnimKinds] = {"cloud1", "cloud2", "dragons", "birds",
                                            "eyes",   "fishes", "coleye",  "colfish"};
// The dragons' arrival sounds, by variant.
const char* const kDragonSounds[3] = {"a33_dra_app_1", "a33_dra_app_2", "a33_dra_app_3"};
constexpr int kDragonSoundDelayMs = 1000;

MapAnimKind g_kinds[kAnimKinds];
AnimSheetLookup g_sheets = nullptr;

bool IsCloud(int k) { return k == kCloud1 || k == kCloud2; }
bool IsWeighted(int k) { return k == kDragons || k == kColEye || k == kColFish; }
int WeightCount(int k) { return k == kDragons ? 5 : 3; }
// The range is fixed here and not taken from the weights: if they add up to 60 for a range of 75,
// draws of 60 to 74 fall through to the last variant.
int WeightRange(int k) { return k == kDragons ? 125 : 75; }
bool ValidSheet(int s) { return s >= 0 && s < kAnimSheets; }
int Count(int k) { return PlayerProfile.feat_anim[k]; }

void PlayDragonSound(const std::string& name, int volume) {
    z_engine::SoundManager::PlayEx(name, volume, -1000, -1000);
}

void Attach(int sheet, const z_engine::NodePtr& node) {
    if (!g_sheets) return;
    const z_engine::NodePtr& s = g_sheets(sheet);
    if (s && node) s->AddChild(node, true);
}

// Both failures return a reference that is not a table, so the caller's single IsTable check
// covers a missing a33_anim as well as a missing kind.
LuaRef KindTable(int k) {
    const LuaRef anim = GameData().GetGlobal("a33_anim");
    if (!anim.IsTable()) {
        Z_LOG(EngineLog::Error, "z_game.lua: a33_anim is missing or not a table");
        return anim;
    }
    const LuaRef t = anim[kKindNames[k]];
    if (!t.IsTable()) Z_LOG(EngineLog::Error, std::string("z_game.lua: a33_anim.") + kKindNames[k] + " is missing");
    return t;
}

void StartClouds(int k, const LuaRef& t) {
    MapAnimKind& kind = g_kinds[k];
    kind.sheet = t["plan_num"].ToInt();
    if (!ValidSheet(kind.sheet)) {
        Z_LOG(EngineLog::Error, std::string("a33_anim.") + kKindNames[k] + ": plan_num outside 0..34; no clouds");
        return;
    }
    kind.chains.Load(t["effect_ch"]);
    for (int c = 0; c < 2 && c < kind.chains.ChainCount(); ++c) {
        Attach(kind.sheet, kind.chains.NodeA(c));
        Attach(kind.sheet, kind.chains.NodeB(c));
    }
}

void StartMovers(int k, const LuaRef& t) {
    MapAnimKind& kind = g_kinds[k];
    const LuaRef fish = t["fish"];
    if (!fish.IsTable()) {
        Z_LOG(EngineLog::Error, std::string("a33_anim.") + kKindNames[k] + ".fish is missing");
        kind.entries = 0;
        return;
    }
    const LuaRef feat = GameData().GetGlobal("a33_feat");
    // A value that is no table must not be indexed; it is passed on as it is, and the next check
    // logs it.
    const LuaRef fishes = feat.IsTable() ? feat["fishes"] : feat;
    if (!fishes.IsTable()) Z_LOG(EngineLog::Error, "z_game.lua: a33_feat.fishes is missing");
    kind.entries = std::min(fish.Length(), kAnimEntries);
    // Plain kinds draw an early first start chance on loading. Weighted kinds get theirs in
    // UpdateWeighted, for the first variant chosen.
    const bool soon = !IsWeighted(k);
    for (int i = 0; i < kind.entries; ++i) {
        const LuaRef e = fish[i + 1];
        if (!e.IsTable()) {
            kind.name[i].clear();
            kind.threshold[i] = 0;
            continue;
        }
        kind.name[i] = e[1].ToString();
        kind.entry_sheet[i] = e[2].ToInt();
        kind.threshold[i] = e[3].ToInt();
        // A threshold of 0 shuts the entry out, because any positive count lies above it.
        if (!ValidSheet(kind.entry_sheet[i])) kind.threshold[i] = 0;
        // With a count of 2, thresholds of 2 and 3 load and a threshold of 1 does not.
        if (Count(k) > kind.threshold[i] || !fishes.IsTable()) continue;
        kind.mover[i].Load(fishes[kind.name[i]], soon);
        // Load makes a new group node, so attaching has to come after it.
        if (kind.mover[i].IsLoaded()) Attach(kind.entry_sheet[i], kind.mover[i].Group());
    }
    if (!IsWeighted(k)) return;
    const LuaRef weights = t["plan_ver"];
    int sum = 0;
    for (int i = 0; i < WeightCount(k); ++i) {
        sum += weights.IsTable() ? weights[i + 1].ToInt() : 0;
        // Weights 20, 30 and 25 are stored as 20, 50 and 75. Without plan_ver the sums are all 0,
        // and the choice is then the last variant.
        kind.cumulative[i] = sum;
    }
    if (!weights.IsTable()) Z_LOG(EngineLog::Error, std::string("a33_anim.") + kKindNames[k] + ".plan_ver is missing");
    kind.state = 0;
    kind.first_pass = true;
}

void UpdateWeighted(int k) {
    MapAnimKind& kind = g_kinds[k];
    switch (kind.state) {
        case 0:
            kind.variant = ChooseWeightedVariant(kind.cumulative, WeightCount(k), WeightRange(k));
            if (kind.first_pass) {
                kind.first_pass = false;
                kind.mover[kind.variant].SetStartChance(0, true);
            }
            kind.state = 1;
            break;
        case 1:
            kind.mover[kind.variant].Update();
            if (!kind.mover[kind.variant].IsRunning()) break;
            kind.state = 2;
            // Variants 3 and 4 have no sound. The volume is bound now, so changing the option
            // during the delay does not alter this call.
            if (k == kDragons && kind.variant < 3)
                GameDelayedCalls.Add(
                    boost::bind(&PlayDragonSound, std::string(kDragonSounds[kind.variant]), GameOptions.ambient_volume),
                    kDragonSoundDelayMs);
            break;
        default:
            kind.mover[kind.variant].Update();
            if (!kind.mover[kind.variant].IsRunning()) kind.state = 0;
            break;
    }
}

}  // namespace

void A33_SetAnimSheets(AnimSheetLookup sheets) { g_sheets = sheets; }

// With sums 20, 50 and 75, a draw of 49 gives variant 1 and a draw of 50 gives variant 2. A weight
// of 0 repeats the sum before it, so the loop never returns that variant.
int ChooseWeightedVariant(const int* cumulative, int count, int range) {
    const int v = RandomRange(0, range);
    for (int i = 0; i < count; ++i)
        if (v < cumulative[i]) return i;
    return count - 1;
}

void A33_StartAnims() {
    for (int k = 0; k < kAnimKinds; ++k) A33_StartAnim(k);
}

void A33_StartAnim(int kind) {
    if (kind < 0 || kind >= kAnimKinds || Count(kind) == 0) return;
    try {
        const LuaRef t = KindTable(kind);
        if (!t.IsTable()) return;
        if (IsCloud(kind))
            StartClouds(kind, t);
        else
            StartMovers(kind, t);
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, std::string("a33_anim.") + kKindNames[kind] + " cannot be read");
    }
}

void A33_UpdateAnims() {
    for (int k = 0; k < kAnimKinds; ++k) {
        if (Count(k) <= 0) continue;
        MapAnimKind& kind = g_kinds[k];
        if (IsCloud(k)) {
            if (kind.chains.IsActive()) kind.chains.Update();
        } else if (IsWeighted(k)) {
            UpdateWeighted(k);
        } else {
            for (int i = 0; i < kind.entries; ++i) kind.mover[i].Update();
        }
    }
}

// The comparison matches the one used on loading: when the count goes from 1 to 2, an entry with
// threshold 1 stops and one with threshold 2 goes on.
void A33_TriggerAnim(int kind) {
    if (kind < 0 || kind >= kAnimKinds || IsCloud(kind)) return;
    MapAnimKind& k = g_kinds[kind];
    for (int i = 0; i < k.entries; ++i)
        if (k.threshold[i] < Count(kind)) k.mover[i].Stop();
}

// An index out of range gives the nearest kind: -1 reads kind 0 and 9 reads kind 7.
const MapAnimKind& A33_AnimKind(int kind) { return g_kinds[std::clamp(kind, 0, kAnimKinds - 1)]; }
