/*
 * Builds the playing fields from the level's data, then steps and draws the current one. S_Init
 * prepares the static tables and goes on to S_InitDyn, which S_RestartField calls again by itself;
 * either returns false when the level cannot be played. S_FieldAppear starts a spread over the
 * cells, and S_Update advances it through S_FieldAppearStep until that asks for a fall pass. In
 * S_Update the work on the board runs before the latches in s_field are settled, so a request made
 * by that work counts in the same frame.
 */
#include "game/field/s_field.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <boost/format.hpp>

#include "game/field/board_events.h"
#include "game/field/chain_input.h"
#include "game/field/level_number.h"
#include "game/field/s_am.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gen.h"
#include "game/field/s_gf.h"
#include "game/field/s_power.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/services/screen_log.h"

namespace {

constexpr int kMaxFields = 4;
constexpr int kAppearStepMs = 100;
// Listed start cells past the third are not read; the fourth slot of appear_start serves the
// corners alone.
constexpr int kAppearStartRead = 3;
// The kinds whose numbers at the level start the resources panel reads.
constexpr int kCountedKinds[] = {11,  12,  13,  200, 201, 202, 203, 204, 205, 206, 300, 400, 500,
                                 501, 600, 601, 602, 603, 604, 605, 700, 701, 702, 800, 900, 1000};

void LogText(const boost::format& message) { ScreenLog::Error(message.str()); }

// The level's entry of a table of the game data; nil when the table or the entry is missing.
LuaRef LevelEntry(const char* table) {
    const LuaRef t = GameData().GetGlobal(table);
    return t.IsTable() ? t[CurrentLevel.name] : t;
}

bool ReadChips() {
    S_FIELD_STATE& f = s_field;
    f.chip_num = 0;
    for (int& skin : f.chip_skin) skin = 0;
    try {
        const LuaRef entry = LevelEntry("levels_chips");
        if (!entry.IsTable()) {
            LogText(boost::format("S_InitDyn: levels_chips has no entry for level [%1%]") % CurrentLevel.name);
            return false;
        }
        // Clamped to the skin slots: 14 gives 10, and -2 gives 0. A level with no chips is valid
        // and needs no skin list.
        const int num = std::clamp(entry["num"].ToInt(), 0, kChipSkins);
        if (num == 0) return true;
        const LuaRef skins = entry["skin"];
        if (!skins.IsTable()) {
            LogText(boost::format("S_InitDyn: levels_chips of level [%1%] has no skin list") % CurrentLevel.name);
            return false;
        }
        f.chip_num = num;
        for (int i = 0; i < num; ++i) f.chip_skin[i] = skins[i + 1].ToInt();
        return true;
    } catch (const z_engine::Lua::Error&) {
        LogText(boost::format("S_InitDyn: levels_chips of level [%1%] is broken") % CurrentLevel.name);
        return false;
    }
}

// The start cells of the appear spread: the level's listed cells (the first three, clamped to
// the grid), else the four corners.
void ReadAppearStart() {
    S_FIELD_STATE& f = s_field;
    int n = 0;
    try {
        const LuaRef entry = LevelEntry("levels_fieldappear");
        if (!entry.IsTable()) {
            LogText(boost::format("S_FieldAppear: levels_fieldappear has no entry for level [%1%]") %
                    CurrentLevel.name);
        } else {
            const LuaRef list = entry["field_appear"];
            n = list.IsTable() ? std::min(list.Length(), kAppearStartRead) : 0;
            for (int k = 0; k < n; ++k) {
                const LuaRef start = list[k + 1];
                f.appear_start[k][0] = std::clamp(start[1].ToInt(), 0, kFieldCols - 1);
                f.appear_start[k][1] = std::clamp(start[2].ToInt(), 0, kFieldRows - 1);
            }
        }
    } catch (const z_engine::Lua::Error&) {
        LogText(boost::format("S_FieldAppear: levels_fieldappear of level [%1%] is broken") % CurrentLevel.name);
        // An error in the second listed cell also discards the first, and the corners below take
        // over.
        n = 0;
    }
    if (n < 1) {
        const int corners[4][2] = {{0, 0}, {kFieldCols - 1, 0}, {kFieldCols - 1, kFieldRows - 1}, {0, kFieldRows - 1}};
        n = 4;
        for (int k = 0; k < n; ++k) {
            f.appear_start[k][0] = corners[k][0];
            f.appear_start[k][1] = corners[k][1];
        }
    }
    f.appear_start_count = n;
}

bool HasCellInPlay(const S_GF& field) {
    for (int c = 0; c < kFieldCols; ++c)
        for (int r = 0; r < kFieldRows; ++r)
            if (field.CellExists(c, r)) return true;
    return false;
}

// Whether some three cells of the board, there from the start or appearing later, are joined: a
// chain takes three, so a board without them could never hold one.
bool HasThreeJoinedCells(const S_GF& field) {
    bool seen[kFieldCols][kFieldRows] = {};
    const auto playable = [&field](int c, int r) {
        // The grid test comes first, as a neighbour off the board is -1 and must not index the
        // cells.
        return S_GEOM::InGrid(c, r) && field.cell[c][r].state != CellState::kNone;
    };
    for (int c0 = 0; c0 < kFieldCols; ++c0) {
        for (int r0 = 0; r0 < kFieldRows; ++r0) {
            if (seen[c0][r0] || !playable(c0, r0)) continue;
            int size = 0;
            std::vector<std::pair<int, int>> open{{c0, r0}};
            seen[c0][r0] = true;
            while (!open.empty()) {
                const auto [c, r] = open.back();
                open.pop_back();
                // Cells are counted as they leave the list. A pair empties it at size 2 and the
                // search moves on to the next unseen cell; the third joined cell ends it at once.
                if (++size >= 3) return true;
                for (int d = 0; d < 6; ++d) {
                    const int nc = s_geom.nb_col[d][c][r], nr = s_geom.nb_row[d][c][r];
                    if (!playable(nc, nr) || seen[nc][nr]) continue;
                    // Marked when added, so a cell with two open neighbours is not counted twice.
                    seen[nc][nr] = true;
                    open.emplace_back(nc, nr);
                }
            }
        }
    }
    return false;
}

void PlayCurrentRoot(const char* fx) {
    const NodePtr& root = s_gf[cur_field].root;
    if (root) root->StartFx(fx);
}

// The cell's elements and edges take the effect.
void PlayCell(int col, int row, const char* fx) {
    s_gf[cur_field].PlayCellFx(col, row, fx);
    s_edge[cur_field].PlayFx(col, row, fx);
}

// A request sets flag and request; the update clears a flag whose request was not renewed.
void Latch(bool& flag, bool& request) {
    // A request in frame 1 keeps the flag through that frame's update and is used up there; with
    // no new one in frame 2, that update clears the flag.
    if (flag && !request) flag = false;
    if (request) {
        flag = true;
        request = false;
    }
}

}  // namespace

