/*
 * Runs the win as a chain of numbered steps, called once per frame while the win phase lasts. It
 * goes from statistics and banner, through the panels leaving and the win being recorded, to the
 * window, the prize's flight into it, the wait for a click and the request to leave the level. The
 * step, its timer and the click state live on CurrentLevel; the nodes live in g_win, which
 * LevelWinLoad must fill first because later steps reuse its title and continue line. A win
 * without a window jumps from the recording straight to leaving.
 */
#include "game/level/level_win.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/field/chain_input.h"
#include "game/field/s_am.h"
#include "game/field/s_field.h"
#include "game/level/int_battle.h"
#include "game/level/int_heroes.h"
#include "game/level/int_menu.h"
#include "game/level/int_res.h"
#include "game/level/int_tasks.h"
#include "game/level/int_timer.h"
#include "game/level/int_tool.h"
#include "game/level/int_up.h"
#include "game/level/level_sequences.h"
#include "game/level/level_stat.h"
#include "game/level/level_state.h"
#include "game/progress/awards.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/save/options.h"
#include "game/services/game_keys.h"
#include "game/services/game_random.h"
#include "game/services/transition_request.h"

using z_engine::NodePtr;
using TextPtr = boost::shared_ptr<z_engine::TextNode>;


namespace {

constexpr int kGoldItem = 8;
constexpr int kChestWork = 19;
constexpr int kAwardLastSecond = 10;
constexpr int kStatLevelTime = 5;
constexpr int kBannerMs = 2000;
constexpr int kContinueWaitMs = 100000;
constexpr int kFlightMostMs = 5000;

LevelWinNodes g_win;

z_engine::NodeFactory& Factory() { return z_engine::NodeFactory::Instance(); }
NodePtr Node(const std::string& name) { return Factory().GetNode(name); }
TextPtr Text(const std::string& name) { return Factory().GetNodeAs<z_engine::TextNode>(name); }

// This and the small helpers below accept a null node, so a node missing from the scene drops its
// part of the show and the steps still go on.
void Fx(const NodePtr& n, const std::string& fx) {
    if (n) n->StartFx(fx);
}
void Child(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->AddChild(child, true);
}
void Show(const TextPtr& t, int value) {
    if (t) t->SetText((boost::format("%1%") % value).str());
}
hgeVector PosOf(const NodePtr& n) { return n ? n->GetPosition() : hgeVector(0, 0); }

// texts.g_int_common: a missing key or table shows an empty text.
z_engine::LuaRef CommonTexts() { return z_engine::Lua::Instance().GetGlobal("texts"); }
std::string CommonText(const std::string& key) {
    try {
        const z_engine::LuaRef t = CommonTexts();
        if (!t.IsTable()) return std::string();
        const z_engine::LuaRef c = t["g_int_common"];
        return c.IsTable() ? c[key].ToString() : std::string();
    } catch (const z_engine::Lua::Error&) {
        return std::string();
    }
}
std::string WinTitle(bool first) {
    try {
        const z_engine::LuaRef t = CommonTexts();
        if (!t.IsTable()) return std::string();
        const z_engine::LuaRef c = t["g_int_common"];
        const z_engine::LuaRef list = c.IsTable() ? c["levelwin_titles"] : c;
        const int n = list.IsTable() ? list.Length() : 0;
        if (n == 0) return std::string();
        // Lua lists start at 1, hence the + 1 on the random index; a caller asking for the first
        // title gets entry 1 each time.
        return list[first ? 1 : RandomRange(0, n) + 1].ToString();
    } catch (const z_engine::Lua::Error&) {
        return std::string();
    }
}

bool Clicked() { return key_click.IsReleased(); }
bool Mode(const char* m) { return CurrentLevel.mode == m; }

// Both indices are checked because they go straight into extra_levels.
bool ValidExtra() {
    return LevelChoice.extra_group >= 0 && LevelChoice.extra_group < kExtraGroups && LevelChoice.extra_index >= 0 &&
           LevelChoice.extra_index < kExtraLevels;
}
bool ValidEditionChoice() { return LevelChoice.edition_index >= 0 && LevelChoice.edition_index < kEditionLevels; }
bool DoneStatus(int s) { return s == 2 || s == 3; }

// Runs in step 0, before PanelsWin tells the timer of the win, so the time left is read as it
// stood. Puzzle wins are marked as such and never count as won without the first hero.
void WinStatistics() {
    const std::string& m = CurrentLevel.mode;
    if (m == "puzzle")
        g_level_stat.MarkPuzzleWin();
    else if (g_level_stat.first_hero_fires == 0)
        g_level_stat.AddNozeus(1);
    const bool timed_kind = CurrentLevel.timed && m != "bonus" && m != "puzzle";
    if (timed_kind) {
        if (static_cast<int>(g_int_timer.time_left) < g_int_timer.warning_time) UnlockAwardDirect(kAwardLastSecond);
        // Whole seconds played: 120000 in total with 30500 left gives 89500 / 1000 = 89.
        AddStat(kStatLevelTime,
                static_cast<int>(static_cast<float>(g_int_timer.time_total) - g_int_timer.time_left) / 1000);
    }
    if (timed_kind && g_int_timer.gold_kept) g_level_stat.CountGoldTime();
}

void PanelsWin() {
    g_int_timer.OnLevelWin();
    g_int_menu.HideWithMask();
    g_int_up.OnLevelWin();
    g_int_tasks.OnLevelWin();
    g_heroes.OnLevelWin();
    g_int_weapon.OnLevelWin();
    if (!Mode("battle")) g_int_tool.Hide();
}

// What the profile's win reads of the level.
void FillLevelResult() {
    // The timer's OnLevelWin has already run in step 2, so it has to leave these timer fields as
    // the level ended them.
    LevelResult.task_kind = g_int_res.task_type;
    LevelResult.gold_time = g_int_timer.gold_kept;
    LevelResult.played_ms = g_int_timer.played_ms;
    LevelResult.limit_ms = g_int_timer.time_initial;
    LevelResult.chests = g_level_stat.bonus_chests;
}

// Step 3's end: the count settles, the win is recorded and the window is built (or not).
void RecordAndBuildWindow() {
    G_INT_RES& res = g_int_res;
    // Units still pending join the count first, as StartFlight later counts out this number in a
    // gold level.
    res.count += res.pending;
    res.pending = 0;
    Show(res.count_text, res.count);
    // Looked up before LevelWin() records this win; afterwards a first win could pass for a
    // repeated one.
    bool done = false;
    if (LevelChoice.extra && ValidExtra())
        done = DoneStatus(extra_levels[LevelChoice.extra_group][LevelChoice.extra_index].status);
    else if (LevelChoice.edition && ValidEditionChoice())
        done = DoneStatus(gx_levels[LevelChoice.edition_index].status);
    g_win.already_done = done;
    if (Mode("bonus")) g_level_stat.AddLevelGold(CurrentLevel.gold_earned);
    const bool shell_task = res.task_type == kShellTaskKind;
    if (!shell_task) {
        FillLevelResult();
        LevelWin();
    }
    // No window for a level from the list, an edition replay or a shell task; the shell task is
    // not recorded here either.
    const bool window = !(LevelChoice.list || (LevelChoice.edition && LevelChoice.edition_replay) || shell_task);
    // The banner has had its time: on a slow machine its effect, whose frames are capped, would
    // still run behind the window and stand alone in the scene once the window has closed.
    if (window && g_win.banner >= 0) {
        LevelFxSlots.Free(g_win.banner);
        g_win.banner = -1;
    }
    if (!window) {
        g_win.root = Node("empty");
        // Replaces the step 4 set by the caller, so flight, count and continue wait are passed
        // over and the level is left after 500 ms.
        LevelNextStep(11, 500);
        res.Hide();
        return;
    }
    const int amount = CurrentLevel.gold_earned;
    if (Mode("battle")) {
        g_win.root = Node("g_int_levelwin_monster");
        g_win.body = Text("nt_g_levelwin_monster_text");
        if (g_win.body) g_win.body->SetText(CommonText("levelwin_text_monster_01"));
        if (g_win.title) g_win.title->SetText(WinTitle(false));
        Child(g_win.root, g_win.body);
        Child(g_win.root, g_win.title);
    } else {
        // The number node depends on the digits of the amount, so the one from LevelWinLoad is
        // replaced here.
        g_win.num = Text(WinNumberName(amount));
        g_win.root = Node(WinRootName(CurrentLevel.res_uin, amount));
        g_win.body = Text("nt_g_levelwin_text");
        if (g_win.body) g_win.body->SetText(CommonText(WinBodyKey(CurrentLevel.res_uin, amount)));
        Show(g_win.num, amount);
        Fx(g_win.num, "noalpha");
        // A level already done shows no number in its window, but the node is still filled, since
        // its position is where the flight ends.
        if (!done) Child(g_win.root, g_win.num);
        Child(g_win.root, g_win.body);
        if (g_win.title) g_win.title->SetText(WinTitle(Mode("bonus")));
        Child(g_win.root, g_win.title);
    }
    Fx(g_win.root, "win_modal_app_norm");
    PlayLevelSound("win_small_app");
    LevelNextStep(4, 100);
}

// Sets up the flying prize over the collected count and chooses between step 5, which counts units
// out, and step 6, a plain wait. Step 6 is set first as the default; a gold level with units to
// count then overrides both step and time.
void StartFlight() {
    const int amount = CurrentLevel.gold_earned;
    g_win.fly_root = Node("g_levelwin_res_main");
    g_win.fly_text = Text("nt_g_levelwin_res_fly");
    g_win.fly_back = Node("g_levelwin_res_back");
    Show(g_win.fly_text, amount);
    Child(g_win.fly_root, g_win.fly_text);
    Child(g_win.fly_root, g_win.fly_back);
    // The text's position is relative to its panel, so the two are added to get its place on the
    // screen.
    const hgeVector at = PosOf(g_int_res.main) + PosOf(g_int_res.count_text);
    if (g_win.fly_root) g_win.fly_root->SetPosition(at.x, at.y, true);
    Fx(g_win.fly_root, "g_levelwin_res_fly_1");
    LevelNextStep(6, 1000);
    // A gold level's goal (tiles, jewels, phoenixes) is counted out as gold here.
    if (Mode("gold")) g_int_res.ShowGoldPrize();
    // Read after ShowGoldPrize, so that a count changed there is the one counted out.
    const int units = g_int_res.count;
    if (Mode("gold") && units > 0) {
        CurrentLevel.phase_timer.Start(1700);
        CurrentLevel.count_units = units;
        CurrentLevel.count_shown = 0;
        CurrentLevel.count_unit_ms = WinCountUnitMs(units);
        CurrentLevel.count_total_ms = CurrentLevel.count_unit_ms * units;
        CurrentLevel.count_elapsed_ms = 0;
        CurrentLevel.count_timer.Start(CurrentLevel.count_unit_ms);
        // Set directly, because LevelNextStep would restart the 1700 ms timer started above.
        CurrentLevel.step = 5;
    } else {
        // Nothing to count (no unit collected): straight on to the wait after the count.
        if (Mode("gold")) CurrentLevel.phase_timer.Start(1700);
        Fx(g_int_res.count_text, "g_int_res_completed_text_dis");
    }
    PlayLevelSound("g_levelwin_fly1");
}

// Two counters run against each other: the panel's units go down by one per count_timer period,
// while the flying gold rises with the elapsed time.
void CountStep() {
    CurrentLevelState& c = CurrentLevel;
    const int amount = c.gold_earned;
    // The step's 1700 ms run on under the count; the wait after it only has what is left.
    c.phase_timer.Update();
    c.count_elapsed_ms += EngineTime::GetDeltaMs();
    // With 50 gold and a total of 1500 ms, 600 ms gives 600 * 50 / 1500 = 20. The product is taken
    // in long long so it can't overflow, min stops a late frame from going past the amount, and a
    // total of 0 shows the full amount instead of dividing by it.
    c.count_shown = std::min(amount, c.count_total_ms > 0 ? static_cast<int>(static_cast<long long>(c.count_elapsed_ms) *
                                                                               amount / c.count_total_ms)
                                                          : amount);
    if (Clicked()) c.win_skip = 2;
    // A click kept from the banner steps (1) ends the count as well as one made here (2). With the
    // units at 0, the decrement below gives -1 and takes the closing branch, which sets the final
    // values.
    if (c.win_skip == 1 || c.win_skip == 2) {
        c.count_timer.Finish();
        c.count_units = 0;
    }
    if (c.count_timer.Update()) {
        --c.count_units;
        c.count_timer.Start(c.count_unit_ms);
        if (c.count_units <= 0) {
            c.count_units = 0;
            c.count_shown = amount;
            // The phase timer is kept running: 10 units of 150 ms use about 1500 of its 1700 ms,
            // leaving some 200 ms for step 6.
            c.step = 6;
            Fx(g_int_res.count_text, "g_int_res_completed_text_dis");
        }
        Show(g_int_res.count_text, c.count_units);
        PlayLevelSound("g_levelwin_inc");
    }
    Show(g_win.fly_text, c.count_shown);
}

// Sends the prize from where it stands to the number's place in the window. A click during the
// count or the wait after it picks the faster effect.
void FlyToWindow() {
    g_int_res.OnLevelWin();
    Fx(g_win.fly_back, "g_levelwin_res_back_dis");
    g_win.fly_tail = Node("g_levelwin_res_tail");
    Child(g_win.fly_root, g_win.fly_tail);
    Fx(g_win.fly_root, CurrentLevel.win_skip == 2 ? "g_levelwin_res_fly_2_fast" : "g_levelwin_res_fly_2");
    if (g_win.fly_root && g_win.fly_root->GetFx()) {
        const hgeVector from = PosOf(g_win.fly_root);
        const hgeVector to = PosOf(g_win.root) + PosOf(g_win.num);
        g_win.fly_root->GetFx()->Play(from.x, from.y, to.x, to.y);
    }
    PlayLevelSound("g_levelwin_fly2");
}

// A missing node or effect counts as landed, otherwise step 7 would sit out its whole time limit.
bool FlightLanded() {
    if (!g_win.fly_root) return true;
    const auto fx = g_win.fly_root->GetFx();
    return !fx || fx->IsFinished();
}

}  // namespace

