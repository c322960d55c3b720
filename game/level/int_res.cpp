/*
 * Counts the level's goal on a panel beside the board. AddFly books the earned gold and launches a
 * piece, FlightStep carries it to the panel and hands its amount to AddGold, and CountStep moves
 * that amount from `pending` to `count` in timed steps until ReachGoal marks the level's goal as
 * reached. Tick drives flights and counting, so it has to run every frame. Init must come first,
 * with the board's start counts ready, because a goal of 0 may be taken from them.
 */
#include "game/level/int_res.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_field.h"
#include "game/field/s_geom.h"
#include "game/level/int_timer.h"
#include "game/level/interface.h"
#include "game/level/level_stat.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/progress/current_level.h"
#include "game/save/map_tables.h"
#include "game/services/geometry.h"
#include "game/services/screen_log.h"
#include "game/services/wide_layout.h"
#include "game/services/window_registry.h"

G_INT_RES g_int_res;

namespace {

using z_engine::NodePtr;
using namespace MapTables;

constexpr int kLaterSoundMs = 400;
constexpr int kAddSoundMs = 1000;

boost::shared_ptr<z_engine::TextNode> Text(const std::string& name) {
    return z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(name);
}

std::string Numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

void Sound(const std::string& name) { z_engine::SoundManager::Play(name, -1000); }

void SoundLater(const std::string& name) {
    // The name is captured by value because the call runs 400 ms later, when the caller's string
    // may be gone.
    LevelDelayedCalls.Add([name] { Sound(name); }, kLaterSoundMs);
}


// Ties a task type to its panel and icon nodes and to the piece kind whose start count can stand
// in for a goal of 0.
struct TaskLook {
    int type;
    int start_kind;  // -1: no default goal
    const char* main;
    const char* icon;
};
// Rows are found by their `type` value and not by position, so gaps in the numbering do no harm.
constexpr TaskLook kLooks[] = {
    {0, ElId::kTile, "g_int_res_main_gold", "g_int_res_icon_tile"},
    {1, ElId::kGem, "g_int_res_main_gold", "g_int_res_icon_gem"},
    {3, -1, "g_int_res_main_gold", "g_int_res_icon_gold"},
    {4, ElId::kPhoenix, "g_int_res_main_gold", "g_int_res_icon_phoenix"},
    {9, ElId::kEHidden, "g_int_res_main_weapon", "g_int_res_icon_ehidden"},
    {10, ElId::kPlant, "g_int_res_main_crash", "g_int_res_icon_plant"},
    {11, ElId::kLaureal, "g_int_res_main_object", "g_int_res_icon_laureal"},
    {12, ElId::kExtra, "g_int_res_main_puzzle", "g_int_res_icon_extra"},
    {13, ElId::kCrystal, "g_int_res_main_crystal", "g_int_res_icon_crystal"},
    {14, ElId::kShell, "g_int_res_main_shell", "g_int_res_icon_shell_1"},
};

const TaskLook* LookOf(int type) {
    for (const TaskLook& l : kLooks)
        if (l.type == type) return &l;
    // Callers must handle null: a type without a row gets "empty" nodes and no default goal.
    return nullptr;
}

// The level's task: its type and goal; false, with 0 and 0, without an entry (logged when `log`).
bool ReadLevelTask(int& type, int& goal, bool log) {
    type = 0;
    goal = 0;
    const LuaRef table = Global("levels_task");
    // Only the first item of the level's entry is read.
    const LuaRef item = Item(Field(table, CurrentLevel.name), 1);
    if (!item.IsTable()) {
        // Without its task the level has goal 0, which the panel never reaches.
        if (log && table.IsTable()) ScreenLog::Error("_G_INT_RES::Init: no levels_task entry [" + CurrentLevel.name + "]");
        return false;
    }
    type = Int(item, "type");
    goal = Int(item, "num");
    return true;
}

// A goal of 0 of a kind that counts pieces is the number of them on the boards at the start.
int GoalWithStartCount(int type, int goal) {
    // With type 1, a goal of 0 and 12 gems at the start, the result is 12; a goal of 5 stays 5.
    // The bounds test keeps the kind inside start_count.
    const TaskLook* look = LookOf(type);
    if (goal == 0 && look && look->start_kind >= 0 && look->start_kind < kElKinds)
        return s_field.start_count[look->start_kind];
    return goal;
}

}  // namespace

