// Shared by the dialog windows: true while a dialog's shadow is on screen. Every dialog copies it
// at open and sets it, and writes its copy back at close, so that a window opening over another
// draws no second shadow.
#pragma once

extern bool ShadowUp;
