// The field facade: what the level flow calls to build, step, draw and show the playing field,
// and the field-wide flags through which work on the board holds it busy, locks chain input and
// asks for a fall pass. Every call addresses the current field.
//
// The busy, flight and input-lock flags are latches: a request sets the flag, and the flag stays
// set until the field update of the frame after the last request, so readers later in the same
// frame and in the next frame's input still see it. Work that holds the board requests every
// frame.
#pragma once

#include "engine/core/z_lua.h"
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

// Level start: the static tables, the effect player and the refill switch, then the level's
// fields from its data (the globals of the level file). False (logged) when the level cannot be
// played: the caller leaves it.
bool S_Init(const LuaRef& level_globals);
void S_InitStatic();
bool S_InitDyn(const LuaRef& level_globals);
void S_CountStart();
void S_Release();

void S_Input();
void S_Update();
void S_Render();

void S_FieldAppear();
void S_FieldAppearStep();
// The board rebuilt from the level file run again, shown at once.
bool S_RestartField(const LuaRef& level_globals);
void S_RestartDis();
void S_FailDis();
void S_WinDis();
void S_ViewHide();
void S_ViewShow();

void S_SetBusy();
void S_SetFlyBusy();
void S_LockInput();
