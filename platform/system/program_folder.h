// The folder of the running program, with its trailing '/'.
#pragma once

#include <string>

namespace platform {

std::string GetProgramFolder();
// Tests run the engine against a folder of fixtures; an empty string restores the real one.
void SetProgramFolderOverride(const std::string& folder);
bool SetWorkingFolder(const std::string& folder);

}  // namespace platform
