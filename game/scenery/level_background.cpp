/*
 * Holds one current background in a shared state and draws it from fixed tables. Loading runs the
 * background's Lua file, loads its texture groups, sets up ambient sound and mask, and then passes
 * the file's globals to the scenario whose table carries the same name. The scenario builds its
 * nodes and effects, records where its movable nodes stand and shifts them for the screen width.
 * Drawing walks the scenario's order list and puts the mask on top. A name without a scenario
 * still loads, and then just the mask is drawn.
 */
#include "game/scenery/level_background.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/save/game_data.h"
#include "game/save/options.h"
#include "game/services/ambient_sounds.h"
#include "game/services/game_random.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"

// What makes one scenario: its decor in load order, its draw order (an entry below 0 draws the
// effect -1 - entry: 0 the clouds, 1 the chains, 2.. the flying objects), its effect globals and its
// shifted nodes with the keys of their factors.
struct BackgroundScenario::Layout {
    const char* back_name;
    const char* nodes[kMaxNodes];
    // kEnd has to close the list: the elements left over are zero, and a zero would draw node 0
    // again over everything else.
    int draw[kMaxNodes + kMaxFlying];
    const char* clouds;
    const char* chains;
    const char* flying[kMaxFlying];
    // Paired by index with factor_keys. A list that fills all six places, as in kGold, has no -1
    // and is ended by the array bound.
    int shifted[kMaxShifted];  // -1 ends the list
    const char* factor_keys[kMaxShifted];
};

