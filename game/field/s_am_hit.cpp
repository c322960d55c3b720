// Hitting a cell: which element of a cell's stack an event strikes. Covers and blockers take the
// hit alone (a cloud protects everything under it, a rope what it binds, locked monoliths swallow
// every cause but the trigger); otherwise every piece present reacts in a fixed order, bombs and
// lightnings being queued to go off. Also the trigger entries of a level's extra lists.
#include <algorithm>

#include "engine/core/z_sound.h"
#include "game/field/s_am.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"

namespace {

constexpr int kTriggerDelayMs = 10;

S_GF& Field() { return s_gf[cur_field]; }

bool Destroying(int cause) {
    return cause == HitCause::kChain || cause == HitCause::kBomb || cause == HitCause::kLightning ||
           cause == HitCause::kTrigger || cause == HitCause::kHeroPower;
}

bool Directed(int cause) { return cause == HitCause::kBomb || cause == HitCause::kHeroPower; }

// The delays (ms) of a queued bomb and a queued lightning by cause.
int BombDelay(int cause) {
    switch (cause) {
        case HitCause::kBomb: return 700;
        case HitCause::kLightning: return 30;
        default: return 10;
    }
}

int LightningDelay(int cause) {
    switch (cause) {
        case HitCause::kBomb: return 200;
        case HitCause::kLightning: return 50;
        default: return 10;
    }
}

}  // namespace

// The hits of a chain's cells and of their neighbours.
void S_AM::DoHit(int i) {
    S_SetBusy();
    HitCell(work[i].col, work[i].row, HitCause::kChain, work[i].value2);
    FreeWork(i);
}

void S_AM::DoHitNear(int i) {
    S_SetBusy();
    HitCell(work[i].col, work[i].row, HitCause::kNeighbour, work[i].value2);
    FreeWork(i);
}


