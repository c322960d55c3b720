// New pieces that come onto the board from outside it: a flying element flies from a point or a
// cell to a target cell, bursts there and replaces the piece of its layer; a chest brought out at
// the bottom rises, shows itself, opens and sends gold to the resources panel or sprays its
// content over the board as flying elements.
#include <algorithm>

#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "game/field/board_events.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/services/game_random.h"
#include "game/services/geometry.h"

namespace {

constexpr float kFlyLength = 700.0f;
constexpr int kChestGemSoundMs = 300;
constexpr int kChestOpenMs = 100;
constexpr int kChestGiveMs = 2000;
constexpr int kChestPaceMin = 150, kChestPaceMax = 400;
constexpr int kChestCloseMs = 300;
constexpr int kChestGoneMs = 700;
constexpr int kGoldFlight = 8;
constexpr float kScreenMiddle = 512.0f, kScreenTop = 250.0f;
constexpr float kContentDx = -6.0f, kContentDy = -16.0f;

S_GF& Field() { return s_gf[cur_field]; }

void Sound(const char* name) { z_engine::SoundManager::Play(name, -1000); }

// Whether the free node has played its effect out (or is gone).
bool NodeDone(int slot) {
    if (!S_FREENODE::ValidSlot(slot) || s_freenode.state[slot] == 0 || !s_freenode.node[slot]) return true;
    const auto fx = s_freenode.node[slot]->GetFx();
    return !fx || fx->IsFinished();
}

// Restarts the node on an effect from where it stands now.
void Restart(int slot, const std::string& fx) {
    const NodePtr& n = s_freenode.node[slot];
    if (!n) return;
    const hgeVector at = n->GetPosition();
    n->StartFx(fx);
    n->SetPosition(at.x, at.y, true);
}

// Whether the cell holds, in the layer, an element other than a chip.
bool HoldsMoreThanChips(const S_GF& f, int col, int row, int layer) {
    const S_CELL& c = f.cell[col][row];
    for (int k = 0; k < c.num_el; ++k)
        if (c.el_id[k] != ElId::kChip && s_el[cur_field].el[c.el[k]].layer == layer) return true;
    return false;
}

}  // namespace

// Far flights speed up to 1.3 times the effect's own speed, then jump back to 1.2; near ones
// slow down to 0.6.
float S_AM::FlySpeed(int distance) {
    float f = static_cast<float>(distance) / kFlyLength;
    if (f < 0.6f) f = 0.6f;
    if (f > 1.3f) f = 1.2f;
    return f;
}

void S_AM::DoFlyEl(int i) {
    S_SetBusy();
    AmWork& w = work[i];
    S_GF& f = Field();
    if (w.stage == 0) {
        if (w.col2 == -1 || w.row2 == -1) {
            const int n = f.CountElFree(ElId::kChip, 0, 3, true);
            int c = -1, r = -1;
            if (n == 0 || f.FindNthEl(ElId::kChip, 0, RandomRange(0, n), c, r, 3) == -1) {
                FreeWork(i);
                return;
            }
            w.col2 = c;
            w.row2 = r;
        }
        f.SetCellBusy(w.col2, w.row2, 1);
        const hgeVector start = w.col != -1 && w.row != -1 ? f.GetCellPos(w.col, w.row) : w.target;
        const hgeVector end = f.GetCellPos(w.col2, w.row2);
        if (w.param1 == 0) w.param1 = S_GEOM::RandomSkin(w.value);
        const bool left = end.x <= start.x;
        const char* fx = w.param7 == 1 ? (left ? "s_am_flyel_move_left_chest" : "s_am_flyel_move_right_chest")
                                       : (left ? "s_am_flyel_move_left" : "s_am_flyel_move_right");
        const int node =
            s_freenode.Add(S_GEOM::GetNodeName(w.value, w.value2, w.val, w.param1), fx, start.x, start.y, 0, 0, 1, 0);
        if (node == -1) {
            f.SetCellBusy(w.col2, w.row2, 0);
            FreeWork(i);
            return;
        }
        if (w.param7 == 1) s_freenode.SetOrder(node, 1);
        s_freenode.SetKeep(node, true);
        if (const auto effect = s_freenode.node[node]->GetFx()) {
            effect->Play(start.x, start.y, end.x, end.y);
            effect->SetStartDelay(100000, FlySpeed(IntDistanceF(start.x, start.y, end.x, end.y)));
        }
        s_freenode.Attach(node, w.flag == 2 ? "s_am_flyel_tail_2" : w.flag == 3 ? "s_am_flyel_tail_3" : "empty");
        Sound("g_levelwin_fly1");
        w.delay = node;
        w.stage = 1;
        return;
    }
    if (!NodeDone(w.delay)) return;
    s_freenode.Free(w.delay);
    // What fell into the target cell meanwhile, other than a chip (a collectible on its way
    // down), is never replaced: it would leave the board uncounted. The element flies on from
    // there to a chip elsewhere.
    if (HoldsMoreThanChips(f, w.col2, w.row2, S_GEOM::GetLayer(w.value))) {
        f.SetCellBusy(w.col2, w.row2, 0);
        w.col = w.col2;
        w.row = w.row2;
        w.col2 = w.row2 = -1;
        w.stage = 0;
        return;
    }
    const hgeVector& at = f.cell[w.col2][w.row2].pos;
    if (w.flag == 2 || w.flag == 3)
        s_freenode.Add(w.flag == 2 ? "s_am_flyel_boom_light" : "s_am_flyel_boom_dark", "g_levelwin_res_win_boom", at.x,
                       at.y, w.col2, w.row2, 0, kTopDrawSlot);
    Sound("g_am_flyel_boom");
    AddWorkGFEffect(3, 10);
    // With the element store full the old piece stays.
    const int made = f.AddEl(w.value, w.col2, w.row2, w.value2, w.val, w.param1, w.param2, w.param3);
    if (made != -1) f.DelElOfLayer(w.col2, w.row2, S_GEOM::GetLayer(w.value), made, true);
    f.SetCellBusy(w.col2, w.row2, 0);
    FreeWork(i);
}

