// The SDL2 + OpenGL 3.3 backend as the program installs it: a real window, desktop dialogs and
// the system clock.
//
//   InstallHgeBackend(&SdlBackend());
#pragma once

#include "platform/hge/hge_backend.h"

const HgeBackend& SdlBackend();
