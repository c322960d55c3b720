#include "platform/sdl/sdl_hge.h"

HGE* CreateSdlHge() { return nullptr; }
