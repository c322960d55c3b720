// The animation manager's frame: every kind of work item with its handler, and the pass that
// hands each active item to it. It stands above every unit of handlers; the pool below starts an
// item through the handlers this table installs when the board starts (S_InitStatic), so queuing
// work from a handler never calls back up by name.
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"

namespace {

struct KindHandler {
    int kind;
    S_AM::Handler handler;
};

// Every kind with its handler, in the order the frame's pass offers an item to them.
constexpr KindHandler kHandlers[] = {
    {AmKind::kHit, &S_AM::DoHit},
    {AmKind::kHitNear, &S_AM::DoHitNear},
    {AmKind::kBomb, &S_AM::DoBomb},
    {AmKind::kLightning, &S_AM::DoLightning},
    {AmKind::kLightningMove, &S_AM::DoLightningMove},
    {AmKind::kCellWait, &S_AM::DoCellWait},
    {AmKind::kCoinCreate, &S_AM::DoCoinCreate},
    {AmKind::kGFEffect, &S_AM::DoGFEffect},
    {AmKind::kTileWave, &S_AM::DoTileWave},
    {AmKind::kTileBlink, &S_AM::DoTileBlink},
    {AmKind::kFieldChipWave, &S_AM::DoFieldChipWave},
    {AmKind::kChipBlink, &S_AM::DoChipBlink},
    {AmKind::kDoor, &S_AM::DoDoor},
    {AmKind::kSword, &S_AM::DoSword},
    {AmKind::kSign, &S_AM::DoSign},
    {AmKind::kEye, &S_AM::DoEye},
    {AmKind::kFlyEl, &S_AM::DoFlyEl},
    {AmKind::kChest, &S_AM::DoChest},
    {AmKind::kCoverEl, &S_AM::DoCoverEl},
    {AmKind::kWings, &S_AM::DoWings},
    {AmKind::kNoMoves, &S_AM::DoNoMoves},
    {AmKind::kMon45, &S_AM::DoMon45},
    {AmKind::kTrans, &S_AM::DoTrans},
    {AmKind::kTransDel, &S_AM::DoTransDel},
    {AmKind::kTransCall, &S_AM::DoTransCall},
};

}  // namespace

void S_AM::InstallHandlers() {
    for (const KindHandler& h : kHandlers) SetHandler(h.kind, h.handler);
    // A trigger counter that moves lets the trans elements look at it again.
    S_SetTriggerMoved([] { s_am.AddWorkTransDel(); });
}

void S_AM::Update() {
    int fall = -1;
    for (int i = 0; i < kAmWorks; ++i) {
        if (!work[i].active) continue;
        if (work[i].kind == AmKind::kFall) {
            fall = i;
            continue;
        }
        Dispatch(i);
    }
    if (fall != -1 && work[fall].kind == AmKind::kFall && s_field.fall_pending) DoFall(fall);
}

// Every test re-reads the kind: a handler that frees its item and queues new work may hand the
// same index to the new item, which then runs at its own test in this pass.
void S_AM::Dispatch(int i) {
    for (const KindHandler& h : kHandlers)
        if (work[i].kind == h.kind) (this->*h.handler)(i);
}