namespace {

using z_engine::LuaRef;
using z_engine::NodePtr;

// Has to stay above the highest node index, 13, because positive entries are taken as indices.
constexpr int kEnd = 100;
constexpr int kClouds = -1;
constexpr int kChains = -2;
// Flying(0) is -3 and Flying(4) is -7; Render undoes this with -3 - d, so both must change
// together.
constexpr int Flying(int i) { return -3 - i; }

// The draw orders name decor by its load index.
const BackgroundScenario::Layout kCrystal = {
    "g_back_crystal",
    {"gb1_back", "gb1_moun_left_1", "gb1_moun_left_2", "gb1_crystal_1", "gb1_crystal_2", "gb1_fly_p1", "gb1_fly_p2",
     "gb1_fly_p3", "gb1_lamp", "gb1_up", "gb1_earth", "gb1_truck", "gb1_light_1", "gb1_light_2"},
    {0, 12, 4, 6, 9, 2, 13, 8, 7, 3, 10, 11, 1, 5, kEnd},
    nullptr,
    nullptr,
    {},
    {1, 11, 8, -1},
    {"wide_per_moun_left_1", "wide_per_truck", "wide_per_lamp"},
};
const BackgroundScenario::Layout kFlower = {
    "g_back_flower",
    {"gb2_back", "gb2_hill", "gb2_tree_far", "gb2_earth", "gb2_buds1", "gb2_buds2", "gb2_flowers", "gb2_petals_1",
     "gb2_petals_2", "gb2_petals_3", "gb2_petals_4"},
    {0, 10, 1, 2, 9, 3, 5, 8, 4, 6, 7, kEnd},
    nullptr,
    nullptr,
    {},
    {4, 5, 6, 3, -1},
    {"wide_per_buds1", "wide_per_buds2", "wide_per_flowers", "wide_per_earth"},
};
const BackgroundScenario::Layout kGold = {
    "g_back_gold",
    {"gb3_back", "gb3_moun_far", "gb3_earth", "gb3_pillar_1", "gb3_pillar_2", "gb3_gold", "gb3_chest", "gb3_wind"},
    {0, kClouds, 1, 2, 4, 3, 5, 6, 7, kEnd},
    "effectc_cloud",
    nullptr,
    {},
    {2, 1, 3, 4, 5, 6},
    {"wide_per_earth", "wide_per_moun_far", "wide_per_pillar_1", "wide_per_pillar_2", "wide_per_gold", "wide_per_chest"},
};
const BackgroundScenario::Layout kHeart = {
    "g_back_heart",
    {"gb4_back", "gb4_cloud_2", "gb4_grass_1", "gb4_grass_2", "gb4_tower", "gb4_tree_1", "gb4_tree_2"},
    {0, 1, kChains, 2, 3, 4, 5, 6, kEnd},
    nullptr,
    "effectch_chain_1",
    {},
    {4, 2, 3, 5, 6, -1},
    {"wide_per_tower", "wide_per_grass_1", "wide_per_grass_2", "wide_per_tree_1", "wide_per_tree_2"},
};
// The list runs from back to front: effects 4, 1 and 3 pass behind nodes 3 and 1, while effect 2
// comes last and flies in front of everything.
const BackgroundScenario::Layout kLaureal = {
    "g_back_laureal",
    {"gb5_back", "gb5_moun", "gb5_leaf_1", "gb5_leaf_2"},
    {0, Flying(4), Flying(1), Flying(3), 3, 1, Flying(0), 2, Flying(2), kEnd},
    nullptr,
    nullptr,
    {"effect_ma_cloud_1", "effect_ma_cloud_2", "effect_ma_eagle_1", "effect_ma_eagle_2", "effect_ma_eagle_3"},
    {1, -1},
    {"wide_per_moun"},
};

// ForName searches this array alone, so a new layout also needs an entry here. The scenarios live
// as long as the program and are reloaded in place.
BackgroundScenario g_scenarios[] = {BackgroundScenario(kCrystal), BackgroundScenario(kFlower), BackgroundScenario(kGold),
                                    BackgroundScenario(kHeart), BackgroundScenario(kLaureal)};

// The background file's globals are always a table; a global it does not set reads as nil.
LuaRef Field(const LuaRef& globals, const char* key) { return globals[key]; }
bool IsNumber(const LuaRef& v) { return v.Is(z_engine::LuaType::Number); }

// active permits drawing and sound, groups_loaded tells that Unload has groups to release, and
// ever_loaded stays set after an unload so that the mask can still be faded.
struct BackgroundState {
    bool active = false;
    bool groups_loaded = false;
    bool ever_loaded = false;
    bool mask_on = false;
    std::string name;
    int number = 0;
    int group_count = 0;
    int groups[LevelBackground::kMaxGroups] = {};
    z_engine::LuaData data;
    AmbientSounds ambient;
    NodePtr mask;
    NodePtr holder;
    // Points into g_scenarios and is not owned; null when the background's name matches no layout.
    BackgroundScenario* scenario = nullptr;
};
BackgroundState g_back;

// Load and Unload both build the name here, so group 7 is released under the same "7" it was
// loaded with.
void GroupName(int n, std::string& out) { out = (boost::format("%1%") % n).str(); }

}  // namespace

BackgroundScenario* BackgroundScenario::ForName(const std::string& name) {
    for (BackgroundScenario& s : g_scenarios)
        if (name == s.layout_.back_name) return &s;
    return nullptr;
}

int BackgroundScenario::NodeCount() const {
    int n = 0;
    while (n < kMaxNodes && layout_.nodes[n]) ++n;
    return n;
}

float BackgroundScenario::ShiftedX(float base_x, float factor, int offset) {
    // With base 200 and factor 50, an offset of 71 gives a shift of 100 and x = 150. Offsets of
    // 171 and more leave x at the base; offsets of 0 and below shift by the full 171, to 114.5.
    const int shift = std::clamp(kWidestOffset - offset, 0, kWidestOffset);
    return base_x - static_cast<float>(shift) * factor / 100.0f;
}