// True when the task counts pieces but the boards hold none at the start, for example type 1 with
// "num" 0 and no gems. A missing task entry, or a type that has no piece kind, gives false.
bool LevelGoalCountsNothing() {
    // A battle is won by its fight whatever the panel counts.
    if (CurrentLevel.mode == "battle") return false;
    int type = 0, goal = 0;
    if (!ReadLevelTask(type, goal, false)) return false;
    const TaskLook* look = LookOf(type);
    return look && look->start_kind >= 0 && GoalWithStartCount(type, goal) <= 0;
}

void G_INT_RES::ReadTask() { ReadLevelTask(task_type, goal, true); }

bool G_INT_RES::Init() {
    add_sound_latch = false;
    add_sound_ms = 0;
    count = 0;
    ReadTask();
    const TaskLook* look = LookOf(task_type);
    // ReadTask stores the goal as the table has it, so the start count is put in here, before the
    // prize and the text use it.
    goal = GoalWithStartCount(task_type, goal);

    // Task type 14 gets its own panel and icon only in the shell and puzzle modes; elsewhere both
    // stay "empty".
    const bool shell_look = CurrentLevel.mode == "shell" || CurrentLevel.mode == "puzzle";
    main = PanelNode("empty");
    if (CurrentLevel.mode == "battle") main->SetVisible(false);
    if (look && (look->type != 14 || shell_look)) main = PanelNode(look->main);
    back_node = PanelNode("g_int_res_back");
    icon = PanelNode(look && (look->type != 14 || shell_look) ? look->icon : "empty");
    count_text = Text("nt_g_int_res");
    completed_text = Text("nt_g_int_res");
    completed_text->SetVisible(false);
    const hgeVector& hide = InLevelPanelPositions.res_hide.pos;
    main->SetPosition(hide.x, hide.y, true);

    const LuaRef g = Global("g_interface");
    // The goal itself is the prize unless one of the next lines replaces it. With 20 tiles to
    // collect and a "gold_tile" of 5, it would be 100; type 3 has a fixed prize whatever its goal.
    CurrentLevel.prize = goal;
    if (task_type == 0) CurrentLevel.prize = goal * Int(g, "gold_tile");
    if (task_type == 1) CurrentLevel.prize = goal * Int(g, "gold_gem");
    if (task_type == 4) CurrentLevel.prize = goal * Int(g, "gold_phoenix");
    if (task_type == 3) CurrentLevel.prize = 2000;

    prize_text = Text("nt_g_int_task_prize");
    coins_box_text.clear();
    // A Lua error while reading the text is swallowed and leaves coins_box_text empty, so the
    // level still loads.
    try {
        const LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
        const LuaRef common = texts.IsTable() ? texts["g_int_common"] : texts;
        if (common.IsTable()) coins_box_text = common["coins_box"].ToString();
    } catch (const z_engine::Lua::Error&) {
    }
    for (const NodePtr& n : {back_node, icon, NodePtr(count_text), NodePtr(completed_text)}) main->AddChild(n, true);
    UpdateText();

    pending = 0;
    pending_ms = 0;
    need_num_res_time = Int(g, "need_num_res_time");
    need_num_res_d = Int(g, "need_num_res_d");
    // Flights left from an earlier level are dropped, so they cannot land in the new count.
    for (ResFlight& f : flights) f = ResFlight{};
    // These nodes serve as templates: AddFly clones one for each flight, so several can be in the
    // air together.
    for (int i = 0; i < 5; ++i) plant_nodes[i] = PanelNode(Numbered("s_plant_%1%", i + 1));
    for (int i = 0; i < 2; ++i) crystal_nodes[i] = PanelNode(Numbered("s_crystal_fly_%1%", i + 1));
    shown = false;
    UpdateWide();
    return true;
}

void G_INT_RES::Show() {
    // Set before the slide starts, because UpdateWide reads it to choose the end point.
    shown = true;
    PlayPanelFx(main, "g_int_res_show", InLevelPanelPositions.res_hide.pos, InLevelPanelPositions.res_show.pos);
}

void G_INT_RES::Hide() {
    shown = false;
    PlayPanelFx(main, "g_int_res_hide", InLevelPanelPositions.res_show.pos, InLevelPanelPositions.res_hide.pos);
}

