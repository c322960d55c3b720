// The headless backend as tests and benchmarks install it: interfaces with no window, the live
// interface's virtual clock in place of the system's (the system's while none lives), a program
// folder the test chooses, and error boxes that are only recorded (and written to stderr).
//
//   InstallHgeBackend(&HeadlessBackend());
#pragma once

#include <string>
#include <vector>

#include "platform/hge/hge_backend.h"

const HgeBackend& HeadlessBackend();

// The program folder the backend reports; "" (the start) reports the executable's.
void SetHeadlessProgramFolder(const std::string& folder);

// "caption|text" of each error box shown while the backend was installed.
const std::vector<std::string>& HeadlessErrorBoxes();
void ClearHeadlessErrorBoxes();