const LevelWinNodes& WinNodes() { return g_win; }

// Picks among node names made for one to four digits: 0 gives 1, 250 gives 3, and 10000 still
// gives 4.
int WinDigits(int amount) {
    if (amount < 10) return 1;
    if (amount < 100) return 2;
    if (amount < 1000) return 3;
    return 4;
}

// Only gold depends on the amount: kind 3 with 250 gives "g_int_levelwin_normal_gold3". Kind 0 and
// unknown kinds get the crystal window.
std::string WinRootName(int prize_kind, int amount) {
    switch (prize_kind) {
        case 3:
            return (boost::format("g_int_levelwin_normal_gold%1%") % WinDigits(amount)).str();
        case 2:
            return "g_int_levelwin_normal_weapon";
        case 1:
            return "g_int_levelwin_normal_crash";
        case 4:
            return "g_int_levelwin_normal_object";
        default:
            return "g_int_levelwin_normal_crystal";
    }
}

std::string WinNumberName(int amount) { return (boost::format("nt_g_levelwin_num%1%") % WinDigits(amount)).str(); }

// The order of kKinds is the numbering of the prize kinds, the same as in WinRootName. Kind 2
// gives "levelwin_text_weapon_o" for 1 and "levelwin_text_weapon_m" for 3; gold has the plural key
// alone, and a kind out of range reads as crystal.
std::string WinBodyKey(int prize_kind, int amount) {
    static const char* const kKinds[] = {"crystal", "crash", "weapon", "gold", "object"};
    const char* kind = kKinds[prize_kind >= 0 && prize_kind <= 4 ? prize_kind : 0];
    if (prize_kind == 3) return "levelwin_text_gold_m";
    return std::string("levelwin_text_") + kind + (amount > 1 ? "_m" : "_o");
}

