// Hitting a cell: which element of a cell's stack an event strikes. Covers and blockers take the
// hit alone (a cloud protects everything under it, a rope what it binds, locked monoliths swallow
// every cause but the trigger); otherwise every piece present reacts in a fixed order, bombs and
// lightnings being queued to go off. Also the trigger entries of a level's extra lists.
#include <algorithm>

#include "engine/core/z_sound.h"
#include "game/field/chain_input.h"
#include "game/field/s_am.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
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

bool S_AM::HitCell(int col, int row, int cause, int value) {
    S_GF& f = Field();
    if (!f.IsCellFree(col, row)) return false;
    if (cause == HitCause::kNeighbour) {
        int e = f.FindEl(ElId::kCloud, -1, col, row);
        if (e != -1) {
            DestroyCloud(col, row, e);
            return true;
        }
        bool hit = false;
        if ((e = f.FindEl(ElId::kPlant, -1, col, row)) != -1) {
            DestroyPlant(col, row, e);
            hit = true;
        }
        if ((e = f.FindEl(ElId::kBlackChip, -1, col, row)) != -1) {
            DestroyBlackChip(col, row, e);
            hit = true;
        }
        if ((e = f.FindEl(ElId::kMono, -1, col, row)) != -1) {
            DestroyMono(col, row, e);
            hit = true;
        }
        if ((e = f.FindEl(ElId::kCrystal, -1, col, row)) != -1) {
            DestroyCrystal(col, row, e);
            hit = true;
        }
        return hit;
    }
    if (!Destroying(cause)) return false;
    if (cause == HitCause::kLightning) S_INPUT::CancelChain(col, row);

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

    // Pieces: each present reacts, every search made after the last reaction.
    const int with_dir = Directed(cause) ? 1 : 0;
    const int dir = Directed(cause) ? value : 0;
    bool hit = false;
    int e = -1;
    if ((e = f.FindEl(ElId::kPhoenix, -1, col, row)) != -1) {
        DestroyPhoenix(col, row, e);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kSign, -1, col, row)) != -1) {
        DestroySign(col, row, e);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kEye, -1, col, row)) != -1) {
        DestroyEye(col, row, e);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kChip, -1, col, row)) != -1) {
        DestroyChip(col, row, e, with_dir, dir);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kCoin, -1, col, row)) != -1) {
        DestroyCoin(col, row, e, with_dir, dir);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kTile, -1, col, row)) != -1) {
        DestroyTile(col, row, e);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kETile, -1, col, row)) != -1) {
        DestroyETile(col, row, e);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kEHidden, -1, col, row)) != -1) {
        DestroyEHidden(col, row, e);
        hit = true;
    }
    int bomb = ElId::kBomb;
    if ((e = f.FindEl(ElId::kBomb, -1, col, row)) == -1) {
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
    if ((e = f.FindEl(ElId::kWings, -1, col, row)) != -1) {
        if (cause != HitCause::kChain) return true;
        AddWorkWings(col, row, f.found_slot);
        hit = true;
    }
    if ((e = f.FindEl(ElId::kTrans, -1, col, row)) != -1) {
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
    S_INPUT::CancelChain(-1, -1);
    z_engine::SoundManager::Play("g_trigger_cell_action", -1000);
}