void BackgroundScenario::Load(int number, const LuaRef& globals) {
    number_ = number;
    z_engine::NodeFactory& f = z_engine::NodeFactory::Instance();
    for (int i = 0; i < kMaxNodes; ++i) nodes_[i] = layout_.nodes[i] ? f.GetNode(layout_.nodes[i]) : NodePtr();
    try {
        if (layout_.clouds) clouds_.Load(Field(globals, layout_.clouds));
        if (layout_.chains) chains_.Load(Field(globals, layout_.chains));
        for (int i = 0; i < kMaxFlying; ++i)
            if (layout_.flying[i]) flying_[i].Load(Field(globals, layout_.flying[i]));
    } catch (const z_engine::Lua::Error&) {
        // The effects after the broken one are skipped, but the shifted nodes below are still set
        // up.
        ScreenLog::Error("BackgroundScenario::Load: an effect table of [" + std::string(layout_.back_name) + "] is broken");
    }
    for (int k = 0; k < kMaxShifted && layout_.shifted[k] >= 0 && layout_.factor_keys[k]; ++k) {
        const NodePtr& n = nodes_[layout_.shifted[k]];
        // The base must be read from the newly built node before UpdateWide moves it; a shifted
        // position taken as base would be shifted a second time.
        const hgeVector at = n ? n->GetPosition() : hgeVector(0, 0);
        base_x_[k] = at.x;
        base_y_[k] = at.y;
        const LuaRef v = Field(globals, layout_.factor_keys[k]);
        // A missing factor counts as 0, which leaves the node at its base on every screen width.
        factor_[k] = IsNumber(v) ? v.ToFloat() : 0.0f;
    }
    UpdateWide();
}

void BackgroundScenario::UpdateWide() {
    const int offset = CurrentWideScreenOffset();
    for (int k = 0; k < kMaxShifted && layout_.shifted[k] >= 0 && layout_.factor_keys[k]; ++k) {
        const NodePtr& n = nodes_[layout_.shifted[k]];
        // Computed from the stored base and not from the current position, so repeated calls do
        // not add up.
        if (n) n->SetPosition(ShiftedX(base_x_[k], factor_[k], offset), base_y_[k], true);
    }
}

void BackgroundScenario::Render() {
    for (int d : layout_.draw) {
        if (d == kEnd) break;
        if (d >= 0) {
            if (nodes_[d]) z_engine::UpdateAndDrawNode(nodes_[d]);
        } else if (d == kClouds) {
            clouds_.Render();
        } else if (d == kChains) {
            chains_.Render();
        } else {
            flying_[-3 - d].Render();
        }
    }
}