// Shares 1500 ms among the units, between 1 and 300 ms each: 10 units get 150, while 3 would get
// 500 and are held at 300. Zero or less returns early, before the division.
int WinCountUnitMs(int units) {
    if (units <= 0) return 300;
    return std::clamp(1500 / units, 1, 300);
}

// Window and flight start as the "empty" node, so LevelWinRender has something to draw before the
// later steps put the real ones in.
void LevelWinLoad() {
    g_win = LevelWinNodes{};
    g_win.root = Node("empty");
    g_win.con_root = Node("g_int_levelwin_con");
    g_win.con_text = Text("nt_g_levelwin_continue");
    g_win.num = Text("nt_g_levelwin_num1");
    g_win.title = Text("nt_g_levelwin_title");
    g_win.body = Text("nt_g_levelwin_text");
    Fx(g_win.con_text, "g_int_levelwin_con_live");
    Child(g_win.con_root, g_win.con_text);
    Fx(g_win.con_root, "noalpha");
    g_win.fly_root = Node("empty");
}

void LevelWinRelease() { g_win = LevelWinNodes{}; }

void LevelWinRender() {
    // Drawing follows this order, so the flying prize passes over the window. The nodes are also
    // updated here, so their effects advance with this call.
    for (const NodePtr& n : {g_win.root, g_win.con_root, g_win.fly_root})
        if (n) z_engine::UpdateAndDrawNode(n);
}

