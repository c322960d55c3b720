// The SDL2 + OpenGL 3.3 backend of the platform interface: a real window.
#pragma once

#include "platform/hge/hge.h"

// Null when SDL's video subsystem cannot start.
HGE* CreateSdlHge();
