// The field-wide state that work on the board reads and sets: the flags through which it holds
// the board busy, locks chain input and asks for a fall pass, the level's chips and start counts,
// and the effect player of its one-shot effects. It stands below everything that works on the
// board; the field facade (s_field.h) steps and clears it.
//
// The busy, flight and input-lock flags are latches: a request sets the flag, and the flag stays
// set until the field update of the frame after the last request, so readers later in the same
// frame and in the next frame's input still see it. Work that holds the board requests every
// frame.
#pragma once

#include "game/field/s_geom.h"
#include "game/services/fx_player.h"
#include "game/services/game_timer.h"

inline constexpr int kElKinds = 1001;
inline constexpr int kChipSkins = 10;
inline constexpr int kAppearStartMax = 4;

// Appear state of a cell: untouched, newly reached (shown or in a hole), front, done.
namespace AppearState {
inline constexpr int kWaiting = 0;
inline constexpr int kReachedShown = 1;
inline constexpr int kReachedHole = 2;
inline constexpr int kFrontShown = 3;
inline constexpr int kFrontHole = 4;
inline constexpr int kDoneShown = 5;
inline constexpr int kDoneHole = 6;
}  // namespace AppearState

struct S_FIELD_STATE {
    bool field_busy = false;
    bool busy_request = false;
    bool fly_busy = false;
    bool fly_request = false;
    bool input_locked = false;
    bool lock_request = false;
    bool fall_pending = false;
    bool refill_enabled = true;
    bool fall_sound_ready = true;
    CountdownTimer fall_sound_timer;
    bool appear_active = false;
    CountdownTimer appear_timer;
    int appear_state[kFieldCols][kFieldRows] = {};
    int appear_start_count = 0;
    int appear_start[kAppearStartMax][2] = {};
    // Set by the field update of this frame when nothing held the board.
    bool field_idle = false;
    int chip_num = 0;
    int chip_skin[kChipSkins] = {};
    int start_count[kElKinds] = {};
};

extern S_FIELD_STATE s_field;
// One-shot effects of the work on the board, drawn after the field and its free nodes.
extern FxPlayer s_field_fx;

inline constexpr int kFieldFxLayer = 4000;

void S_SetBusy();
void S_SetFlyBusy();
// Also drops the chain being drawn.
void S_LockInput();

// The chain being drawn is dropped without scoring when work on the board takes one of its cells,
// or always for (-1, -1). The chain input installs the dropping when it is made; with none
// installed there is no chain to drop.
using ChainCancel = void (*)(int col, int row);
void S_SetChainCancel(ChainCancel cancel);
void S_CancelChain(int col, int row);
