/*
 * Carries out a fired hero power over several frames. Fire stores the hero, slot and rank and
 * prepares one of three courses: a timed remix of chips (h01), a strike aimed with the mouse (h02)
 * or a volley of shots at chosen cells (h03 to h07). Update then drives that course through
 * `stage` or the per-shot stages, and Render draws its markers and flying effects. Each course
 * ends by calling FireDone and then Stop, so the done hook still finds `active` true. The board is
 * changed through the current field and the animation manager.
 */
#include "game/field/s_power.h"

#include <algorithm>
#include <cmath>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gen.h"
#include "game/field/s_gf.h"
#include "game/save/game_data.h"
#include "game/services/game_keys.h"
#include "game/services/game_random.h"
#include "game/services/screen_log.h"

using z_engine::NodeFactory;
using z_engine::NodePtr;

S_POWER s_power;

namespace {

// The four waits of the remix run one after another, 10 + 1600 + 10 + 600 = 2220 ms plus frame
// rounding.
constexpr int kMixStartMs = 10;
constexpr int kMixLeaveMs = 1600;
constexpr int kMixSwapMs = 10;
constexpr int kMixArriveMs = 600;
// Shots and strikes come in from above the board, 30 degrees off the vertical.
constexpr float kSlant = 0.5236f;
constexpr float kAboveTop = 50.0f;
constexpr float kHalfRow = 31.0f;

S_GF& Field() { return s_gf[cur_field]; }

void Sound(const std::string& name) { z_engine::SoundManager::Play(name, -1000); }

NodePtr Node(const std::string& name) { return NodeFactory::Instance().GetNode(name); }

// A null template gives a basic node instead, so SetMarks can position its new marker without a
// null test.
NodePtr Clone(const NodePtr& node) { return node ? node->CloneNode(true) : NodeFactory::CreateBasicNode(); }

// The start lies 50 above the screen's top edge, shifted left by the slant. For a target at (300,
// 200) the shift is tan(30 degrees) * 250, about 144, so the start is about (156, -50).
hgeVector StartAbove(const hgeVector& target) {
    return hgeVector(target.x - std::tan(kSlant) * (target.y + kAboveTop), -kAboveTop);
}

// A missing node or effect counts as finished, so a power whose graphics are absent moves on
// instead of waiting for ever.
bool FxDone(const NodePtr& node) {
    const auto fx = node ? node->GetFx() : nullptr;
    return !fx || fx->IsFinished();
}

// StartFx has to come first: GetFx is then asked for the running effect, which receives both end
// points.
void PlayFrom(const NodePtr& node, const std::string& fx, const hgeVector& from, const hgeVector& to) {
    if (!node) return;
    node->StartFx(fx);
    node->SetPosition(from.x, from.y, false);
    if (const auto effect = node->GetFx()) effect->Play(from.x, from.y, to.x, to.y);
}

// The kind a shot power aims at and the cover mode of its count; kind 0 for the other heroes.
struct ShotTarget {
    int kind;
    int cover;
};

// The same kind and cover go to the count and to FindNthEl in StartShots, because the index drawn
// from the count is looked up with them. Kind 0 doubles as the sign that a hero does not shoot.
ShotTarget TargetOf(const std::string& hero) {
    if (hero == "h03" || hero == "h06") return {ElId::kFirestone, 1};
    if (hero == "h04") return {ElId::kBlackChip, 1};
    if (hero == "h05") return {ElId::kCloud, 0};
    if (hero == "h07") return {ElId::kMono, 1};
    return {0, 0};
}

bool IsShotHero(const std::string& hero) { return TargetOf(hero).kind != 0; }

// Turns rank 1 to 3 into array index 0 to 2. Ranks outside that range use the nearest end: 0 gives
// 0 and 5 gives 2.
int RankIndex(int rank) { return std::clamp(rank, 1, 3) - 1; }

}  // namespace