bool S_AM::HitCell(int col, int row, int cause, int value) {
    S_GF& f = Field();
    if (!f.IsCellFree(col, row)) return false;
    // A reaction of a kind present on the cell, each looked up after the last changed the stack.
    bool hit = false;
    const auto react = [&](int kind, void (S_AM::*destroy)(int, int, int)) {
        const int e = f.FindEl(kind, -1, col, row);
        if (e == -1) return;
        (this->*destroy)(col, row, e);
        hit = true;
    };
    if (cause == HitCause::kNeighbour) {
        const int cloud = f.FindEl(ElId::kCloud, -1, col, row);
        if (cloud != -1) {
            DestroyCloud(col, row, cloud);
            return true;
        }
        react(ElId::kPlant, &S_AM::DestroyPlant);
        react(ElId::kBlackChip, &S_AM::DestroyBlackChip);
        react(ElId::kMono, &S_AM::DestroyMono);
        react(ElId::kCrystal, &S_AM::DestroyCrystal);
        return hit;
    }
    if (!Destroying(cause)) return false;
    if (cause == HitCause::kLightning) S_CancelChain(col, row);

    // Covers and blockers: the first present takes the hit alone.
    static constexpr int kBlockers[] = {ElId::kCloud,     ElId::kRope, ElId::kMono,      ElId::kCrystal,
                                        ElId::kMonoMega,  ElId::kMonoSign, ElId::kMonoMedusa, ElId::kDoor,
                                        ElId::kFirestone, ElId::kPlant, ElId::kBlackChip};
    const bool trigger = cause == HitCause::kTrigger;
    for (int kind : kBlockers) {
        const int e = f.FindEl(kind, -1, col, row);
        if (e == -1) continue;
        switch (kind) {
            case ElId::kCloud: DestroyCloud(col, row, e); break;
            case ElId::kRope: DestroyRope(col, row, e); break;
            case ElId::kMono: DestroyMono(col, row, e); break;
            case ElId::kCrystal: DestroyCrystal(col, row, e); break;
            case ElId::kMonoMega:
                if (trigger) DestroyMonoMega(col, row, e);
                break;
            case ElId::kMonoSign:
                if (trigger) AddWorkSign(s_el[cur_field].el[e].add, kTriggerDelayMs);
                break;
            case ElId::kMonoMedusa:
                if (trigger) {
                    const hgeVector at = f.GetCellPos(col, row);
                    AddWorkSword(at.x, at.y, kTriggerDelayMs);
                }
                break;
            case ElId::kDoor:
                if (trigger) AddWorkDoor(s_el[cur_field].el[e].add, kTriggerDelayMs);
                break;
            case ElId::kFirestone: DestroyFirestone(col, row, e); break;
            case ElId::kPlant: DestroyPlant(col, row, e); break;
            default: DestroyBlackChip(col, row, e); break;
        }
        return true;
    }

    // Pieces: each present reacts. A blast throws chips and coins away from its centre.
    const int with_dir = Directed(cause) ? 1 : 0;
    const int dir = Directed(cause) ? value : 0;
    const auto thrown = [&](int kind, void (S_AM::*destroy)(int, int, int, int, int)) {
        const int e = f.FindEl(kind, -1, col, row);
        if (e == -1) return;
        (this->*destroy)(col, row, e, with_dir, dir);
        hit = true;
    };
    react(ElId::kPhoenix, &S_AM::DestroyPhoenix);
    react(ElId::kSign, &S_AM::DestroySign);
    react(ElId::kEye, &S_AM::DestroyEye);
    thrown(ElId::kChip, &S_AM::DestroyChip);
    thrown(ElId::kCoin, &S_AM::DestroyCoin);
    react(ElId::kTile, &S_AM::DestroyTile);
    react(ElId::kETile, &S_AM::DestroyETile);
    react(ElId::kEHidden, &S_AM::DestroyEHidden);
    int bomb = ElId::kBomb;
    int e = f.FindEl(ElId::kBomb, -1, col, row);
    if (e == -1) {
        bomb = ElId::kMegabomb;
        e = f.FindEl(ElId::kMegabomb, -1, col, row);
    }
    if (e != -1) {
        AddWorkBomb(bomb, e, col, row, BombDelay(cause));
        hit = true;
    }
    if ((e = f.FindEl(ElId::kLightning, -1, col, row)) != -1) {
        AddWorkLightning(ElId::kLightning, e, col, row, LightningDelay(cause));
        hit = true;
    }
    // Wings and trans elements act for a chain only; any other cause ends at them.
    if (f.FindEl(ElId::kWings, -1, col, row) != -1) {
        if (cause != HitCause::kChain) return true;
        AddWorkWings(col, row, f.found_slot);
        hit = true;
    }
    if (f.FindEl(ElId::kTrans, -1, col, row) != -1) {
        if (cause != HitCause::kChain) return true;
        AddWorkTrans(col, row, f.found_slot);
        hit = true;
    }
    return hit;
}

void S_AM::TriggerCellAction(int list, int entry) {
    S_GF& f = Field();
    // An entry the field does not hold names no cell.
    if (list < 0 || list >= std::min(f.extra_amount, kExtraLists) || entry < 0 ||
        entry >= std::min(f.extra_num[list], kExtraRecords))
        return;
    const int* rec = f.extra[list][entry];
    const int kind = rec[Staging::kId];
    const int col = rec[Staging::kCol];
    const int row = rec[Staging::kRow];
    if (S_GEOM::InGrid(col, row)) {
        const hgeVector& at = f.cell[col][row].pos;
        if (kind == ElId::kCellApp) {
            f.SetCellLater(col, row, false);
            f.PlayCellFx(col, row, "s_wings_cellapp");
            s_edge[cur_field].Build(true);
        } else if (kind == ElId::kCellDel) {
            s_freenode.Add("s_wings_fx_delete", "s_wings_fx_delete", at.x, at.y, col, row, 0, kTopDrawSlot);
            HitCell(col, row, HitCause::kTrigger, 0);
        } else {
            s_freenode.Add("s_wings_fx_change", "s_wings_fx_change", at.x, at.y, col, row, 0, kTopDrawSlot);
            f.DelElOfLayer(col, row, S_GEOM::GetLayer(kind), -1, true);
            std::copy(rec, rec + kStagingSize, s_el[cur_field].staging);
            f.AddStaged();
        }
    }
    S_CancelChain(-1, -1);
    z_engine::SoundManager::Play("g_trigger_cell_action", -1000);
}
