/*
 * Runs the battle monster's health bar, its strikes and its fires from the "g_battle" table. Init
 * reads the numbers and fetches the nodes, so it has to come first. Update then drives two small
 * state machines, one for gathered strikes and one for the fire, and Draw cuts the bar to the hit
 * points left. The two machines are tied together: a pending strike holds back a new fire, and a
 * fire blocks the player's input until EndFire. Draw also records how much of the bar is gone,
 * which places the next damage strip.
 */
#include "game/level/int_battle.h"

#include <algorithm>
#include <string>

#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/chain_input.h"
#include "game/level/int_tasks.h"
#include "game/level/int_timer.h"
#include "game/level/int_up.h"
#include "game/level/interface.h"
#include "game/level/level_stat.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/map_tables.h"
#include "game/services/game_random.h"
#include "game/services/hero_names.h"
#include "game/services/screen_log.h"
#include "game/widgets/cover_popups.h"

G_INT_BATTLE g_int_battle;

namespace {

using z_engine::NodePtr;
using namespace MapTables;

constexpr int kShotFlightMs = 350;
constexpr int kShotLandMs = 200;
constexpr int kFailSoundsMs[] = {300, 1800, 2800, 4300};

void Sound(const std::string& name) { z_engine::SoundManager::Play(name, -1000); }

// Turns the sprite's x, y, width and height into two corners; the bar code gets the width back as
// x2 - x1.
hgeRect FrameOf(const z_engine::SpriteNode& s) {
    float x = 0, y = 0, w = 0, h = 0;
    s.sprite.GetTextureRect(&x, &y, &w, &h);
    return hgeRect(x, y, x + w, y + h);
}

// Item 1 of a per-monster list ("hp", "fire_time", ...): the game's one difficulty row.
LuaRef First(const LuaRef& t, const char* key) { return Item(Field(t, key), 1); }

}  // namespace

bool G_INT_BATTLE::Init() {
    if (CurrentLevel.mode != "battle") {
        active = false;
        return true;
    }
    active = true;
    monster_name = MonsterName(1);
    const LuaRef battle = Global("g_battle");
    const LuaRef m = Field(battle, monster_name);
    if (!m.IsTable()) ScreenLog::Error("_G_INT_BATTLE::Init: no g_battle entry [" + monster_name + "]");
    pos_show = Pair(Field(battle, "monster_pos_show"));
    pos_hide = Pair(Field(battle, "monster_pos_hide"));
    // The bar's share is hp_left / hp_max: no monster has fewer than 1 hit point.
    hp_max = std::max(First(m, "hp").ToInt(), 1);
    hp_left = hp_max;
    fire_mode = Int(m, "fire_mode");
    const LuaRef times = First(m, "fire_time");
    fire_time_min = IntAt(times, 1);
    fire_time_max = IntAt(times, 2);
    const LuaRef turns = First(m, "fire_turn");
    fire_turn_min = IntAt(turns, 1);
    fire_turn_max = IntAt(turns, 2);
    snd_strike = Text(m, "snd_strike");
    snd_fire = Text(m, "snd_fire");
    snd_fail = Text(m, "snd_fail");
    strike_damage = Int(battle, "weapon_action_damage");
    strikes = 0;
    fire_pos = Pair(Field(m, "fire_pos"));
    fire_all_max = First(m, "fire_all_max").ToInt();
    const LuaRef rows = First(m, "fire_ver");
    // The row arrays hold kRows entries, so a longer list is cut to 10 and a missing one counts as
    // no rows.
    fire_rows = std::min(rows.IsTable() ? rows.Length() : 0, kRows);
    for (int r = 0; r < kRows; ++r) {
        const LuaRef row = Item(rows, r + 1);
        const bool read = r < fire_rows;
        // Rows past fire_rows are zeroed, so nothing of an earlier level's monster stays in the
        // arrays.
        row_kind[r] = read ? IntAt(row, 1) : 0;
        // A fire holds at most 20 shots.
        row_shots[r] = read ? std::clamp(IntAt(row, 2), 0, kShots) : 0;
        row_kind_max[r] = read ? IntAt(row, 3) : 0;
        row_weight[r] = read ? IntAt(row, 4) : 0;
    }
    firing = false;
    strike_pending = false;

    auto& factory = z_engine::NodeFactory::Instance();
    main = PanelNode("g_battle_monster_main");
    cloud_node = PanelNode("g_battle_monster_cloud");
    panel = PanelNode("g_battle_monster_panel");
    progress = factory.GetNodeAs<z_engine::SpriteNode>("g_battle_monster_progress");
    progress_frame = FrameOf(*progress);
    progress_pos = progress->GetPosition();
    lost_width = 0;
    damage = factory.GetNodeAs<z_engine::SpriteNode>("g_battle_monster_damage");
    damage_frame = FrameOf(*damage);
    damage_pos = damage->GetPosition();
    monster = PanelNode("g_battle_" + monster_name);
    monster_pos = monster->GetPosition();
    for (const NodePtr& n : {cloud_node, panel, NodePtr(progress), monster}) main->AddChild(n, true);
    // The panel starts at its hidden place; Show slides it in from there.
    main->SetPosition(pos_hide.x, pos_hide.y, true);

    // Both the waiting time and the chain count are drawn, whichever of them fire_mode goes by.
    fire_time = RandomRange(fire_time_min, fire_time_max);
    fire_timer.Start(fire_time);
    fire_turns = RandomRange(fire_turn_min, fire_turn_max);
    return true;
}

