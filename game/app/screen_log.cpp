#include "game/app/screen_log.h"

namespace ScreenLog {
void Show(bool) {}
bool IsVisible() { return false; }
void Input() {}
void Render() {}
}  // namespace ScreenLog