bool S_Init(const LuaRef& level_globals) {
    // Comes first: S_InitDyn walks the neighbour tables of s_geom when it looks for joined cells.
    S_InitStatic();
    return S_InitDyn(level_globals);
}

void S_InitStatic() {
    S_AM::InstallHandlers();
    s_geom.Build();
    s_field_fx.Reset(kFieldFxLayer);
    // FallStep starts no new pieces while this is false, so a puzzle board is not refilled. A
    // restart does not come through here and keeps the setting.
    s_field.refill_enabled = CurrentLevel.mode != "puzzle";
}

bool S_InitDyn(const LuaRef& level_globals) {
    S_FIELD_STATE& f = s_field;
    for (int& c : trigger_count) c = 0;
    f.field_busy = f.busy_request = f.fly_busy = f.fly_request = false;
    f.input_locked = f.lock_request = f.fall_pending = f.appear_active = false;
    f.fall_sound_ready = true;
    f.field_idle = false;
    cur_field = 0;
    // Zero until the count is known, so a refusal before that leaves no field counted.
    lea_amount = 0;
    if (!ReadChips()) return false;
    LevelNumber amount;
    try {
        amount = ReadLevelNumber(level_globals["lea_amount"], 0);
    } catch (const z_engine::Lua::Error&) {
        amount = LevelNumber{};
    }
    // More fields than the board keeps play the first one; a fraction plays its whole part.
    if (!amount.whole || amount.value > kMaxFields) {
        ScreenLog::Error("S_InitDyn: s_lea_amount = " + amount.text);
        if (amount.value > kMaxFields) amount.value = 1;
    }
    // A level without a field has no board to play.
    if (amount.value < 1) {
        // A number with a fraction was already logged above, so only a whole one is reported here.
        if (amount.whole) ScreenLog::Error1("S_InitDyn: s_lea_amount = %1%", amount.value);
        return false;
    }
    lea_amount = amount.value;
    for (int i = 0; i < lea_amount; ++i) {
        s_el[i].Init(i);
        s_edge[i].Init(i);
        if (!s_gf[i].Load(i, level_globals)) {
            // Counts only the fields that loaded: when the third fails, i is 2 and two remain.
            lea_amount = i;
            return false;
        }
    }
    // A first board with no cell in play (every record of it dropped, or none written) leaves the
    // player nothing to chain and a goal that can neither be reached nor run out: refused as a
    // level without a field is.
    if (!HasCellInPlay(s_gf[0])) {
        ScreenLog::Error("S_InitDyn: lea_1 has no cell to play");
        return false;
    }
    // Unlike the test above, this one covers every loaded field and accepts cells that appear
    // later.
    for (int i = 0; i < lea_amount; ++i) {
        if (!HasThreeJoinedCells(s_gf[i])) {
            ScreenLog::Error1("S_InitDyn: lea_%1% has no three joined cells to chain", i + 1);
            return false;
        }
    }
    s_freenode.Reset();
    s_gen.Load();
    s_input.Init();
    s_am.Init();
    s_power.Init();
    S_CountStart();
    return true;
}