// Clearing `loaded` makes the next h02 power fetch its templates from the node factory again.
void S_POWER::Init() {
    ++init_calls;
    active = false;
    loaded = false;
}

int S_POWER::CountTargets(const std::string& hero_id) const {
    const ShotTarget t = TargetOf(hero_id);
    if (t.kind == 0) return 0;
    return Field().CountElFree(t.kind, 0, t.cover, true);
}

// Runs the optional start hook when something is launched: once for the h02 strike, at the click,
// and once for every shot of a volley. The h01 remix does not call it.
void S_POWER::FireStart() {
    ++fire_start_calls;
    if (fire_start_hook) fire_start_hook(slot);
}

void S_POWER::FireDone() {
    ++fire_done_calls;
    if (fire_done_hook) fire_done_hook(slot);
}

void S_POWER::Fire(const std::string& hero_id, int slot_index, int hero_rank) {
    active = true;
    hero = hero_id;
    slot = slot_index;
    rank = hero_rank;
    stage = 0;
    if (hero == "h01") {
        timer.Start(kMixStartMs);
    } else if (hero == "h02") {
        // The templates are fetched at the first h02 power after Init and kept; each use works on
        // a clone.
        if (!loaded) {
            marker_node = Node("g_h02_marker");
            for (int i = 0; i < 3; ++i) {
                fire_templates[i] = Node((boost::format("g_h02_fire_%1%") % (i + 1)).str());
                expl_templates[i] = Node((boost::format("g_h02_expl_%1%") % (i + 1)).str());
            }
            loaded = true;
        }
        fire_node = Clone(fire_templates[RankIndex(rank)]);
        aim_col = aim_row = -1;
        // Rank 1 aims with area mode 0 and rank 3 with mode 3. Rank 2 begins with mode 1, and
        // UpdateAim then switches between 1 and 2 by the mouse position.
        area_mode = rank == 1 ? 0 : rank == 2 ? 1 : 3;
        for (bool& used : marker_used) used = false;
        for (auto& column : marks)
            for (int& m : column) m = -1;
        for (auto& column : area)
            for (int& v : column) v = -1;
    } else if (IsShotHero(hero)) {
        StartShots();
    } else {
        // An unknown hero has nothing to fire; it ends at its first update.
        shot_count = 0;
    }
}

// Picks all targets when the power is fired and stores each shot's element, cell, path and delay,
// so UpdateShots only has to play them out.
void S_POWER::StartShots() {
    shot_fire_template = Node((boost::format("g_%1%_fire") % hero).str());
    shot_expl_template = Node((boost::format("g_%1%_expl") % hero).str());
    shot_count = 0;
    timeout_min = timeout_max = 0;
    // The game data gives the shots per rank and the pause between two shots; without them the
    // power fires nothing and ends.
    try {
        const z_engine::LuaRef heroes = GameData().GetGlobal("g_heroes");
        const z_engine::LuaRef entry = heroes.IsTable() ? heroes[hero] : heroes;
        if (!entry.IsTable() || !entry["fire_num"].IsTable() || !entry["fire_timeout"].IsTable()) {
            ScreenLog::Error((boost::format("_S_POWER::Fire: g_heroes.%1% has no fire_num or fire_timeout") % hero).str());
        } else {
            // Lua tables count from 1, so the rank is the index into fire_num as it stands, and
            // entries 1 and 2 of fire_timeout are the shortest and longest pause.
            shot_count = entry["fire_num"][rank].ToInt();
            timeout_min = entry["fire_timeout"][1].ToInt();
            timeout_max = entry["fire_timeout"][2].ToInt();
        }
    } catch (const z_engine::Lua::Error&) {
        ScreenLog::Error((boost::format("_S_POWER::Fire: g_heroes.%1% is broken") % hero).str());
        // The error may come from the timeouts, after shot_count was already read, so the count is
        // reset here.
        shot_count = 0;
    }
    const ShotTarget t = TargetOf(hero);
    // The number of targets limits the volley: with 5 shots in the data and 3 targets on the
    // board, 3 are fired. No targets means no shots.
    const int n = CountTargets(hero);
    // Fifteen shot entries, whatever the data asks for.
    shot_count = std::clamp(std::min(shot_count, n), 0, kPowerShots);
    int taken[kPowerShots] = {};
    int delay = 0;
    S_GF& f = Field();
    for (int k = 0; k < shot_count; ++k) {
        // Each shot gets its own target. A number already taken steps on to the next, wrapping at
        // n: with n = 4 and 2 and 3 taken, drawing 2 ends at 0. The search ends because shot_count
        // is at most n.
        int r = RandomRange(0, n);
        while (std::find(taken, taken + k, r) != taken + k) r = (r + 1) % n;
        taken[k] = r;
        int col = -1, row = -1;
        shot_el[k] = f.FindNthEl(t.kind, 0, r, col, row, t.cover);
        shot_col[k] = col;
        shot_row[k] = row;
        shot_target[k] = f.GetCellPos(col, row);
        shot_start[k] = StartAbove(shot_target[k]);
        // Delays add up from the moment of firing. The first shot has none; pauses of 200 and 300
        // put three shots at 0, 200 and 500 ms.
        if (k > 0) delay += RandomRange(timeout_min, timeout_max);
        shot_delay[k] = delay;
        shot_timer[k].Start(delay);
        shot_stage[k] = 0;
        shot_nodes[k] = Clone(shot_fire_template);
    }
}