void S_AM::DoChest(int i) {
    AmWork& w = work[i];
    // A chest of gold lets play go on while it pays out.
    if (w.flag != 1) S_SetBusy();
    switch (w.stage) {
        case 0: {
            const hgeVector at = Field().GetCellPos(w.col, w.row);
            const int node = s_freenode.Add("s_chest_show", "g_fly_chest_start", at.x, at.y, 0, 0, 1, 0);
            BoardLater([] { Sound("g_gem_collect"); }, kChestGemSoundMs);
            if (node == -1) {
                FreeWork(i);
                return;
            }
            s_freenode.SetKeep(node, true);
            w.delay = node;
            w.stage = 1;
            return;
        }
        case 1: {
            if (!NodeDone(w.delay)) return;
            const NodePtr& n = s_freenode.node[w.delay];
            const hgeVector at = n ? n->GetPosition() : hgeVector();
            const char* show = at.x < kScreenMiddle ? (at.y < kScreenTop ? "g_fly_chest_show_right_short"
                                                                          : "g_fly_chest_show_right")
                                                    : (at.y < kScreenTop ? "g_fly_chest_show_left_short"
                                                                          : "g_fly_chest_show_left");
            Sound("g_chest_show");
            Restart(w.delay, show);
            w.stage = 2;
            return;
        }
        case 2:
            if (!NodeDone(w.delay)) return;
            w.stage = 3;
            w.timer.Start(kChestOpenMs);
            return;
        case 3: {
            if (!w.timer.Update()) return;
            w.param4 = RandomRange(w.param4, w.param5 + 1);
            const NodePtr& n = s_freenode.node[w.delay];
            const hgeVector at = n ? n->GetPosition() : Field().GetCellPos(w.col, w.row);
            w.target = hgeVector(at.x + kContentDx, at.y + kContentDy);
            if (w.flag == 1) {
                BoardToResources({.kind = kGoldFlight, .amount = w.param4, .x = w.target.x, .y = w.target.y,
                                  .col = w.col, .row = w.row});
                w.stage = 5;
                w.timer.Start(kChestCloseMs);
            } else if (w.param4 <= 0) {
                // Nothing drawn: the chest closes at once.
                w.stage = 5;
                w.timer.Start(kChestCloseMs);
            } else {
                w.param8 = std::clamp(kChestGiveMs / w.param4, kChestPaceMin, kChestPaceMax);
                w.stage = 4;
                w.timer.Start(kChestOpenMs);
            }
            return;
        }
        case 4:
            if (!w.timer.Update()) return;
            AddWorkFlyEl(-1, -1, w.target.x, w.target.y, w.col2, w.row2, w.value, w.value2, w.val, w.param1, w.param2,
                         w.param3, w.flag, 1);
            if (--w.param4 > 0) {
                w.timer.Start(w.param8);
            } else {
                w.stage = 5;
                w.timer.Start(kChestCloseMs);
            }
            return;
        case 5:
            if (!w.timer.Update()) return;
            Restart(w.delay, "g_fly_key_dis");
            Sound("g_chest_dis");
            w.timer.Start(kChestGoneMs);
            w.stage = 6;
            return;
        default:
            if (!w.timer.Update()) return;
            s_freenode.Free(w.delay);
            FreeWork(i);
            return;
    }
}
