// The headless backend as tests and benchmarks install it: interfaces with no window, no
// dialogs, and the live interface's virtual clock in place of the system's (the system's while
// none lives).
//
//   InstallHgeBackend(&HeadlessBackend());
#pragma once

#include "platform/hge/hge_backend.h"

const HgeBackend& HeadlessBackend();
