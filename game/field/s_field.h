// The field facade: what the level flow calls to build, step, draw and show the playing field.
// Every call addresses the current field. The field-wide flags that work on the board sets stand
// below it, in s_field_state.h.
#pragma once

#include "engine/core/z_lua.h"
#include "game/field/s_field_state.h"

// Level start: the animation manager's handlers, the static tables, the effect player and the
// refill switch, then the level's fields from its data (the globals of the level file). False
// (logged) when the level cannot be played: the caller leaves it.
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
