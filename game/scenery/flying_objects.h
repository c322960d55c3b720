// The level scenery's flying-objects effect. Not built yet: only the area its objects move in.
#pragma once

#include "platform/hge/hge_rect.h"

extern hgeRect FlyingObjectsArea;
