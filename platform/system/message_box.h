// Error boxes, shown by the installed backend. With no display (or a backend with no dialogs)
// the text goes to stderr instead, and every box is remembered so that tests can see it.
#pragma once

#include <string>
#include <vector>

namespace platform {

void ShowErrorBox(const std::string& caption, const std::string& text);
const std::vector<std::string>& ShownErrorBoxes();  // "caption|text" of each box shown
void ClearShownErrorBoxes();

}  // namespace platform
