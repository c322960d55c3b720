#include "game/scenery/flying_objects.h"

hgeRect FlyingObjectsArea;
