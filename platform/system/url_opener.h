// Opens a web address in the user's browser through the desktop's opener ("xdg-open"), started
// from an argument vector (no shell ever reads the address) and left to run on its own.
#pragma once

#include <string>

namespace platform {

// False when the opener could not be started.
bool OpenUrlInBrowser(const std::string& url);

}  // namespace platform
