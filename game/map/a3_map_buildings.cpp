// The world map's five resource buildings: which are shown in the player's building mode, the
// count-up of the resources won in levels, the thresholds raised and announced with a reel, the
// progress bar, the card with the next stage, its stars and words, and the gain effect after a level.
#include <algorithm>
#include <climits>

#include <boost/format.hpp>

#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/scene/z_node_factory.h"
#include "game/map/a18_extras.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a3_map_state.h"
#include "game/progress/current_level.h"
#include "game/save/map_tables.h"
#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "game/save/save_ranges.h"
#include "game/services/transition_request.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

namespace {

using a3::screen;
using z_engine::NodePtr;

constexpr int kCountStepMs = 50;
constexpr int kGoldBuilding = 3;
constexpr int kModes = 3;

std::string Numbered(const char* pattern, int a) { return (boost::format(pattern) % a).str(); }
std::string Numbered(const char* pattern, int a, int b) { return (boost::format(pattern) % a % b).str(); }

// The threshold stage k of building b needs; k is below the building's stage count.
int Need(int b, int k) { return PlayerProfile.res_need[b][std::clamp(k, 0, kResStages - 1)]; }

// The map takes no input while a count rises: however far the count has to go, it gets there in at
// most this many steps (2.5 s at one step each 50 ms).
constexpr long long kMostCountSteps = 50;

// Building 3 (gold) counts in bigger steps the more there is to count; every other building by 1.
// A count-up that would take more steps (the whole of it, from the count last shown) moves by equal
// steps that end within kMostCountSteps.
int CountStep(int b, long long gap, long long whole) {
    long long step = 1;
    if (b == kGoldBuilding) step = gap < 1000 ? 100 : gap < 3000 ? 300 : 600;
    step = std::max(step, (whole + kMostCountSteps - 1) / kMostCountSteps);
    return static_cast<int>(std::min<long long>(step, INT_MAX));
}

void BuildStars(int b) {
    MapBuilding& building = screen.buildings[b];
    const int stages = building.stages;
    const int k = PlayerProfile.res_build[b];
    const LuaRef packs = MapTables::Table(MapTables::Global("a3_map"), "a3_map", "res_add_stars");
    const LuaRef pack = MapTables::Table(packs, "a3_map.res_add_stars", Numbered("pack_%1%", stages));
    for (int s = 0; s < stages; ++s) {
        const NodePtr star = a3::Node(Numbered("a3_res_preview_star_main_%1%", stages));
        const NodePtr empty = a3::Node("a3_res_preview_star_empty");
        const NodePtr full = a3::Node("a3_res_preview_star_full");
        const NodePtr current = a3::Node("a3_res_preview_star_cur");
        star->AddChild(empty, false);
        star->AddChild(full, false);
        star->AddChild(current, false);
        const hgeVector at = MapTables::Pair(MapTables::Item(pack, s + 1));
        star->SetPosition(at.x, at.y, true);
        building.add_panel->AddChild(star, false);
        if (s == k) {
            full->SetVisible(false);
        } else if (s > k) {
            full->SetVisible(false);
            current->SetVisible(false);
        } else {
            current->SetVisible(false);
        }
    }
}

// The card's count line of each building, refreshed whenever the card slides out.
boost::shared_ptr<z_engine::TextNode> card_need[kResBuildings];

std::string CardNeedText(int b) {
    boost::format f(a3::Text(Numbered("res_need_%1%", b + 1)));
    f.exceptions(boost::io::no_error_bits);
    return (f % screen.buildings[b].count % Need(b, PlayerProfile.res_build[b])).str();
}

// Under the stars' row of the card: the building's name, what it collects against the next stage's
// need, and the levels that bring it.
void BuildCardWords(int b) {
    MapBuilding& building = screen.buildings[b];
    const auto text = [&](const char* node, const std::string& words) {
        auto t = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(node);
        if (t) {
            t->SetText(words);
            building.add_panel->AddChild(t, false);
        }
        return t;
    };
    text("nt_a3_res_name", a3::Text(Numbered("res_name_%1%", b + 1)));
    card_need[b] = text("nt_a3_res_need", CardNeedText(b));
    text("nt_a3_res_from", a3::Text(Numbered("res_from_%1%", b + 1)));
}

void ShowNextStage(int b) {
    MapBuilding& building = screen.buildings[b];
    building.add_panel->RemoveAllChildren(false);
    building.add_panel->AddChild(a3::Node(Numbered("a3_res_%1%_preview_%2%", b + 1, PlayerProfile.res_build[b] + 1)),
                                 false);
    BuildStars(b);
    BuildCardWords(b);
}

void OnCover(int b) { A3_OnBuildingCover(b); }
void OnUncover(int b) { A3_OnBuildingUncover(b); }
void OnClick() {}

void Save() {
    SaveProfileList();
    SaveProfile();
}

}  // namespace