// The active check matters here and in the hide methods: outside battle levels Init returns before
// it fetches main.
void G_INT_BATTLE::Show() {
    if (active) PlayPanelFx(main, "g_battle_monster_show", pos_hide, pos_show);
}

void G_INT_BATTLE::Hide() {
    if (active) PlayPanelFx(main, "g_battle_monster_hide", pos_show, pos_hide);
}

void G_INT_BATTLE::HideSlow() {
    if (active) PlayPanelFx(main, "g_battle_monster_hideslow", pos_show, pos_hide);
}

// The first strike opens a 500 ms window and later ones just raise the count, without starting the
// window again. StrikeStep settles them together when it ends. Strikes on a monster already at 0
// hit points are ignored, so the wait for its defeat cannot be disturbed.
void G_INT_BATTLE::Strike() {
    if (!active || hp_left <= 0) return;
    if (!strike_pending) {
        strikes = 1;
        strike_pending = true;
        strike_state = 0;
        strike_timer.Start(kStrikeWindowMs);
    } else {
        ++strikes;
    }
    g_interface.fx.Play("g_battle_monster_damage_1", "g_battle_monster_damage_1");
    PlayPanelFx(monster, "g_battle_strike_monster", monster_pos, monster_pos);
    Sound(snd_strike);
}

void G_INT_BATTLE::Update() {
    if (!active) return;
    StrikeStep();
    // A fire begun this frame prepares from the next one on.
    if (firing)
        FireStep();
    else
        FireTrigger();
}

// Works in two states on one timer: state 0 waits for the strike window and takes off the hit
// points, state 1 waits out the defeat and then sets the level's goal. strike_pending stays true
// through both, which also keeps FireTrigger quiet while the monster is falling.
void G_INT_BATTLE::StrikeStep() {
    if (!strike_pending || !strike_timer.Update()) return;
    if (strike_state == 1) {
        strike_pending = false;
        strikes = 0;
        CurrentLevel.goal_reached = true;
        return;
    }
    // Three strikes of 10 against hp_max 200 lose 30 points, 15 percent; on a bar 100 wide the
    // strip is 15 wide.
    const int lost = strike_damage * strikes;
    const float p = static_cast<float>(lost) * 100.0f / static_cast<float>(hp_max);
    const float w = (progress_frame.x2 - progress_frame.x1) * p / 100.0f;
    // The bar empties from its left end, so the strip begins where the part already lost stops.
    // lost_width is from the last Draw, before this loss is taken off.
    damage->SetPosition(damage_pos.x + lost_width, damage_pos.y, true);
    damage->sprite.SetTextureRect(damage_frame.x1 + lost_width, damage_frame.y1, w, damage_frame.y2 - damage_frame.y1, true);
    g_interface.fx.PlayCopy(damage, "g_battle_monster_damage_2");
    hp_left -= lost;
    if (hp_left <= 0) {
        hp_left = 0;
        strike_state = 1;
        strike_timer.Start(kDefeatMs);
        PlayPanelFx(monster, "g_battle_monster_fail", monster_pos, monster_pos);
        // The calls run later, so each carries its own copy of the sound's name instead of reading
        // the member then.
        const std::string fail = snd_fail;
        for (int ms : kFailSoundsMs) LevelDelayedCalls.Add([fail] { Sound(fail); }, ms);
        return;
    }
    strike_pending = false;
    strikes = 0;
}

