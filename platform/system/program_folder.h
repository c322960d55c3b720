// The folder of the running program, with its trailing '/'.
#pragma once

#include <string>

namespace platform {

// The installed backend's program folder when it names one (the headless backend runs tests
// against a folder of fixtures), else the running executable's folder.
std::string GetProgramFolder();
bool SetWorkingFolder(const std::string& folder);

}  // namespace platform