// The blocks stand in step order without else, so a step set with no time can run further down in
// the same call. win_skip keeps the last click: 1 from the banner or the leaving panels, 2 from
// the count or its wait, 3 from the flight or after it. Steps that take clicks test c.step first,
// so that a click is seen before the timer has run out.
void LevelWinStep() {
    CurrentLevelState& c = CurrentLevel;
    if (c.phase != kLevelWin) return;
    if (LevelStepDue(0)) {
        LevelNextStep(1, g_int_res.task_type == kShellTaskKind ? 1000 : 10);
        c.input_allowed = false;
        WinStatistics();
        CloseLevelCovers();
    }
    if (LevelStepDue(1)) {
        LevelNextStep(2, 0);
        const bool battle = Mode("battle");
        const char* banner = battle ? "nt_g_int_level_win_battle" : "nt_g_int_level_win";
        if (battle) g_int_battle.OnLevelWin();
        int extra = 0;
        if (Mode("bonus")) {
            // A working chest replaces the time for flying gold and is not added to it: the banner
            // lasts 2000 ms, 3000 with gold in flight, 4000 with a chest. In both longer cases
            // clicks stay barred through step 3 too.
            if (g_int_res.CountFlights(kGoldItem) > 0) extra = 1000;
            if (s_am.CountWork(kChestWork) > 0) extra = 2000;
            if (extra > 0) c.win_skip_allowed = false;
        }
        // Replaces the zero time given to step 2 above, which would otherwise end the banner at
        // once.
        c.phase_timer.Start(kBannerMs + extra);
        g_win.banner = LevelFxSlots.Spawn(banner);
        PlayLevelSound("g_level_win");
        PlayLevelSoundLater("g_level_win_music", 1100);
        if (battle) {
            LevelDelayedCalls.Add([] { z_engine::SoundManager::PlayMusic("music_hero", 3000, 2000); }, 1800);
        } else if (GameOptions.music_volume > 0 && GameOptions.sound_volume > 0) {
            // The level's music drops to a third of its set volume, 90 to 30 for example, and the
            // time grows with a longer banner.
            z_engine::SoundManager::SlideVolumeTemporarily(c.music_name, GameOptions.music_volume / 3, 500, extra + 3300);
        }
    }
    if (c.step == 2) {
        if (c.win_skip_allowed && Clicked()) c.win_skip = 1;
        // win_skip stays at 1 after the click, so this is repeated on the step's remaining frames,
        // and step 3 then finishes its own timer at once.
        if (c.win_skip == 1) c.phase_timer.CutTo(1000);
        if (LevelStepDue(2)) {
            LevelNextStep(3, 600);
            PanelsWin();
            S_WinDis();
        }
    }
    if (c.step == 3) {
        if (c.win_skip_allowed && Clicked()) c.win_skip = 1;
        if (c.win_skip == 1) c.phase_timer.Finish();
        if (LevelStepDue(3)) {
            // Must come before the call below, which sets the real next step: 4 after 100 ms, or
            // 11 after 500 ms without a window.
            LevelNextStep(4, 0);
            RecordAndBuildWindow();
        }
    }
    if (LevelStepDue(4)) StartFlight();
    if (c.step == 5) CountStep();
    if (c.step == 6) {
        if (Clicked()) c.win_skip = 2;
        if (c.win_skip == 2) c.phase_timer.Finish();
        if (LevelStepDue(6)) {
            LevelNextStep(7, kFlightMostMs);
            FlyToWindow();
        }
    }
    if (c.step == 7) {
        // The click doesn't shorten the flight itself; it is kept and ends the wait of step 8.
        if (Clicked()) c.win_skip = 3;
        // A flight whose effect never ends (a descriptor missing from the data) lands all the same.
        if (FlightLanded() || c.phase_timer.Update()) {
            LevelNextStep(8, 1000);
            // The window's own number takes the prize over under the burst: the flown one goes (a
            // level won before shows none of its own: the flown one stays until the close).
            if (g_win.fly_root && !g_win.already_done) g_win.fly_root->SetVisible(false);
            Fx(g_win.num, "g_levelwin_res_num_app");
            Fx(g_win.root, "g_levelwin_res_shake3");
            LevelFx.PlayAt("g_levelwin_res_win_boom", "", PosOf(g_win.root) + PosOf(g_win.num));
            PlayLevelSound("g_levelwin_place");
        }
    }
    if (c.step == 8) {
        if (Clicked()) c.win_skip = 3;
        // A click on the banner (1) doesn't count here; one made since the count began does.
        if (c.win_skip == 2 || c.win_skip == 3) c.phase_timer.Finish();
        if (LevelStepDue(8)) {
            LevelNextStep(9, kContinueWaitMs);
            Fx(g_win.con_root, "g_int_levelwin_con_app");
        }
    }
    if (c.step == 9) {
        // Without a click or the escape key the window closes by itself after 100000 ms, that is
        // 100 seconds.
        if (Clicked() || key_escape.IsReleased() || c.phase_timer.Update()) {
            LevelNextStep(10, 500);
            Fx(g_win.root, "win_modal_dis_norm");
            Fx(g_win.con_root, "g_int_levelwin_con_dis");
            // Nothing of the flight outlives the window, even when it closes before the fade.
            g_win.fly_root.reset();
            PlayLevelSound("win_normal_dis");
            return;
        }
    }
    if (LevelStepDue(10)) LevelNextStep(11, 10);
    if (LevelStepDue(11)) {
        // No block handles step 12, so the transition is requested once and nothing more happens
        // here until the phase changes.
        LevelNextStep(12, 100);
        if (LevelChoice.extra && LevelChoice.extra_replay)
            RequestTransition(TransitionId::LevelEndToLevels);
        else if (LevelChoice.edition && LevelChoice.edition_replay)
            RequestTransition(TransitionId::LevelEndToExtras);
        else
            RequestTransition(TransitionId::WinToMap);
    }
}