// Begins a fire when one is due and the level is calm: no strike pending, weapon idle, level timer
// running and goal not yet reached. Mode 0 goes by time and mode 1 by the number of chains made;
// with another mode no fire comes due.
void G_INT_BATTLE::FireTrigger() {
    if (strike_pending || firing || g_int_weapon.busy || !g_int_timer.running || CurrentLevel.goal_reached ||
        !IsLevelIdle())
        return;
    bool due = false;
    if (fire_mode == 0) due = fire_timer.Update();
    else if (fire_mode == 1) due = g_level_stat.chains >= fire_turns;
    // A chain being drawn holds a due fire until it ends.
    if (!due || s_input.selecting) return;
    fire_time = RandomRange(fire_time_min, fire_time_max);
    fire_timer.Start(fire_time);
    fire_turns = RandomRange(fire_turn_min, fire_turn_max);
    // Counting starts again with each fire: with fire_turns at 3, the next one is due after three
    // more chains.
    g_level_stat.chains = 0;
    firing = true;
    fire_stage = 0;
    stage_timer.Start(kPrepareMs);
    CurrentLevel.input_allowed = false;
}

// Gives back the input that FireTrigger took, so each way out of a fire has to pass through here.
void G_INT_BATTLE::EndFire() {
    firing = false;
    CurrentLevel.input_allowed = true;
}

// Stage 0 waits out the preparation and picks targets; stage 1 moves each shot from waiting (0)
// through flight (1) to landed (2). The fire ends once no targeted shot is short of state 2.
void G_INT_BATTLE::FireStep() {
    if (fire_stage == 0) {
        if (!stage_timer.Update()) return;
        fire_stage = 1;
        if (!PickTargets()) {
            fire_stage = 0;
            EndFire();
            return;
        }
        g_interface.fx.PlayAt("g_battle_firemain", "g_battle_firemain", fire_pos);
        Sound(snd_fire);
        Sound("g_battle_fire");
        return;
    }
    bool landed = true;
    for (int i = 0; i < shots; ++i) {
        // Shots without a target do not hold up the end. With no shots at all the loop is empty
        // and the fire ends on the frame after its effect starts.
        if (shot_target[i] < 0) continue;
        if (shot_state[i] == 0 && shot_timer[i].Update()) {
            shot_state[i] = 1;
            shot_timer[i].Start(kShotFlightMs);
            Sound("g_battle_fire_element");
        } else if (shot_state[i] == 1 && shot_timer[i].Update()) {
            shot_state[i] = 2;
            shot_timer[i].Start(kShotLandMs);
        }
        if (shot_state[i] != 2) landed = false;
    }
    if (landed) EndFire();
}

// Walks the running sum of the weights. With weights 50, 30 and 20, a draw of 60 passes 50 and
// stops at 80, giving variant 1. A draw that no sum exceeds, as when all weights are 0, gives
// variant 0.
int G_INT_BATTLE::RowFor(int r) const {
    int sum = 0;
    for (int v = 0; v < fire_rows; ++v) {
        sum += row_weight[v];
        if (sum > r) return v;
    }
    return 0;
}

bool G_INT_BATTLE::PickTargets() {
    if (!active) return false;
    int total = 0;
    for (int v = 0; v < fire_rows; ++v) total += row_weight[v];
    const int v = RowFor(RandomRange(0, total));
    shots = row_shots[v];
    // The limit itself is already too many: with fire_all_max 6 and an empty board, 5 shots pass
    // and 6 are refused. This tests the variant's full number, before the cut below.
    if (CountTargets(-1) + shots >= fire_all_max) return false;
    target_kind = row_kind[v];
    const int n = CountTargets(target_kind);
    if (n >= row_kind_max[v]) return false;
    // Cuts the shots to the room left for the kind: 5 shots with a limit of 3 and none placed
    // become 3.
    shots = std::min(shots, row_kind_max[v] - n);
    // The board offers no candidate cells for any kind yet.
    const int candidates = 0;
    if (candidates < shots) return false;
    for (int i = 0; i < kShots; ++i) shot_target[i] = -1;
    // Reached just when the fire goes ahead, so a fire called off leaves the open pop-ups alone.
    InterfaceCoverSet.HideAll();
    HeroesCoverSet.HideAll();
    G_INT_TASKS::HideCovers();
    return true;
}

void G_INT_BATTLE::Draw() {
    if (!active || !main) return;
    const float full = progress_frame.x2 - progress_frame.x1;
    float v = static_cast<float>(hp_left) * full / static_cast<float>(hp_max);
    // At least one unit of the bar stays drawn, even at 0 hit points.
    if (v <= 0) v = 1;
    if (v > full) v = full;
    const float lost = full - v;
    // Cutting the texture from the left and moving the sprite right by the same amount keeps the
    // right end still. At 150 of 200 points on a bar 100 wide, 75 are drawn, shifted by 25.
    progress->sprite.SetTextureRect(progress_frame.x1 + lost, progress_frame.y1, v, progress_frame.y2 - progress_frame.y1,
                                    true);
    progress->SetPosition(progress_pos.x + lost, progress_pos.y, false);
    lost_width = lost;
    z_engine::UpdateAndDrawNode(main);
}