namespace a3 {

void BuildBuildings() {
    using namespace MapTables;
    const LuaRef map = Global("a3_map");
    const LuaRef stages = Table(map, "a3_map", "res_builds");
    const LuaRef modes = Table(map, "a3_map", "is_res_modes");
    for (int m = 0; m < kModes; ++m) {
        const LuaRef row = Item(modes, m + 1);
        for (int b = 0; b < kResBuildings; ++b) screen.res_modes[m][b] = Item(row, b + 1).ToBool();
    }
    screen.add_show = PairOf(map, "a3_map", "res_add_show");
    screen.add_hide = PairOf(map, "a3_map", "res_add_hide");
    screen.gain_dx = Float(map, "text_add_res_pos_dx");
    screen.gain_dy = Float(map, "text_add_res_pos_dy");
    screen.gain_text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a3_add_res_rom");
    for (int b = 0; b < kResBuildings; ++b) {
        MapBuilding& building = screen.buildings[b];
        // The profile holds seven thresholds a building.
        building.stages = std::clamp(IntAt(stages, b + 1), 0, kResStages);
        building.group = Node(Numbered("a3_res_main_%1%", b + 1));
        building.complete = Node(Numbered("a3_res_complete_%1%", b + 1));
        building.complete->StartFx("noalpha");
        building.bar = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::SpriteNode>("a3_res_progress");
        building.add_panel = Node("a3_res_add_back");
        building.add_panel->SetPosition(screen.add_hide.x, screen.add_hide.y, true);
        building.button = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>("a3_res");
        building.icon_holder = Node("a3_res_icon_main");
        building.icon_holder->AddChild(Node(Numbered("a3_res_icon_%1%", b + 1)), false);
        building.group->AddChild(building.complete, false);
        building.group->AddChild(building.bar, false);
        building.group->AddChild(building.add_panel, false);
        if (building.button) {
            building.group->AddChild(building.button, false);
            building.button->SetOnCover([b](z_engine::Gui::Element*) { OnCover(b); });
            building.button->SetOnUncover([b](z_engine::Gui::Element*) { OnUncover(b); });
            building.button->SetOnClick([](z_engine::Gui::Button*) { OnClick(); });
        }
        building.group->AddChild(building.icon_holder, false);
        BuildStars(b);
        screen.hover_suppress[b] = true;
    }
    float w = 0, h = 0;
    screen.buildings[0].bar->sprite.GetTextureRect(&screen.bar_x0, &screen.bar_y0, &w, &h);
    screen.bar_x1 = screen.bar_x0 + w;
    screen.bar_y1 = screen.bar_y0 + h;
}

void PrepareGain() {
    MapScreenState& s = screen;
    s.gain_amount = 0;
    const int mode = A3_BuildingMode();
    for (int b = 0; b < kResBuildings; ++b) {
        if (!A3_BuildingActive(mode, b)) continue;
        MapBuilding& building = s.buildings[b];
        building.count = PlayerProfile.res_show[b];
        if (!A3_BuildingComplete(b) && building.count < PlayerProfile.res_cur[b] &&
            PlayerProfile.res_cur[b] >= Need(b, PlayerProfile.res_build[b]))
            LevelUpPending = true;
        if (s.after_level && b == CurrentLevel.res_uin) {
            s.gain_amount = CurrentLevel.gold_earned;
            s.gain_building = b;
            s.gain_timer.Start(1000);
        }
    }
    if (s.gain_amount == 0) s.after_level = false;
}

void CountUp() {
    MapScreenState& s = screen;
    // A threshold's reel would cut a reel in play (a level's story, its hero and map event) for
    // good: the count waits until that reel has ended. Nor does it go on while the map is being
    // left (Play pressed as the count neared a threshold): the reel would stand, held, under the
    // level; the count ends when the map comes back.
    if (ReelRunning || IsTransitionRunning()) return;
    const int mode = A3_BuildingMode();
    bool counting = false;
    for (int b = 0; b < kResBuildings; ++b) {
        MapBuilding& building = s.buildings[b];
        const int target = PlayerProfile.res_cur[b];
        if (!A3_BuildingActive(mode, b) || A3_BuildingComplete(b) || target <= building.count) continue;
        counting = true;
        building.accumulated += EngineTime::GetDeltaMs();
        if (building.accumulated < kCountStepMs) continue;
        building.accumulated -= kCountStepMs;
        // Profiles are outside data: the gap is taken wide and the step never passes the target.
        const long long gap = static_cast<long long>(target) - building.count;
        const int step = CountStep(b, gap, std::max(gap, static_cast<long long>(target) - PlayerProfile.res_show[b]));
        building.count = static_cast<int>(std::min<long long>(static_cast<long long>(building.count) + step, target));
        if (building.count < target) continue;
        PlayerProfile.res_show[b] = target;
        building.count = target;
        const int k = PlayerProfile.res_build[b];
        if (building.count >= Need(b, k)) {
            const std::string reel = b == kGoldBuilding && k == 6 ? "final" : Numbered("a3_res_%1%_%2%", b + 1, k + 1);
            PlayerProfile.reel_name = reel;
            A30_Open(reel);
            const hgeVector at = building.group->GetPosition();
            effects.PlayAt("a3_res_complete_fx", "a3_res_complete_fx", at);
            z_engine::SoundManager::Play("a3_res_complete", kSoundNow);
        } else if (b == 0 && !WindowRegistry::IsOpen(kWin18Extras)) {
            A18_Open();
            A3_HideAll();
        }
        s.refresh = true;
        LevelUpPending = false;
        Save();
    }
    // The open's refresh can complete the very building whose count it held the map for (its stage
    // shown already, its count not): nothing counts then, and the map must not wait for it.
    if (!counting) LevelUpPending = false;
}

void DrawBuildings() {
    const int mode = A3_BuildingMode();
    const float full = screen.bar_x1 - screen.bar_x0;
    for (int b = 0; b < kResBuildings; ++b) {
        if (!A3_BuildingActive(mode, b)) continue;
        MapBuilding& building = screen.buildings[b];
        building.bar->sprite.SetTextureRect(screen.bar_x0, screen.bar_y0, A3_BarWidth(b, full),
                                            screen.bar_y1 - screen.bar_y0, true);
        Draw(building.group);
    }
}

}  // namespace a3

