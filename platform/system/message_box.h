// Error boxes, shown by the installed backend. With no display (or a backend with no dialogs)
// the text goes to stderr instead.
#pragma once

#include <string>

namespace platform {

void ShowErrorBox(const std::string& caption, const std::string& text);

}  // namespace platform