// Only h02 leaves marks on cells, so the other heroes need no clean-up here. A second call finds
// every mark at -1 and changes nothing more.
void S_POWER::Stop() {
    active = false;
    if (hero != "h02") return;
    S_GF& f = Field();
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            if (marks[c][r] != -1) {
                f.MarkCell(false, c, r);
                marks[c][r] = -1;
            }
    for (bool& used : marker_used) used = false;
}

// The busy and lock calls are repeated in each frame of a running power, including the frames in
// which h02 waits for a click.
void S_POWER::Update() {
    if (!active) return;
    S_SetBusy();
    S_LockInput();
    if (hero == "h01") {
        UpdateMix();
    } else if (hero == "h02") {
        UpdateAim();
    } else {
        UpdateShots();
    }
}

// Each stage does its work when the timer of the previous one ends, and starts the next wait.
void S_POWER::UpdateMix() {
    if (!timer.Update()) return;
    S_GF& f = Field();
    // Visits the cells with mix_state 2 or 3. Stages 0, 1 and 2 must see the same set, so the
    // generator's mix arrays have to stay unchanged until the new elements are added.
    const auto each_mixed = [&](auto&& visit) {
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c)
                if (s_gen.mix_state[c][r] == 2 || s_gen.mix_state[c][r] == 3) visit(c, r);
    };
    switch (stage) {
        case 0: {
            stage = 1;
            timer.Start(kMixLeaveMs);
            s_am.AddWorkGFEffect(5, 0);
            s_freenode.Add("g_h01_fire_lightning", "g_h01_fire_lightning", 0, 0, 0, 0, 1, 0);
            s_freenode.Add("g_h01_fire_ray", "g_h01_fire_ray", 300, -500, 0, 0, 1, 0);
            static constexpr int kPercent[3] = {30, 70, 100};
            // The mix is worked out before the first visit below, which already reads its result.
            // Rank selects 30, 70 or 100 percent.
            s_gen.Mix(kPercent[RankIndex(rank)]);
            Sound((boost::format("g_h01_fire_%1%") % (RankIndex(rank) + 1)).str());
            each_mixed([&](int c, int r) {
                const int chip = f.FindEl(ElId::kChip, -1, c, r);
                if (chip != -1 && s_el[cur_field].el[chip].holder)
                    s_el[cur_field].el[chip].holder->StartFx("g_h01_fire_el_dis");
            });
            break;
        }
        // The chips are removed only now, after the 1600 ms given to their leaving effect.
        case 1:
            stage = 2;
            timer.Start(kMixSwapMs);
            each_mixed([&](int c, int r) { f.DelElFromGF(c, r, ElId::kChip, true); });
            break;
        case 2:
            stage = 3;
            timer.Start(kMixArriveMs);
            each_mixed([&](int c, int r) {
                const int e = f.AddEl(s_gen.mix_el[c][r], c, r, s_gen.mix_add[c][r], s_gen.mix_num[c][r],
                                      s_gen.mix_skin[c][r], 0, 0);
                if (e != -1 && s_el[cur_field].el[e].holder) s_el[cur_field].el[e].holder->StartFx("g_h01_fire_el_app");
            });
            break;
        default:
            FireDone();
            Stop();
            break;
    }
}