namespace LevelBackground {

// Drops the whole state without releasing texture groups: after this Unload finds nothing to do,
// so call it while no groups are loaded.
void Init() { g_back = BackgroundState{}; }

bool Load(const std::string& name, int scenario) {
    if (g_back.groups_loaded) Unload();
    // Set before the checks, so after a failed load Name() returns the name that failed while the
    // background stays inactive.
    g_back.name = name;
    g_back.number = scenario;
    std::string dir;
    try {
        dir = z_engine::Lua::Instance().GetGlobal("dir_gamedata").ToString();
    } catch (const z_engine::Lua::Error&) {
        dir.clear();
    }
    // The folder is the game's own; the name comes from the level table, so it may not climb out.
    if (name.empty() || name.find_first_of("/\\.:") != std::string::npos) {
        ScreenLog::Error("LevelBackground::Load: no background [" + name + "]");
        return false;
    }
    const std::string path = dir + "g_back/" + name + ".lua";
    z_engine::LuaData data = z_engine::LoadLuaDataFile(path);
    if (!data.Ok()) {
        ScreenLog::Error("LevelBackground::Load: can't do lua file [" + path + "]. error: " + data.Error());
        return false;
    }
    g_back.data = data;
    const LuaRef globals = data.Globals();

    const LuaRef max = Field(globals, "max_textures");
    int count = IsNumber(max) ? max.ToInt() : 0;
    if (count > kMaxGroups) {
        ScreenLog::Error1("LevelBackground::Load: max_textures %1% cut to 20", count);
        count = kMaxGroups;
    }
    g_back.group_count = 0;
    const LuaRef nums = Field(globals, "tex_num");
    for (int i = 1; i <= count && nums.IsTable(); ++i) {
        const LuaRef n = nums[i];
        // The list ends at its first gap: with max_textures 4 and tex_num {3, 7, nil, 9}, groups 3
        // and 7 are loaded and 9 is not.
        if (!IsNumber(n)) break;
        g_back.groups[g_back.group_count++] = n.ToInt();
        std::string group;
        GroupName(n.ToInt(), group);
        z_engine::ResourceManager::LoadGroup(group);
    }
    // Set even when no group was listed, so the next Load still goes through Unload first.
    g_back.groups_loaded = true;

    const LuaRef packs = Field(globals, "sound_surr_packs");
    const int k = packs.IsTable() ? packs.Length() : 0;
    if (k > 0) {
        // Lua lists start at 1, so the draw is moved up by one: with three packs, 0 to 2 become 1
        // to 3. The pack's name is then looked up in the game data, not in the background file.
        const std::string pack = packs[RandomRange(0, k) + 1].ToString();
        try {
            const LuaRef surr = GameData().GetGlobal("sound_surr");
            if (surr.IsTable()) g_back.ambient.Load(surr[pack]);
        } catch (const z_engine::Lua::Error&) {
            ScreenLog::Error("LevelBackground::Load: no sound pack [" + pack + "]");
        }
    }

    // Without a colour the mask stays clear.
    hgeColorRGB colour(0, 0, 0, 0);
    const LuaRef mc = Field(globals, "mask_color");
    if (mc.IsTable()) {
        try {
            z_engine::ReadLuaColor(mc, colour);
        } catch (const z_engine::Lua::Error&) {
            // The reader may have filled in part of the colour before it failed, so the clear mask
            // is restored whole.
            colour = hgeColorRGB(0, 0, 0, 0);
        }
    }
    z_engine::NodeFactory& f = z_engine::NodeFactory::Instance();
    g_back.holder = f.GetNode("empty");
    g_back.mask = f.GetNode("gb_mask");
    if (g_back.mask) {
        g_back.mask->SetColor(colour.r, colour.g, colour.b, colour.a);
        // The colour sits on the mask and the fades run on its parent, so SetMask can start an FX
        // without touching the colour.
        if (g_back.holder) g_back.holder->AddChild(g_back.mask, true);
    }
    if (g_back.holder) g_back.holder->StartFx("noalpha");

    g_back.scenario = BackgroundScenario::ForName(name);
    if (g_back.scenario) g_back.scenario->Load(scenario, globals);
    g_back.ever_loaded = true;
    g_back.active = true;
    return true;
}

void Unload() {
    // A second call returns here, so no group is released twice. The holder, the scenario and the
    // group count keep their values until the next Load or Init.
    if (!g_back.active && !g_back.groups_loaded) return;
    std::string group;
    for (int i = 0; i < g_back.group_count; ++i) {
        GroupName(g_back.groups[i], group);
        z_engine::ResourceManager::UnloadGroup(group);
    }
    g_back.groups_loaded = false;
    g_back.active = false;
}

void Input() {}

void Update() {
    // Just the sound is advanced here; the decor and the effects move as part of Render.
    if (g_back.active) g_back.ambient.Update(GameOptions.ambient_volume);
}

void Render() {
    if (!g_back.active) return;
    if (g_back.scenario) g_back.scenario->Render();
    // Over the scenario, under the board.
    if (g_back.holder) z_engine::UpdateAndDrawNode(g_back.holder);
}

void UpdateWide() {
    // For a change of screen width while a background is shown; Load applies the current width
    // itself.
    if (g_back.active && g_back.scenario) g_back.scenario->UpdateWide();
}

void SetMask(bool on) {
    // Stored before the check, so MaskOn() reports the request even when there is no holder to
    // fade yet.
    g_back.mask_on = on;
    if (!g_back.ever_loaded || !g_back.holder) return;
    g_back.holder->StartFx(on ? "gb_mask_on" : "gb_mask_off");
}

bool IsActive() { return g_back.active; }
bool MaskOn() { return g_back.mask_on; }
const std::string& Name() { return g_back.name; }
int GroupCount() { return g_back.group_count; }
// Null while no background is active, although the state still remembers the last scenario after
// an unload.
BackgroundScenario* Scenario() { return g_back.active ? g_back.scenario : nullptr; }
const z_engine::NodePtr& MaskHolder() { return g_back.holder; }
const z_engine::NodePtr& Mask() { return g_back.mask; }

}  // namespace LevelBackground