int A3_BuildingMode() {
    if (!PlayerProfile.is_game_win) return 0;
    return PlayerProfile.res_cur[0] > 0 ? 1 : 2;
}

bool A3_BuildingActive(int mode, int building) {
    return mode >= 0 && mode < kModes && building >= 0 && building < kResBuildings && screen.res_modes[mode][building];
}

bool A3_BuildingComplete(int building) {
    // A saved stage beyond the building's count reads as complete.
    return PlayerProfile.res_build[building] >= screen.buildings[building].stages;
}

float A3_BarWidth(int b, float full) {
    const int k = PlayerProfile.res_build[b];
    if (A3_BuildingComplete(b)) return full;
    const int prev = k > 0 ? Need(b, k - 1) : 0;
    const int next = Need(b, k);
    // Two equal thresholds leave nothing to fill between them.
    if (next == prev) return full;
    const double span = static_cast<double>(next) - prev;
    const float width = static_cast<float>((static_cast<double>(screen.buildings[b].count) - prev) * full / span);
    if (width <= 0) return 1;
    return std::min(width, full);
}

void A3_RefreshBuildings() {
    MapScreenState& s = screen;
    if (!s.refresh) return;
    s.refresh = false;
    const int before = s.mode;
    s.mode = A3_BuildingMode();
    bool changed = s.mode != before;
    for (int b = 0; b < kResBuildings; ++b) {
        if (!A3_BuildingActive(s.mode, b)) continue;
        MapBuilding& building = s.buildings[b];
        if (changed) {
            using namespace MapTables;
            const LuaRef map = Global("a3_map");
            building.show_pos = Pair(Item(Table(map, "a3_map", "res_show_pos"), b + 1));
            building.hide_pos = Pair(Item(Table(map, "a3_map", "res_hide_pos"), b + 1));
            building.count = PlayerProfile.res_show[b];
            building.icon_holder->RemoveAllChildren(false);
            building.icon_holder->AddChild(a3::Node(Numbered("a3_res_icon_%1%", b + 1)), false);
            building.complete->StartFx("noalpha");
            building.group->SetPosition(building.hide_pos.x, building.hide_pos.y, true);
        }
        if (A3_BuildingComplete(b)) {
            building.complete->StartFx("nofx");
            if (s.mode == 1) {
                s.mode = 2;
                changed = false;
            }
            continue;
        }
        bool raised = false;
        if (building.count >= Need(b, PlayerProfile.res_build[b])) {
            ++PlayerProfile.res_build[b];
            raised = true;
            if (A3_BuildingComplete(b)) {
                if (s.mode == 1) {
                    s.mode = 2;
                    raised = changed = false;
                }
                building.complete->StartFx("nofx");
            }
        }
        if ((raised || changed) && !A3_BuildingComplete(b)) ShowNextStage(b);
    }
    Save();
}

