#include "platform/system/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hge/hge.h"

namespace platform {

namespace {
std::vector<std::string> g_shown;

bool HasDisplay() {
    if (GetHgeBackend() == HgeBackend::Headless) return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}
}  // namespace

void ShowErrorBox(const std::string& caption, const std::string& text) {
    g_shown.push_back(caption + "|" + text);
    if (HasDisplay() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
}

const std::vector<std::string>& ShownErrorBoxes() { return g_shown; }
void ClearShownErrorBoxes() { g_shown.clear(); }

}  // namespace platform