void G_INT_RES::UpdateWide() {
    if (!main) return;
    main->StartFx("nofx");
    const hgeVector& p = shown ? InLevelPanelPositions.res_show.pos : InLevelPanelPositions.res_hide.pos;
    main->SetPosition(p.x, p.y, true);
}

// In battle mode the panel is not slid in, and OnLevelFail and OnLevelWin skip the slide out to
// match.
void G_INT_RES::OnLevelStart() {
    if (CurrentLevel.mode != "battle") Show();
}
void G_INT_RES::OnLevelRestart() { OnLevelStart(); }
void G_INT_RES::OnLevelFail() {
    if (CurrentLevel.mode != "battle") Hide();
}
void G_INT_RES::OnLevelWin() { OnLevelFail(); }

// Only starts the effects and raises `pending`; the shown number changes later, in CountStep.
void G_INT_RES::AddGold(int amount) {
    if (icon) icon->StartFx("g_int_icon_gold_add");
    if (count_text) count_text->StartFx("g_int_text_res_add");
    pending += amount;
}

void G_INT_RES::UpdateText() {
    if (!count_text) return;
    // Type 3 shows the bare count, such as "7"; the others show it against the goal, such as
    // "7/20".
    if (task_type == 3)
        count_text->SetText((boost::format("%1%") % count).str());
    else
        count_text->SetText((boost::format("%1%/%2%") % count % goal).str());
}

void G_INT_RES::Tick() {
    if (add_sound_latch) {
        // The latch opens once more than 1000 ms have passed, so pieces landing close together
        // share one sound.
        add_sound_ms += EngineTime::GetDeltaMs();
        if (add_sound_ms > kAddSoundMs) add_sound_latch = false;
    }
    // Flights go first, so an amount that lands in this tick can already be counted in it.
    FlightStep();
    if (pending > 0) CountStep();
}

// Moves `pending` into `count` by one step per need_num_res_time. With a time of 50 and 120 ms
// gathered, two steps are taken and 20 ms are kept for the next call.
void G_INT_RES::CountStep() {
    pending_ms += EngineTime::GetDeltaMs();
    // A step below 1 counts 1, and a step time of 0 or less counts all that is pending at once:
    // with both at 0 the loop would never end.
    const int step = need_num_res_d < 1 ? 1 : need_num_res_d;
    bool closing = need_num_res_time <= 0;
    while (!closing && pending_ms > need_num_res_time) {
        pending_ms -= need_num_res_time;
        count += step;
        pending -= step;
        UpdateText();
        // Reaching the goal also ends the stepping, and all that is left is then added at once.
        // With a goal of 0 this happens after the first step.
        if (pending <= 0 || count >= goal) closing = true;
    }
    if (!closing) return;
    // Also corrects an overshoot, as `pending` may be negative here. With 5 pending and a step of
    // 3, two steps add 6 and leave -1, so the count ends 5 higher.
    count += pending;
    pending = 0;
    pending_ms = 0;
    UpdateText();
    // A goal of 0 can never be completed, however high the count climbs.
    if (goal > 0 && count >= goal) ReachGoal();
}

void G_INT_RES::ReachGoal() {
    // The last step may have passed the goal, so the count is cut back: 22 of 20 is shown as 20.
    count = goal;
    CurrentLevel.goal_reached = true;
    // The level timer stops here, so time cannot run out after the goal has been met.
    g_int_timer.frozen = true;
    if (CurrentLevel.mode == "puzzle") CurrentLevel.input_allowed = false;
    completed_icon = PanelNode("g_int_res_icon_completed");
    complete_fx = PanelNode("g_int_res_complete_effect");
    main->AddChild(completed_icon, true);
    main->AddChild(complete_fx, true);
    completed_text->SetText((boost::format("%1%") % count).str());
    // The final number sits on a text of its own, which appears while the running count plays its
    // vanishing effect.
    completed_text->SetVisible(true);
    completed_text->StartFx("g_int_res_completed_text_app");
    count_text->StartFx("g_int_res_completed_text_dis");
    Sound("g_task_complete");
}

// Turns the panel from the goal display into a gold display by swapping the task's icon, and the
// completed one if there is one, for the gold icon.
void G_INT_RES::ShowGoldPrize() {
    if (!main) return;
    for (NodePtr* n : {&icon, &completed_icon}) {
        if (*n) main->RemoveChild(*n, true);
        n->reset();
    }
    // The goal's final count stood where the prize is counted.
    if (completed_text) completed_text->SetVisible(false);
    icon = PanelNode("g_int_res_icon_gold");
    main->AddChild(icon, true);
    icon->StartFx("g_int_icon_gold_add");
}

