// Shared by the dialog windows: true while a modal window's shadow is drawn, so that a window
// opening over another draws no second shadow.
#pragma once

extern bool DialogShadowFlag;
