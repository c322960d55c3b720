// Putting the engine's process-wide state back to its start, so that one test program can run
// many start-ups, frames and shutdowns. The product has no such hooks: these functions reach the
// private state headers of the units (z_core_state.h, z_input_state.h,
// z_resource_manager_state.h). A new unit with process-wide state gets a private state header
// of its own and one line in ResetEngine.
#pragma once

#include "platform/hge/hge.h"

namespace ztest {

// Every unit's state to its start: resources and types forgotten, keys up, the frame's setters
// and counters cleared, the instance lock and the platform interface given back (one attached
// with AttachHge is left to its owner), the published context emptied.
void ResetEngine();
// The engine's units draw through this interface without Init having run; null detaches it.
// The caller keeps ownership.
void AttachHge(HGE* hge);
// Every key back to its start state.
void ResetInput();
// Unloads and forgets every resource and every resource type.
void ResetResources();

}  // namespace ztest