// Gives a factor for a flight from its distance to the panel's number: k1 up to len1, k2 from len2
// on, and linear between. With lengths 100 and 500 and factors 1 and 2, a distance of 300 gives 1
// + 200 * 1 / 400 = 1.5.
float G_INT_RES::FlightFactor(const hgeVector& p) {
    const LuaRef g = Global("g_interface");
    const LuaRef lens = Field(g, "tile_fly_pause_len");
    const LuaRef ks = Field(g, "tile_fly_pause_k");
    const float len1 = FloatAt(lens, 1), len2 = FloatAt(lens, 2);
    const float k1 = FloatAt(ks, 1), k2 = FloatAt(ks, 2);
    const hgeVector& to = InLevelPanelPositions.res_num.pos;
    const float d = static_cast<float>(IntDistanceF(p.x, p.y, to.x, to.y));
    float k = k1 + (d - len1) * (k2 - k1) / (len2 - len1);
    // These two tests also cover equal lengths, where the division above has a zero divisor: any
    // distance then meets one of them and the quotient is overwritten.
    if (d <= len1) k = k1;
    if (d >= len2) k = k2;
    return k;
}

void G_INT_RES::StartMain(ResFlight& f, const hgeVector& from) {
    const int slot = g_interface.fx.SlotOf(f.fx_id);
    // Without a slot for this id there is no effect to adjust, and the flight goes on without the
    // factor.
    if (slot == -1) return;
    if (const auto effect = g_interface.fx.NodeAt(slot)->GetFx()) effect->SetStartDelay(100000, FlightFactor(from));
}

// Takes the first free flight slot for a collected piece. The gold is added to gold_earned at
// launch, while the panel's count waits until the flight lands. Kinds 1, 6 and 8 go straight to
// the main flight (stage 1); the others first play a start effect on a node of their own (stage
// 0).
void G_INT_RES::AddFly(int kind, int amount, float x, float y, int index, int, int) {
    int s = 0;
    while (s < kFlights && flights[s].used) ++s;
    if (s == kFlights) return;
    ResFlight& f = flights[s];
    f.used = true;
    f.amount = amount;
    f.kind = kind;
    f.stage = 1;
    f.fx_id = -1;
    const hgeVector from(x, y);
    const hgeVector& to = InLevelPanelPositions.res_num.pos;
    const LuaRef g = Global("g_interface");
    switch (kind) {
        case 1:
        case 6:
        case 8: {
            const char* node = "s_gold_fly";
            const char* fx = "g_fly_res_main_fast";
            const char* sound = "g_chest_prize";
            if (kind == 1) {
                // One tile counts as one piece towards the goal whatever amount was passed; its
                // worth in gold is added separately on the next line.
                f.amount = 1;
                CurrentLevel.gold_earned += Int(g, "gold_tile");
                node = nullptr;
                fx = "g_fly_tile_main";
                sound = "g_tile_collect";
            } else if (kind == 6) {
                f.amount = 1;
                CurrentLevel.gold_earned += Int(g, "gold_phoenix");
                node = "s_phoenix_fly";
                fx = "g_fly_phoenix_main";
                sound = "g_phoenix_collect";
            } else {
                // In bonus mode the passed amount is replaced before it is booked, so earned gold,
                // statistics and panel all use the same number.
                if (CurrentLevel.mode == "bonus") f.amount = NextBonusGold();
                CurrentLevel.gold_earned += f.amount;
                g_level_stat.AddGold(f.amount);
            }
            // A null node name means a tile, whose node is chosen by index: 3 gives
            // "s_tile_fly_3".
            const std::string name = node ? std::string(node) : Numbered("s_tile_fly_%1%", index);
            f.fx_id = g_interface.fx.PlayFromTo(name, fx, from, to);
            StartMain(f, from);
            Sound(sound);
            break;
        }
        default: {
            f.stage = 0;
            f.amount = 1;
            // A gem brings its gold value, any other kind in this branch 1 gold.
            CurrentLevel.gold_earned += kind == 3 ? Int(g, "gold_gem") : 1;
            const char* start = "g_fly_res_start";
            if (kind == 2) {
                f.node = PanelNode("s_ehidden_fly");
                start = "g_fly_ehidden_start";
            } else if (kind == 3) {
                f.node = PanelNode(Numbered("s_gem_fly_%1%", index));
            } else if (kind == 4) {
                f.node = PanelNode("s_laureal_fly");
            } else if (kind == 5) {
                f.node = PanelNode("s_extra_fly");
            } else if (kind == 7) {
                // Skins outside the panel's plant and crystal nodes take the nearest one.
                const int i = std::min(std::max(index, 1), 5) - 1;
                f.node = plant_nodes[i] ? plant_nodes[i]->CloneNode(true) : PanelNode("empty");
                f.extra_node = PanelNode("s_plant_fly");
                f.node->AddChild(f.extra_node, true);
                start = "g_fly_plant_start";
            } else {
                // The index is clamped to 1..2 and then made zero-based, so 0 and 1 give node 0,
                // while 2 and above give node 1.
                const int i = std::min(std::max(index, 1), 2) - 1;
                f.node = crystal_nodes[i] ? crystal_nodes[i]->CloneNode(true) : PanelNode("empty");
                start = "g_fly_crystal_start";
            }
            PlayPanelFx(f.node, start, from, to);
            if (kind == 3) g_level_stat.AddGem(1);
            if (kind == 2)
                Sound("g_weapon_found");
            else if (kind >= 3 && kind <= 5)
                SoundLater("g_gem_collect");
            else
                Sound("g_gem_collect");
            break;
        }
    }
}