void A3_PlayResourceGain(int b, int amount, bool counted) {
    MapScreenState& s = screen;
    if (!A3_BuildingActive(A3_BuildingMode(), b)) return;
    if (!counted) PlayerProfile.res_cur[b] = AddWithinRange("res_cur", PlayerProfile.res_cur[b], amount);
    MapBuilding& building = s.buildings[b];
    const hgeVector at = building.group->GetPosition();
    const hgeVector text_at(at.x + s.gain_dx, at.y + s.gain_dy);
    if (s.gain_text) {
        s.gain_text->SetText((boost::format("+%1%") % amount).str());
        s.gain_text->SetPosition(text_at.x, text_at.y, true);
    }
    const int stars = a3::effects.Play("a3_addfx_stars", "a3_add_res_rom");
    const int stars_slot = a3::effects.SlotOf(stars);
    if (stars_slot >= 0) a3::effects.NodeAt(stars_slot)->SetPosition(text_at.x, text_at.y, true);
    const int scroll = a3::effects.Play("a3_addfx_scrool", "a3_res_addfx_scrool_main");
    const int scroll_slot = a3::effects.SlotOf(scroll);
    if (scroll_slot >= 0) a3::effects.NodeAt(scroll_slot)->SetPosition(at.x, at.y, true);
    if (s.gain_text) a3::effects.PlayCopy(s.gain_text, "a3_add_res_rom");
    building.accumulated = 0;
    s.refresh = true;
    z_engine::SoundManager::Play("g_task_open", a3::kSoundNow);
    z_engine::SoundManager::Play("a3_res_add", a3::kSoundNow);
}

void A3_OnBuildingCover(int b) {
    if (b < 0 || b >= kResBuildings || screen.hover_suppress[b]) return;
    if (card_need[b]) card_need[b]->SetText(CardNeedText(b));
    a3::PlayFx(screen.buildings[b].add_panel, "a3_res_add_app", screen.add_hide, screen.add_show);
}

void A3_OnBuildingUncover(int b) {
    if (b < 0 || b >= kResBuildings || screen.hover_suppress[b]) return;
    a3::PlayFx(screen.buildings[b].add_panel, "a3_res_add_dis", screen.add_show, screen.add_hide);
}
