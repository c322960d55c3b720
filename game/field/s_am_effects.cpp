// Two small work kinds of the animation manager: a coin made on a cell after a long chain, and a
// whole-field effect (a shake or sway of the board). Both hold the board while they run, so no
// fall starts under them.
#include "engine/core/z_sound.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_gf.h"

namespace {

constexpr int kCoinHoldMs = 100;
constexpr int kEffectMs = 500;

void HoldBoard() { s_field.field_busy = s_field.busy_request = true; }

// The run time of a field effect; the longer ones are the sways.
int EffectMs(int effect) {
    switch (effect) {
        case 4: return 3000;
        case 5: return 2200;
        case 6: return 1600;
        default: return kEffectMs;
    }
}

}  // namespace

void S_AM::DoCoinCreate(int i) {
    HoldBoard();
    AmWork& w = work[i];
    S_GF& f = s_gf[cur_field];
    if (w.stage == 0) {
        if (!w.timer.Update()) return;
        w.stage = 1;
        w.timer.Start(kCoinHoldMs);
        const int coin = f.AddEl(ElId::kCoin, w.col, w.row, 0, 0, 0, 0, 0);
        if (coin != -1) {
            // Whatever piece still stands on the cell gives way without a show.
            f.DelElOfClass(w.col, w.row, ElClass::kChip, coin, true);
            f.DelElOfClass(w.col, w.row, ElClass::kBonus, coin, true);
            if (const NodePtr& holder = s_el[cur_field].el[coin].holder) holder->StartFx("s_coin_create_app");
            w.delay = s_field_fx.PlayAt("s_coin_create_fx", "s_coin_create_fx", f.GetCellPos(w.col, w.row));
            z_engine::SoundManager::Play("g_coin_app", -1000);
        }
        f.SetCellBusy(w.col, w.row, 1);
        return;
    }
    if (!w.timer.Update()) return;
    f.SetCellBusy(w.col, w.row, 0);
    FreeWork(i);
}

void S_AM::DoGFEffect(int i) {
    HoldBoard();
    AmWork& w = work[i];
    S_GF& f = s_gf[cur_field];
    if (!w.timer.Update()) return;
    if (w.stage == 0) {
        w.stage = 1;
        const char* name = S_GFEffectName(w.flag);
        w.timer.Start(*name ? EffectMs(w.flag) : kEffectMs);
        if (*name && f.root) f.root->StartFx(name);
        return;
    }
    // The board comes to rest exactly at home.
    if (f.root) {
        f.root->StartFx("nofx");
        f.root->SetPosition(f.pos.x, f.pos.y, true);
    }
    FreeWork(i);
}