// Takes the outline off the cell and frees its marker for SetMarks to use again.
void S_POWER::ClearMark(int col, int row) {
    Field().MarkCell(false, col, row);
    const int m = marks[col][row];
    if (m >= 0 && m < kPowerMarkers) marker_used[m] = false;
    marks[col][row] = -1;
}

// Brings the marks in line with the current aim. Cells that leave the area are cleared, newly
// covered chainable cells get a marker, and cells that stay keep theirs. With no cell aimed at,
// the column and row passed on are -1.
void S_POWER::SetMarks() {
    S_GF& f = Field();
    s_geom.CalcPowerArea(area_mode, aim_col, aim_row);
    // The area is copied because UpdateAim later hands its values to HitCell, while s_geom is a
    // global that another calculation may overwrite.
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c) area[c][r] = s_geom.area[c][r];
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            if (area[c][r] == -1) {
                if (marks[c][r] != -1) ClearMark(c, r);
                continue;
            }
            if (marks[c][r] != -1 || f.GetChainable(c, r) == -1) continue;
            f.MarkCell(true, c, r);
            // With all ten in use the first is taken again.
            int m = 0;
            while (m < kPowerMarkers && marker_used[m]) ++m;
            if (m == kPowerMarkers) m = 0;
            marker_used[m] = true;
            marks[c][r] = m;
            markers[m] = Clone(marker_node);
            const hgeVector at = f.GetCellPos(c, r);
            markers[m]->SetPosition(at.x, at.y, false);
        }
    }
}

// Stage 0 follows the mouse until a click on a valid cell launches the strike; stage 1 waits for
// its effect to end and then hits the marked cells.
void S_POWER::UpdateAim() {
    S_GF& f = Field();
    if (stage == 0) {
        const hgeVector p = InputState::GetMousePos();
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        int col = -1, row = -1;
        for (int r = 0; r < kFieldRows && col == -1; ++r)
            for (int c = 0; c < kFieldCols && col == -1; ++c)
                if (f.IsCellFree(c, r) && f.HasLayer(ElLayer::kPiece, c, r) && s_geom.PointInCell(x, y, c, r) &&
                    f.GetChainable(c, r) != -1) {
                    col = c;
                    row = r;
                }
        int mode = area_mode;
        if (rank == 2 && col != -1) mode = s_geom.IsAboveCentre(x, y, col, row) ? 1 : 2;
        // Marks are rebuilt only when the cell or the area mode changes, not in every frame.
        if (col != aim_col || row != aim_row || mode != area_mode) {
            aim_col = col;
            aim_row = row;
            area_mode = mode;
            SetMarks();
        }
        // A click away from any valid cell is ignored and aiming goes on.
        if (aim_col == -1 || !key_click.IsReleased()) return;
        stage = 1;
        strike_at = f.GetCellPos(aim_col, aim_row);
        // Modes 1 and 2 strike between two rows. For a cell centre at y 300 the strike lands at
        // 269 in mode 1 and at 331 in mode 2.
        if (area_mode == 1) strike_at.y -= kHalfRow;
        if (area_mode == 2) strike_at.y += kHalfRow;
        PlayFrom(fire_node, "g_h02_fire", StartAbove(strike_at), strike_at);
        Sound((boost::format("g_h02_fire_%1%") % (RankIndex(rank) + 1)).str());
        FireStart();
        return;
    }
    if (!FxDone(fire_node)) return;
    const int k = RankIndex(rank);
    if (expl_templates[k]) s_field_fx.PlayCopyFromTo(expl_templates[k], "stop_empty_2000", strike_at, strike_at);
    Sound((boost::format("g_h02_expl_%1%") % (k + 1)).str());
    s_am.AddWorkGFEffect(rank == 1 ? 0 : 1, 10);
    // Chainability is asked again because the marks were set before the strike flew in.
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            if (marks[c][r] != -1 && f.GetChainable(c, r) != -1) s_am.HitCell(c, r, HitCause::kHeroPower, area[c][r]);
    FireDone();
    Stop();
}

