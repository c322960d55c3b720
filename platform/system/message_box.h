// Error boxes: the text goes to stderr, and to a box the installed backend shows where there is a
// display.
#pragma once

#include <string>

namespace platform {

void ShowErrorBox(const std::string& caption, const std::string& text);

}  // namespace platform
