// The on-screen debug log, window 60. Not built yet: it is never shown.
#pragma once

namespace ScreenLog {
void Show(bool visible);
bool IsVisible();
void Input();
void Render();
}  // namespace ScreenLog
