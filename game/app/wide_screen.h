// The wide-screen layout: the 1024-wide design shifted by the offset of the current mode.
#pragma once

// Makes the full-screen (true) or the window offset current and lays the open screens out
// again. Positioned screen elements do not exist yet: only the current offset changes.
void ApplyWideScreenOffset(bool full_screen);
int CurrentWideScreenOffset();