void S_CountStart() {
    // start_count is indexed by the kind itself; the highest counted kind, 1000, takes the last of
    // its 1001 places. The numbers add up over the loaded fields.
    for (int& n : s_field.start_count) n = 0;
    for (int i = 0; i < lea_amount && i < kFieldCount; ++i)
        for (int kind : kCountedKinds) s_field.start_count[kind] += s_gf[i].CountEl(kind, -1, 0);
}

void S_Release() { s_field_fx.StopAll(); }

void S_Input() {
    if (!s_field.input_locked) s_input.Input();
}

void S_Update() {
    S_FIELD_STATE& f = s_field;
    if (f.appear_active) S_FieldAppearStep();
    s_edge[cur_field].Update();
    s_am.Update();
    s_power.Update();
    if (!f.fall_sound_ready && f.fall_sound_timer.Update()) f.fall_sound_ready = true;
    // Settled only after the work above has run, so a request made there keeps field_idle false
    // and BoardIdle is not called this frame.
    Latch(f.field_busy, f.busy_request);
    f.field_idle = !f.field_busy;
    if (f.field_idle) BoardIdle();
    Latch(f.input_locked, f.lock_request);
    Latch(f.fly_busy, f.fly_request);
}

void S_Render() {
    s_gf[cur_field].Draw();
    s_power.Render();
    // Rendering also frees the nodes whose effect has ended, so their slots stay taken while
    // nothing is rendered.
    s_freenode.Render();
    s_field_fx.UpdateAndRender();
}

void S_FieldAppear() {
    S_FIELD_STATE& f = s_field;
    PlayCurrentRoot("s_level_start_gf_app");
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            f.appear_state[c][r] = AppearState::kWaiting;
            PlayCell(c, r, "noalpha");
        }
    }
    ReadAppearStart();
    const S_GF& field = s_gf[cur_field];
    for (int k = 0; k < f.appear_start_count; ++k) {
        const int c = f.appear_start[k][0];
        const int r = f.appear_start[k][1];
        // Start cells go straight to the front, since no step has run that could promote them. A
        // hole joins the front too, so the spread crosses gaps in the board.
        if (field.CellExists(c, r)) {
            f.appear_state[c][r] = AppearState::kFrontShown;
            PlayCell(c, r, "s_level_start_cell_app");
        } else {
            f.appear_state[c][r] = AppearState::kFrontHole;
        }
    }
    f.appear_active = true;
    f.appear_timer.Start(kAppearStepMs);
}

void S_FieldAppearStep() {
    S_FIELD_STATE& f = s_field;
    // Each step carries the spread one cell further: a cell three neighbours from the nearest
    // start is shown on the third step, about 300 ms in.
    if (!f.appear_timer.Update()) return;
    f.appear_timer.Start(kAppearStepMs);
    const S_GF& field = s_gf[cur_field];
    bool reached = false;
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            int& state = f.appear_state[c][r];
            if (state != AppearState::kFrontShown && state != AppearState::kFrontHole) continue;
            for (int d = 0; d < 6; ++d) {
                const int nc = s_geom.nb_col[d][c][r];
                const int nr = s_geom.nb_row[d][c][r];
                if (nc == -1 || nr == -1 || f.appear_state[nc][nr] != AppearState::kWaiting) continue;
                // The cell becomes reached, not front: the scan may still come to it, and a front
                // cell would spread again within the same step.
                if (field.CellExists(nc, nr)) {
                    f.appear_state[nc][nr] = AppearState::kReachedShown;
                    PlayCell(nc, nr, "s_level_start_cell_app");
                } else {
                    f.appear_state[nc][nr] = AppearState::kReachedHole;
                }
                reached = true;
            }
            state = state == AppearState::kFrontShown ? AppearState::kDoneShown : AppearState::kDoneHole;
        }
    }
    for (auto& column : f.appear_state) {
        for (int& state : column) {
            if (state == AppearState::kReachedShown) state = AppearState::kFrontShown;
            if (state == AppearState::kReachedHole) state = AppearState::kFrontHole;
        }
    }
    if (reached) return;
    // The spread is over. A cell it could not reach is shown now, so that none stays as
    // S_FieldAppear left it.
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            if (f.appear_state[c][r] == AppearState::kWaiting && field.CellExists(c, r))
                PlayCell(c, r, "s_level_start_cell_app");
    f.appear_active = false;
    // S_InitDyn cleared this flag; setting it here lets the falls begin once the board is shown.
    f.fall_pending = true;
}

bool S_RestartField(const LuaRef& level_globals) {
    if (!S_InitDyn(level_globals)) return false;
    PlayCurrentRoot("s_level_start_gf_app");
    // No spread runs after a restart, so the fall pass is asked for here.
    s_field.fall_pending = true;
    return true;
}

void S_RestartDis() { PlayCurrentRoot("s_level_win_gf_dis"); }
void S_FailDis() { PlayCurrentRoot("s_level_win_gf_dis"); }
void S_WinDis() { PlayCurrentRoot("s_level_win_gf_dis2"); }
void S_ViewHide() { PlayCurrentRoot("s_view_hide"); }
void S_ViewShow() { PlayCurrentRoot("s_view_show"); }
