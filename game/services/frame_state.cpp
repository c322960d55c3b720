/*
 * Defines the shared frame state and queue; SetFrameCursor just records a name.
 */
#include "game/services/frame_state.h"

GameDispatchState Dispatch;
z_engine::DelayedCalls GameDelayedCalls;

void SetFrameCursor(const std::string& name) { Dispatch.frame_cursor = name; }