// A shot goes from 0 (waiting) over 1 (flying) to 2 (landed). The power ends in the frame after
// the last landing, or at the first update when there are no shots.
void S_POWER::UpdateShots() {
    S_GF& f = Field();
    bool all_arrived = true;
    for (int k = 0; k < shot_count; ++k) {
        if (shot_stage[k] == 0) {
            all_arrived = false;
            if (!shot_timer[k].Update()) continue;
            static constexpr const char* kLaunch[] = {"g_h03_fire", "g_coin_fly", "g_h05_fire", "g_h06_fire", "g_h07_fire"};
            // The third character selects the sound: "h05" gives 2, "g_h05_fire". Heroes without
            // shots do not get here, as their shot_count is 0.
            const int h = hero[2] - '3';
            Sound(kLaunch[std::clamp(h, 0, 4)]);
            PlayFrom(shot_nodes[k], hero == "h04" ? "s_coin_fly" : "g_h02_fire", shot_start[k], shot_target[k]);
            shot_stage[k] = 1;
            FireStart();
        } else if (shot_stage[k] == 1) {
            all_arrived = false;
            if (!FxDone(shot_nodes[k])) continue;
            const int c = shot_col[k], r = shot_row[k];
            if (shot_expl_template)
                s_field_fx.PlayCopyFromTo(shot_expl_template, "stop_empty_2000", shot_target[k], shot_target[k]);
            if (hero == "h05" || hero == "h06" || hero == "h07") Sound((boost::format("g_%1%_expl") % hero).str());
            s_am.AddWorkGFEffect(0, 10);
            if (hero == "h04") {
                const int coin = f.AddEl(ElId::kCoin, c, r, 0, 0, 0, 0, 0);
                s_am.DestroyBlackChip(c, r, -1);
                // The coin's index keeps it while the rest of the piece layer is deleted. If no
                // coin could be added, this step is skipped.
                if (coin != -1) f.DelElOfLayer(c, r, ElLayer::kPiece, coin, true);
            } else if (hero == "h06") {
                f.AddEl(ElId::kBomb, c, r, 0, 0, 0, 0, 0);
                s_am.DestroyFirestone(c, r, -1);
            } else {
                s_am.HitCell(c, r, HitCause::kHeroPower, 0);
            }
            shot_stage[k] = 2;
        }
    }
    if (!all_arrived) return;
    FireDone();
    Stop();
}

// Markers show during both h02 stages, the strike only while it falls, and a shot only between
// launch and landing.
void S_POWER::Render() {
    if (!active) return;
    if (hero == "h02") {
        for (int m = 0; m < kPowerMarkers; ++m)
            if (marker_used[m] && markers[m]) z_engine::UpdateAndDrawNode(markers[m]);
        if (stage == 1 && fire_node) z_engine::UpdateAndDrawNode(fire_node);
        return;
    }
    for (int k = 0; k < shot_count; ++k)
        if (shot_stage[k] == 1 && shot_nodes[k]) z_engine::UpdateAndDrawNode(shot_nodes[k]);
}