// Moves each used flight on: a finished start effect leads to the main flight, and a finished main
// flight frees the slot and delivers its amount.
void G_INT_RES::FlightStep() {
    for (ResFlight& f : flights) {
        if (!f.used) continue;
        if (f.stage == 0 && IsNodeFxDone(f.node)) {
            f.stage = 1;
            // The main flight begins where the start effect left the node, so the piece does not
            // jump.
            const hgeVector p = f.node->GetPosition();
            f.fx_id = g_interface.fx.PlayCopyFromTo(f.node, f.kind == 2 ? "g_fly_ehidden_main" : "g_fly_res_main", p,
                                                    InLevelPanelPositions.res_num.pos);
            StartMain(f, p);
        }
        // Not an else branch: a flight that has just entered stage 1 is tested in the same pass.
        if (f.stage == 1 && g_interface.fx.IsDone(f.fx_id)) {
            f.used = false;
            AddGold(f.amount);
            if (!add_sound_latch) {
                Sound("a3_res_add");
                add_sound_latch = true;
                add_sound_ms = 0;
            }
        }
    }
}

// Counts flights in both stages, so a piece still playing its start effect is included.
int G_INT_RES::CountFlights(int kind) const {
    int n = 0;
    for (const ResFlight& f : flights) n += f.used && f.kind == kind;
    return n;
}

bool G_INT_RES::AnyFlight() const {
    for (const ResFlight& f : flights)
        if (f.used) return true;
    return false;
}

void G_INT_RES::Draw() {
    // Only stage 0 nodes are drawn here; from stage 1 on, the interface's effect set holds the
    // flying copy. They are drawn before the panel, which therefore covers them where they
    // overlap.
    for (const ResFlight& f : flights)
        if (f.used && f.stage == 0) z_engine::UpdateAndDrawNode(f.node);
    if (main) z_engine::UpdateAndDrawNode(main);
}

void G_INT_RES::ShowChestPrize(int kind, int amount, float x, float y) {
    // Only kind 0 gets a prize text, and in battle mode there is none at all.
    if (CurrentLevel.mode == "battle" || kind != 0) return;
    boost::format f(coins_box_text);
    // With the error bits off, a text that has no placeholder for the amount is shown as it is
    // instead of raising an exception.
    f.exceptions(boost::io::no_error_bits);
    prize_text->SetText((f % amount).str());
    const LuaRef d = Field(Global("g_interface"), "dpos_chest_prize_text");
    // The text is shifted from the given point by the two numbers of "dpos_chest_prize_text", x
    // first; the effect and the text copy share that point.
    const hgeVector at(x + static_cast<float>(IntAt(d, 1)), y + static_cast<float>(IntAt(d, 2)));
    g_interface.fx.PlayAt("sunduk_prize_effect1", "", at);
    g_interface.fx.PlayCopyFromTo(prize_text, "g_int_score_add_box", at, hgeVector(0, 0));
}
