#include "game/field/s_field_state.h"

S_FIELD_STATE s_field;
FxPlayer s_field_fx;

namespace {
// A plain pointer, set before main by the chain object's construction: nothing of the static
// start-up can find it unset after that and reset it.
ChainCancel g_chain_cancel = nullptr;
}  // namespace

void S_SetBusy() {
    s_field.field_busy = s_field.busy_request = true;
    s_field.fall_pending = true;
}

void S_SetFlyBusy() { s_field.fly_busy = s_field.fly_request = true; }

void S_LockInput() {
    s_field.input_locked = s_field.lock_request = true;
    S_CancelChain(-1, -1);
}

void S_SetChainCancel(ChainCancel cancel) { g_chain_cancel = cancel; }

void S_CancelChain(int col, int row) {
    if (g_chain_cancel) g_chain_cancel(col, row);
}
